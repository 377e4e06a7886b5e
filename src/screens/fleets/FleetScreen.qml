pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Fleet"
    closeButton: screen.close
    maximumWidth: 1800
    tools: [
        UiToggle { widget: root.screen.quickSelectFleetCheckmark; text: "Quick Select" }
    ]

    RowLayout {
        spacing: Theme.gap

        Card {
            Layout.preferredWidth: 420
            Layout.fillHeight: true

            // On a phone the fleet's figures and its commander scroll within the card, and come to rest on a whole
            // line; on a desktop they fit, and the commander stands at the foot.
            UiScroll {
                id: info

                implicitHeight: Theme.phone ? 0 : body.implicitHeight
                prose: true

                UiParagraph { widget: root.screen.fleetScreenFleetName; font.pixelSize: Theme.large }
                UiParagraph { widget: root.screen.fleetOwnerNameText }
                UiParagraph { widget: root.screen.aroundStarText }
                UiParagraph { widget: root.screen.inOrbitAroundText }
                UiParagraph { widget: root.screen.fleetScreenCombatPower }
                UiParagraph { widget: root.screen.fleetScreenUpkeep }
                UiParagraph { widget: root.screen.fleetScreenCrewStatus }
                UiLabel { widget: root.screen.secondsLeftExploringText; tone: Theme.info }
                Spacer { vertical: true }
                Rule {}
                Heading { text: "Commander" }
                RowLayout {
                    Layout.fillHeight: false
                    spacing: Theme.gap

                    UiImage { widget: root.screen.fleetLeaderEntry.portrait; size: 96 }
                    ColumnLayout {
                        spacing: 2

                        UiLabel { Layout.fillWidth: true; widget: root.screen.fleetLeaderEntry.nameText; font.weight: Font.DemiBold }
                        RowLayout {
                            spacing: Theme.tight

                            Caption { text: "Level"; font.pixelSize: Theme.small; color: Theme.muted }
                            UiLabel { widget: root.screen.fleetLeaderEntry.levelText; font.pixelSize: Theme.small }
                            Caption { Layout.leftMargin: Theme.gap; text: "Unspent points"; font.pixelSize: Theme.small; color: Theme.muted }
                            UiLabel { widget: root.screen.fleetLeaderEntry.unspentText; font.pixelSize: Theme.small }
                        }
                        RowLayout {
                            UiBar { Layout.fillWidth: true; widget: root.screen.fleetLeaderEntry.expBar }
                            UiLabel { widget: root.screen.fleetLeaderEntry.expText; font.pixelSize: Theme.small }
                        }
                    }
                }
                UiParagraph { widget: root.screen.fleetLeaderEntry.fleetComTraitText; font.pixelSize: Theme.small }
                UiParagraph { widget: root.screen.fleetLeaderEntry.noCommanderText; tone: Theme.muted; font.pixelSize: Theme.small }
                RowLayout {
                    UiButton { Layout.fillWidth: true; widget: root.screen.fleetLeaderEntry.perks; glyph: "star"; text: "Perks" }
                    UiButton { Layout.fillWidth: true; widget: root.screen.fleetLeaderEntry.assign; glyph: "person"; text: "Commanders" }
                }
            }
            Binding { target: info.body; property: "height"; value: Math.max(info.body.implicitHeight, info.height) }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            // On a phone the slots scroll in whole rows; on a desktop they fill the room.
            WholeRows {
                id: place

                view: slotsView
                rows: slotsView.body

                UiScroll {
                    id: slotsView

                    width: place.width
                    height: place.height

                    GridLayout {
                        id: slotGrid

                        // The tallest slot's own height.
                        readonly property real natural: {
                            let tallest = 0
                            for (let i = 0; i < children.length; ++i) {
                                if (children[i].visible)
                                    tallest = Math.max(tallest, children[i].implicitHeight)
                            }
                            return tallest
                        }
                        // On a phone, the height of a slot for whole rows in the room: the slots grow a little, by
                        // half at most unless one row stands alone, so that no band stands empty under them.
                        readonly property real filled: {
                            const across = slotsView.height + rowSpacing
                            if (natural <= 0 || across <= rowSpacing)
                                return natural
                            let best = natural, stray = Infinity
                            for (let rows = 1; rows <= Math.max(1, Math.floor(across / (natural + rowSpacing))); ++rows) {
                                const cell = Math.floor(across / rows) - rowSpacing
                                if ((cell <= natural * 1.5 || rows === 1) && Math.abs(cell - natural) < stray) {
                                    best = cell
                                    stray = Math.abs(cell - natural)
                                }
                            }
                            return best
                        }

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        columns: 4
                        rowSpacing: Theme.tight
                        columnSpacing: Theme.tight

                        UiRepeater {
                            widget: root.screen.slots

                            Card {
                                id: ship

                                required property var row

                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: Theme.phone ? slotGrid.filled : 1
                                padding: Theme.tight
                                spacing: 2

                                RowLayout {
                                    Layout.fillHeight: false

                                    UiImage { widget: ship.row.shipIcon; size: 64 }
                                    UiLabel { Layout.fillWidth: true; visible: ship.row.shipIcon.shown; widget: ship.row.shipNameText; font.pixelSize: Theme.small; wrapMode: Text.Wrap; elide: Text.ElideNone }
                                    UiButton { widget: ship.row.removeFromFleetButton; glyph: "close"; flat: true; implicitWidth: Math.max(48, Theme.finger) }
                                }
                                UiHealthBars { Layout.fillWidth: true; bars: ship.row.hpBar; fontSize: Math.max(Theme.small - 3, Theme.letter) }
                                UiRow {
                                    widget: ship.row.timerPanel
                                    spacing: Theme.tight

                                    Icon { sprite: "Icons/Signs/timer"; size: 24 }
                                    UiLabel { Layout.fillWidth: true; widget: ship.row.timerTick; tone: Theme.info; font.pixelSize: Theme.small }
                                    UiButton { widget: ship.row.skipTimer; sprite: "Icons/Resources/TimeCrystal"; implicitWidth: Math.max(48, Theme.finger) }
                                }
                                Spacer { vertical: true }
                                RowLayout {
                                    Layout.fillHeight: false
                                    spacing: Theme.tight

                                    UiButton { widget: ship.row.repairIcon; glyph: "refresh"; text: "Repair"; primary: true }
                                    UiButton { widget: ship.row.mothballedIcon; implicitWidth: Math.max(60, Theme.finger) }
                                    Spacer {}
                                    UiButton { widget: ship.row.view; glyph: "eye"; implicitWidth: Math.max(60, Theme.finger) }
                                }
                                UiButton { Layout.fillWidth: true; Layout.fillHeight: true; widget: ship.row.addRemoveTradeButton; glyph: "plus"; flat: true }
                            }
                        }
                    }
                }
                Binding { target: slotsView.body; property: "height"; value: Math.max(slotsView.body.implicitHeight, slotsView.height) }
            }
            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                UiButton { widget: root.screen.rename; glyph: "edit"; text: "Rename" }
                UiButton { widget: root.screen.programAI; glyph: "settings"; text: "Program AI" }
                Spacer {}
                UiButton { widget: root.screen.goTo; glyph: "target"; text: "Go To" }
                UiButton { widget: root.screen.select; glyph: "check"; text: "Select Fleet"; primary: true }
            }
        }
    }
}
