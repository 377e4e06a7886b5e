pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Defences"
    closeButton: root.screen.close
    maximumWidth: 1700

    tools: UiButton { widget: root.screen.inventory; glyph: "flag"; text: "All Land Units" }

    Heading { text: "Stationed here" }
    GridLayout {
        Layout.alignment: Qt.AlignHCenter
        columns: 6
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        UiRepeater {
            widget: root.screen.landUnitSlotsArray

            // Empty slots take the size of the filled ones, which grow for their buttons on a phone.
            UiLandUnitSlot {
                required property var row
                Layout.fillWidth: true
                Layout.fillHeight: true
                slot: row
            }
        }
    }
    Heading { text: "Build" }
    UiScroll {
        Layout.fillWidth: true
        Layout.fillHeight: true

        GridLayout {
            width: parent.width
            columns: 4
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            UiRepeater {
                widget: root.screen.offers

                Card {
                    id: offer

                    required property var row

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop

                    RowLayout {
                        UiImage { widget: offer.row.icon; size: 64 }
                        ColumnLayout {
                            spacing: 0
                            UiLabel { Layout.fillWidth: true; widget: offer.row.nameText; elide: Text.ElideRight }
                            UiLabel { Layout.fillWidth: true; widget: offer.row.kindText; tone: Theme.muted; font.pixelSize: Theme.small; elide: Text.ElideRight }
                        }
                    }
                    UiCostList { Layout.fillWidth: true; widget: offer.row.costs }
                    UiButton { Layout.fillWidth: true; widget: offer.row.build; glyph: "plus"; text: "Build" }
                }
            }
        }
    }
}
