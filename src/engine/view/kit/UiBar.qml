import QtQuick
import Tessaryne

// An image widget's fill as a bar.
Rectangle {
    id: root

    required property ImageState widget
    property color tone: Theme.accent

    implicitWidth: 200
    implicitHeight: 14
    visible: widget.shown
    radius: Math.min(4, height / 2)
    color: Theme.well
    border.color: Theme.border

    Rectangle {
        width: root.width * root.widget.fill
        height: root.height
        radius: root.radius
        color: root.widget.tinted ? root.widget.color : root.tone
    }
}
