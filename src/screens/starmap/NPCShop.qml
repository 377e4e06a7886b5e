pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Black Market"
    closeButton: screen.close
    panelWidth: 1400

    RowLayout {
        id: heading

        spacing: Theme.gap

        Icon { sprite: "Icons/Ui/shop"; tint: Theme.accent; size: 44 }
        Caption {
            visible: !message.widget.shown
            text: "Fell off a freighter, all of it. No questions, no refunds."
            color: Theme.muted
            font.italic: true
        }
        UiLabel { id: message; Layout.maximumWidth: 950; widget: root.screen.ShopMsgText; tone: Theme.accent }
        Spacer {}
        Icon { sprite: "Icons/Resources/Credits"; size: 40 }
        UiLabel { widget: root.screen.creditsText }
    }
    // The shelf and the offer take the room under the heading, so that the dialog itself does not scroll.
    RowLayout {
        Layout.preferredHeight: Math.min(660, root.contentRoom - heading.height - Theme.pad + Theme.tight)
        spacing: Theme.gap

        // The shelf shows only whole tiles.
        WholeRows {
            id: place

            view: grid

            UiGrid {
                id: grid

                width: place.width
                height: place.height
                widget: root.screen.items
                emptyText: "Nothing for sale."
                // Wider on a phone, where the larger letters need the room for the longest names.
                minimumCellWidth: Theme.phone ? 240 : 200
                naturalCellHeight: 220
                cellGap: Theme.tight

                delegate: UiTile {
                    id: slot

                    required property var row

                    widget: row.select
                    width: grid.cellWidth - Theme.tight
                    height: grid.cellHeight - Theme.tight

                    contentItem: CellFace {
                        ColumnLayout {
                            width: parent.width
                            spacing: 2

                            // As tall as the glow of a picked item, so that its rim stands clear of the name.
                            Item {
                                Layout.alignment: Qt.AlignHCenter
                                implicitWidth: 144
                                implicitHeight: 144

                                UiImage {
                                    anchors.centerIn: parent
                                    visible: slot.row.glow.self.shown && widget.shown
                                    widget: slot.row.glow.effectImage
                                    size: 144
                                }
                                UiImage { anchors.centerIn: parent; widget: slot.row.slotIcon; size: 100 }
                            }
                            UiLabel { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; widget: slot.row.resourceNameText; font.pixelSize: Theme.small }
                            UiLabel { Layout.alignment: Qt.AlignHCenter; widget: slot.row.stockText; font.pixelSize: Theme.small; tone: Theme.muted }
                        }
                    }

                    Rectangle {
                        anchors.fill: parent
                        visible: slot.widget.selected
                        radius: Theme.radius
                        color: Theme.accent

                        SequentialAnimation on opacity {
                            running: slot.visible && slot.widget.selected
                            loops: Animation.Infinite

                            NumberAnimation { from: 0.02; to: 0.12; duration: 700 }
                            NumberAnimation { from: 0.12; to: 0.02; duration: 700 }
                        }
                    }
                }
            }
        }
        Card {
            // Wider on a phone, where each heading of the offer stands beside what it names.
            Layout.preferredWidth: Theme.phone ? 520 : 480
            Layout.fillHeight: true
            padding: Theme.pad

            Caption {
                Layout.alignment: Qt.AlignCenter
                visible: !offer.widget.shown
                text: "Pick an item to hear the price."
                color: Theme.muted
            }
            UiColumn {
                id: offer
                widget: root.screen.itemPanel

                RowLayout {
                    spacing: Theme.gap

                    UiImage { widget: root.screen.viewingItemIcon; size: Theme.phone ? 72 : 96 }
                    ColumnLayout {
                        UiLabel { Layout.fillWidth: true; widget: root.screen.viewingItemNameText; font.pixelSize: Theme.large }
                        UiLabel { widget: root.screen.viewingItemStockText; tone: Theme.muted }
                    }
                }
                UiScroll { prose: true; UiParagraph { widget: root.screen.viewingItemDescText; font.italic: true } }
                // On a phone, whose room is low, the price and the count stand beside their headings, so that the
                // description keeps some lines.
                GridLayout {
                    columns: Theme.phone ? 2 : 1
                    rowSpacing: Theme.gap
                    columnSpacing: Theme.gap

                    Heading { Layout.alignment: Qt.AlignLeft | Qt.AlignTop; text: "Price for each" }
                    UiLabel { Layout.fillWidth: true; widget: root.screen.viewingItemCostText; tone: Theme.accent }
                    Heading { Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter; text: "Buy Count" }
                    RowLayout {
                        Layout.fillWidth: true

                        UiInput { Layout.fillWidth: true; implicitWidth: 100; widget: root.screen.countEntry; inputMethodHints: Qt.ImhDigitsOnly }
                        UiButton { implicitWidth: Theme.phone ? 120 : 160; widget: root.screen.buy; text: "Buy"; primary: true }
                    }
                }
            }
        }
    }
}
