pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    component Figure: ColumnLayout {
        id: figure

        required property var label
        required property var bar
        property color tone: Theme.accent

        Layout.fillWidth: true
        spacing: 2

        UiLabel { widget: figure.label }
        UiBar { Layout.fillWidth: true; widget: figure.bar; tone: figure.tone }
    }
    component Slots: Flow {
        id: slots

        required property var widget
        required property string heading

        Layout.fillWidth: true
        spacing: Theme.tight

        Heading { width: slots.width; text: slots.heading }
        UiRepeater {
            widget: slots.widget

            UiModuleSlot {
                required property var row
                slot: row
            }
        }
    }

    titleLabel: screen.shipTypeText
    closeButton: screen.close
    maximumWidth: 1760

    RowLayout {
        spacing: Theme.gap

        Card {
            Layout.preferredWidth: 520
            Layout.fillHeight: true

            UiImage { Layout.alignment: Qt.AlignHCenter; widget: root.screen.shipIcon; size: 240 }
            RowLayout {
                UiLabel { Layout.fillWidth: true; widget: root.screen.shipOwnerNameText }
                UiItem {
                    widget: root.screen.untradableIcon
                    implicitWidth: 28
                    implicitHeight: 28

                    Icon { anchors.fill: parent; sprite: "Icons/Ui/padlock"; tint: Theme.muted }
                }
            }
            UiLabel { widget: root.screen.levelText; font.pixelSize: Theme.large }
            Figure { label: root.screen.expText; bar: root.screen.expBarImage }
            UiParagraph { widget: root.screen.combatPowerText }
            UiParagraph { widget: root.screen.upkeepText }
            UiParagraph { widget: root.screen.crewStatusText; tone: Theme.muted }
            Spacer { vertical: true }
            UiRow {
                widget: root.screen.timerPanel
                spacing: Theme.tight

                Icon { sprite: "Icons/Signs/timer"; size: 30 }
                UiLabel { widget: root.screen.shipStatsRepairingText }
                UiLabel { Layout.fillWidth: true; widget: root.screen.shipStatsTimerText; tone: Theme.info }
                UiButton { widget: root.screen.skipTimer; sprite: "Icons/Resources/TimeCrystal"; text: "Skip" }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Card {
                Layout.fillWidth: true

                RowLayout {
                    spacing: Theme.pad

                    Figure { label: root.screen.shieldText; bar: root.screen.shieldBarImage; tone: Theme.info }
                    Figure { label: root.screen.armorText; bar: root.screen.armorBarImage }
                    Figure { label: root.screen.hpText; bar: root.screen.hpBarImage; tone: Theme.good }
                }
                RowLayout {
                    spacing: Theme.pad

                    UiLabel { widget: root.screen.energyText }
                    UiLabel { widget: root.screen.defenseText }
                }
            }
            Card {
                Layout.fillWidth: true

                Slots { widget: root.screen.weaponModuleSlots; heading: "Weapons" }
                Slots { widget: root.screen.supportModuleSlots; heading: "Support" }
                RowLayout {
                    spacing: Theme.pad

                    ColumnLayout {
                        Heading { text: "Hologram" }
                        UiModuleSlot { slot: root.screen.hologramModuleSlot }
                    }
                    UiColumn {
                        Layout.fillWidth: true
                        widget: root.screen.landUnitShipSlotsParent
                        spacing: Theme.tight

                        Heading { text: "Land Units" }
                        RowLayout {
                            spacing: Theme.gap

                            UiRepeater {
                                widget: root.screen.landUnitShipSlots

                                Card {
                                    id: unit

                                    required property var row

                                    Layout.preferredWidth: 230
                                    padding: Theme.tight
                                    spacing: 2

                                    RowLayout {
                                        UiImage { widget: unit.row.unitIcon; size: 56 }
                                        ColumnLayout {
                                            spacing: 0

                                            UiLabel { Layout.fillWidth: true; widget: unit.row.unitName; font.pixelSize: Theme.small }
                                            UiLabel { widget: unit.row.hpText; font.pixelSize: Theme.small; tone: Theme.good }
                                            UiLabel { widget: unit.row.armorText; font.pixelSize: Theme.small; tone: Theme.muted }
                                        }
                                        UiItem {
                                            widget: unit.row.planetLockedIcon
                                            implicitWidth: 24
                                            implicitHeight: 24

                                            Icon { anchors.fill: parent; sprite: "Icons/Ui/planet"; tint: Theme.muted }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
            Spacer { vertical: true }
            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                UiButton { widget: root.screen.unequipAll; glyph: "minus"; text: "Unequip All" }
                UiButton { widget: root.screen.shipColors; glyph: "edit"; text: "Paint" }
                UiButton { widget: root.screen.hologramColors; glyph: "star"; text: "Hologram Colors" }
                UiRow {
                    widget: root.screen.timeCrystalColorCost
                    spacing: 4

                    Icon { sprite: "Icons/Resources/TimeCrystal"; size: 26 }
                    Caption { text: "Repainting costs time crystals" }
                }
                Spacer {}
                UiButton { widget: root.screen.scuttle; glyph: "trash"; text: "Scuttle"; danger: true }
                UiButton { widget: root.screen.mothball }
                UiButton { widget: root.screen.repair; glyph: "refresh"; text: "Repair"; primary: true }
            }
        }
    }
}
