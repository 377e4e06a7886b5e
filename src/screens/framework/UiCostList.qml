pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

// Draws a CostList, in one column or in several: of equal width, or each as wide as its longest line needs.
GridLayout {
    id: root

    required property ListState widget
    property int fontSize: Theme.small
    property bool evenColumns: true

    Layout.fillHeight: false
    visible: widget.shown
    columns: 1
    rowSpacing: 2
    columnSpacing: Theme.gap

    UiRepeater {
        widget: root.widget
        delegate: UiCostLine {
            required property var row

            Layout.fillWidth: true
            Layout.preferredWidth: root.columns > 1 && root.evenColumns ? 1 : -1
            line: row
            fontSize: root.fontSize
        }
    }
}
