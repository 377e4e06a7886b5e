import QtQuick
import Tessaryne

ScreenLayout {
    id: root

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.phone ? Theme.gap : Theme.pad
        y: Theme.tight
        spacing: Theme.tight

        // On a phone each tab is as wide as its caption and a finger, so that the seven keep clear of the money.
        MenuButtons { widget: root.screen.tabs; buttonWidth: Theme.phone ? Theme.finger : 106; wholeCaptions: Theme.phone }
    }
}
