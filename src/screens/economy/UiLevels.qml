pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

Card {
    id: root

    required property var levels

    Layout.fillWidth: true
    padding: Theme.gap + 4
    spacing: 2

    RowLayout {
        UiLabel { Layout.fillWidth: true; widget: root.levels.corpLevelText; tone: Theme.accent; font.pixelSize: Theme.large; font.weight: Font.DemiBold }
        HelpMark { widget: root.levels.help }
    }
    UiRepeater {
        widget: root.levels.branches

        RowLayout {
            id: branch

            required property var row

            UiLabel { Layout.preferredWidth: 190; widget: branch.row.text }
            UiBar { Layout.fillWidth: true; widget: branch.row.bar }
            HelpMark { widget: branch.row.help; implicitHeight: Math.max(40, Theme.finger) }
        }
    }
}
