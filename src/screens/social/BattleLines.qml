pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

// Down the left side, the newest lowest, over the battle.
ScreenLayout {
    id: root

    Column {
        id: lines

        x: Theme.pad
        anchors.verticalCenter: parent.verticalCenter
        width: 640
        spacing: Theme.tight

        UiRepeater {
            widget: root.screen.battleMsgHolder

            UiLabel {
                required property var row

                // A line that leaves is taken from the column before it goes.
                width: lines.width
                widget: row.text
                wrapMode: Text.Wrap
                style: Text.Outline
                styleColor: "#c0000000"
                font.pixelSize: Theme.large
            }
        }
    }
}
