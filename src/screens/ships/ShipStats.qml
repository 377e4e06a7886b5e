pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

// Two panels beside the previewed ship, which the 3D view shows in the middle.
ScreenLayout {
    id: root

    readonly property string waitingFor: screen.self.waitingFor
    // A ship's figures and orders show once its data is in.
    readonly property bool ready: waitingFor === "" && !screen.selectAShipText.shown

    component Figure: ColumnLayout {
        id: figure

        required property var label
        required property var bar
        property color tone: Theme.accent

        Layout.fillWidth: true
        spacing: 2

        UiLabel { widget: figure.label; font.pixelSize: Theme.small + 1 }
        UiBar { Layout.fillWidth: true; widget: figure.bar; tone: figure.tone }
    }
    component Slots: Flow {
        id: slots

        required property var widget
        required property string heading

        Layout.fillWidth: true
        // On a phone the slots' remove buttons stand a finger's slip apart.
        spacing: Theme.phone ? Theme.slip : Theme.tight

        Heading { width: slots.width; text: slots.heading }
        UiRepeater {
            widget: slots.widget

            UiModuleSlot {
                required property var row
                slot: row
            }
        }
    }

    Panel {
        x: Theme.gap
        y: Theme.topBar + Theme.gap
        width: 500
        height: Math.min(implicitHeight, root.height - y - Theme.gap)

        TitleBar { titleLabel: root.screen.shipTypeText; closeButton: root.screen.close; fontSize: Theme.large; wraps: true }
        Waiting { visible: root.waitingFor !== ""; Layout.fillHeight: false; text: root.waitingFor }
        UiParagraph { visible: root.waitingFor === "" && widget.shown; widget: root.screen.selectAShipText; tone: Theme.muted }
        UiScroll {
            visible: root.ready
            spacing: Theme.tight

            RowLayout {
                UiLabel { Layout.fillWidth: true; widget: root.screen.shipOwnerNameText }
                UiItem {
                    widget: root.screen.untradableIcon
                    implicitWidth: 28
                    implicitHeight: 28

                    Icon { anchors.fill: parent; sprite: "Icons/Ui/padlock"; tint: Theme.muted }
                }
            }
            // The combat power's text breaks after its caption: it stands beside the level, as a figure under its
            // caption, rather than take two lines of the column.
            RowLayout {
                UiLabel { Layout.fillWidth: true; widget: root.screen.levelText; font.pixelSize: Theme.large }
                UiLabel {
                    widget: root.screen.combatPowerText
                    horizontalAlignment: Text.AlignRight
                    lineHeight: 1.05
                }
            }
            Figure { label: root.screen.expText; bar: root.screen.expBarImage }
            Figure { label: root.screen.shieldText; bar: root.screen.shieldBarImage; tone: Theme.info }
            Figure { label: root.screen.armorText; bar: root.screen.armorBarImage }
            RowLayout {
                spacing: Theme.pad

                Figure { label: root.screen.hpText; bar: root.screen.hpBarImage; tone: Theme.good }
                UiButton {
                    Layout.alignment: Qt.AlignBottom
                    implicitWidth: Math.max(56, Theme.finger)
                    implicitHeight: Math.max(44, Theme.finger)
                    widget: root.screen.repairShip
                    glyph: "refresh"
                    primary: true
                }
            }
            RowLayout {
                spacing: Theme.pad

                UiLabel { widget: root.screen.energyText }
                UiLabel { widget: root.screen.defenseText }
            }
            UiParagraph { widget: root.screen.upkeepText }
            UiParagraph { widget: root.screen.crewStatusText; tone: Theme.muted; font.pixelSize: Theme.small + 1 }
            UiParagraph { widget: root.screen.modifierText; tone: Theme.muted; font.pixelSize: Theme.small + 1 }
            UiParagraph { widget: root.screen.modifier2Text; tone: Theme.muted; font.pixelSize: Theme.small + 1 }
        }
        UiRow {
            visible: root.ready && widget.shown
            widget: root.screen.timerPanel
            spacing: Theme.tight

            Icon { sprite: "Icons/Signs/timer"; size: 30 }
            UiLabel { widget: root.screen.shipStatsRepairingText }
            UiLabel { Layout.fillWidth: true; widget: root.screen.shipStatsTimerText; tone: Theme.info }
            UiButton { widget: root.screen.skipTimer; sprite: "Icons/Resources/TimeCrystal"; text: "Skip" }
        }
    }

    Panel {
        visible: root.ready
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: Theme.topBar + Theme.gap
        width: 640
        height: Math.min(implicitHeight, root.height - y - Theme.gap)

        // Shows whole rows of slots and whole headings only, as a phone's short panel cuts them.
        UiScroll {
            prose: true
            spacing: Theme.gap

            ColumnLayout {
                id: slotsColumn
                Layout.fillWidth: true
                spacing: Theme.gap

                Slots { widget: root.screen.weaponModuleSlots; heading: "Weapons" }
                Slots { widget: root.screen.supportModuleSlots; heading: "Support" }
                RowLayout {
                    spacing: Theme.pad

                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop

                        Heading { text: "Hologram" }
                        UiModuleSlot { slot: root.screen.hologramModuleSlot }
                    }
                    UiColumn {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        widget: root.screen.landUnitShipSlotsParent
                        spacing: Theme.tight

                        Heading { text: "Land Units" }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.tight

                            UiRepeater {
                                widget: root.screen.landUnitShipSlots

                                UiLandUnitSlot {
                                    required property var row

                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 130
                                    slot: row
                                }
                            }
                        }
                    }
                }
            }
        }
        // The ship's actions; on a phone they scroll under the slots, which would otherwise keep too little room to
        // show whole.
        ColumnLayout {
            id: actions

            property Item home

            Layout.fillWidth: true
            Layout.fillHeight: false
            spacing: Theme.gap
            Component.onCompleted: {
                home = parent
                parent = Qt.binding(() => Theme.phone ? slotsColumn : home)
            }

            Rule {}
            // On a phone the scuttle among these stands a finger's slip from its neighbours.
            GridLayout {
                Layout.fillWidth: true
                // Clear of the slots' remove buttons above, too.
                Layout.topMargin: Theme.phone ? Theme.slip : 0
                columns: 2
                rowSpacing: Theme.phone ? Theme.slip : Theme.tight
                columnSpacing: Theme.phone ? Theme.slip : Theme.tight

                UiButton { Layout.fillWidth: true; widget: root.screen.unequipAll; glyph: "minus"; text: "Unequip All" }
                UiButton {
                    Layout.fillWidth: true
                    widget: root.screen.paint
                    glyph: "edit"
                    text: "Paint"

                    UiItem {
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 4
                        widget: root.screen.timeCrystalColorCost
                        implicitWidth: 24
                        implicitHeight: 24

                        Icon { anchors.fill: parent; sprite: "Icons/Resources/TimeCrystal" }
                    }
                }
                UiButton { Layout.fillWidth: true; widget: root.screen.hologramColors; glyph: "star"; text: "Emblem Colours" }
                UiButton { Layout.fillWidth: true; widget: root.screen.scuttle; glyph: "trash"; text: "Scuttle"; danger: true }
                UiButton { Layout.fillWidth: true; widget: root.screen.mothball }
                UiButton { Layout.fillWidth: true; widget: root.screen.repair; glyph: "refresh"; text: "Repair"; primary: true }
            }
        }
    }
}
