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

        // As tall as the whole rows that its room holds, and at rest on a row's edge, so that no card shows cut.
        Item {
            id: shelf

            required property var modelData

            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: modelData.shown

            UiGrid {
                id: grid

                width: parent.width
                height: Math.min(parent.height, settler.rowsIn(parent.height, 0) * cellHeight)
                widget: shelf.modelData
                minimumCellWidth: 760
                cellHeight: 278

                RowSettle { id: settler; view: grid; step: grid.cellHeight }

                delegate: ShipProductionCard {
                    width: grid.cellWidth - Theme.gap
                    height: grid.cellHeight - Theme.gap
                }
            }
        }
    }
    Repeater {
        model: [root.screen.weaponModules, root.screen.supportModules]

        Item {
            id: moduleShelf

            required property var modelData

            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: modelData.shown

            UiGrid {
                id: modules

                width: parent.width
                height: Math.min(parent.height, moduleSettler.rowsIn(parent.height, 0) * cellHeight)
                widget: moduleShelf.modelData
                minimumCellWidth: 700
                // Room for a price of six lines in two columns under the upkeep line.
                cellHeight: 262
                emptyText: "No modules to build."

                RowSettle { id: moduleSettler; view: modules; step: modules.cellHeight }

                delegate: ModuleProductionCard {
                    width: modules.cellWidth - Theme.gap
                    height: modules.cellHeight - Theme.gap
                }
            }
        }
    }
}
