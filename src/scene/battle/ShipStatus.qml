pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

ScreenLayout {
    id: root

    UiRepeater {
        widget: root.screen.bars

        UiPin {
            id: bar

            required property var row

            widget: row.pin

            Column {
                x: -width / 2
                y: -height
                width: 120
                spacing: 1

                component Line: Row {
                    id: line

                    required property var fill
                    required property var figure
                    property color tone

                    spacing: 4

                    UiBar { width: 76; height: 7; widget: line.fill; tone: line.tone }
                    UiLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        widget: line.figure
                        font.pixelSize: Theme.small - 4
                        style: Text.Outline
                        styleColor: "black"
                    }
                }
                Line { fill: bar.row.shieldBar; figure: bar.row.shieldText; tone: "#3a89c3" }
                Line { fill: bar.row.armorBar; figure: bar.row.armorText; tone: "#c8a050" }
                Line { fill: bar.row.hullBar; figure: bar.row.hullText; tone: Theme.good }
                Line { fill: bar.row.energyBar; figure: bar.row.energyText; tone: "#00b097" }
            }
        }
    }
    UiRepeater {
        widget: root.screen.numbers

        UiPin {
            id: number

            required property var row

            widget: row.pin

            UiLabel {
                x: -width / 2
                y: -height - 60
                widget: number.row.text
                font.pixelSize: Theme.large
                font.weight: Font.Bold
                style: Text.Outline
                styleColor: "black"
            }
        }
    }
}
