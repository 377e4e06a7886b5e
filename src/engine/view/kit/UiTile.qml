import QtQuick
import QtQuick.Templates as T
import Tessaryne

// A button whose face is the layout's own: set `contentItem`.
T.AbstractButton {
    id: root

    required property ButtonState widget
    property color base: Theme.control
    // No face until the pointer is over it.
    property bool flat

    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    padding: Theme.gap
    visible: widget.shown
    enabled: widget.enabled
    opacity: widget.opacity * (enabled ? 1 : 0.4)
    scale: widget.scale
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    onClicked: widget.Click()
    onDoubleClicked: widget.Click()

    background: ControlFace {
        control: root
        base: root.widget.tinted ? root.widget.color : root.base
        down: root.down
        lit: root.widget.selected
        visible: !root.flat || root.hovered || root.visualFocus || lit
    }
}
