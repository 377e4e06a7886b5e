/*
 * Runs one fixed list of closing steps over the whole menu, so that whatever screen is open, the
 * player ends up back at the main view or at a trade's window. Each step is a small function that
 * gets the Menu and decides for itself whether its screen needs closing. Screens that the server
 * must hear about send a notice as they close, so the place of a step also fixes when its notice
 * goes out. The last steps depend on the earlier ones: they restore the main view and the chat tab
 * from what is left showing.
 */
#include "catalogue/game_variables.h"
#include "requests/economy.h"
#include "requests/modules.h"
#include "requests/planet_management.h"
#include "requests/planet_view.h"
#include "requests/ships.h"
#include "requests/social.h"
#include "requests/storage.h"
#include "scene/battle/battle.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "screens/battle/battle_management.h"
#include "screens/battle/battle_results.h"
#include "screens/battle/fleet_encounter.h"
#include "screens/buildings/building_list.h"
#include "screens/economy/buy_sell.h"
#include "screens/economy/corp_hub.h"
#include "screens/economy/corp_stats.h"
#include "screens/economy/production_limits.h"
#include "screens/economy/storage.h"
#include "screens/fleets/fleet_list.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/fleets/program_ai.h"
#include "screens/fleets/quick_select.h"
#include "screens/framework/ability_guide.h"
#include "screens/framework/confirmation.h"
#include "screens/framework/links.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/guide/guide.h"
#include "screens/military/color_screen.h"
#include "screens/military/defences.h"
#include "screens/military/invasion.h"
#include "screens/military/land_unit_inventory.h"
#include "screens/military/production.h"
#include "screens/military/ship_preview.h"
#include "screens/modules/module_stats.h"
#include "screens/modules/modules_inventory.h"
#include "screens/planet/abandon.h"
#include "screens/planet/name_entry.h"
#include "screens/planet/planet_screen.h"
#include "screens/progression/boosters.h"
#include "screens/progression/building_tree.h"
#include "screens/progression/consumables.h"
#include "screens/progression/extreme_custom.h"
#include "screens/progression/leader_perks.h"
#include "screens/progression/leaders.h"
#include "screens/progression/missions_screen.h"
#include "screens/progression/planet_creation.h"
#include "screens/progression/planets_owned.h"
#include "screens/progression/research_screen.h"
#include "screens/progression/solar_system_stats.h"
#include "screens/progression/surface_bench.h"
#include "screens/progression/terraforming.h"
#include "screens/ships/ship_inventory.h"
#include "screens/ships/ship_stats.h"
#include "screens/social/alliance.h"
#include "screens/social/bazaar.h"
#include "screens/social/chat.h"
#include "screens/social/party.h"
#include "screens/social/records.h"
#include "screens/social/trade.h"
#include "screens/starmap/challenge_fleets.h"
#include "screens/starmap/npc_shop.h"
#include "screens/starmap/special_orders.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne {
namespace {

// With the planets enlarged, leaves that view by acting as if the current star had been clicked.
// Without a current star there is nothing to click, and the step does nothing.
void LeaveOverview(Menu& menu) {
    if (menu.solarSystem.planetsEnlarged && menu.solarSystem.currentStar)
        menu.solarSystem.currentStar->PlanetClicked();
}

// Sends the notice just for a screen that really was open; otherwise each run of the list would
// report closings that did not happen. For `tradeAccept` the notice is a refusal, so closing
// everything while a trade request waits for an answer declines it.
void CloseWithNotice(ui::Screen& screen, void (*notice)()) {
    if (!screen.Shown())
        return;
    // The screen goes down before the notice is sent, so code reached through the notice finds it
    // closed already.
    screen.Hide();
    notice();
}

/// The steps by their place in the order, which decides the order of the close notices that the server gets.
/// Dialogs stand at 0; a screen of our own stands beside the screens it belongs with.
const std::multimap<int, void (*)(Menu&)> closingSteps{
    {0, [](Menu& menu) { menu.confirmation.Hide(); }},
    {0, [](Menu& menu) { menu.links.Hide(); }},
    {0, [](Menu& menu) { menu.abandonScreen.Hide(); }},
    {0, [](Menu& menu) { menu.nameEntry.Dismiss(); }},
    {0, [](Menu& menu) { menu.chatOptions.Hide(); }},
    // Closing the star map also closes the NPC shop and the special orders over it, each with its notice.
    {1, [](Menu& menu) { menu.starMap.CloseSystemsScreen(); }},
    {1, [](Menu& menu) { menu.specialOrdersScreen.CloseSpecialOrdersScreen(); }},
    {2, [](Menu& menu) { menu.chat.CloseFullscreen(); }},
    {3,
     [](Menu& menu) {
         // The battle is left through its own exit, not with a bare Hide(), and just while it is
         // visible.
         if (menu.battle.Visible())
             menu.battle.ExitBattleScene();
     }},
    {4, [](Menu& menu) { menu.battleManagement.Hide(); }},
    {4, [](Menu& menu) { menu.programAI.Hide(); }},
    {5, [](Menu& menu) { CloseWithNotice(menu.planetsOwned, PacketHandling::ClosePlanetsOwnedList); }},
    {6, [](Menu& menu) { menu.quickSelect.QuickSelectCanBeOpen(); }},
    {7, LeaveOverview},
    {8, [](Menu& menu) { menu.defences.Hide(); }},
    {8, [](Menu& menu) { menu.invasion.Hide(); }},
    {9,
     [](Menu& menu) {
         // The stats are closed through their own method, which is kept from running when they are
         // not up.
         if (menu.shipStats.Shown())
             menu.shipStats.CloseShipStats();
     }},
    {10, [](Menu& menu) { menu.corpStats.StopUpdates(); }},
    {11,
     [](Menu& menu) {
         // One call serves both screens: the custom screen is closed through the terraforming
         // screen, so either of them being up is reason enough. It runs before the planet screen's
         // step, which has the same place 11 but stands later in the list.
         if (menu.terraforming.Shown() || menu.extremeCustom.Shown())
             menu.terraforming.CloseTerraformingScreen();
     }},
    {11, [](Menu& menu) { CloseWithNotice(menu.planetScreen, PacketHandling::CloseBuildingSlotsScreen); }},
    {12, [](Menu& menu) { menu.consumables.Hide(); }},
    {13, [](Menu& menu) { CloseWithNotice(menu.storage, PacketHandling::StorageScreenClosed); }},
    {14, [](Menu& menu) { menu.battleResults.Hide(); }},
    {14, [](Menu& menu) { menu.logs.Hide(); }},
    {15, [](Menu& menu) { CloseWithNotice(menu.alliance, PacketHandling::CloseAllianceScreen); }},
    {16, [](Menu& menu) { menu.solarSystemStats.Hide(); }},
    {16, [](Menu& menu) { menu.hologramScreen.Hide(); }},
    {16, [](Menu& menu) { menu.colorScreen.Hide(); }},
    {16, [](Menu& menu) { menu.bulletinBoard.Hide(); }},
    {16, [](Menu& menu) { menu.leaderInventory.Hide(); }},
    {16, [](Menu& menu) { menu.leaderRecruit.Hide(); }},
    {16, [](Menu& menu) { menu.leaderGained.Hide(); }},
    {16, [](Menu& menu) { menu.research.Hide(); }},
    {16, [](Menu& menu) { menu.landUnits.Hide(); }},
    {16, [](Menu& menu) { menu.missions.Hide(); }},
    {16, [](Menu& menu) { menu.boosters.Hide(); }},
    {16, [](Menu& menu) { menu.tradeRequest.Hide(); }},
    {17, [](Menu& menu) { CloseWithNotice(menu.tradeAccept, PacketHandling::DeclineTradeRequest); }},
    {18, [](Menu& menu) { menu.topPlayers.Hide(); }},
    {18, [](Menu& menu) { menu.production.Hide(); }},
    {18, [](Menu& menu) { menu.fleetList.Hide(); }},
    {18, [](Menu& menu) { menu.fleetScreen.Hide(); }},
    // An inventory open to pick for a trade goes back to the trade's window, which stays, so that the trade is never
    // left running out of sight.
    {19,
     [](Menu& menu) {
         // Needs both conditions: the flag says what the inventory is open for, and Shown() that
         // it is open now. The flag alone would bring back the trade's window from an inventory
         // that is not up.
         if (menu.shipInventory.Shown() && GameVariables.tradingShips) {
             PacketHandling::CloseShipInventoryScreen();
             menu.shipInventory.ReturnToTrade();
         }
         // Handles the ordinary inventory. CloseWithNotice reads Shown() afresh, so if the return
         // to the trade has taken the inventory down, no second notice follows.
         CloseWithNotice(menu.shipInventory, PacketHandling::CloseShipInventoryScreen);
     }},
    {20,
     [](Menu& menu) {
         // The same way back as for ships. The trade's window is reached through the ship
         // inventory here too, although it is the modules inventory that is open.
         if (menu.modulesInventory.Shown() && GameVariables.tradingModules) {
             PacketHandling::CloseModulesInventory();
             menu.shipInventory.ReturnToTrade();
         }
         // Asks Shown() again for the same reason as the ship step: the branch above may have
         // changed the answer. This close goes through the inventory's own method, so no notice is
         // sent from here.
         if (menu.modulesInventory.Shown())
             menu.modulesInventory.CloseModulesInventory(false);
     }},
    {21, [](Menu& menu) { menu.fleetEncounter.Hide(); }},
    {21, [](Menu& menu) { menu.buildingList.Hide(); }},
    // Leaving the ship preview hides the production statistics beside it.
    {21, [](Menu& menu) { menu.shipPreview.ExitSpaceshipPreview(); }},
    {21, [](Menu& menu) { menu.moduleStats.Hide(); }},
    {21, [](Menu& menu) { menu.navTabs.Hide(); }},
    // Hides the raid setup with the party screen.
    {22, [](Menu& menu) { menu.party.ClosePartyScreen(); }},
    {22, [](Menu& menu) { menu.bazaar.Hide(); }},
    {22, [](Menu& menu) { menu.bazaar.bazaarbuyingAmountPanel.Hide(); }},
    {23, [](Menu& menu) { menu.buySell.Hide(); }},
    {23, [](Menu& menu) { menu.productionLimits.Hide(); }},
    {23, [](Menu& menu) { menu.abilityGuideScreen.Hide(); }},
    {24,
     [](Menu& menu) {
         // Planet creation is a mode with its own exit, which must not run when the mode was not
         // entered.
         if (menu.planetCreation.Shown())
             menu.planetCreation.ExitPlanetCreationMode();
     }},
    {24,
     [](Menu& menu) {
         // Exit() stands under the same guard as planet creation, its neighbour at place 24.
         if (menu.surfaceBench.Shown())
             menu.surfaceBench.Exit();
     }},
    // The settings, whose reading panel (the thanks and the changelog) goes with them, and the help box.
    {25, [](Menu& menu) { menu.MenuShell::CloseAllScreens(); }},
    {25, [](Menu& menu) { menu.challengeFleets.Hide(); }},
    {25, [](Menu& menu) { menu.leaderPerks.Hide(); }},
    {26, [](Menu& menu) { menu.corpHub.CloseIfShown(); }},
    {27, [](Menu& menu) { menu.buildingTree.Hide(); }},
    {27, [](Menu& menu) { menu.asteroidMassGuide.Hide(); }},
    {27, [](Menu& menu) { menu.guide.Hide(); }},
    {27, [](Menu& menu) { menu.npcShopScreen.Hide(); }},
    {28, [](Menu& menu) { menu.HandleUnhidePlanets(); }},
    {29, [](Menu& menu) { menu.MenuOpen(false, false, true, false); }},
    // Nor does the main view come back behind a trade's window.
    {29,
     [](Menu& menu) {
         // Has to come after the other step at place 29, which brings the main view back whatever
         // is open. With a trade showing, this second MenuOpen call then replaces that choice.
         // Swapped, the main view would win.
         if (menu.trade.Shown())
             menu.MenuOpen(true, false, false, false);
     }},
    {30, [](Menu& menu) { menu.uiHidden = false; }},
    {30, [](Menu& menu) { menu.chatTab.SetShown(menu.chat.chatHidden); }},
};

} // namespace

// Closes everything in the order of `closingSteps`. During the intro it returns before the first
// step, so no screen closes and no notice is sent. GoToPreviousScreen also calls this before it
// opens a screen again.
void Menu::CloseAllScreens() {
    // The intro holds the view until it has been told to the end.
    if (cutscene1)
        return;
    // A multimap is walked by ascending key, and entries with equal keys keep the order in which
    // they were listed. So both the number and the line within a number count: a new step at place
    // 11 runs after those already listed there. The step at place 25 names
    // `MenuShell::CloseAllScreens` in full to reach the base version; without the qualifier it
    // would call this method again, without end.
    for (const auto& [place, step] : closingSteps)
        step(*this);
}

} // namespace Tessaryne
