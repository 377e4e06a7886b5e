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

        implicitHeight: cellHeight
        list: root.screen.buildings
        minimumCellWidth: 700
        // A phone's larger letters take more room.
        cellHeight: Theme.phone ? 310 : 262

        delegate: Rectangle {
            id: entry

            required property var row

            width: grid.cellWidth - Theme.gap
            height: grid.cellHeight - Theme.gap
            radius: Theme.radius
            color: Theme.card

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
            UiCostList { x: 14; y: Theme.phone ? Math.max(122, effectText.y + effectText.height + Theme.tight) : 122; width: parent.width - 28; columns: 2; widget: entry.row.requirements }
        }
    }
}
