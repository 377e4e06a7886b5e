pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    // A figure's column is as wide in every row.
    component Figure: UiLabel {
        required property int room

        Layout.minimumWidth: room
        Layout.maximumWidth: room
    }

    title: "Fleets"
    closeButton: screen.close
    maximumWidth: 1700
    tools: [
        UiButton { widget: root.screen.newFleet; glyph: "plus"; text: "New Fleet"; primary: true }
    ]

    UiParagraph { Layout.fillWidth: true; widget: root.screen.noFleetsMsg; tone: Theme.muted; horizontalAlignment: Text.AlignHCenter }
    // The list shows only whole rows.
    WholeRows {
        id: place

        view: list

        UiList {
            id: list

            width: place.width
            height: place.height
            widget: root.screen.rows

            delegate: Card {
                id: fleet

                required property var row

                width: list.rowWidth

                // The name and the figures take the same widths in every row, and the buttons that a row lacks leave
                // their room at the end, so that the figures stand in columns down the list.
                RowLayout {
                    spacing: Theme.gap

                    ColumnLayout {
                        Layout.minimumWidth: Math.max(48, Theme.finger)
                        Layout.maximumWidth: Layout.minimumWidth
                        spacing: 0

                        UiButton { widget: fleet.row.moveUpArrow; glyph: "up"; flat: true; implicitHeight: Math.max(44, Theme.finger) }
                        UiButton { widget: fleet.row.moveDownArrow; glyph: "down"; flat: true; implicitHeight: Math.max(44, Theme.finger) }
                    }
                    ColumnLayout {
                        Layout.minimumWidth: 240
                        Layout.maximumWidth: Layout.minimumWidth
                        spacing: 2

                        UiLabel { Layout.fillWidth: true; widget: fleet.row.fleetNameText; font.pixelSize: Theme.large; font.weight: Font.DemiBold }
                        UiLabel { Layout.fillWidth: true; widget: fleet.row.orbitingText; font.pixelSize: Theme.small }
                    }
                    // One column on a phone, where the row's actions need the width.
                    GridLayout {
                        columns: Theme.phone ? 1 : 2
                        columnSpacing: Theme.pad
                        rowSpacing: 2

                        Figure { widget: fleet.row.combatPowerText; room: Theme.phone ? 310 : 210 }
                        Figure { widget: fleet.row.shipCountText; room: Theme.phone ? 310 : 240 }
                        Figure { widget: fleet.row.hpText; room: Theme.phone ? 310 : 210 }
                        Figure { widget: fleet.row.upkeepText; room: Theme.phone ? 310 : 240 }
                    }
                    Spacer {}
                    UiButton { widget: fleet.row.repairButton; glyph: "refresh"; text: "Repair" }
                    UiButton { widget: fleet.row.unmothballButton; sprite: "Icons/Signs/unmothball"; text: "Unmothball" }
                    UiButton { widget: fleet.row.goTo; glyph: "target" }
                    UiButton { widget: fleet.row.select; glyph: "check"; text: "Select" }
                    UiButton { widget: fleet.row.view; glyph: "eye"; text: "View"; primary: true }
                    // On a phone the bin at the end keeps a finger's slip from its neighbours and the rows around.
                    UiButton {
                        Layout.leftMargin: Theme.phone ? Theme.slip - Theme.gap : 0
                        Layout.topMargin: Theme.phone ? Theme.slip - Theme.gap : 0
                        Layout.bottomMargin: Theme.phone ? Theme.slip - Theme.gap : 0
                        widget: fleet.row.erase
                        glyph: "trash"
                        danger: true
                    }
                }
            }
        }
    }
}
