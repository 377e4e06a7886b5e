/*
 * Carries a trade between two players through three windows: one asks for a trade by name, one
 * answers an incoming request, and one shows both offers. Button presses leave as packets, and the
 * offer lists change only through HandleTradedResource and ClearTradeWindow, so an amount just
 * added is not listed until it is passed back in. Picking a ship or module swaps the trade window
 * for an inventory, and a flag in GameVariables records that the inventory serves a trade. The
 * trading field stays true meanwhile, from OpenTradeScreen until CloseTradeScreen, which also
 * closes an inventory still open for picking.
 */
#include "screens/social/trade.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "catalogue/module_types.h"
#include "catalogue/ship_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/shell/game_logic.h"
#include "engine/storage/preferences.h"
#include "requests/modules.h"
#include "requests/ships.h"
#include "requests/social.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/modules/modules_inventory.h"
#include "screens/ships/ship_inventory.h"
#include "screens/social/chat.h"

namespace Tessaryne {
namespace {

/// The resources on each tab: credits and the materials, the consumables, the items.
std::vector<quint8> TabResources(int tab) {
    std::vector<quint8> ids;
    // The counter is an int because a quint8 would wrap from 255 to 0 and never reach 256.
    for (int id = 0; id < 256; ++id) {
        // Credits, id 0, are on the first tab whatever the stock, and TimeCrystal is on the last
        // tab in the same way; the other ids need stock to be listed. A tab number other than 0 or
        // 1 gets the last set.
        const bool inTab =
            tab == 0   ? id < Materials::Water && (id == 0 || Corporation::HasStock(quint8(id)))
            : tab == 1 ? id > Materials::Water && id < Materials::PlanetBuster && Corporation::HasStock(quint8(id))
                       : (id >= Materials::PlanetBuster && id < 200 && Corporation::HasStock(quint8(id))) ||
                             id == Materials::TimeCrystal;
        if (inTab)
            ids.push_back(quint8(id));
    }
    return ids;
}

} // namespace

TradeRequestScreen::TradeRequestScreen() : Screen("TradeRequestScreen", ui::Layer::Dialog) {
    tradeRequestNameInput.onSubmit = [this] { RequestTrade(); };
}

// The name is kept as a preference before the packet leaves, and the window closes without waiting
// for an answer. An empty name does neither and leaves the window open.
void TradeRequestScreen::RequestTrade() {
    const QString name = tradeRequestNameInput.Text();
    if (name.isEmpty())
        return GameLogic::SmallNotification("Error", "You need to enter a name first!", 5);
    engine::Prefs().SetText("LastTraded", name);
    PacketHandling::RequestTrade(name);
    Hide();
}

TradeAcceptScreen::TradeAcceptScreen() : Screen("TradeAcceptScreen", ui::Layer::Dialog) {
    decline.wayOut = true;
    Await();
}

void TradeAcceptScreen::OpenTradeAcceptScreen(const QString& requestersName) {
    requestersNameText.SetText("Begin trade with:\n" + literal(requestersName) + "?");
    Arrived();
    Show();
}

// Only sends the answer. The trade window is brought up by OpenTradeScreen, not from here.
void TradeAcceptScreen::AcceptTradeRequest() {
    CloseTradeAcceptScreen();
    PacketHandling::AcceptTradeRequest();
}

void TradeAcceptScreen::DeclineTradeRequest() {
    CloseTradeAcceptScreen();
    PacketHandling::DeclineTradeRequest();
}

TradeScreen::TradeScreen() : Screen("TradeScreen") {
    // A new game scene has no trade, so no inventory is picking for one, whatever the last session left.
    GameVariables.tradingShips = false;
    GameVariables.tradingModules = false;
    senderAccepted.SetColor(QColor(22, 198, 89));
    recieverAccepted.SetColor(QColor(22, 198, 89));
    senderAccepted.Hide();
    recieverAccepted.Hide();
    priceEntry.SetText("1");
    // Filling the list reads Corporation::instance for the stock of each row, so the corporation
    // has to exist before this screen is built.
    ShowTab(0);
    // Until the server opens a trade, there is nothing to offer or accept: the window can only be closed.
    close.wayOut = true;
    Await();
}

void TradeScreen::OpenTradeScreen(const QString& mine, const QString& theirs) {
    myName.SetText("Sending (" + literal(mine) + ")");
    receivingFromName.SetText("Receiving (" + literal(theirs) + ")");
    ClearTradeWindow();
    // The tab last chosen is kept, but its rows are built again, because the ids were picked by
    // the stock held when they were last built.
    ShowTab(tabs.Index());
    senderAccepted.Hide();
    recieverAccepted.Hide();
    trading = true;
    // A running trade ends only by the server's word, which Cancel Trade asks for.
    close.Hide();
    Arrived();
    Show();
    Menu::instance->MenuOpen(true, false, false, false);
}

// Ends the trade on screen, and also serves the close button before a trade runs. std::exchange
// clears each picking flag whether or not its inventory is shown, and does so before that
// inventory closes, so neither flag outlasts the trade.
void TradeScreen::CloseTradeScreen() {
    Menu& menu = *Menu::instance;
    trading = false;
    // An inventory still open to pick for this trade goes with it; its close button is hidden while it picks.
    if (std::exchange(GameVariables.tradingShips, false) && menu.shipInventory.Shown()) {
        PacketHandling::CloseShipInventoryScreen();
        menu.shipInventory.Hide();
    }
    if (std::exchange(GameVariables.tradingModules, false) && menu.modulesInventory.Shown())
        menu.modulesInventory.CloseModulesInventory(false);
    menu.shipInventory.shipInvBackToTradeButton.Hide();
    menu.modulesInventory.modulesInvBackToTradeButton.Hide();
    ClearTradeWindow();
    menu.MenuOpen(false, false, false, false);
    Hide();
    menu.navTabs.Hide();
    // Whatever shows the window next shows no trade that has ended.
    close.Show();
    Await();
}

void TradeScreen::ShowTab(int tab) {
    tabs.SetIndex(tab);
    storageLines.Clear();
    for (const quint8 id : TabResources(tab)) {
        StorageLine& line = storageLines.Add();
        line.resourceID = id;
        line.icon.SetSprite(Sprites::GetResourceIcon(id));
    }
    UpdateTradeResourceScreen();
    storageLines.ScrollToTop();
}

// Rewrites the stock texts of the rows that exist, without adding or removing any. A resource that
// comes into stock or runs out changes the set of rows only at the next ShowTab.
void TradeScreen::UpdateTradeResourceScreen() {
    for (StorageLine& line : storageLines.Rows())
        line.stockText.SetText(Materials::Name(line.resourceID) + ": " +
                               Format(Corporation::instance->GetResourceCountByID(line.resourceID), "#,##0"));
}

// Takes the amount from priceEntry, which all rows share. Text that does not parse as a whole
// number gets the first message, while "0" and "-5" parse and get the second. A valid amount is
// only sent; no row is added to the offer here.
void TradeScreen::AddResource(quint8 resourceID) {
    const auto amount = engine::Parse<qint32>(priceEntry.Text());
    if (!amount)
        return GameLogic::SmallNotification("Error",
                                            "You need to enter a non-zero number at the bottom for the screen! This "
                                            "number is how many of the resource you want to send.",
                                            5);
    if (*amount <= 0)
        return GameLogic::SmallNotification("Problem", "Amount must be greater than zero.", 5);
    PacketHandling::AddResourceRequest(resourceID, *amount);
}

void TradeScreen::ClearTradeWindow() {
    sendingEntryParent.Clear();
    receivingEntryParent.Clear();
}

// Appends one row to the side given by sender and never looks for an existing one. As the offers
// come whole after a change, ClearTradeWindow has to run before the new set is added, or the old
// rows would stay beside it.
void TradeScreen::HandleTradedResource(const TradedResource& tradedResource, bool sender) {
    // Materials, ships and modules; the wire knows no other kind.
    if (tradedResource.tradeType > 2)
        return;
    TradeEntry& row = (sender ? sendingEntryParent : receivingEntryParent).Add();
    if (tradedResource.tradeType == 0) {
        row.icon.SetSprite(Sprites::GetResourceIcon(tradedResource.ID));
        row.nameOrAmountText.SetText(Materials::Name(tradedResource.ID) + ":\n" +
                                     Format(tradedResource.count, "#,##0"));
    } else if (tradedResource.tradeType == 1) {
        const Ship& ship = tradedResource.tradedShip;
        row.icon.SetSprite(Sprites::GetShipIcon(ship.shipType));
        row.nameOrAmountText.SetText(GetShipNameFromByte(ship.shipType, false));
        row.tierText.SetText("Modules Equipped: " + Format(ship.moduleCount));
        row.levelText.SetText("Level: " + Format(ship.shipLevel));
    } else {
        const Module& module = tradedResource.tradedModule;
        row.icon.SetSprite(Sprites::GetModuleIcon(module.moduleID));
        // QColor::name() starts with "#", which the tag already has, so sliced(1) drops it:
        // QColor(22, 198, 89) would give "#16c659" and then "<color=#16c659>".
        row.nameOrAmountText.SetText("<color=#" + GetModuleQualityColor(module.quality).name().sliced(1) + ">" +
                                     GetModuleNameFromID(module.moduleID) + "</color>");
        row.tierText.SetText("Tier: " + Format(module.tier));
        row.levelText.SetText("Quality: " + GetModuleQualityTag(module.quality));
    }
}

// Only switches a mark on. The marks go off again when a trade opens and when the player asks to
// cancel.
void TradeScreen::ShowAccepted(bool mine) {
    (mine ? senderAccepted : recieverAccepted).Show();
}

void TradeScreen::OpenShipInventoryForTrade() {
    Menu& menu = *Menu::instance;
    OpenInventoryForTrade(GameVariables.tradingShips, PacketHandling::OpenShipInventoryPacket, menu.shipInventory,
                          menu.shipInventory.shipInvBackToTradeButton);
}

void TradeScreen::OpenModuleInventoryForTrade() {
    Menu& menu = *Menu::instance;
    OpenInventoryForTrade(GameVariables.tradingModules, PacketHandling::RequestModulesInventory, menu.modulesInventory,
                          menu.modulesInventory.modulesInvBackToTradeButton);
}

// The picking argument refers to a flag in GameVariables, so setting it here is what later tells
// CloseTradeScreen that the inventory belongs to the trade. If BeginAction refuses or the camera
// is still moving, the method returns before the flag, the request and both windows are touched.
void TradeScreen::OpenInventoryForTrade(bool& picking, void (*request)(), ui::Screen& inventory,
                                        ui::Button& backToTrade) {
    Menu& menu = *Menu::instance;
    if (!GameVariables.BeginAction() || !menu.camera.doneLerping)
        return;
    picking = true;
    menu.MenuOpen(true, false, false, false);
    request();
    Hide();
    backToTrade.Show();
    inventory.Show();
}

void TradeScreen::TradeAccepted() {
    PacketHandling::AcceptTrade();
}

// Takes the marks off at once but leaves the window and the trading field alone; those change in
// CloseTradeScreen.
void TradeScreen::TradeCanceled() {
    senderAccepted.Hide();
    recieverAccepted.Hide();
    PacketHandling::CancelTrade();
}

void TradeScreen::OpenChat() {
    Menu::instance->chat.UnhideChatTrade();
}

} // namespace Tessaryne
