pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Ship Inventory"
    closeButton: screen.close
    maximumWidth: 1700
    tools: [
        UiButton { widget: root.screen.backToTrade; glyph: "left"; text: "Back to Trade" },
        UiButton { widget: root.screen.unfleetAll; glyph: "fleet"; text: "Unfleet All" },
        UiPager { pager: root.screen.pager }
    ]

    // The list shows only whole rows.
    WholeRows {
        id: place

        view: list

        UiList {
            id: list

            width: place.width
            height: place.height
            widget: root.screen.rows
            emptyText: "No ships on this page. Build them in the shipyard of a planet."

            delegate: Card {
                id: ship

                required property var row

                width: list.rowWidth

                RowLayout {
                    spacing: Theme.pad

                    UiImage { widget: ship.row.shipIcon; size: 96 }
                    // The name and figures give way on a narrow window, so that the actions always fit.
                    ColumnLayout {
                        Layout.preferredWidth: 330
                        Layout.minimumWidth: 260
                        Layout.maximumWidth: 330
                        spacing: 2

                        RowLayout {
                            // A phone's larger letters would cut an elite hull's long name: it takes a second line.
                            UiLabel {
                                Layout.fillWidth: true
                                widget: ship.row.shipNameText
                                wrapMode: Theme.phone ? Text.Wrap : Text.NoWrap
                                maximumLineCount: 2
                                font.pixelSize: Theme.large
                                font.weight: Font.DemiBold
                            }
                            UiItem {
                                widget: ship.row.untradableIcon
                                implicitWidth: 26
                                implicitHeight: 26

                                Icon { anchors.fill: parent; sprite: "Icons/Ui/padlock"; tint: Theme.muted }
                            }
                        }
                        UiLabel { Layout.fillWidth: true; widget: ship.row.combatPowerText }
                        // The budget to take a ship out of mothballs has a long caption: it wraps rather than lose its figure.
                        UiParagraph { widget: ship.row.upkeepText; tone: Theme.muted; font.pixelSize: Theme.small; lineHeight: 1 }
                    }
                    ColumnLayout {
                        id: figures

                        Layout.preferredWidth: 470
                        Layout.minimumWidth: 300
                        Layout.maximumWidth: 470
                        spacing: 2

                        // The figures take the column's width: a row filled again where it stands keeps no width of its last use.
                        UiColumn {
                            Layout.fillWidth: true
                            widget: ship.row.repairedPanel
                            spacing: 2

                            UiLabel { Layout.fillWidth: true; widget: ship.row.shipLevelText }
                            UiLabel { Layout.fillWidth: true; widget: ship.row.expText; font.pixelSize: Theme.small }
                            UiLabel { Layout.fillWidth: true; widget: ship.row.weaponSlotsText; font.pixelSize: Theme.small }
                            UiLabel { Layout.fillWidth: true; widget: ship.row.supportSlotsText; font.pixelSize: Theme.small }
                        }
                        UiColumn {
                            widget: ship.row.repairPanel
                            spacing: 2

                            // Two columns only where each holds a whole line with its stock. The count follows the
                            // column's width a moment later: bound to it, it changed within the layout's own pass, which
                            // then gave up, and a row filled again kept the height and places of its last use.
                            UiCostList {
                                id: costs

                                Layout.fillWidth: true
                                widget: ship.row.costList
                                fontSize: Math.max(Theme.small - 3, Theme.letter)

                                Timer {
                                    id: recount
                                    interval: 0
                                    onTriggered: costs.columns = figures.width >= 440 ? 2 : 1
                                }
                                Connections {
                                    target: figures
                                    function onWidthChanged() { recount.restart() }
                                }
                                Component.onCompleted: recount.restart()
                            }
                        }
                    }
                    UiHealthBars { Layout.preferredWidth: 230; Layout.minimumWidth: 170; Layout.maximumWidth: 230; bars: ship.row.hpBar }
                    Spacer {}
                    // The ship's own actions above, the timer, viewing and scuttling below, so that both fit a row.
                    ColumnLayout {
                        // As wide as the widest pair of actions (unmothballing and trading), on every row alike, so that
                        // the columns line up.
                        Layout.minimumWidth: 440
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                        // On a phone the scuttle below keeps a finger's slip clear of the actions above and the next row.
                        Layout.bottomMargin: Theme.phone ? 20 : 0
                        spacing: Theme.phone ? Theme.slip : Theme.tight

                        RowLayout {
                            Layout.alignment: Qt.AlignRight
                            spacing: Theme.tight

                            UiButton { widget: ship.row.repairIcon; glyph: "refresh"; text: "Repair"; primary: true; implicitHeight: Math.max(48, Theme.finger) }
                            UiButton { widget: ship.row.mothballedIcon; implicitHeight: Math.max(48, Theme.finger) }
                            UiButton { widget: ship.row.addRemoveTradeButton; glyph: "plus"; primary: true; implicitHeight: Math.max(48, Theme.finger) }
                        }
                        RowLayout {
                            Layout.alignment: Qt.AlignRight
                            spacing: Theme.tight

                            UiRow {
                                widget: ship.row.timerPanel
                                spacing: Theme.tight

                                Icon { sprite: "Icons/Signs/timer"; size: 28 }
                                UiLabel { Layout.minimumWidth: 100; widget: ship.row.timerTick; tone: Theme.info }
                                UiButton { widget: ship.row.skipTimer; sprite: "Icons/Resources/TimeCrystal"; text: "Skip"; implicitHeight: Math.max(48, Theme.finger) }
                            }
                            UiButton { widget: ship.row.view; glyph: "eye"; implicitHeight: Math.max(48, Theme.finger) }
                            UiButton {
                                Layout.leftMargin: Theme.phone ? Theme.slip - Theme.tight : 0
                                widget: ship.row.scuttle
                                glyph: "trash"
                                danger: true
                                implicitHeight: Math.max(48, Theme.finger)
                            }
                        }
                    }
                }
            }
        }
    }
}
