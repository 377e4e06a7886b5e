import QtQuick
import Tessaryne

Caption {
    required property LabelState widget
    // The colour while the widget sets none.
    property color tone: Theme.text

    visible: widget.shown
    opacity: widget.opacity
    color: widget.tinted ? widget.color : tone
    markupFormat: widget.format
    markup: widget.text
}
