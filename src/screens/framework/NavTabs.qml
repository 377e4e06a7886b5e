import QtQuick
import Tessaryne

ScreenLayout {
    id: root

    Row {
        id: tabs

        // The money bar's right edge on a desktop: on a canvas narrower than the seven tabs and the bar together, the
        // tabs narrow to keep clear of it, down to a width that still holds their captions.
        readonly property int moneyRight: Theme.gap + 800
        readonly property int count: Math.max(1, menu.count)
        readonly property int room: root.width - moneyRight - Theme.gap - anchors.rightMargin - (count - 1) * spacing

        anchors.right: parent.right
        anchors.rightMargin: Theme.phone ? Theme.gap : Theme.pad
        y: Theme.tight
        spacing: Theme.tight

        // On a phone each tab is as wide as its caption and a finger, so that the seven keep clear of the money.
        MenuButtons {
            id: menu
            widget: root.screen.tabs
            buttonWidth: Theme.phone ? Theme.finger : Math.max(96, Math.min(106, Math.floor(tabs.room / tabs.count)))
            wholeCaptions: Theme.phone
        }
    }
}
