import QtQuick
import Tessaryne

// The buttons of a table, in the layout around it.
UiRepeater {
    UiButton {
        required property var row

        widget: row.button
        implicitWidth: 106
        implicitHeight: 70
        horizontalPadding: 2
        verticalPadding: 2
        stacked: true
        iconSize: 32
        fontSize: 17
        base: Theme.panelTop
    }
}
