pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

// The buttons of a table, in the layout around it.
UiRepeater {
    id: buttons

    property int buttonWidth: 106
    // Buttons grow past that width to show their captions whole, where the letters are a phone's, and fill the
    // column of the grid layout that they stand in, so that the columns stay even.
    property bool wholeCaptions: false

    UiButton {
        required property var row

        widget: row.button
        Layout.fillWidth: buttons.wholeCaptions
        implicitWidth: buttons.wholeCaptions ? Math.max(buttons.buttonWidth, implicitContentWidth + leftPadding + rightPadding)
                                             : buttons.buttonWidth
        implicitHeight: Math.max(70, Theme.finger)
        horizontalPadding: 2
        verticalPadding: 2
        stacked: true
        iconSize: 32
        fontSize: 17
        base: Theme.panelTop
    }
}
