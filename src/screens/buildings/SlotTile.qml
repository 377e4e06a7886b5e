pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

// Draws a BuildingSlot. On a phone the tile is wider than high, so that the magnifier, and the skip button while a
// countdown runs, can each take a finger beside the building's picture.
UiItem {
    id: root

    required property var row
    property color rim
    // The side of the magnifier, which takes a finger; its slots' grid sizes the tile.
    required property int magnifier

    component Star: UiItem {
        width: 16
        height: 16

        Icon { size: 16; sprite: "Icons/Ui/star"; tint: Theme.accent }
    }

    widget: row.self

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
    UiImage { x: Theme.phone ? 8 : 15; y: Theme.phone ? 2 : 10; size: Theme.phone ? 70 : 88; widget: root.row.buildingIcon; opacity: root.row.timer.shown ? 0.4 : 1 }
    UiLabel { x: 9; y: root.height - (Theme.phone ? 30 : 27); widget: root.row.tierText; font.pixelSize: Math.max(Theme.small - 1, Theme.letter); font.weight: Font.Bold }
    // The stars, the income sign and the countdown are made only while they show, as most slots have none of them.
    Repeater {
        model: root.row.star1.shown || root.row.star2.shown || root.row.star3.shown ? [root.row] : []

        Row {
            id: stars

            required property var modelData

            x: Theme.phone ? 50 : 36
            y: parent.height - 24

            Star { widget: stars.modelData.star1 }
            Star { widget: stars.modelData.star2 }
            Star { widget: stars.modelData.star3 }
        }
    }
    UiImage { x: root.width - 34; y: root.height - 36; size: 32; widget: root.row.specialtyIcon }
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
        x: root.width - root.magnifier + (Theme.phone ? 0 : 4)
        y: Theme.phone ? 0 : -4
        width: root.magnifier
        height: root.magnifier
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

            // On a phone the skip button stands left of the magnifier, its word above its cost, and the countdown
            // above it, running on over the magnifier's side rather than out of the tile.
            UiLabel {
                x: Math.max(6, Theme.phone ? (skipButton.width - width) / 2 : (parent.width - width) / 2)
                y: Theme.phone ? 0 : 40
                widget: countdown.modelData.timerText
                font.weight: Font.Bold
            }
            UiTile {
                id: skipButton
                y: parent.height - height
                width: Theme.phone ? parent.width - root.magnifier - Theme.tight : parent.width
                height: Math.max(44, Theme.finger)
                widget: countdown.modelData.skip

                Grid {
                    anchors.centerIn: parent
                    columns: Theme.phone ? 1 : 2
                    horizontalItemAlignment: Grid.AlignHCenter
                    spacing: 3

                    Caption { height: 24; text: countdown.modelData.skip.text; font.pixelSize: Math.max(Theme.small - 1, Theme.letter) }
                    Row {
                        spacing: 3

                        UiImage { widget: countdown.modelData.timeCrystalIcon; size: 24 }
                        UiImage { widget: countdown.modelData.demolishIcon; size: 24 }
                        UiLabel { height: 24; widget: countdown.modelData.skipCost; font.pixelSize: Math.max(Theme.small - 1, Theme.letter) }
                    }
                }
            }
        }
    }
}
