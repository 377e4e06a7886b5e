import QtQuick
import Tessaryne

// Draws a BuildingSlot.
UiItem {
    id: root

    required property var row
    property color rim

    component Star: UiItem {
        width: 16
        height: 16

        Icon { size: 16; sprite: "Icons/Ui/star"; tint: Theme.accent }
    }

    widget: row.self
    width: 118
    height: 118

    UiTile {
        id: tile
        anchors.fill: parent
        widget: root.row.info

        background: Rectangle {
            radius: 2 * Theme.radius
            color: tile.hovered ? Theme.control : Theme.well
            border.color: tile.hovered || tile.visualFocus ? Theme.accent : root.rim
            border.width: 2
        }
    }
    UiImage { x: 15; y: 10; size: 88; widget: root.row.buildingIcon; opacity: root.row.timer.shown ? 0.4 : 1 }
    UiLabel { x: 9; y: 91; widget: root.row.tierText; font.pixelSize: Theme.small - 1; font.weight: Font.Bold }
    // The stars, the income sign and the countdown are made only while they show, as most slots have none of them.
    Repeater {
        model: root.row.star1.shown || root.row.star2.shown || root.row.star3.shown ? [root.row] : []

        Row {
            id: stars

            required property var modelData

            x: 36
            y: 94

            Star { widget: stars.modelData.star1 }
            Star { widget: stars.modelData.star2 }
            Star { widget: stars.modelData.star3 }
        }
    }
    UiImage { x: 84; y: 82; size: 32; widget: root.row.specialtyIcon }
    UiImage { x: -6; y: -6; size: 44; widget: root.row.warningImage }
    Repeater {
        model: root.row.incomeEffect.shown ? [root.row] : []

        UiImage {
            id: income

            required property var modelData
            property real flight

            x: 6
            y: 56 - 60 * flight
            size: 30
            widget: income.modelData.incomeEffect
            opacity: Math.min(1, 3 * Math.sin(flight * Math.PI))

            NumberAnimation on flight { running: income.visible; from: 0; to: 1; duration: 2200; loops: Animation.Infinite }
        }
    }
    UiTile {
        x: 76
        y: -4
        width: 46
        height: 46
        widget: root.row.resources
        flat: true

        Icon { anchors.centerIn: parent; size: 22; sprite: "Icons/Ui/search"; tint: Theme.muted }
    }
    Repeater {
        model: root.row.timer.shown ? [root.row] : []

        UiItem {
            id: countdown

            required property var modelData

            anchors.fill: parent
            widget: countdown.modelData.timer

            UiLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 40; widget: countdown.modelData.timerText; font.weight: Font.Bold }
            UiTile {
                y: 74
                width: parent.width
                height: 44
                widget: countdown.modelData.skip

                Row {
                    anchors.centerIn: parent
                    spacing: 3

                    Caption { height: 24; text: countdown.modelData.skip.text; font.pixelSize: Theme.small - 1 }
                    UiImage { widget: countdown.modelData.timeCrystalIcon; size: 24 }
                    UiImage { widget: countdown.modelData.demolishIcon; size: 24 }
                    UiLabel { height: 24; widget: countdown.modelData.skipCost; font.pixelSize: Theme.small - 1 }
                }
            }
        }
    }
}
