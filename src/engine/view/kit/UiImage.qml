import QtQuick
import Tessaryne

// A picture, cut off from the right as its fill drops.
Item {
    id: root

    required property ImageState widget
    property int size: 48
    property alias fillMode: picture.fillMode

    implicitWidth: size
    implicitHeight: size
    visible: widget.shown
    opacity: widget.opacity
    scale: widget.scale
    rotation: widget.rotation

    Item {
        width: root.width * root.widget.fill
        height: root.height
        clip: root.widget.fill < 1

        Icon {
            id: picture
            width: root.width
            height: root.height
            sprite: root.widget.sprite
            tint: root.widget.tinted ? root.widget.color : undefined
        }
    }
}
