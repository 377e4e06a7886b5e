pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

ScreenFrame {
    id: root

    title: "Structures"
    titleLabel: screen.buildingTypesText
    closeButton: screen.close
    tools: [
        UiButton { widget: root.screen.tree; glyph: "tree"; text: "Building Tree" },
        UiButton { widget: root.screen.advice; text: "What to build?" },
        HelpMark { widget: root.screen.help }
    ]

    UiTabs { widget: root.screen.surfaceTabs }
    WholeRowGrid {
        id: grid

        implicitHeight: naturalCellHeight
        list: root.screen.buildings
        minimumCellWidth: 700
        // A phone's larger letters take more room. On a desktop a card may lose a little of the room under the
        // price, whose four lines of two columns end 10 over the natural card's foot.
        naturalCellHeight: Theme.phone ? 310 : 262
        leastCellHeight: Theme.phone ? naturalCellHeight : 256
        under: Theme.gap

        delegate: Rectangle {
            id: entry

            required property var row

            width: grid.cellWidth - Theme.gap
            height: grid.cellHeight - Theme.gap
            radius: Theme.radius
            color: Theme.card

            CellFace {
                anchors.fill: parent
                naturalHeight: grid.naturalCardHeight

                UiImage { x: 14; y: 10; size: 104; widget: entry.row.icon }
                UiLabel { x: 132; y: 10; width: build.x - x; widget: entry.row.name; font.pixelSize: Theme.large - 2; font.weight: Font.DemiBold }
                UiLabel {
                    id: effectText
                    x: 132
                    y: 44
                    width: build.x - x - Theme.tight
                    widget: entry.row.effect
                    wrapMode: Text.Wrap
                    tone: Theme.muted
                    font.pixelSize: Theme.small
                }
                UiButton { id: build; x: parent.width - width - 14; y: 14; widget: entry.row.build; text: "Build"; primary: true }
                // The price's room reaches down to the natural card's foot, so that the cards of a row, whatever
                // their prices, stand down alike in a grown cell.
                Item {
                    x: 14
                    y: Theme.phone ? Math.max(122, effectText.y + effectText.height + Theme.tight) : 122
                    width: parent.width - 28
                    height: Math.max(costs.height, grid.naturalCardHeight - 10 - y)

                    UiCostList { id: costs; width: parent.width; columns: 2; widget: entry.row.requirements }
                }
            }
        }
    }
}
