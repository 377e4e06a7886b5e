import QtQuick
import QtQuick.Layouts
import Tessaryne

// A RowLayout that is shown and hidden with a widget.
RowLayout {
    required property WidgetState widget

    spacing: Theme.gap
    visible: widget.shown
    opacity: widget.opacity
}
