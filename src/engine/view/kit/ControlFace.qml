import QtQuick
import QtQuick.Templates as T
import Tessaryne

// The background of a control, in each of its states.
Rectangle {
    required property T.Control control
    property color base: Theme.control
    property bool down
    property bool lit

    radius: Theme.radius
    color: down ? Qt.darker(base, 1.25) : control.hovered && control.enabled ? Qt.tint(base, "#28b8d0ff") : base
    border.color: control.visualFocus ? Theme.text : lit ? Theme.accent : Theme.border
    border.width: control.visualFocus || lit ? 2 : 1 / Theme.scale

    Behavior on color { ColorAnimation { duration: Theme.quick } }
}
