/*
 * Trades or dumps one resource picked in the storage screen. BuyResourceButton() takes over the
 * view, remembers the resource and asks for the best prices, which arrive later through
 * ShowBestPrices(). The order buttons carry fixed amounts from the server's values, and one buy or
 * sell flag decides both their captions and what they send. Closing hands the view back to the
 * storage screen.
 */
#include "screens/economy/buy_sell.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "catalogue/server_values.h"
#include "catalogue/sprites.h"
#include "catalogue/table.h"
#include "catalogue/text.h"
#include "core/shell/game_logic.h"
#include "requests/storage.h"
#include "scene/audio/button_audio.h"
#include "screens/economy/storage.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/framework/screen_id.h"
#include "screens/social/bazaar.h"

namespace Tessaryne {
namespace {

// Most help keys are simply the resource's name in lower case. The table holds the ones whose key
// differs from that, so a new resource needs an entry only if its key does too.
QString HelpKey(quint8 resourceID) {
    using namespace Materials;
    static const Table<QString> otherKeys{{Jewelery, "jewelry"},
                                          {ExoticWood, "wood"},
                                          {ExoticFurniture, "furniture"},
                                          {WeaponComponent, "weaponcomp"},
                                          {SupportComponent, "supportcomp"},
                                          {GravityGenerator, "gravitygen"},
                                          {ResearchPoints, "research"}};
    return Lookup(otherKeys, resourceID, Name(resourceID).toLower());
}

} // namespace

BuySellScreen::BuySellScreen() : Screen("BuySellScreen"), amounts_(ServerValues("buySellAmounts", 4)) {
    // The rows are made from amounts_ in order, and SetBuying() relies on that when it captions
    // row i with amount i. Each action keeps its own copy of the amount.
    for (const quint8 amount : amounts_)
        orders.Add().button.action = [this, amount] { BuySellOrder(amount); };
    resourceDumpedNotifcation.Hide();
    // Comes after the rows exist, because it is what gives them their captions.
    SetBuying(false);
    close.wayOut = true;
    // Until a resource of the storage is chosen.
    Await();
}

void BuySellScreen::BuyResourceButton(quint8 resourceID) {
    if (!GameVariables.BeginAction())
        return;
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::BuySell);
    menu.storage.Hide();
    menu.navTabs.Hide();
    selectedResourceID = resourceID;
    menu.MenuOpen(true, false, true, false);
    Arrived();
    Show();
    PacketHandling::RequestBazaarBestPrices(resourceID);

    selectedResourceIcon.SetSprite(Sprites::GetResourceIcon(resourceID));
    bazaarResourceNameText.SetText("Buy or Sell\n" + Materials::Name(resourceID) + " to players.");
    // Placeholders stand in for the prices of the resource viewed before until the answer to the
    // request above arrives.
    bazaarHighestBuyPriceText.SetText("...");
    bazaarLowestSellPriceText.SetText("...");
    resourceDumpedNotifcation.Hide();
    // The key is set before the button is shown or hidden, since a resource without a help text
    // gets no help button.
    help.key = HelpKey(resourceID);
    help.SetShown(HelpBoxScreen::HasText(help.key));
    ShowStoredAmount();
    // Applies the current side again rather than resetting it. The bazaar shares the flag, so the
    // side may have changed since the captions were last written.
    SetBuying(bazaarBuyModeEnabled);
}

void BuySellScreen::CloseResourceBuyScreen() {
    ButtonAudio::PlayCloseScreenSound();
    Hide();
    Menu::instance->navTabs.SetNavTabHighlighted(NavTab::Storage);
    Menu::instance->storage.Show();
}

void BuySellScreen::ShowStoredAmount() {
    buySellStoredAmountText.SetText(
        ":" + Format(Corporation::instance->GetResourceCountByID(selectedResourceID), "#,##0.00"));
}

void BuySellScreen::ShowBestPrices(qint32 highestBuyPrice, qint32 lowestSellPrice) {
    bazaarHighestBuyPriceText.SetText(Format(highestBuyPrice) + " Cr");
    bazaarLowestSellPriceText.SetText(Format(lowestSellPrice) + " Cr");
}

void BuySellScreen::SetBuying(bool buying) {
    bazaarBuyModeEnabled = buying;
    // The flag doubles as the index: false is 0, "Sell", and true is 1, "Buy".
    side.SetIndex(buying);
    for (int i = 0; i < orders.Size(); ++i)
        orders.At(i)->button.SetText((buying ? "Buy " : "Sell ") + Format(amounts_[size_t(i)]));
}

void BuySellScreen::BuySellOrder(quint8 amount) {
    if (GameVariables.BeginAction())
        PacketHandling::BuySellOrder(bazaarBuyModeEnabled, selectedResourceID, amount);
}

void BuySellScreen::OpenBazaar() {
    Menu::instance->bazaar.OpenBazaarScreen();
}

void BuySellScreen::DumpResources() {
    // Credits cannot be dumped, and having them selected is treated as having chosen nothing.
    if (selectedResourceID == Materials::Credits)
        return GameLogic::SmallNotification("Problem", "No resource selected.", 3);
    // Text that is not a number becomes 0 and so fails the same test as zero or a negative entry:
    // "abc" and "-5" both end in the notice.
    if (const float amount = engine::Parse<float>(dumpAmountInput.Text()).value_or(0); amount > 0)
        PacketHandling::DumpResource(selectedResourceID, amount);
    else
        GameLogic::SmallNotification("Problem", "You need to enter a number greater than zero to dump.", 3);
}

} // namespace Tessaryne
