import QtQuick
import Tessaryne

// A card that stands over the 3D view.
Card {
    id: root

    // Opaque, so that nothing beneath shows through its text; otherwise the view glows faintly through it.
    property bool opaque: Theme.overMap

    padding: Theme.pad
    border.color: Theme.border
    border.width: 1 / Theme.scale
    gradient: Gradient {
        GradientStop { position: 0; color: root.opaque ? Theme.dialogTop : Theme.panelTop }
        GradientStop { position: 1; color: root.opaque ? Theme.dialog : Theme.panel }
    }
}
