pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

ScreenLayout {
    id: root

    UiRepeater {
        widget: root.screen.names

        UiPin {
            id: name

            required property var row

            widget: row.pin

            UiLabel {
                x: -width / 2
                widget: name.row.text
                font.pixelSize: Theme.small
                style: Text.Outline
                styleColor: "#c0000000"
            }
        }
    }
}
