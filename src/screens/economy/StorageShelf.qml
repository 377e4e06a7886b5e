pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

// One tab of the storage. Its tiles are made when it is first on view.
WholeRowGrid {
    id: root

    required property ListState widget
    property bool seen: widget.shown

    visible: widget.shown
    list: widget
    minimumCellWidth: 285
    naturalCellHeight: 84
    under: Theme.tight
    model: seen ? widget.model : null
    onVisibleChanged: if (visible) seen = true

    delegate: UiTile {
        id: tile

        required property var row

        widget: row.open
        width: root.cellWidth - Theme.tight
        height: root.cellHeight - Theme.tight
        padding: 10
        base: Theme.card

        contentItem: CellFace {
            naturalHeight: root.naturalCardHeight - 2 * tile.padding

            UiImage { widget: tile.row.icon; size: 58 }
            UiLabel { x: 70; width: parent.width - x; widget: tile.row.name; tone: Theme.muted; font.pixelSize: Theme.small }
            UiLabel { x: 70; y: 27; width: parent.width - x; widget: tile.row.amount; font.weight: Font.DemiBold }
        }
    }
}
