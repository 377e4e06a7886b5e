pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

ScreenFrame {
    id: root

    title: "Holograms"
    closeButton: screen.close
    maximumWidth: 1600

    // The grid shows only whole cards.
    WholeRows {
        id: place

        view: grid

        UiGrid {
            id: grid

            width: place.width
            height: place.height
            widget: root.screen.emblems
            minimumCellWidth: 700
            // Emblems have no price, so their cards end under the upkeep line; a phone's larger letters take a third
            // line of description.
            naturalCellHeight: Theme.phone ? 200 : 168
            cellGap: Theme.gap

            delegate: ModuleProductionCard {
                naturalHeight: grid.naturalCardHeight
                width: grid.cellWidth - Theme.gap
                height: grid.cellHeight - Theme.gap
            }
        }
    }
}
