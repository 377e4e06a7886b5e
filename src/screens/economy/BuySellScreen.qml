import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    component Price: Card {
        id: price

        required property string title
        required property LabelState label

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.tight

        Heading { text: price.title }
        UiLabel { widget: price.label; tone: Theme.accent; font.pixelSize: Theme.large }
    }

    title: "Market"
    closeButton: screen.close
    panelWidth: Theme.phone ? 1480 : 840

    // On a phone, whose dialog is too short for them one under the other, the prices and the orders stand side by
    // side, so that nothing scrolls.
    GridLayout {
        columns: Theme.phone ? 2 : 1
        columnSpacing: Theme.pad
        rowSpacing: Theme.pad - Theme.tight

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: Theme.pad - Theme.tight

            RowLayout {
                spacing: Theme.pad

                UiImage { widget: root.screen.selectedResourceIcon; size: 120 }
                ColumnLayout {
                    UiParagraph { widget: root.screen.bazaarResourceNameText; font.pixelSize: Theme.large }
                    RowLayout {
                        spacing: 2

                        Caption { text: "In storage"; color: Theme.muted }
                        UiLabel { Layout.fillWidth: true; widget: root.screen.buySellStoredAmountText }
                    }
                }
                HelpMark { Layout.alignment: Qt.AlignTop; widget: root.screen.help }
            }
            RowLayout {
                spacing: Theme.gap

                Price { title: "Highest buy price"; label: root.screen.bazaarHighestBuyPriceText }
                Price { title: "Lowest sell price"; label: root.screen.bazaarLowestSellPriceText }
            }
            UiButton { Layout.fillWidth: true; widget: root.screen.bazaar; glyph: "bazaar"; text: "Open the Bazaar: set your own price" }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: Theme.pad - Theme.tight

            UiTabs { widget: root.screen.side }
            RowLayout {
                spacing: Theme.gap

                UiRepeater {
                    widget: root.screen.orders

                    UiButton {
                        required property var row

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        widget: row.button
                        primary: true
                    }
                }
            }
            Rule {}
            RowLayout {
                // On a phone Dump stands a finger's miss from the amount.
                spacing: Theme.phone ? Theme.slip : Theme.gap

                UiInput { Layout.fillWidth: true; widget: root.screen.dumpAmountInput; placeholderText: "Amount to throw away" }
                UiLabel { widget: root.screen.resourceDumpedNotifcation; tone: Theme.good }
                UiButton { widget: root.screen.dump; glyph: "trash"; text: "Dump"; danger: true }
            }
        }
    }
}
