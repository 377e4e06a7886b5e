pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

// Two panels over the view, under the news: the party on the left, the raid beside it, which folds away to a tab.
ScreenLayout {
    id: root

    // Until the server says whether the player is in a party, only the way out shows.
    readonly property string waitingFor: screen.self.waitingFor

    // Solid, since the main view's panels stand behind.
    component Solid: Panel {
        gradient: Gradient {
            GradientStop { position: 0; color: "#111b31" }
            GradientStop { position: 1; color: "#0a101e" }
        }
    }

    // The party takes the left column whole, over the planet's panels, and the raid stands beside it under the news
    // strip, clear of the fleet panels on the right at every width. On a phone both are narrower, so that the raid
    // keeps left of the chat in the bottom right corner.
    Solid {
        id: party
        x: Theme.gap
        y: Theme.topBar + Theme.gap
        // Alone on a phone, it covers the main view's dock whole, so that no button of it shows cut at its edge.
        width: !Theme.phone ? 540
               : raid.visible || raidTab.visible ? 450
               : Theme.dockRight - x
        // On a phone the party takes the column down to the foot, over the dock, so that its list keeps its rows.
        height: Theme.phone ? parent.height - y - Theme.gap : Math.min(810, parent.height - y - 190)
        spacing: Theme.gap

        TitleBar {
            title: "Raid Party"
            closeButton: root.screen.close
            toolsShown: root.waitingFor === ""

            UiButton { widget: root.screen.refresh; glyph: "refresh"; flat: true }
        }
        Rule {}
        Waiting { visible: root.waitingFor !== ""; text: root.waitingFor }
        UiColumn {
            Layout.fillHeight: true
            visible: widget.shown && root.waitingFor === ""
            widget: root.screen.notInAParty

            PhoneScroll {
                Heading { text: "Public parties" }
                UiList {
                    id: parties
                    widget: root.screen.raidEntryParent
                    emptyText: "No public parties right now. Create one and open it to the public."
                    delegate: Card {
                        id: entry

                        required property var row

                        width: parties.rowWidth

                        RowLayout {
                            Icon { sprite: "Icons/Ui/party"; size: 36; tint: Theme.accent }
                            ColumnLayout {
                                spacing: 0

                                UiLabel { Layout.fillWidth: true; widget: entry.row.leaderNameText }
                                UiLabel { widget: entry.row.raidNameText; tone: Theme.muted; font.pixelSize: Theme.small }
                            }
                            UiLabel { widget: entry.row.playerCountText }
                            UiButton { widget: entry.row.join; text: "Join" }
                        }
                    }
                }
                // The name takes the width of the panel, so that its hint reads whole; a new party has a line of its own.
                RowLayout {
                    UiInput { Layout.fillWidth: true; widget: root.screen.joinRaidInput; placeholderText: "Party leader's name" }
                    UiButton { widget: root.screen.joinRaid; text: "Join" }
                }
                UiButton { Layout.fillWidth: true; widget: root.screen.createRaid; glyph: "plus"; text: "Create Party"; primary: true }
            }
        }
        UiColumn {
            Layout.fillHeight: true
            visible: widget.shown && root.waitingFor === ""
            widget: root.screen.inAParty

            // On a phone the members and the leader's controls scroll, coming to rest with a whole member or line at
            // the top, and the way out stays in sight beneath them. On a desktop the list takes the room.
            UiScroll {
                id: memberScroll

                implicitHeight: Theme.phone ? 0 : body.implicitHeight
                prose: true

                Heading { text: "Members, up to 8" }
                UiList {
                    id: members
                    // On a phone the list takes all its rows, at most eight, and the column scrolls them with the
                    // rest, so that one scroll bar serves.
                    Layout.preferredHeight: Theme.phone ? contentHeight : -1
                    widget: root.screen.partyMembersParent
                    delegate: Card {
                        id: member

                        required property var row

                        width: members.rowWidth

                        RowLayout {
                            UiLabel { Layout.fillWidth: true; widget: member.row.memberNameText }
                            UiButton { widget: member.row.kickImage; flat: true; iconSize: 36 }
                        }
                    }
                }
                UiColumn {
                    widget: root.screen.partyLeaderOnly

                    RowLayout {
                        UiInput { Layout.fillWidth: true; widget: root.screen.inviteRaidInput; placeholderText: "Invite a player" }
                        UiButton { widget: root.screen.invite; glyph: "plus"; text: "Invite" }
                    }
                    RowLayout {
                        UiButton { widget: root.screen.publicToggle; text: "Open to the public" }
                        UiImage { widget: root.screen.raidPublicCheckmark; size: 32 }
                    }
                }
            }
            Binding { target: memberScroll.body; property: "height"; value: Math.max(memberScroll.body.implicitHeight, memberScroll.height) }
            // On a phone it keeps to the left, away from the main view's dock that shows between the two panels.
            RowLayout {
                Layout.topMargin: Theme.phone ? Theme.slip - Theme.gap : 0
                Spacer { visible: !Theme.phone }
                UiButton { widget: root.screen.leaveParty; text: "Leave Party"; danger: true }
                Spacer { visible: Theme.phone }
            }
        }
    }
    Solid {
        id: raid

        // On a phone it stands against the party and goes down to the foot, so that the main view's dock does not
        // show between or under the two.
        x: party.x + party.width + (Theme.phone ? 0 : Theme.gap)
        y: Theme.topBar + 64
        // On a phone it ends short of the chat, which keeps the bottom right corner 640 wide, and scrolls if it must.
        width: Theme.phone ? parent.width - 640 - 2 * Theme.gap - x : 520
        height: Theme.phone ? parent.height - y - Theme.gap : implicitHeight
        visible: widget.shown && root.waitingFor === ""
        widget: root.screen.raidSetupScreen
        spacing: Theme.gap

        RowLayout {
            UiLabel { Layout.fillWidth: true; widget: root.screen.selectRaidText; tone: Theme.muted }
            UiButton { widget: root.screen.foldRaid; glyph: "left"; flat: true }
        }
        PhoneScroll {
            RowLayout {
                UiButton { widget: root.screen.lastRaid; glyph: "left" }
                UiImage { Layout.alignment: Qt.AlignHCenter; Layout.fillWidth: true; widget: root.screen.raidSelectedImage; size: 150 }
                UiButton { widget: root.screen.nextRaid; glyph: "right" }
            }
            UiLabel { Layout.alignment: Qt.AlignHCenter; widget: root.screen.raidSelectedText; font.pixelSize: Theme.large }
            UiParagraph { widget: root.screen.raidDescText; tone: Theme.muted }
            RowLayout {
                UiButton { Layout.fillWidth: true; widget: root.screen.cancelRaidButton; text: "Cancel Raid" }
                UiButton { Layout.fillWidth: true; widget: root.screen.startRaidButton; glyph: "target"; text: "Start Raid"; primary: true }
            }
        }
    }
    UiButton {
        id: raidTab

        x: party.x + party.width + Theme.gap
        y: Theme.topBar + 64
        widget: root.screen.raidSetupUnhideTab
        glyph: "right"
        text: "Raid"
    }
}
