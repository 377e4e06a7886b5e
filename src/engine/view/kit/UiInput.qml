import QtQuick
import QtQuick.Templates as T
import Tessaryne

T.TextField {
    id: root

    required property TextInputState widget
    readonly property bool wantsFocus: widget.focused && visible

    implicitWidth: 300
    implicitHeight: Theme.touch
    leftPadding: 16
    rightPadding: 16
    visible: widget.shown
    enabled: widget.enabled
    opacity: enabled ? 1 : 0.4
    hoverEnabled: true
    selectByMouse: true
    maximumLength: 1000
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.font
    font.pixelSize: Theme.body
    selectionColor: Theme.accent
    selectedTextColor: Theme.ink
    echoMode: widget.masked ? TextInput.Password : TextInput.Normal
    text: widget.text
    // Not being edited, a field shows its text from the start, ending in an ellipsis where it is too long; a hidden
    // password stays as the field draws it.
    readonly property bool resting: !activeFocus && echoMode === TextInput.Normal
    color: resting ? "transparent" : Theme.text

    onTextEdited: widget.Change(text)
    onAccepted: widget.Submit()
    onActiveFocusChanged: {
        widget.ChangeFocus(activeFocus)
        if (!activeFocus)
            cursorPosition = 0
    }
    onTextChanged: if (!activeFocus) cursorPosition = 0
    onVisibleChanged: if (!visible) focus = false
    onWantsFocusChanged: if (wantsFocus) forceActiveFocus()
    Component.onCompleted: if (wantsFocus) forceActiveFocus()

    background: Rectangle {
        radius: Theme.radius
        color: Theme.well
        border.color: root.activeFocus ? Theme.accent : root.hovered ? Theme.muted : Theme.border
        border.width: root.activeFocus ? 2 : 1 / Theme.scale

        Caption {
            anchors.fill: parent
            anchors.leftMargin: root.leftPadding
            anchors.rightMargin: root.rightPadding
            visible: root.text === "" && root.preeditText === ""
            text: root.placeholderText
            color: Qt.darker(Theme.muted, 1.25)
        }
        Text {
            anchors.fill: parent
            anchors.leftMargin: root.leftPadding
            anchors.rightMargin: root.rightPadding
            visible: root.resting
            text: root.text
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: Theme.text
            font: root.font
        }
    }
}
