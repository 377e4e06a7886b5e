import QtQuick
import QtQuick.Templates as T
import Tessaryne

T.AbstractButton {
    id: root

    required property ToggleState widget

    implicitWidth: Math.max(implicitContentWidth + leftPadding, Theme.finger)
    implicitHeight: Math.max(Theme.touch - 8, Theme.finger)
    leftPadding: indicator.width + (text ? Theme.gap : 0)
    visible: widget.shown
    enabled: widget.enabled
    opacity: enabled ? 1 : 0.4
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    onClicked: widget.Change(!widget.on)
    onDoubleClicked: widget.Change(!widget.on)

    contentItem: Caption { text: root.text }
    indicator: ControlFace {
        control: root
        base: root.widget.on ? Theme.accent : Theme.control
        down: root.down
        y: (root.height - height) / 2
        width: 60
        height: 32
        radius: 16

        Rectangle {
            x: root.widget.on ? 32 : 4
            y: 4
            width: 24
            height: 24
            radius: 12
            color: root.widget.on ? Theme.ink : Theme.muted

            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
}
