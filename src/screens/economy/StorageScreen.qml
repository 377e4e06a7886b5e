import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    component Shelf: UiGrid {
        minimumCellWidth: 285
        cellHeight: 84
        cacheBuffer: 0
        model: widget.shown ? widget.model : null

        delegate: UiTile {
            id: tile

            required property var row

            widget: row.open
            width: GridView.view.cellWidth - Theme.tight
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

    title: "Storage"
    closeButton: screen.close
    tools: [
        UiImage { widget: root.screen.creditsIcon; size: 34 },
        UiLabel { Layout.leftMargin: -Theme.tight; Layout.rightMargin: Theme.gap; widget: root.screen.creditsText },
        UiButton { widget: root.screen.limits; glyph: "gauge"; text: "Production Limits" }
    ]

    RowLayout {
        Layout.fillHeight: false
        spacing: 2 * Theme.pad

        UiTabs { Layout.fillWidth: false; Layout.preferredWidth: 720; widget: root.screen.tabs }
        ColumnLayout {
            UiLabel { Layout.fillWidth: true; widget: root.screen.storageLimitText }
            UiBar { Layout.fillWidth: true; widget: root.screen.storageBar }
        }
    }
    Shelf { widget: root.screen.industryStorage }
    Shelf { widget: root.screen.citizenStorage }
    Shelf { widget: root.screen.miscStorage }
}
