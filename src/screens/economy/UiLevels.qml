pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

Card {
    id: root

    required property var levels
    // Two branches to a line, each bar under its name, where the room is short, as in the hub on a phone.
    property bool paired: false

    Layout.fillWidth: true
    padding: paired ? Theme.gap : Theme.gap + 4
    spacing: 2

    RowLayout {
        UiLabel { Layout.fillWidth: true; widget: root.levels.corpLevelText; tone: Theme.accent; font.pixelSize: Theme.large; font.weight: Font.DemiBold }
        HelpMark { widget: root.levels.help }
    }
    GridLayout {
        Layout.fillWidth: true
        columns: root.paired ? 2 : 1
        columnSpacing: Theme.tight
        rowSpacing: 2

        UiRepeater {
            widget: root.levels.branches

            GridLayout {
                id: branch

                required property var row

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                columnSpacing: root.paired ? 0 : Theme.tight
                rowSpacing: 0

                UiLabel {
                    Layout.row: 0
                    Layout.column: 0
                    Layout.fillWidth: root.paired
                    Layout.preferredWidth: root.paired ? -1 : 190
                    widget: branch.row.text
                    font.pixelSize: root.paired ? Theme.small : Theme.body
                }
                UiBar {
                    Layout.row: root.paired ? 1 : 0
                    Layout.column: root.paired ? 0 : 1
                    Layout.columnSpan: root.paired ? 2 : 1
                    Layout.fillWidth: true
                    widget: branch.row.bar
                }
                HelpMark {
                    Layout.row: 0
                    Layout.column: root.paired ? 1 : 2
                    widget: branch.row.help
                    implicitHeight: Math.max(40, Theme.finger)
                }
            }
        }
    }
}
