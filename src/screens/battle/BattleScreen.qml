pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

// Over the battle view: the ships' bars, marks and numbers where the ships are, the title on top, the controls of
// the battle on the right, and the selected ship's energy and abilities along the bottom.
ScreenLayout {
    id: root

    // A cooldown: the face darkens from the top as long as seconds are left, and counts them down.
    component CooldownFace: UiItem {
        id: face

        required property var timer

        widget: timer.self
        // While it cools down the face is dimmed, and a strip along its foot drains with each second.
        Rectangle {
            anchors.fill: parent
            visible: face.timer.text.shown
            radius: Theme.radius
            color: "#a0040811"
        }
        UiItem {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 4
            widget: face.timer.ring
            visible: face.timer.text.shown
            width: (parent.width - 8) * face.timer.ring.fill
            height: 5

            Rectangle { anchors.fill: parent; radius: 2; color: Theme.accent }
        }
        UiLabel {
            anchors.centerIn: parent
            widget: face.timer.text
            font.pixelSize: Theme.large
            font.weight: Font.Bold
            style: Text.Outline
            styleColor: "black"
        }
        UiItem {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 4
            width: 20
            height: 20
            widget: face.timer.checkbox

            Icon { sprite: "Icons/Ui/check"; tint: Theme.good; size: 20 }
        }
    }

    component StatBar: Rectangle {
        property real fill
        property color tone

        Layout.fillWidth: true
        implicitHeight: 5
        radius: 2
        color: "#c0040811"
        border.color: "#60000000"
        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, parent.fill))
            height: parent.height
            radius: 2
            color: parent.tone
        }
    }

    Item {
        id: pins
        anchors.fill: parent

        UiRepeater {
            widget: root.screen.statuses

            UiPin {
                id: status

                required property var row

                widget: row.pin

                UiItem {
                    // The frame of the picked ship.
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 70
                    width: 150
                    height: 110
                    widget: status.row.selectedMark

                    Rectangle {
                        anchors.fill: parent
                        color: "transparent"
                        radius: Theme.radius
                        border.color: Theme.accent
                        border.width: 3
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: bars.top
                    anchors.bottomMargin: 3
                    spacing: 2

                    Repeater {
                        model: status.row.marks.model

                        UiImage {
                            required property var row
                            widget: row.icon
                            size: 30
                        }
                    }
                }
                ColumnLayout {
                    id: bars
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.top
                    // Narrow enough that the bars of neighbouring slots stay apart.
                    width: 76
                    spacing: 1

                    StatBar { fill: status.row.shieldBar.fill; tone: "#3f9dff" }
                    StatBar { fill: status.row.armorBar.fill; tone: "#e0a040" }
                    StatBar { fill: status.row.hullBar.fill; tone: status.row.hullBar.color; implicitHeight: 7 }
                    StatBar { fill: status.row.energyBar.fill; tone: "#b070ff"; implicitHeight: 3 }
                }
            }
        }
        UiRepeater {
            widget: root.screen.damageNumbers

            UiPin {
                id: number

                required property var row

                widget: row.pin

                UiLabel {
                    anchors.centerIn: parent
                    widget: number.row.text
                    font.pixelSize: Theme.large
                    font.weight: Font.Bold
                    style: Text.Outline
                    styleColor: "black"
                }
            }
        }
    }

    UiLabel {
        // Long names are elided clear of the controls at the sides.
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 320
        horizontalAlignment: Text.AlignHCenter
        y: Theme.topBar
        widget: root.screen.victoryText
        visible: text !== ""
        font.pixelSize: Theme.title
        font.weight: Font.DemiBold
        tone: Theme.accent
        style: Text.Outline
        styleColor: "#c0000000"
    }

    ColumnLayout {
        anchors.right: parent.right
        anchors.rightMargin: Theme.pad
        y: Theme.topBar + Theme.gap
        spacing: Theme.gap

        UiButton { Layout.fillWidth: true; widget: root.screen.hideBattleButton; glyph: "left"; text: "Leave" }
        UiButton { Layout.fillWidth: true; widget: root.screen.cameraLock; text: "Camera" }
        UiButton { Layout.fillWidth: true; widget: root.screen.abilityGuide; glyph: "bolt"; text: "Abilities" }
        UiColumn {
            Layout.fillWidth: true
            widget: root.screen.battleActiveScreen
            spacing: Theme.gap

            UiButton { Layout.fillWidth: true; widget: root.screen.aiEnabledButton; text: "Fleet AI" }
            UiButton { Layout.fillWidth: true; widget: root.screen.retreatButton; text: "Retreat"; danger: true }
        }
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: bar.top
        anchors.bottomMargin: Theme.gap

        Repeater {
            model: [[root.screen.lowEnergy, "Not enough energy"], [root.screen.cooldownNotUp, "Ability not ready"]]

            UiItem {
                required property var modelData

                Layout.alignment: Qt.AlignHCenter
                widget: modelData[0]
                implicitWidth: warning.implicitWidth + 2 * Theme.pad
                implicitHeight: warning.implicitHeight + Theme.gap

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: "#d06e1f1c"
                    border.color: Theme.bad
                }
                Caption {
                    id: warning
                    anchors.centerIn: parent
                    text: parent.modelData[1]
                    font.pixelSize: Theme.large
                }
            }
        }
    }

    Panel {
        id: bar

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        padding: Theme.gap
        visible: root.screen.battleActiveScreen.shown && root.screen.abilityBar.shown
        scale: root.screen.abilityBar.scale
        transformOrigin: Item.Bottom

        UiRow {
            widget: root.screen.abilityBar
            spacing: Theme.gap

            ColumnLayout {
                Layout.preferredWidth: 190
                spacing: Theme.tight

                Caption { text: "Energy"; color: Theme.muted; font.pixelSize: Theme.small }
                UiLabel { widget: root.screen.energyText; font.pixelSize: Theme.large }
                UiBar { Layout.fillWidth: true; widget: root.screen.energyBar; tone: "#b070ff" }
            }
            Rectangle {
                implicitWidth: 84
                implicitHeight: 84
                radius: Theme.radius
                color: Theme.well
                border.color: Theme.border

                Icon { anchors.centerIn: parent; sprite: "Icons/Signs/timer"; size: 52 }
                CooldownFace { anchors.fill: parent; timer: root.screen.mainCooldownTimer }
            }
            UiRepeater {
                widget: root.screen.abilityButtons

                UiTile {
                    id: ability

                    required property var row

                    widget: row.button
                    implicitWidth: 128
                    implicitHeight: 128
                    padding: Theme.tight

                    contentItem: Item {
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 2
                            visible: ability.row.abilityIcon.shown

                            UiImage { Layout.alignment: Qt.AlignHCenter; widget: ability.row.abilityIcon; size: 66 }
                            RowLayout {
                                Layout.fillWidth: true
                                UiLabel { widget: ability.row.energyCostText; tone: "#c9a4ff"; font.pixelSize: Theme.small }
                                Item { Layout.fillWidth: true }
                                UiLabel { widget: ability.row.targetsText; tone: Theme.muted; font.pixelSize: Theme.small }
                            }
                        }
                        Caption {
                            anchors.centerIn: parent
                            visible: !ability.row.abilityIcon.shown
                            text: "—"
                            color: Theme.muted
                        }
                        CooldownFace { anchors.fill: parent; timer: ability.row.timer }
                        UiItem {
                            anchors.fill: parent
                            anchors.margins: -4
                            widget: ability.row.selectedMark

                            Rectangle {
                                anchors.fill: parent
                                color: "transparent"
                                radius: Theme.radius
                                border.color: Theme.accent
                                border.width: 3
                            }
                        }
                    }
                }
            }
        }
    }
}
