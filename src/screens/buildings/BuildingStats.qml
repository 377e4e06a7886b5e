pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    component Section: Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        padding: Theme.gap + 6
    }
    // A section whose lines scroll by themselves where they are taller than it, as on a phone.
    component Column: Section {
        default property alias body: column.content

        PhoneScroll { id: column; prose: true }
    }

    // The room that a destructive button keeps from its neighbours on a phone, beyond the usual gap: 3 mm.
    readonly property int apart: Math.max(0, Math.ceil(Theme.finger * 3 / 7) + 1 - Theme.gap)

    title: "Sector"
    titleLabel: screen.buildingNameText
    closeButton: screen.back
    maximumWidth: screen.improvements.shown ? 1560 : 1060

    RowLayout {
        spacing: Theme.gap

        Column {
            UiImage { Layout.fillWidth: true; Layout.fillHeight: true; Layout.minimumHeight: 100; widget: root.screen.icon }
            UiParagraph { widget: root.screen.buildingdescText }
            UiDropdown { Layout.fillWidth: true; widget: root.screen.buildingModeDropdown; textFormat: Text.RichText }
            Rule {}
            RowLayout {
                Layout.fillHeight: false

                UiLabel { Layout.fillWidth: true; widget: root.screen.buildingtierText; font.weight: Font.DemiBold }
                UiToggle { widget: root.screen.activeToggle; text: "Active" }
            }
            UiLabel { widget: root.screen.buildingPowerUsedText }
            UiLabel { widget: root.screen.workersNeededText }
            UiLabel { widget: root.screen.buildingPollutionText }
            Rule {}
            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                UiParagraph { widget: root.screen.slotSpecialtyText }
                UiImage { widget: root.screen.slotSpecialtyIcon; size: 56 }
            }
        }
        UiRow {
            Layout.preferredWidth: 2
            widget: root.screen.improvements

            Column {
                Heading { text: "Upgrade" }
                UiParagraph { widget: root.screen.buildingupgradeText; tone: Theme.accent; font.pixelSize: Theme.large }
                Rule {}
                UiParagraph { widget: root.screen.buildingNextUpgradeText }
                UiCostList { widget: root.screen.upgradeCosts; fontSize: Theme.body; rowSpacing: Theme.gap }
                Spacer { vertical: true }
                UiButton { Layout.fillWidth: true; widget: root.screen.upgrade; glyph: "up"; text: "Upgrade"; primary: true }
            }
            // Where the add-ons are taller than their column, as on a phone, they scroll by whole cards.
            WholeRows {
                id: addonsRoom

                Layout.preferredWidth: 1
                view: addonsView
                rows: addons

                PhoneScroll {
                    id: addonsView

                    width: addonsRoom.width
                    height: addonsRoom.height

                    ColumnLayout {
                        id: addons

                        spacing: Theme.gap

                        UiRepeater {
                            widget: root.screen.addons

                            Section {
                                id: addon

                                required property var row

                                // Shared alike on a desktop; on a phone, where they scroll, as tall as each needs.
                                Layout.preferredHeight: Theme.phone ? -1 : 1
                                spacing: Theme.tight

                                RowLayout {
                                    Layout.fillHeight: false

                                    Heading { Layout.fillWidth: true; text: "Add-on" }
                                    Icon { size: 24; sprite: "Icons/Ui/star"; tint: addon.row.built.shown ? Theme.accent : Theme.control }
                                }
                                UiLabel { Layout.fillWidth: true; widget: addon.row.name; font.pixelSize: Theme.large - 2; font.weight: Font.DemiBold }
                                UiParagraph { Layout.fillHeight: true; widget: addon.row.benefit; tone: Theme.muted; font.pixelSize: Theme.small + 1 }
                                RowLayout {
                                    Layout.fillHeight: false

                                    UiImage { widget: addon.row.costIcon; size: 36 }
                                    UiLabel { Layout.fillWidth: true; widget: addon.row.cost }
                                    UiButton { widget: addon.row.build; text: "Build" }
                                    UiLabel { widget: addon.row.built; tone: Theme.good; font.weight: Font.DemiBold }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    RowLayout {
        Layout.fillHeight: false
        Layout.topMargin: root.apart
        spacing: Theme.gap

        UiButton { widget: root.screen.resources; glyph: "search"; text: "Slot Resources" }
        UiButton { widget: root.screen.specialty; glyph: "dice"; text: "Specialty" }
        UiButton { widget: root.screen.storage; glyph: "crate"; text: "Storage" }
        Spacer {}
        UiButton { widget: root.screen.move; glyph: "move"; text: "Move" }
        UiButton { Layout.leftMargin: root.apart; Layout.rightMargin: root.apart; widget: root.screen.demolish; glyph: "trash"; text: "Demolish"; danger: true }
        UiButton { widget: root.screen.build; glyph: "plus"; text: "Build Building"; primary: true }
    }
}
