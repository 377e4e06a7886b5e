import QtQuick
import Tessaryne

ScreenLayout {
    Rectangle {
        anchors.fill: parent
        color: "#04060d"

        MouseArea { anchors.fill: parent }
        Heading { anchors.centerIn: parent; text: "Loading..."; font.pixelSize: Theme.large }
    }
}
