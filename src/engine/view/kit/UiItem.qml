import QtQuick
import Tessaryne

// An Item that is shown and hidden with a widget.
Item {
    required property WidgetState widget

    visible: widget.shown
    opacity: widget.opacity
}
