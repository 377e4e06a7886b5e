pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Modules"
    closeButton: screen.close
    maximumWidth: 1700
    tools: [
        UiButton { widget: root.screen.backToTrade; glyph: "left"; text: "Back to Trade" },
        UiPager { pager: root.screen.pager }
    ]

    UiTabs { Layout.fillWidth: true; widget: root.screen.categories; fontSize: Theme.small + 1 }
    UiGrid {
        id: grid
        widget: root.screen.rows
        minimumCellWidth: 520
        cellHeight: 260
        emptyText: "No modules of this kind. Build them in the shipyard of a planet."

        delegate: Card {
            id: entry

            required property var row

            width: grid.cellWidth - Theme.tight
            height: grid.cellHeight - Theme.tight

            RowLayout {
                spacing: Theme.gap

                Item {
                    implicitWidth: 96
                    implicitHeight: 96

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radius
                        color: "transparent"
                        visible: entry.row.itemGlow.shown
                        border.color: entry.row.itemGlow.color
                        border.width: 3
                    }
                    UiImage { anchors.centerIn: parent; widget: entry.row.moduleIcon; size: 84 }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    UiLabel { Layout.fillWidth: true; widget: entry.row.moduleNameText; font.pixelSize: Theme.large; font.weight: Font.DemiBold }
                    // A row filled again where it stands keeps no width of its last use.
                    RowLayout {
                        UiLabel { Layout.minimumWidth: implicitWidth; widget: entry.row.moduleTierText; tone: Theme.accent }
                        UiLabel { Layout.fillWidth: true; widget: entry.row.moduleBonusText; font.pixelSize: Theme.small }
                    }
                    UiLabel { Layout.fillWidth: true; widget: entry.row.moduleUpkeepText; font.pixelSize: Theme.small; tone: Theme.muted }
                }
            }
            UiParagraph { Layout.fillHeight: true; widget: entry.row.moduleDescText; font.pixelSize: Theme.small; tone: Theme.muted; maximumLineCount: 3; elide: Text.ElideRight }
            RowLayout {
                Layout.fillHeight: false
                // On a phone the bin keeps a finger's slip from the card below.
                Layout.bottomMargin: Theme.phone ? 14 : 0
                spacing: Theme.tight

                UiRow {
                    widget: entry.row.timerPanel
                    spacing: Theme.tight

                    Icon { sprite: "Icons/Signs/timer"; size: 28 }
                    UiLabel { Layout.minimumWidth: 100; widget: entry.row.timer; tone: Theme.info }
                    UiButton { widget: entry.row.skip; sprite: "Icons/Resources/TimeCrystal"; text: "Skip" }
                }
                Spacer {}
                UiButton {
                    // And from the buttons beside it.
                    Layout.leftMargin: Theme.phone ? Theme.slip - Theme.tight : 0
                    Layout.rightMargin: Theme.phone ? Theme.slip - Theme.tight : 0
                    widget: entry.row.erase
                    glyph: "trash"
                    danger: true
                }
                UiButton { widget: entry.row.view; glyph: "eye"; text: "View" }
                UiButton { widget: entry.row.equip; glyph: "plus"; primary: true }
            }
        }
    }
}
