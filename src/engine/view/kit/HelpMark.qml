import QtQuick
import Tessaryne

// The question mark that opens the help box.
UiButton {
    glyph: "help"
    flat: true
    iconSize: 26
    implicitWidth: 48
    implicitHeight: 48
}
