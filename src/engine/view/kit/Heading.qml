import QtQuick
import Tessaryne

// The name of a section.
Caption {
    color: Theme.muted
    font.pixelSize: Theme.small
    font.weight: Font.DemiBold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 1.5
}
