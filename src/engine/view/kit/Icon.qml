import QtQuick
import Tessaryne

// A picture by resource path, drawn at the window's own resolution.
Item {
    id: root

    property string sprite
    property var tint
    property int size: 32
    property alias fillMode: image.fillMode

    implicitWidth: size
    implicitHeight: size

    Image {
        id: image

        readonly property real density: Theme.scale * Screen.devicePixelRatio
        readonly property var pixels: Qt.size(Math.ceil(width * density), Math.ceil(height * density))

        anchors.fill: parent
        source: width > 0 && height > 0 ? Theme.art(root.sprite, root.tint) : ""
        sourceSize: pixels
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
}
