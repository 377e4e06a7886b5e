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
        UiButton { widget: root.screen.unfleetAll; glyph: "fleet"; text: "Unfleet All" },
        UiPager { pager: root.screen.pager }
    ]

    UiList {
        id: list
        widget: root.screen.rows
        emptyText: "No ships on this page. Build them in the shipyard of a planet."

        delegate: Card {
            id: ship

            required property var row

            width: list.rowWidth

            RowLayout {
                spacing: Theme.pad

                UiImage { widget: ship.row.shipIcon; size: 110 }
                ColumnLayout {
                    Layout.preferredWidth: 330
                    Layout.maximumWidth: 330
                    spacing: 2

                    RowLayout {
                        UiLabel { Layout.fillWidth: true; widget: ship.row.shipNameText; font.pixelSize: Theme.large; font.weight: Font.DemiBold }
                        UiItem {
                            widget: ship.row.untradableIcon
                            implicitWidth: 26
                            implicitHeight: 26

                            Icon { anchors.fill: parent; sprite: "Icons/Ui/padlock"; tint: Theme.muted }
                        }
                    }
                    UiLabel { widget: ship.row.combatPowerText }
                    UiLabel { widget: ship.row.upkeepText; tone: Theme.muted; font.pixelSize: Theme.small }
                }
                ColumnLayout {
                    Layout.preferredWidth: 440
                    Layout.maximumWidth: 440
                    spacing: 2

                    UiColumn {
                        widget: ship.row.repairedPanel
                        spacing: 2

                        UiLabel { widget: ship.row.shipLevelText }
                        UiLabel { widget: ship.row.expText; font.pixelSize: Theme.small }
                        UiLabel { widget: ship.row.weaponSlotsText; font.pixelSize: Theme.small }
                        UiLabel { widget: ship.row.supportSlotsText; font.pixelSize: Theme.small }
                    }
                    UiColumn {
                        widget: ship.row.repairPanel
                        spacing: 2

                        UiCostList { Layout.fillWidth: true; widget: ship.row.costList; columns: 2; fontSize: Theme.small - 2 }
                    }
                }
                UiHealthBars { Layout.preferredWidth: 280; Layout.maximumWidth: 280; bars: ship.row.hpBar }
                Spacer {}
                UiRow {
                    widget: ship.row.timerPanel
                    spacing: Theme.tight

                    Icon { sprite: "Icons/Signs/timer"; size: 30 }
                    UiLabel { Layout.minimumWidth: 110; widget: ship.row.timerTick; tone: Theme.info }
                    UiButton { widget: ship.row.skipTimer; sprite: "Icons/Resources/TimeCrystal"; text: "Skip" }
                }
                UiButton { widget: ship.row.repairIcon; glyph: "refresh"; text: "Repair"; primary: true }
                UiButton { widget: ship.row.mothballedIcon }
                UiButton { widget: ship.row.addRemoveTradeButton; glyph: "plus"; primary: true }
                UiButton { widget: ship.row.view; glyph: "eye"; text: "View" }
                UiButton { widget: ship.row.scuttle; glyph: "trash"; danger: true }
            }
        }
    }
}
