pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

// One tab of the storage. Its tiles are made when it is first on view. The grid is as tall as the whole rows that
// its room holds and comes to rest on a row's edge, so that no tile shows cut.
Item {
    id: root

    required property ListState widget

    Layout.fillWidth: true
    Layout.fillHeight: true
    visible: widget.shown

    UiGrid {
        id: grid

        property bool seen: widget.shown

        width: parent.width
        height: Math.min(parent.height, settler.rowsIn(parent.height, 0) * cellHeight)
        widget: root.widget
        minimumCellWidth: 285
        cellHeight: 84
        model: seen ? widget.model : null
        onVisibleChanged: if (visible) seen = true

        RowSettle { id: settler; view: grid; step: grid.cellHeight }

        delegate: UiTile {
            id: tile

            required property var row

            widget: row.open
            width: grid.cellWidth - Theme.tight
            height: 78
            padding: 10
            base: Theme.card

            contentItem: Item {
                UiImage { widget: tile.row.icon; size: 58 }
                UiLabel { x: 70; width: parent.width - x; widget: tile.row.name; tone: Theme.muted; font.pixelSize: Theme.small }
                UiLabel { x: 70; y: 27; width: parent.width - x; widget: tile.row.amount; font.weight: Font.DemiBold }
            }
        }
    }
}
