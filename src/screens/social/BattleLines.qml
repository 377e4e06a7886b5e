pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

// Down the left side, the newest lowest, over the battle. Each line is as wide as its words, and the lines' box tells
// the battle where its plates and numbers keep out of.
ScreenLayout {
    id: root

    UiItem {
        id: band

        x: Theme.pad
        anchors.verticalCenter: parent.verticalCenter
        width: lines.width
        height: lines.height
        widget: root.screen.band

        Binding {
            target: root.screen.band
            property: "bounds"
            value: root.width > 0 && root.height > 0
                   ? Qt.rect(band.x / root.width, band.y / root.height, band.width / root.width,
                             band.height / root.height)
                   : Qt.rect(0, 0, 0, 0)
        }

        Column {
            id: lines

            spacing: Theme.tight

            UiRepeater {
                widget: root.screen.battleMsgHolder

                UiLabel {
                    required property var row

                    // A line that leaves is taken from the column before it goes. A long line wraps.
                    width: Math.min(implicitWidth, 640)
                    widget: row.text
                    wrapMode: Text.Wrap
                    style: Text.Outline
                    styleColor: "#c0000000"
                    font.pixelSize: Theme.large
                }
            }
        }
    }
}
