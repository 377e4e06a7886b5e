pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

ScreenFrame {
    id: root

    title: "Alliance"
    closeButton: screen.close
    maximumWidth: 1500

    // The page that holds the item and scrolls it on a phone.
    function pageOf(item: Item): Flickable {
        for (let page = item.parent; page; page = page.parent) {
            if (page instanceof Flickable)
                return page as Flickable
        }
        return null
    }

    // Scrolls the page down until the item shows whole: its top comes as far up as the page goes.
    function reveal(item: Item) {
        const page = pageOf(item)
        if (!page)
            return
        const top = item.mapToItem(page.contentItem, 0, 0).y
        const end = Math.max(0, page.contentHeight + page.bottomMargin - page.height)
        page.contentY = Math.min(Math.max(page.contentY, top), end)
    }

    // The two views take the same place: the server says which one shows. On a phone the forms to join or found are
    // as tall as they need, and the screen scrolls; one's own alliance takes the room, and its members and cards
    // scroll by whole rows.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: Theme.phone && joining.visible ? joining.implicitHeight : 0

        UiRow {
            id: joining
            anchors.left: parent.left
            anchors.right: parent.right
            widget: root.screen.joinAllianceScreen
            spacing: Theme.pad

            Card {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                padding: Theme.pad

                Heading { text: "Join an alliance" }
                Caption { color: Theme.muted; text: "Ask to join by the alliance's name. Its leader decides." }
                UiInput { Layout.fillWidth: true; widget: root.screen.joinAllianceInput; placeholderText: "Alliance name" }
                UiButton { widget: root.screen.join; text: "Ask to Join"; primary: true }
            }
            Card {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                padding: Theme.pad

                Heading { text: "Found an alliance" }
                UiInput { Layout.fillWidth: true; widget: root.screen.createAllianceInput; placeholderText: "Alliance name" }
                UiInput {
                    implicitWidth: 160
                    widget: root.screen.createAllianceTagInput
                    placeholderText: "Tag"
                    maximumLength: 3
                }
                UiButton { widget: root.screen.create; glyph: "flag"; text: "Found Alliance" }
            }
        }
        UiRow {
            id: mine
            anchors.fill: parent
            widget: root.screen.myAllianceScreen
            // On a phone Leave Alliance stands a finger's miss from the question beside it.
            spacing: Theme.phone ? Theme.slip : Theme.pad

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.gap

                    Icon { sprite: "Icons/Ui/people"; size: 56; tint: Theme.accent }
                    ColumnLayout {
                        spacing: 0

                        UiLabel { Layout.fillWidth: true; widget: root.screen.allianceNameText; font.pixelSize: Theme.large }
                        RowLayout {
                            spacing: Theme.tight

                            Caption { text: "Leader:"; color: Theme.muted }
                            UiLabel { Layout.fillWidth: true; widget: root.screen.leaderNameText; tone: Theme.muted }
                        }
                    }
                    Caption { text: "Members"; color: Theme.muted }
                    UiLabel { widget: root.screen.membersCountText }
                }
                // The list shows only whole members.
                WholeRows {
                    id: membersPlace

                    view: members

                    UiList {
                        id: members

                        width: membersPlace.width
                        height: membersPlace.height
                        widget: root.screen.memberNameParent
                        emptyText: "No members."
                        delegate: UiTile {
                            id: member

                            required property var row

                            widget: row.textObject
                            width: members.rowWidth
                            contentItem: UiLabel { widget: member.row.textObject }
                        }
                    }
                }
                RowLayout {
                    // On a phone Leave Alliance stands a finger's miss below the members.
                    Layout.topMargin: Theme.phone ? 20 : 0

                    UiButton { widget: root.screen.memberOptionsButton; glyph: "settings"; text: "Member Options" }
                    Spacer {}
                    UiButton { widget: root.screen.leave; text: "Leave Alliance"; danger: true }
                }
            }
            // The member's cards scroll where they are taller than the room, and show only whole cards.
            WholeRows {
                id: side

                Layout.preferredWidth: 460
                view: sideView
                rows: cards

                Flickable {
                    id: sideView

                    readonly property bool scrolls: cards.implicitHeight > height + 0.5

                    width: side.width
                    height: side.height
                    implicitWidth: cards.implicitWidth
                    contentWidth: width
                    contentHeight: cards.implicitHeight
                    interactive: scrolls
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    T.ScrollBar.vertical: ScrollThumb { visible: sideView.scrolls }
                    flickableData: [ ScrollHandling { view: sideView; enabled: sideView.scrolls && ScrollFeel.sensitivity > 0 } ]

                    ColumnLayout {
                        id: cards

                        width: sideView.width - (sideView.scrolls ? 16 : 0)
                        spacing: Theme.gap

                        Card {
                            widget: root.screen.memberPanel
                            Layout.fillWidth: true
                            padding: Theme.pad

                            Heading { text: "Member" }
                            Caption {
                                visible: root.screen.allianceMemberNameText.text === ""
                                text: "Tap a member to see them here."
                                color: Theme.muted
                            }
                            UiLabel { widget: root.screen.allianceMemberNameText; font.pixelSize: Theme.large }
                            UiLabel { widget: root.screen.allianceMemberRankText }
                            UiLabel { widget: root.screen.allianceMemberPlanetsText }
                            UiLabel { widget: root.screen.allianceMemberShipsText }
                            UiLabel { widget: root.screen.allianceMemberCreditsText }
                        }
                        Card {
                            id: options
                            widget: root.screen.memberOptionsPanel
                            Layout.fillWidth: true
                            padding: Theme.pad
                            // On a phone the options open under the member's card, out of sight: the cards scroll to
                            // them once laid out.
                            onVisibleChanged: if (visible && Theme.phone) showingOptions.restart()

                            Timer {
                                id: showingOptions
                                interval: 0
                                onTriggered: root.reveal(options)
                            }
                            // The cards' view gives its foot the room to bring them up only once it has measured them.
                            Connections {
                                target: options.visible && Theme.phone ? root.pageOf(options) : null
                                function onContentHeightChanged() { showingOptions.restart() }
                                function onBottomMarginChanged() { showingOptions.restart() }
                            }

                            Heading { text: "Leader's options" }
                            GridLayout {
                                columns: 2
                                // A finger that misses Remove on a phone lands nowhere.
                                columnSpacing: Theme.phone ? Theme.slip : 5
                                rowSpacing: Theme.phone ? Theme.slip : 5

                                UiButton { Layout.fillWidth: true; widget: root.screen.promote; glyph: "up"; text: "Promote" }
                                UiButton { Layout.fillWidth: true; widget: root.screen.demote; glyph: "down"; text: "Demote" }
                                UiButton { Layout.fillWidth: true; widget: root.screen.passLeadership; glyph: "star"; text: "Make Leader" }
                                UiButton { Layout.fillWidth: true; widget: root.screen.kick; text: "Remove"; danger: true }
                            }
                        }
                        Card {
                            id: leaving
                            widget: root.screen.leaveAllianceScreen
                            Layout.fillWidth: true
                            padding: Theme.pad
                            color: "#3a6e1f1c"
                            // On a phone the question opens below the fold, under the other cards: the cards scroll to it
                            // once they and their view have taken their new sizes.
                            onVisibleChanged: if (visible && Theme.phone) revealing.restart()
                            onYChanged: if (visible && Theme.phone) revealing.restart()

                            Timer {
                                id: revealing
                                interval: 0
                                onTriggered: root.reveal(leaving)
                            }
                            Connections {
                                target: leaving.visible && Theme.phone ? root.pageOf(leaving) : null
                                function onContentHeightChanged() { revealing.restart() }
                                function onBottomMarginChanged() { revealing.restart() }
                            }

                            UiParagraph { widget: root.screen.leaveAllianceText }
                            RowLayout {
                                spacing: Theme.phone ? Theme.slip : 5

                                Spacer {}
                                UiButton { widget: root.screen.stay; text: "Stay" }
                                UiButton { widget: root.screen.confirmLeave; text: "Leave"; danger: true }
                            }
                        }
                    }
                }
            }
        }
    }
}
