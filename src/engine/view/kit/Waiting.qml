import QtQuick
import QtQuick.Layouts
import Tessaryne

// What a screen shows in place of its content while it waits for the server's answer.
ColumnLayout {
    id: root

    property alias text: line.text

    objectName: "waiting"
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.minimumHeight: 160
    spacing: Theme.gap

    Item { Layout.fillHeight: true }
    Icon {
        Layout.alignment: Qt.AlignHCenter
        sprite: "Icons/Ui/refresh"
        size: 56
        tint: Theme.muted

        RotationAnimation on rotation {
            running: root.visible
            from: 0
            to: 360
            duration: 1600
            loops: Animation.Infinite
        }
    }
    Caption {
        id: line

        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.muted
        font.pixelSize: Theme.large
    }
    Item { Layout.fillHeight: true }
}
