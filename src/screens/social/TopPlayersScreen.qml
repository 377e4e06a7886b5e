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
    // The ranks are as tall as the whole lines that their room holds and come to rest on a line's edge, so that
    // no rank shows cut.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        FontMetrics { id: letters; font.pixelSize: Theme.large }

        UiScroll {
            id: ranks

            readonly property real line: Math.max(Theme.finger, Math.ceil(letters.height) + 2 * Theme.gap)

            width: parent.width
            height: Math.min(parent.height, settler.rowsIn(parent.height, spacing) * (line + spacing) - spacing)

            RowSettle { id: settler; view: ranks; step: ranks.line + ranks.spacing }

            UiRepeater {
                widget: root.screen.ranks

                Card {
                    id: rank

                    required property var row
                    required property int index

                    Layout.fillWidth: true
                    // On a phone a line is as tall as a finger, like every other surface that takes a tap.
                    Layout.preferredHeight: ranks.line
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
