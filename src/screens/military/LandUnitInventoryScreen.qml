pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Land Units"
    closeButton: root.screen.close
    maximumWidth: 1500

    RowLayout {
        spacing: Theme.pad

        UiTabs { widget: root.screen.categoryTabs }
        Repeater {
            model: [["All", root.screen.landUnitsAllCount], ["Defensive", root.screen.landUnitsDefensiveCount], ["Mobile", root.screen.landUnitsMobileCount]]

            RowLayout {
                required property var modelData
                spacing: Theme.tight
                Caption { text: parent.modelData[0]; color: Theme.muted }
                UiLabel { widget: parent.modelData[1]; tone: Theme.accent }
            }
        }
        Item { Layout.fillWidth: true }
        UiPager { pager: root.screen.pager }
    }
    // The list shows only whole rows.
    WholeRows {
        id: place

        view: list

        UiList {
            id: list

            width: place.width
            height: place.height
            widget: root.screen.landUnitEntryParent
            emptyText: "No land units here yet. Build them on a planet's defences screen."

            delegate: Card {
                id: entry

                required property var row

                width: ListView.view.width - 16

                RowLayout {
                    spacing: Theme.gap

                    UiImage { widget: entry.row.unitIcon; size: 72 }
                    ColumnLayout {
                        Layout.preferredWidth: 320
                        spacing: 2
                        RowLayout {
                            UiLabel { widget: entry.row.nameText; font.pixelSize: Theme.large }
                            UiItem {
                                widget: entry.row.planetside
                                implicitWidth: 26
                                implicitHeight: 26
                                Icon { sprite: "Icons/Ui/padlock"; size: 26; tint: Theme.muted }
                            }
                        }
                        UiLabel { Layout.fillWidth: true; widget: entry.row.locationText; tone: Theme.muted; elide: Text.ElideRight }
                        UiLabel { widget: entry.row.upkeepText; tone: Theme.muted; font.pixelSize: Theme.small }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Caption { text: "Armour"; color: Theme.muted; font.pixelSize: Theme.small }
                        UiBar { Layout.fillWidth: true; widget: entry.row.armorBar; tone: "#e0a040" }
                        Caption { text: "Hull"; color: Theme.muted; font.pixelSize: Theme.small }
                        UiBar { Layout.fillWidth: true; widget: entry.row.hpBar; tone: Theme.good }
                    }
                    UiButton { widget: entry.row.goTo; glyph: "eye"; text: "Go To" }
                    // On a phone the bin stands a finger's slip from the other controls.
                    UiButton {
                        Layout.leftMargin: Theme.phone ? Theme.slip - Theme.gap : 0
                        widget: entry.row.remove
                        glyph: "trash"
                        danger: true
                    }
                }
            }
        }
    }
}
