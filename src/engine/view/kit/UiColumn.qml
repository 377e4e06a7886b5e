import QtQuick
import QtQuick.Layouts
import Tessaryne

// A ColumnLayout that is shown and hidden with a widget.
ColumnLayout {
    required property WidgetState widget

    spacing: Theme.gap
    visible: widget.shown
    opacity: widget.opacity
}
