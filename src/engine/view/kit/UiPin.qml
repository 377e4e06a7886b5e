import QtQuick
import Tessaryne

// A point that follows the 3D view. Its parent must fill the canvas; centre things on it.
Item {
    required property PinState widget
    // Canvas units for one unit of the followed node's space.
    readonly property real unit: parent ? widget.unit * parent.height : 0

    x: parent ? widget.place.x * parent.width : 0
    y: parent ? widget.place.y * parent.height : 0
    visible: widget.shown && widget.inSight
    opacity: widget.opacity
}
