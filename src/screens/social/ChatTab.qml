import QtQuick
import Tessaryne

// Where the hidden chat waits, counting the private lines that came meanwhile.
ScreenLayout {
    id: root

    UiButton {
        id: tab
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        widget: root.screen.unhideButton
        glyph: "chat"
        text: "Chat"

        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -8
            width: Math.max(height, count.implicitWidth + 14)
            height: 30
            radius: 15
            visible: count.text !== "0"
            color: Theme.info

            UiLabel {
                id: count
                anchors.centerIn: parent
                widget: root.screen.pmCount
                font.pixelSize: Theme.small
            }
        }
    }
}
