/*
 * Runs the market where players list resources and take up each other's listings. The chosen
 * resource and the buy or sell mode live on the BuySellScreen, reached through market(), so both
 * screens share them. A change of view clears the rows, shows the waiting overlay and sends a
 * request; Fill ends the wait and builds the rows. A tap on another player's row copies its values
 * into the bazaarBuying fields, from which the amount panel works out a maximum and sends the
 * deal.
 */
#include "screens/social/bazaar.h"

#include "catalogue/corporation.h"
#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/shell/game_logic.h"
#include "requests/bazaar.h"
#include "screens/economy/buy_sell.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"

namespace Tessaryne {
namespace {

// Each limit fits a qint32 but their product, 10,000,000,000,000, does not, so totals below are
// worked out in qint64 or double.
constexpr qint32 highestPrice = 10'000'000, mostUnits = 1'000'000;
const QString fetching = "Fetching the listings…";

BuySellScreen& market() {
    return Menu::instance->buySell;
}

// Text that does not parse counts as 0, which the callers turn away along with a typed 0.
qint32 WholeNumber(const ui::TextInput& input) {
    return engine::Parse<qint32>(input.Text()).value_or(0);
}

/// Units, rounded down and within what one request may carry.
qint32 Units(double amount) {
    // Clamped while still a double, because converting a value outside the range of qint32 is
    // undefined. 2.7 gives 2, -4 gives 0 and 3,500,000 gives 1,000,000.
    return qint32(std::clamp(std::floor(amount), 0.0, double(mostUnits)));
}

double Stock() {
    return Corporation::instance->GetResourceCountByID(market().selectedResourceID);
}

} // namespace

// The caption says what the player does, so another player's buy listing reads "Sell" and a sell
// listing reads "Buy". The player's own listings read "Cancel", with a letter for their kind.
void BazaarScreen::BazaarEntry::SetBuyRemoveMode(bool isMyListing, bool isBuyOrder) {
    myListing = isMyListing;
    buyOrder = isBuyOrder;
    addRemoveButtonText.SetText(isMyListing ? (isBuyOrder ? "Cancel(B)" : "Cancel(S)") : isBuyOrder ? "Sell" : "Buy");
}

void BazaarScreen::BazaarEntry::BuyRemoveClicked() {
    // The player's own listing is removed at once, without the amount panel.
    if (myListing)
        return PacketHandling::RemoveBazaarListing(primaryKey, resourceID);
    BazaarScreen& screen = *Enclosing<BazaarScreen>();
    screen.bazaarBuyingPrimaryKey = primaryKey;
    screen.bazaarBuyingMaxCount = count;
    screen.bazaarBuyingPrice = price;
    screen.bazaarBuyingBuyOrder = buyOrder;
    // Lists that mix resources can hold a row of another resource than the chosen one. The final
    // request sends the market's selection, so it has to follow the row.
    market().selectedResourceID = resourceID;
    screen.newListingIcon.SetSprite(Sprites::GetResourceIcon(resourceID));
    // The total is widened before multiplying: 1,000,000 units at 3,000 CR make 3,000,000,000,
    // more than a qint32 holds.
    screen.bazaarBuyTypeAndPriceText.SetText((buyOrder ? "Sell up to " : "Buy up to ") + Format(count, "#,##0") + " " +
                                             Materials::Name(resourceID) + " " + Format(price, "#,##0") +
                                             " CR each. (" + Format(qint64(count) * price, "#,##0") + ")");
    screen.BazzarPurchaseHowMany(buyOrder);
}

BazaarScreen::BazaarScreen() : Screen("BazaarScreen") {
    close.wayOut = true;
    Await(fetching);
    bazaarbuyingAmountPanel.Hide();
    // The public listings show first, so the switch offers the player's own.
    toggleListingModeButtonText.SetText("View My Listings");
    // Submitting the field does the same as pressing the panel's button.
    bazaarBuyAmountInput.onSubmit = [this] { BazzarFinalBuySellButton(); };
}

void BazaarScreen::OpenBazaarScreen() {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::Bazaar);
    bazaarResourceIcon.SetSprite(Sprites::GetResourceIcon(market().selectedResourceID));
    newListingIcon.SetSprite(bazaarResourceIcon.Sprite());
    menu.MenuOpen(true, false, false, false);
    market().Hide();
    Show();
    // Comes last because it also sends the request for listings. Passing the stored mode keeps the
    // player's earlier choice.
    SetMode(market().bazaarBuyModeEnabled);
}

// Drops the half-made deal, by hiding the panel and zeroing its key, before the market screen
// returns.
void BazaarScreen::CloseBazaarScreen() {
    Hide();
    bazaarbuyingAmountPanel.Hide();
    bazaarBuyingPrimaryKey = 0;
    market().Show();
}

// Goes back to the public listings and fetches them even if the mode is unchanged, so choosing the
// current mode again refreshes the list.
void BazaarScreen::SetMode(bool buying) {
    market().bazaarBuyModeEnabled = buying;
    bazaarBuySellText.SetText(buying ? "Create a new Buy Listing:" : "Create a new Sell Listing:");
    buyMode.SetSelected(buying);
    sellMode.SetSelected(!buying);
    viewingMyListings = false;
    toggleListingModeButtonText.SetText("View My Listings");
    RequestPublic();
}

void BazaarScreen::RequestPublic() {
    Await(fetching);
    ClearAllBazaarListings();
    bazaarListingsParent.ScrollToTop();
    // Reads the mode from the market, so SetMode has to store it before calling this.
    PacketHandling::RequestPublicBazaarListings(market().selectedResourceID, market().bazaarBuyModeEnabled);
}

void BazaarScreen::ToggleListingViewMode() {
    // The way back goes through SetMode, which resets the flag and the caption and asks for the
    // public listings.
    if (viewingMyListings)
        return SetMode(market().bazaarBuyModeEnabled);
    Await(fetching);
    ClearAllBazaarListings();
    bazaarListingsParent.ScrollToTop();
    viewingMyListings = true;
    toggleListingModeButtonText.SetText("View Public Listings");
    PacketHandling::RequestMyBazaarListings();
}

void BazaarScreen::ShowSummary(bool cheapestListings) {
    Await(fetching);
    ClearAllBazaarListings();
    bazaarListingsParent.ScrollToTop();
    // Neither request names a resource, unlike the one for public listings.
    cheapestListings ? PacketHandling::RequestCheapestBazaarListings() : PacketHandling::RequestHighestBuyListings();
}

void BazaarScreen::Fill(const SendBazaarListings& data) {
    Arrived();
    // A summary can mix resources, so its rows name the resource in place of the seller and the
    // single icon is hidden.
    const bool summary = data.myListings || data.viewingCheapest;
    bazaarResourceIcon.SetShown(!summary);
    const quint8 id = market().selectedResourceID;
    bazaarResourceName.SetText(data.viewingCheapest ? "Cheapest Listings"
                               : data.myListings    ? "My Listings"
                                                    : Materials::Name(id) + "(" + Format(Stock(), "0") + ")");
    ClearAllBazaarListings();
    bazaarSellerResourceTypeText.SetText(summary ? "Resource:" : "Seller:");
    for (const BazaarListing& listing : data.bazzarListings) {
        // Tested before the row is added, so only the first listing sets the price. No minimum is
        // worked out: the value follows the order in which the listings arrive.
        if (bazaarListingsParent.Empty())
            lowestBazaarPrice = listing.price;
        BazaarEntry& row = bazaarListingsParent.Add();
        row.priceText.SetText(QString::number(listing.price));
        row.countText.SetText(QString::number(listing.count));
        row.sellerText.SetText(summary ? Materials::Name(listing.resourceID) : literal(listing.sellerName));
        row.primaryKey = listing.primaryKey;
        row.resourceID = listing.resourceID;
        row.price = listing.price;
        row.count = listing.count;
        row.SetBuyRemoveMode(data.myListings, listing.buying);
    }
}

void BazaarScreen::BazaarMatchLowest() {
    bazaarSellPriceInput.SetText(QString::number(lowestBazaarPrice));
}

// For a sell listing the most is the whole units in stock; for a buy listing it is what the
// credits pay for. 1,000 credits at a price of 300 give 3. Without a usable price the count field
// is left as it is.
void BazaarScreen::BazaarMaxCount() {
    if (!market().bazaarBuyModeEnabled)
        return bazaarSellCountInput.SetText(QString::number(Units(Stock())));
    // A price of nothing or less buys no count at all.
    if (const qint32 price = WholeNumber(bazaarSellPriceInput); price > 0)
        bazaarSellCountInput.SetText(QString::number(Units(Corporation::instance->credits / price)));
}

// Values over a limit are refused with a notice, not cut down, so the player never lists something
// other than what was typed.
void BazaarScreen::BazaarCreateListing() {
    const qint32 price = WholeNumber(bazaarSellPriceInput), count = WholeNumber(bazaarSellCountInput);
    if (price <= 0 || count <= 0)
        return GameLogic::SmallNotification("Problem", "Please enter a Price and Amount to sell.", 5);
    if (price > highestPrice)
        return GameLogic::SmallNotification("Sorry", "Max price is 10000000.", 5);
    if (count > mostUnits)
        return GameLogic::SmallNotification("Sorry", "Max count is 1000000.", 5);
    PacketHandling::CreateBazaarListing(market().bazaarBuyModeEnabled, market().selectedResourceID, price, count);
}

// The flag describes the listing, not the player: answering a buy listing means selling. The
// bazaarBuying fields have to be set before the panel is used.
void BazaarScreen::BazzarPurchaseHowMany(bool buyOrder) {
    bazaarBuySellHowManyText.SetText(buyOrder ? "Sell how many?" : "Purchase how many?");
    bazaarBuySellHowManyButtonText.SetText(buyOrder ? "Sell" : "Buy");
    bazaarBuyAmountInput.SetText("");
    bazaarbuyingAmountPanel.Show();
}

// Starts from the listing's count and lowers it to the stock when selling, or to what the credits
// allow when buying. For 500 units at 40 CR with 10,000 credits, the full 20,000 is out of reach,
// so it offers 10,000 / 40 = 250.
void BazaarScreen::BazzarPurchaseMax() {
    qint32 most = bazaarBuyingMaxCount;
    if (bazaarBuyingBuyOrder)
        most = Units(std::min(Stock(), double(bazaarBuyingMaxCount)));
    else if (const double credits = Corporation::instance->credits;
             bazaarBuyingPrice > 0 && credits < double(bazaarBuyingPrice) * bazaarBuyingMaxCount)
        most = Units(credits / bazaarBuyingPrice);
    // A count that neither branch lowered has not passed through Units, so the limits are applied
    // here for every case.
    bazaarBuyAmountInput.SetText(QString::number(std::clamp(most, 0, mostUnits)));
}

void BazaarScreen::BazzarFinalBuySellButton() {
    // Hidden before the check, so a refused amount closes the panel too and the player taps the
    // row again.
    bazaarbuyingAmountPanel.Hide();
    const qint32 amount = WholeNumber(bazaarBuyAmountInput);
    if (amount < 1 || amount > mostUnits)
        return GameLogic::SmallNotification(
            "Problem", "You need to enter a non zero whole number. How many of this resource do you want to buy?", 5);
    PacketHandling::BuySellBazaarListing(bazaarBuyingPrimaryKey, market().selectedResourceID, amount);
}

} // namespace Tessaryne
