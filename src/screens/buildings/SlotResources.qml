pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Slot Resources"
    closeButton: screen.close
    maximumWidth: 1560
    tools: HelpMark { widget: root.screen.help }

    UiGrid {
        id: grid
        widget: root.screen.deposits
        minimumCellWidth: 290
        cellHeight: Math.max(120, Math.floor(height / 5))

        delegate: Rectangle {
            id: deposit

            required property var row

            width: grid.cellWidth - Theme.gap
            height: grid.cellHeight - Theme.gap
            radius: Theme.radius
            color: Theme.card
            opacity: row.self.opacity

            // A smaller picture on a phone leaves its larger letters room for the longest names.
            UiImage { x: Theme.phone ? 6 : 10; anchors.verticalCenter: parent.verticalCenter; widget: deposit.row.icon; size: Theme.phone ? 48 : 68 }
            Column {
                x: Theme.phone ? 60 : 90
                width: parent.width - x - Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                UiLabel { width: parent.width; widget: deposit.row.name; font.pixelSize: Theme.small + 1; font.weight: Font.DemiBold }
                UiLabel {
                    width: parent.width
                    widget: deposit.row.surface
                    horizontalAlignment: Text.AlignRight

                    Caption { height: parent.height; text: "Surface"; color: Theme.muted; font.pixelSize: Theme.small }
                }
                UiLabel {
                    width: parent.width
                    widget: deposit.row.deep
                    horizontalAlignment: Text.AlignRight

                    Caption { height: parent.height; text: "Deep"; color: Theme.muted; font.pixelSize: Theme.small }
                }
            }
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        UiImage { widget: root.screen.waterIcon }
        Caption { text: "Water"; color: Theme.muted }
        UiLabel { Layout.preferredWidth: 120; widget: root.screen.waterText }
        UiImage { widget: root.screen.sunIcon }
        Caption { text: "Sunlight"; color: Theme.muted }
        UiLabel { Layout.fillWidth: true; widget: root.screen.sunText }
        HelpMark { widget: root.screen.refillHelp }
        UiButton { widget: root.screen.refill; glyph: "refresh"; text: "Refill Resources"; primary: true }
    }
}
