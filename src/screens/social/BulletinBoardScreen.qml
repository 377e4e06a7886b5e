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
    UiList {
        id: posts
        widget: root.screen.bulletinBoardParent
        emptyText: "No posts. Be the first."
        delegate: UiTile {
            id: post

            required property var row

            widget: row.textObject
            width: posts.rowWidth
            contentItem: UiParagraph { widget: post.row.textObject }
        }
    }
    Heading { text: "Your post" }
    RowLayout {
        UiInput {
            Layout.fillWidth: true
            widget: root.screen.bulletinBoardPostInput
            placeholderText: "Up to 499 characters"
        }
        UiButton { widget: root.screen.post; glyph: "send"; text: "Post"; primary: true }
        UiButton { widget: root.screen.deletePost; glyph: "trash"; text: "Delete Mine" }
    }
}
