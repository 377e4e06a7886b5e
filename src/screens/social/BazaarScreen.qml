pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

ScreenFrame {
    id: root

    title: "Bazaar"
    closeButton: screen.close
    maximumWidth: 1700

    tools: [
        UiButton { widget: root.screen.cheapest; text: "Cheapest" },
        UiButton { widget: root.screen.highestBuy; text: "Highest Buys" },
        UiButton { widget: root.screen.toggleListingModeButtonText }
    ]

    RowLayout {
        Layout.fillHeight: true
        spacing: Theme.pad

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            RowLayout {
                UiImage { widget: root.screen.bazaarResourceIcon; size: 56 }
                UiLabel { Layout.fillWidth: true; widget: root.screen.bazaarResourceName; font.pixelSize: Theme.large }
                UiButton { widget: root.screen.sellMode; text: "Sell Listings" }
                UiButton { widget: root.screen.buyMode; text: "Buy Listings" }
            }
            RowLayout {
                Layout.leftMargin: Theme.gap
                Layout.rightMargin: 180

                Heading { Layout.preferredWidth: 220; text: "Price each" }
                Heading { Layout.preferredWidth: 220; text: "Units" }
                // The third column's heading comes with the listings; it looks like the two beside it.
                UiLabel {
                    Layout.fillWidth: true
                    widget: root.screen.bazaarSellerResourceTypeText
                    tone: Theme.muted
                    font.pixelSize: Theme.small
                    font.weight: Font.DemiBold
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 1.5
                }
            }
            // The listings show only whole rows.
            WholeRows {
                id: listingsPlace

                view: listings

                UiList {
                    id: listings

                    width: listingsPlace.width
                    height: listingsPlace.height
                    widget: root.screen.bazaarListingsParent
                    emptyText: "No listings here yet."
                    delegate: Card {
                        id: listing

                        required property var row

                        width: listings.rowWidth

                        RowLayout {
                            UiLabel { Layout.preferredWidth: 220; widget: listing.row.priceText; tone: Theme.accent }
                            UiLabel { Layout.preferredWidth: 220; widget: listing.row.countText }
                            UiLabel { Layout.fillWidth: true; widget: listing.row.sellerText }
                            UiButton { implicitWidth: 160; widget: listing.row.addRemoveButtonText }
                        }
                    }
                }
            }
        }
        // The forms scroll where they are taller than the room, as on a phone, and show only whole cards.
        WholeRows {
            id: forms

            Layout.preferredWidth: 480
            view: formsView
            rows: cards

            Flickable {
                id: formsView

                readonly property bool scrolls: cards.implicitHeight > height + 0.5

                width: forms.width
                height: forms.height
                implicitWidth: cards.implicitWidth
                contentWidth: width
                contentHeight: cards.implicitHeight
                interactive: scrolls
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                T.ScrollBar.vertical: ScrollThumb { visible: formsView.scrolls }
                flickableData: [ ScrollHandling { view: formsView; enabled: formsView.scrolls && ScrollFeel.sensitivity > 0 } ]

                ColumnLayout {
                    id: cards

                    width: formsView.width - (formsView.scrolls ? 16 : 0)
                    spacing: Theme.gap

                    Card {
                        Layout.fillWidth: true
                        padding: Theme.pad

                        RowLayout {
                            UiImage { widget: root.screen.newListingIcon; size: 44 }
                            UiLabel { Layout.fillWidth: true; widget: root.screen.bazaarBuySellText }
                        }
                        Heading { text: "Price for each unit" }
                        RowLayout {
                            UiInput { Layout.fillWidth: true; widget: root.screen.bazaarSellPriceInput; inputMethodHints: Qt.ImhDigitsOnly }
                            UiButton { id: match; widget: root.screen.matchLowest; text: "Match" }
                        }
                        Heading { text: "Units" }
                        RowLayout {
                            UiInput { Layout.fillWidth: true; widget: root.screen.bazaarSellCountInput; inputMethodHints: Qt.ImhDigitsOnly }
                            // As wide as Match above, so that the two fields end in line.
                            UiButton { Layout.preferredWidth: match.implicitWidth; widget: root.screen.maxCount; text: "Max" }
                        }
                        UiButton { Layout.fillWidth: true; widget: root.screen.createListing; text: "Create Listing"; primary: true }
                    }
                    Card {
                        widget: root.screen.bazaarbuyingAmountPanel
                        Layout.fillWidth: true
                        padding: Theme.pad

                        UiParagraph { widget: root.screen.bazaarBuyTypeAndPriceText }
                        UiLabel { widget: root.screen.bazaarBuySellHowManyText; tone: Theme.muted }
                        RowLayout {
                            UiInput { Layout.fillWidth: true; widget: root.screen.bazaarBuyAmountInput; inputMethodHints: Qt.ImhDigitsOnly }
                            UiButton { Layout.preferredWidth: match.implicitWidth; widget: root.screen.purchaseMax; text: "Max" }
                        }
                        RowLayout {
                            Spacer {}
                            UiButton { widget: root.screen.buyCancel; text: "Cancel" }
                            UiButton { widget: root.screen.bazaarBuySellHowManyButtonText; primary: true }
                        }
                    }
                }
            }
        }
    }
}
