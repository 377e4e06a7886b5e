pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Special Orders"
    closeButton: screen.close
    panelWidth: 1460

    UiParagraph { widget: root.screen.timer; tone: Theme.muted }
    UiGrid {
        id: grid
        // On a phone two rows fit the dialog under the countdown, and the orders scroll within it by whole rows.
        Layout.preferredHeight: (Theme.phone ? 2 : 5) * cellHeight
        widget: root.screen.orders
        emptyText: "Waiting for today's orders..."
        minimumCellWidth: 600
        cellHeight: 122

        RowSettle { view: grid; step: grid.cellHeight }

        delegate: Card {
            id: order

            required property var row
            readonly property real strength: row.lockedOverlay.shown ? 0.35 : 1

            width: grid.cellWidth - Theme.gap
            height: grid.cellHeight - Theme.gap

            RowLayout {
                spacing: Theme.gap

                UiImage { widget: order.row.resourceIcon; size: 80; opacity: order.strength }
                ColumnLayout {
                    opacity: order.strength
                    spacing: 2

                    UiLabel { Layout.fillWidth: true; widget: order.row.resourceNameText; font.weight: Font.DemiBold }
                    UiLabel { Layout.fillWidth: true; widget: order.row.resourceCountText; tone: Theme.muted }
                }
                Icon { sprite: "Icons/Resources/Credits"; opacity: order.strength }
                UiLabel { widget: order.row.paysCreditsText; tone: Theme.accent; opacity: order.strength }
                UiButton { implicitWidth: 160; widget: order.row.sell; text: "Sell"; primary: true }
                UiRow {
                    Layout.fillWidth: false
                    // Wide enough for the word at the phone's larger letters.
                    Layout.preferredWidth: Theme.phone ? 200 : 160
                    widget: order.row.complete

                    Icon { sprite: "Icons/Ui/check"; tint: Theme.good }
                    Caption { Layout.fillWidth: true; text: "Complete"; color: Theme.good }
                }
                UiRow {
                    Layout.fillWidth: false
                    widget: order.row.lockedOverlay

                    UiButton { implicitWidth: Theme.phone ? 200 : 160; widget: order.row.unlock; glyph: "padlock"; text: "Unlock" }
                }
            }
        }
    }
}
