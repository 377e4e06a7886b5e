/*
 * Lists the player's ships page by page and lets one be picked for a fleet slot, added to a trade
 * or scuttled. Opening only sends a request; the screen appears when the last entry of the page
 * has arrived through HandleEntry. The shared trading flags decide whether leaving goes back to
 * the trade or to the ship deck, and the selected fleet slot is reset once it has been used or the
 * inventory is closed.
 */
#include "screens/ships/ship_inventory.h"

#include "catalogue/game_variables.h"
#include "requests/fleets.h"
#include "requests/ships.h"
#include "scene/audio/button_audio.h"
#include "screens/economy/corp_hub.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/confirmation.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/framework/screen_id.h"
#include "screens/guide/guide.h"
#include "screens/military/ship_preview.h"
#include "screens/modules/modules_inventory.h"
#include "screens/social/trade.h"

namespace Tessaryne {

ShipInventoryScreen::ShipInventoryScreen()
    : Screen("ShipInventory"), pager(this, "pager", [](int page) { PacketHandling::GoToShipsPage(qint16(page)); }) {
    shipInvBackToTradeButton.Hide();
}

void ShipInventoryScreen::OpenShipInventory() {
    Menu& menu = *Menu::instance;
    if (!GameVariables.BeginAction())
        return;
    menu.AddPreviousScreenViewed(ScreenID::ShipInventory);
    // While the camera is still moving no request goes out, and so the inventory does not appear.
    if (menu.camera.doneLerping)
        PacketHandling::OpenShipInventoryPacket();
}

void ShipInventoryScreen::CloseShipInventory() {
    Menu& menu = *Menu::instance;
    // Sent before the trade is considered, so the server gets its notice on both ways out.
    PacketHandling::CloseShipInventoryScreen();
    if (GameVariables.tradingShips)
        return BackToTrade();
    GameVariables.fleetSlotSelected = 255;
    Hide();
    menu.navTabs.Hide();
    menu.HandleUnhidePlanets();
    menu.shipPreview.ExitSpaceshipPreview();
    menu.corpHub.OpenShipDeckScreen(true);
    menu.TempUnhideChat();
}

void ShipInventoryScreen::HandleEntry(const ShipEntryPacket& data) {
    // A page overwrites the last one row by row, so that rows that come again unchanged keep their views as they
    // are; the rows that the last page had beyond this one go at its end.
    if (data.placeInList == 0)
        refilled_ = 0;
    // An entry of ship type 0 adds no row but can still end the page. That is how an empty page
    // works: a lone entry at place 0 that is also the final one leaves no rows.
    if (data.shipType != 0)
        rows.Refill(refilled_++, [&](ShipSlot& row) { row.Fill(data); });
    if (!data.finalEntry)
        return;
    // If the last page had ten rows and this one filled four, the six left over are dropped here.
    rows.Truncate(refilled_);

    // Unlike the other screens of the tabs, the inventory shows the planets again, whether it lists the ships or
    // picks one for a fleet slot.
    Menu& menu = *Menu::instance;
    menu.corpHub.CloseIfShown();
    menu.shipPreview.ExitSpaceshipPreview();
    menu.HandleUnhidePlanets();
    menu.MenuOpen(true, false, false, false);
    menu.TempHideChat();
    menu.navTabs.CloseAllOtherNavTabScreens();
    Show();
    // Follows the closing of the other tabs' screens, so that the highlight set last is this one.
    menu.navTabs.SetNavTabHighlighted(NavTab::ShipInventory);
    rows.ScrollToTop();
    // While a ship is picked for a trade, the only way out is back to the trade.
    close.SetShown(!GameVariables.tradingShips);
    unfleetAll.SetShown(!GameVariables.tradingShips);
    menu.navTabs.SetShown(!GameVariables.tradingShips);
    if (menu.guide.Step() == TutorialStep::AddShip)
        menu.guide.OpenStepSoon(TutorialStep::AddToFleet);
}

void ShipInventoryScreen::AddShipToFleet(qint32 shipID) {
    Menu& menu = *Menu::instance;
    if (!GameVariables.BeginAction())
        return;
    menu.returnToPlanetsOwnedScreen = false;
    ButtonAudio::PlaySaveUsernameSound();
    // The packet needs the selected slot, so the reset comes after it.
    PacketHandling::AddShipToFleet(GameVariables.fleetSlotSelected, GameVariables.viewingFleetID, shipID);
    GameVariables.fleetSlotSelected = 255;
    Hide();
    PacketHandling::CloseShipInventoryScreen();
    menu.fleetScreen.Show();
    menu.navTabs.SetNavTabHighlighted(NavTab::Fleet);
    menu.guide.Follow(TutorialStep::AddToFleet, TutorialStep::SelectFleet);
}

void ShipInventoryScreen::BeginScuttleShip(qint32 shipInventoryID) {
    // The id is kept on the screen until the player confirms; another call replaces it.
    scuttlingShipID = shipInventoryID;
    Menu::instance->confirmation.OpenConfirmationScreen(Confirm::ScuttleShip, [this] {
        // Taking the id also clears it, so a second run of this callback finds 0 and sends
        // nothing.
        if (const qint32 key = std::exchange(scuttlingShipID, 0))
            PacketHandling::ScuttleShip(key);
    });
}

void ShipInventoryScreen::AddShipToTrade(qint32 primaryKey) {
    PacketHandling::AddShipToTrade(primaryKey);
    BackToTrade();
}

void ShipInventoryScreen::BackToTrade() {
    if (GameVariables.BeginAction())
        ReturnToTrade();
}

// Leaves whichever inventory was opened for a trade and clears its flag, the ships' flag being
// tested first. Returns false, with nothing changed, when no trade was waiting for a pick.
bool ShipInventoryScreen::ReturnToTrade() {
    Menu& menu = *Menu::instance;
    if (std::exchange(GameVariables.tradingShips, false)) {
        Hide();
        shipInvBackToTradeButton.Hide();
    } else if (std::exchange(GameVariables.tradingModules, false)) {
        menu.modulesInventory.Hide();
        menu.modulesInventory.modulesInvBackToTradeButton.Hide();
    } else {
        return false;
    }
    // Reached from both inventories: the trade comes back and the tabs, which have no place beside
    // it, are hidden.
    menu.trade.Show();
    menu.navTabs.Hide();
    return true;
}

void ShipInventoryScreen::UnfleetAllShips() {
    // Nothing is sent until the player confirms.
    Menu::instance->confirmation.OpenConfirmationScreen(Confirm::UnfleetAllShips, PacketHandling::UnfleetShips);
}

} // namespace Tessaryne
