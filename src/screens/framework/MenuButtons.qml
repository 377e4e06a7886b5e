pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

// The buttons of a table, in the layout around it.
UiRepeater {
    id: buttons

    property int buttonWidth: 106

    UiButton {
        required property var row

        widget: row.button
        implicitWidth: buttons.buttonWidth
        implicitHeight: Math.max(70, Theme.finger)
        horizontalPadding: 2
        verticalPadding: 2
        stacked: true
        iconSize: 32
        fontSize: 17
        base: Theme.panelTop
    }
}
