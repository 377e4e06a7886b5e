pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Research"
    closeButton: screen.close
    tools: [
        UiLabel { Layout.rightMargin: Theme.pad; widget: root.screen.researchUpgradesTotalText; tone: Theme.muted },
        UiLabel { Layout.rightMargin: Theme.gap; widget: root.screen.supercomputersMaxText; tone: Theme.muted },
        HelpMark { widget: root.screen.help }
    ]

    // Each list shows only whole cards.
    component Lines: WholeRows {
        id: place

        required property ListState list

        visible: list.shown
        view: grid

        UiGrid {
            id: grid

            width: place.width
            height: place.height
            widget: place.list
            minimumCellWidth: 780
            // A phone's card is one wide line with the prices beside the figures, so that two of them share the
            // short room. A card may lose a little of the room under its prices, so that whole rows fill the room.
            naturalCellHeight: Theme.phone ? 172 : 206
            leastCellHeight: Theme.phone ? 166 : 190
            cellGap: Theme.gap

            delegate: Component {
                Rectangle {
                    id: entry

                    required property var row
                    // Where the prices stand: under the figures, or on a phone beside them.
                    readonly property real pricesX: Theme.phone ? Math.round((width + 124) / 2) : 124
                    readonly property real figuresEnd: Theme.phone ? pricesX - Theme.gap : width - 14

                    width: grid.cellWidth - Theme.gap
                    height: grid.cellHeight - Theme.gap
                    radius: Theme.radius
                    color: Theme.card

                    CellFace {
                        anchors.fill: parent
                        naturalHeight: grid.naturalCardHeight

                        UiImage { x: 14; y: 14; size: 96; widget: entry.row.icon }
                        UiLabel {
                            x: 124
                            y: 12
                            width: upgrade.x - x - Theme.gap
                            widget: entry.row.nameText
                            elide: Text.ElideRight
                            font.pixelSize: Theme.large - 2
                            font.weight: Font.DemiBold
                        }
                        UiLabel { x: 124; y: Theme.phone ? 48 : 46; widget: entry.row.tierText; tone: Theme.accent }
                        UiLabel { x: 124; y: Theme.phone ? 82 : 76; width: entry.figuresEnd - x; widget: entry.row.effectText; elide: Text.ElideRight; font.pixelSize: Theme.small }
                        UiLabel { x: 124; y: Theme.phone ? 114 : 102; width: entry.figuresEnd - x; widget: entry.row.nextEffectText; tone: Theme.muted; font.pixelSize: Theme.small }
                        UiButton { id: upgrade; x: parent.width - width - 14; y: 14; widget: entry.row.upgrade; text: "Upgrade"; primary: true }
                        GridLayout {
                            x: entry.pricesX
                            y: Theme.phone ? 48 : 140
                            width: (Theme.phone ? upgrade.x - Theme.gap : parent.width - 14) - x
                            columns: Theme.phone ? 1 : 2
                            columnSpacing: Theme.pad
                            rowSpacing: Theme.tight

                            UiCostLine { Layout.preferredWidth: 1; line: entry.row.resourceCost }
                            UiCostLine { Layout.preferredWidth: 1; line: entry.row.researchCost }
                        }
                    }
                }
            }
        }
    }

    // The one-time researches have no tiers to buy, and show only whether they are done.
    component OneTime: WholeRows {
        id: place

        required property ListState list

        visible: list.shown
        view: grid

        UiGrid {
            id: grid

            width: place.width
            height: place.height
            widget: place.list
            minimumCellWidth: 780
            naturalCellHeight: 130
            leastCellHeight: 116
            cellGap: Theme.gap

            delegate: Component {
                Rectangle {
                    id: entry

                    required property var row

                    width: grid.cellWidth - Theme.gap
                    height: grid.cellHeight - Theme.gap
                    radius: Theme.radius
                    color: Theme.card

                    CellFace {
                        anchors.fill: parent
                        naturalHeight: grid.naturalCardHeight

                        UiImage { x: 14; y: 14; size: 90; widget: entry.row.icon }
                        UiLabel { x: 124; y: 18; width: parent.width - x - 14; widget: entry.row.nameText; elide: Text.ElideRight; font.pixelSize: Theme.large - 2; font.weight: Font.DemiBold }
                        UiLabel { x: 124; y: 60; widget: entry.row.tierText }
                    }
                }
            }
        }
    }

    UiTabs { widget: root.screen.tabs }
    Lines { list: root.screen.civilianList }
    OneTime { list: root.screen.economyList }
    Lines { list: root.screen.shipsList }
    Lines { list: root.screen.landUnitsList }
}
