pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Trade"
    maximumWidth: 1800
    closeButton: screen.close
    tools: [ UiButton { widget: root.screen.openChat; glyph: "chat"; text: "Chat" } ]

    component Offer: ColumnLayout {
        id: offer

        required property LabelState heading
        required property ListState entries
        required property ImageState accepted

        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        RowLayout {
            UiLabel { Layout.fillWidth: true; widget: offer.heading; font.pixelSize: Theme.large }
            UiImage { widget: offer.accepted; size: 40 }
        }
        UiList {
            id: list
            widget: offer.entries
            emptyText: "Nothing offered yet."
            delegate: Card {
                id: entry

                required property var row

                width: list.rowWidth

                RowLayout {
                    UiImage { widget: entry.row.icon; size: 60 }
                    // On a phone, whose offers are narrow, a long name wraps rather than lose its end.
                    UiLabel {
                        Layout.fillWidth: true
                        widget: entry.row.nameOrAmountText
                        wrapMode: Theme.phone ? Text.Wrap : Text.NoWrap
                        elide: Theme.phone ? Text.ElideNone : Text.ElideRight
                    }
                    ColumnLayout {
                        UiLabel { widget: entry.row.tierText; tone: Theme.muted }
                        UiLabel { widget: entry.row.levelText; tone: Theme.muted }
                    }
                }
            }
        }
    }

    // On a phone the storage runs the full height and the trade's two buttons stand under the offers, so that the
    // screen fits without scrolling.
    GridLayout {
        Layout.fillHeight: true
        columns: 3
        columnSpacing: Theme.phone ? Theme.slip : Theme.pad
        rowSpacing: Theme.gap

        Card {
            Layout.preferredWidth: 520
            Layout.fillHeight: true
            Layout.rowSpan: Theme.phone ? 2 : 1

            UiTabs { Layout.fillWidth: true; widget: root.screen.tabs; fontSize: Theme.small }
            // Every line is as high as its button, and the list as tall as the whole lines that its room holds, so
            // that it comes to rest on a line's edge and shows none cut.
            Item {
                id: storageRoom

                readonly property int rowHeight: Math.max(40, Theme.touch)

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: Theme.phone ? 2 * (rowHeight + storage.spacing) - storage.spacing : 0
                implicitWidth: storage.implicitWidth

                UiList {
                    id: storage
                    width: parent.width
                    height: settler.wholeHeight(storageRoom.height, spacing)
                    widget: root.screen.storageLines

                    RowSettle { id: settler; view: storage; step: storageRoom.rowHeight + storage.spacing }

                    delegate: RowLayout {
                        id: line

                        required property var row

                        width: storage.rowWidth
                        height: storageRoom.rowHeight

                        UiImage { widget: line.row.icon; size: 40 }
                        UiLabel { Layout.fillWidth: true; widget: line.row.stockText }
                        UiButton { widget: line.row.add; glyph: "plus"; text: "Add" }
                    }
                }
            }
            RowLayout {
                Caption { text: "Units to add"; color: Theme.muted }
                UiInput { Layout.fillWidth: true; widget: root.screen.priceEntry; inputMethodHints: Qt.ImhDigitsOnly }
            }
            RowLayout {
                UiButton { Layout.fillWidth: true; widget: root.screen.addShip; glyph: "ship"; text: "Add Ship" }
                UiButton { Layout.fillWidth: true; widget: root.screen.addModule; glyph: "module"; text: "Add Module" }
            }
        }
        Offer { heading: root.screen.myName; entries: root.screen.sendingEntryParent; accepted: root.screen.senderAccepted }
        Offer { heading: root.screen.receivingFromName; entries: root.screen.receivingEntryParent; accepted: root.screen.recieverAccepted }
        // Bottom left, where the chat that the trade can open never covers them.
        RowLayout {
            Layout.row: 1
            Layout.column: Theme.phone ? 1 : 0
            Layout.columnSpan: Theme.phone ? 2 : 3
            spacing: Theme.phone ? Theme.slip : 5

            UiButton { widget: root.screen.cancelTrade; text: "Cancel Trade"; danger: true }
            UiButton { widget: root.screen.acceptTrade; glyph: "check"; text: "Accept Trade"; primary: true }
            Spacer {}
        }
    }
}
