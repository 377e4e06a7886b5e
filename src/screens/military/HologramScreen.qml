pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

ScreenFrame {
    id: root

    title: "Holograms"
    closeButton: screen.close
    maximumWidth: 1600

    UiGrid {
        id: grid
        widget: root.screen.emblems
        minimumCellWidth: 700
        // Emblems have no price, so their cards end under the upkeep line.
        cellHeight: 168

        delegate: ModuleProductionCard {
            width: grid.cellWidth - Theme.gap
            height: grid.cellHeight - Theme.gap
        }
    }
}
