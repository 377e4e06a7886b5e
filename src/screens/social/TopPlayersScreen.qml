pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Top Players"
    closeButton: screen.close
    maximumWidth: 1100

    UiTabs { Layout.fillWidth: true; widget: root.screen.rankings }
    RowLayout {
        Icon { sprite: "Icons/Ui/trophy"; size: 44; tint: Theme.accent }
        UiLabel { Layout.fillWidth: true; widget: root.screen.topPlayerTitle; font.pixelSize: Theme.large }
    }
    // The ranks show only whole lines.
    WholeRows {
        id: place

        view: scroll
        rows: scroll.body

        UiScroll {
            id: scroll

            width: place.width
            height: place.height

            UiRepeater {
                widget: root.screen.ranks

                Card {
                    id: rank

                    required property var row
                    required property int index

                    Layout.fillWidth: true
                    // On a phone a line is as tall as a finger, like every other surface that takes a tap.
                    Layout.minimumHeight: Theme.finger
                    color: index < 3 ? "#26f2d318" : Theme.card

                    RowLayout {
                        Layout.fillHeight: true
                        UiLabel { Layout.preferredWidth: 60; widget: rank.row.placeText; tone: Theme.accent; font.pixelSize: Theme.large }
                        UiLabel { Layout.fillWidth: true; widget: rank.row.nameText }
                        UiLabel { widget: rank.row.valueText }
                    }
                }
            }
        }
    }
}
