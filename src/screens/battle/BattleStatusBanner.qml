import QtQuick
import Tessaryne

ScreenLayout {
    id: root

    UiItem {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBar + 60
        width: label.implicitWidth + 3 * Theme.pad
        height: 64
        widget: root.screen.battleStatusChanged

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: root.screen.battleStatusChanged.color
            border.color: Qt.lighter(root.screen.battleStatusChanged.color, 1.4)
        }
        UiLabel {
            id: label
            anchors.centerIn: parent
            widget: root.screen.text
            font.pixelSize: Theme.large
            font.weight: Font.DemiBold
        }
    }
}
