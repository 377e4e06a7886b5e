import QtQuick
import QtQuick.Templates as T
import Tessaryne

T.Slider {
    id: root

    required property SliderState widget

    implicitWidth: 260
    implicitHeight: Math.max(Theme.touch - 8, Theme.finger)
    visible: widget.shown
    enabled: widget.enabled
    opacity: enabled ? 1 : 0.4
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    from: widget.lowest
    to: widget.highest
    value: widget.value
    onMoved: widget.Change(value)

    background: Rectangle {
        y: (root.height - height) / 2
        height: 8
        radius: 4
        color: Theme.control

        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            radius: 4
            color: Theme.accent
        }
    }
    handle: ControlFace {
        control: root
        base: Theme.text
        down: root.pressed
        x: root.visualPosition * (root.width - width)
        y: (root.height - height) / 2
        width: 30
        height: 30
        radius: 15
    }
}
