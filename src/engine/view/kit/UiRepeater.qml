import QtQuick
import Tessaryne

// Lays out every row of a short list in the layout around it. Its delegate takes `required property var row`.
LayoutRepeater {
    required property ListState widget

    model: widget.model
}
