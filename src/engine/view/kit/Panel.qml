import QtQuick
import Tessaryne

// A card that stands over the 3D view.
Card {
    padding: Theme.pad
    border.color: Theme.border
    border.width: 1 / Theme.scale
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.panelTop }
        GradientStop { position: 1; color: Theme.panel }
    }
}
