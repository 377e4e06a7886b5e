import QtQuick
import QtQuick.Layouts
import Tessaryne

// A grid of cells of one height that shows only whole rows: it is as tall as the whole rows that its room holds and
// comes to rest on a row's edge, so that no cell shows cut. Its cells grow by half at most, or shrink as far as
// `leastCellHeight`, so that those rows fill the room; a cell's card that is laid out for the natural height stands
// in a `CellFace`. Its delegate takes `required property var row`.
Item {
    id: root

    required property ListState list
    property alias minimumCellWidth: grid.minimumCellWidth
    // The height that a cell asks for, and the least that its content allows.
    property alias naturalCellHeight: grid.naturalCellHeight
    property alias leastCellHeight: grid.leastCellHeight
    readonly property alias cellHeight: grid.cellHeight
    readonly property alias cellWidth: grid.cellWidth
    // A card at the natural height, less the room under it.
    readonly property alias naturalCardHeight: grid.naturalCardHeight
    property alias delegate: grid.delegate
    property alias model: grid.model
    property alias emptyText: grid.emptyText
    // The room under a cell's card, which the last row on view does without.
    property alias under: grid.cellGap
    readonly property int rows: Math.max(1, Math.floor((height + under) / cellHeight))
    // The grid, and how far down from its top the cards of its last whole row end.
    readonly property alias view: grid
    readonly property real shownHeight: Math.min(grid.height, rows * cellHeight - under)

    Layout.fillWidth: true
    Layout.fillHeight: true

    UiGrid {
        id: grid

        width: root.width
        height: Math.min(root.height, root.rows * cellHeight)
        cellHeight: root.height > 0 ? filledCellHeight(root.height) : naturalCellHeight
        widget: root.list

        RowSettle { view: grid; step: grid.cellHeight }
    }
}
