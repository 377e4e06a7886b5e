import QtQuick
import Tessaryne

// Fixed text of a layout.
Text {
    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.body
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
