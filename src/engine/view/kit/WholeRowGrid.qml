import QtQuick
import QtQuick.Layouts
import Tessaryne

// A grid of cells of one height that shows only whole rows: it is as tall as the whole rows that its room holds and
// comes to rest on a row's edge, so that no cell shows cut. Its delegate takes `required property var row`.
Item {
    id: root

    required property ListState list
    property alias minimumCellWidth: grid.minimumCellWidth
    property alias cellHeight: grid.cellHeight
    readonly property alias cellWidth: grid.cellWidth
    property alias delegate: grid.delegate
    property alias model: grid.model
    property alias emptyText: grid.emptyText
    // The room under a cell's card, which the last row on view does without.
    property real under: 0

    Layout.fillWidth: true
    Layout.fillHeight: true

    UiGrid {
        id: grid

        width: root.width
        height: Math.min(root.height, settler.rowsIn(root.height, root.under) * cellHeight)
        widget: root.list

        RowSettle { id: settler; view: grid; step: grid.cellHeight }
    }
}
