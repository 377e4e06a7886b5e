/*
 * Declares the market screen: the listings, the form for a new listing and the panel that asks how
 * many units to trade. Its state falls into two groups, what the list is showing and a copy of the
 * row the player tapped. The resource and the mode are not kept here but on the buy and sell
 * screen.
 */
#pragma once

#include "core/messages/market.h"
#include "engine/ui/list.h"
#include "engine/ui/screen.h"

namespace Tessaryne {

/// The players' market: listings to buy or sell a resource at a price for each unit.
class BazaarScreen : public ui::Screen {
public:
    // One listing on show. The numbers are kept beside the labels so that a tap works with the
    // values themselves and need not read them back from text.
    struct BazaarEntry : ui::Group {
        ui::Label priceText{this, "priceText"};
        ui::Label countText{this, "countText"};
        ui::Label sellerText{this, "sellerText"};
        ui::Button addRemoveButtonText{this, "addRemoveButtonText", [this] { BuyRemoveClicked(); }};
        qint32 primaryKey = 0, price = 0, count = 0;
        quint8 resourceID = 0;
        // Together these give the four captions, and myListing also decides whether a tap cancels
        // the listing or opens the amount panel.
        bool buyOrder = false, myListing = false;

        void SetBuyRemoveMode(bool isMyListing, bool isBuyOrder);
        void BuyRemoveClicked();
    };

    BazaarScreen();

    void OpenBazaarScreen();
    void CloseBazaarScreen();
    void Fill(const SendBazaarListings& data);
    void BazaarMaxCount();
    void BazaarCreateListing();
    // Opens the amount panel. It takes only the direction; the listing's key, price and count must
    // already be in the bazaarBuying fields.
    void BazzarPurchaseHowMany(bool buyOrder);
    void BazzarPurchaseMax();
    void BazzarFinalBuySellButton();
    // Only hides the panel. The copied values stay until another row is tapped, and closing the
    // screen zeroes the key.
    void BazzarBuyCancel() { bazaarbuyingAmountPanel.Hide(); }
    void ClearAllBazaarListings() { bazaarListingsParent.Clear(); }
    // These go through SetMode, so they also return to the public listings and fetch them again.
    void ToggleBazaarBuyMode() { SetMode(true); }
    void ToggleBazaarSellMode() { SetMode(false); }
    // The four public toggles take no argument; the flag passed on here picks between the two
    // summary requests.
    void ToggleViewCheapestListings() { ShowSummary(true); }
    void ToggleViewHighestBuyListings() { ShowSummary(false); }

    ui::Button close{this, "close", [this] { CloseBazaarScreen(); }};
    ui::Image bazaarResourceIcon{this, "bazaarResourceIcon"};
    ui::Label bazaarResourceName{this, "bazaarResourceName"};
    ui::Button buyMode{this, "buyMode", [this] { ToggleBazaarBuyMode(); }};
    ui::Button sellMode{this, "sellMode", [this] { ToggleBazaarSellMode(); }};
    ui::Button toggleListingModeButtonText{this, "toggleListingModeButtonText", [this] { ToggleListingViewMode(); }};
    ui::Button cheapest{this, "cheapest", [this] { ToggleViewCheapestListings(); }};
    ui::Button highestBuy{this, "highestBuy", [this] { ToggleViewHighestBuyListings(); }};
    // The caption for public listings. Fill changes it when the rows name resources instead of
    // sellers.
    ui::Label bazaarSellerResourceTypeText{this, "bazaarSellerResourceTypeText", "Seller:"};
    ui::List<BazaarEntry> bazaarListingsParent{this, "bazaarListingsParent"};

    ui::Label bazaarBuySellText{this, "bazaarBuySellText"};
    ui::Image newListingIcon{this, "newListingIcon"};
    // The price and count fields serve new buy listings as well as sell listings; the mode decides
    // which kind is created.
    ui::TextInput bazaarSellPriceInput{this, "bazaarSellPriceInput"};
    ui::TextInput bazaarSellCountInput{this, "bazaarSellCountInput"};
    ui::Button matchLowest{this, "matchLowest", [this] { BazaarMatchLowest(); }};
    ui::Button maxCount{this, "maxCount", [this] { BazaarMaxCount(); }};
    ui::Button createListing{this, "createListing", [this] { BazaarCreateListing(); }};

    // Stands above its widgets because they take its address and members are built in this order.
    ui::Panel bazaarbuyingAmountPanel{this, "bazaarbuyingAmountPanel"};
    ui::Label bazaarBuyTypeAndPriceText{&bazaarbuyingAmountPanel, "bazaarBuyTypeAndPriceText"};
    ui::Label bazaarBuySellHowManyText{&bazaarbuyingAmountPanel, "bazaarBuySellHowManyText"};
    ui::TextInput bazaarBuyAmountInput{&bazaarbuyingAmountPanel, "bazaarBuyAmountInput"};
    ui::Button purchaseMax{&bazaarbuyingAmountPanel, "purchaseMax", [this] { BazzarPurchaseMax(); }};
    ui::Button bazaarBuySellHowManyButtonText{&bazaarbuyingAmountPanel, "bazaarBuySellHowManyButtonText",
                                              [this] { BazzarFinalBuySellButton(); }};
    ui::Button buyCancel{&bazaarbuyingAmountPanel, "buyCancel", [this] { BazzarBuyCancel(); }};

    // Tells the switch which way to go next. SetMode clears it, and ToggleListingViewMode sets it.
    bool viewingMyListings = false;
    // The price of the first row of the last list that had one, used to fill the price field.
    qint32 lowestBazaarPrice = 0;
    // Copied from the tapped row, so the deal on the panel does not depend on that row still being
    // there when the list is rebuilt.
    qint32 bazaarBuyingPrimaryKey = 0, bazaarBuyingMaxCount = 0, bazaarBuyingPrice = 0;
    /// Whether the row on the amount panel is a buy listing.
    bool bazaarBuyingBuyOrder = false;

private:
    // The one place that stores the mode; it updates the captions and buttons to match and then
    // requests the listings.
    void SetMode(bool buying);
    void ToggleListingViewMode();
    void ShowSummary(bool cheapestListings);
    void BazaarMatchLowest();
    void RequestPublic();
};

} // namespace Tessaryne
