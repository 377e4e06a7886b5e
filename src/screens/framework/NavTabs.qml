import QtQuick
import Tessaryne

ScreenLayout {
    id: root

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.phone ? Theme.gap : Theme.pad
        y: Theme.tight
        spacing: Theme.tight

        MenuButtons { widget: root.screen.tabs }
    }
}
