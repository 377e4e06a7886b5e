pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Bulletin Board"
    closeButton: screen.close
    maximumWidth: 1400

    RowLayout {
        UiInput { Layout.fillWidth: true; widget: root.screen.bulletinBoardSearchInput; placeholderText: "Find posts with a word" }
        UiButton { widget: root.screen.search; glyph: "search"; text: "Search" }
        UiButton { widget: root.screen.refresh; glyph: "refresh"; flat: true }
    }
    // The board shows only whole posts.
    WholeRows {
        id: place

        view: posts

        UiList {
            id: posts

            width: place.width
            height: place.height
            widget: root.screen.bulletinBoardParent
            emptyText: "No posts. Be the first."
            delegate: UiTile {
                id: post

                required property var row

                widget: row.textObject
                width: posts.rowWidth
                // On a phone a post of one line stands in the middle of its row, which is a finger high.
                contentItem: UiParagraph {
                    widget: post.row.textObject
                    verticalAlignment: Theme.phone ? Text.AlignVCenter : Text.AlignTop
                }
            }
        }
    }
    Heading { text: "Your post" }
    RowLayout {
        spacing: Theme.phone ? Theme.slip : 5

        UiInput {
            Layout.fillWidth: true
            widget: root.screen.bulletinBoardPostInput
            placeholderText: "Up to 499 characters"
        }
        UiButton { widget: root.screen.post; glyph: "send"; text: "Post"; primary: true }
        UiButton { widget: root.screen.deletePost; glyph: "trash"; text: "Delete Mine"; destructive: true }
    }
}
