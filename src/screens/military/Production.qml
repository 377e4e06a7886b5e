pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    titleLabel: screen.title
    closeButton: screen.close
    maximumWidth: 1700
    tools: [
        UiButton { widget: root.screen.abilities; glyph: "bolt"; text: "Abilities" },
        UiButton { widget: root.screen.holograms; glyph: "star"; text: "Holograms" }
    ]

    RowLayout {
        spacing: Theme.tight

        UiButton { widget: root.screen.shipsTab; text: "Ships" }
        UiButton { widget: root.screen.weaponTab; text: "Weapon Modules" }
        UiButton { widget: root.screen.supportTab; text: "Support Modules" }
        UiLabel {
            Layout.fillWidth: true
            widget: root.screen.shipBuildCountText
            horizontalAlignment: Text.AlignHCenter
            tone: Theme.muted
        }
        UiLabel {
            Layout.fillWidth: true
            widget: root.screen.moduleBuildCountText
            horizontalAlignment: Text.AlignHCenter
            tone: Theme.muted
        }
        UiButton { widget: root.screen.leftArrow; glyph: "left"; visible: root.screen.shipTypeLabel.shown }
        UiLabel {
            Layout.preferredWidth: 220
            widget: root.screen.shipTypeLabel
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.large
        }
        UiButton { widget: root.screen.rightArrow; glyph: "right"; visible: root.screen.shipTypeLabel.shown }
    }

    Repeater {
        model: [root.screen.standardShipsList, root.screen.eliteShipsList, root.screen.alienStandardShipsList,
                root.screen.alienEliteShipsList]

        // Each list shows only whole cards; the room stands aside with its list, so that the one in sight has the height.
        WholeRows {
            id: place

            required property var modelData

            visible: modelData.shown
            view: grid

            UiGrid {
                id: grid

                width: place.width
                height: place.height
                widget: place.modelData
                minimumCellWidth: 760
                // A phone's larger letters take a little more room for the price. The cards grow to fill the room.
                naturalCellHeight: Theme.phone ? 300 : 278
                cellGap: Theme.gap

                delegate: ShipProductionCard {
                    naturalHeight: grid.naturalCardHeight
                    width: grid.cellWidth - Theme.gap
                    height: grid.cellHeight - Theme.gap
                }
            }
        }
    }
    Repeater {
        model: [root.screen.weaponModules, root.screen.supportModules]

        WholeRows {
            id: shelf

            required property var modelData

            visible: modelData.shown
            view: modules

            UiGrid {
                id: modules

                width: shelf.width
                height: shelf.height
                widget: shelf.modelData
                minimumCellWidth: 700
                // Room for a price of six lines in two columns under the upkeep line, in a phone's larger letters too.
                naturalCellHeight: Theme.phone ? 290 : 262
                cellGap: Theme.gap
                emptyText: "No modules to build."

                delegate: ModuleProductionCard {
                    naturalHeight: modules.naturalCardHeight
                    width: modules.cellWidth - Theme.gap
                    height: modules.cellHeight - Theme.gap
                }
            }
        }
    }
}
