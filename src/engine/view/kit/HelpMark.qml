import QtQuick
import Tessaryne

// The question mark that opens the help box.
UiButton {
    glyph: "help"
    flat: true
    iconSize: 26
    implicitWidth: Math.max(48, Theme.finger)
    implicitHeight: Math.max(48, Theme.finger)
}
