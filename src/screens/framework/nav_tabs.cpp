/*
 * Builds the tab strip and swaps the screens behind it, all from one table that pairs each tab's
 * button with the way to hide its screen. The constructor makes a button per entry, and the
 * highlighting later walks the same table to find them again. ShowTabScreen is the full switch: it
 * clears what stands in the way, hides the tabs' screens, then shows the wanted one and lights its
 * tab.
 */
#include "screens/framework/nav_tabs.h"

#include "catalogue/game_variables.h"
#include "requests/modules.h"
#include "requests/ships.h"
#include "screens/economy/corp_hub.h"
#include "screens/economy/storage.h"
#include "screens/fleets/fleet_list.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/framework/menu.h"
#include "screens/military/production.h"
#include "screens/military/ship_preview.h"
#include "screens/modules/modules_inventory.h"
#include "screens/ships/ship_inventory.h"
#include "screens/ships/ship_stats.h"

namespace Tessaryne {
namespace {

struct Tab {
    MenuEntry entry;
    void (*hide)(Menu&);
};

// A std::map runs in the order of the NavTab values, not in the order written here. Production is
// written first but has the value 6, so it gets the sixth button, at index 5.
const std::map<NavTab, Tab> navTabs{
    // Each tab: its button, and how its screen is hidden.
    {NavTab::Production,
     {{"Production", "factory", [](Menu& menu) { menu.production.OpenProductionScreen(); }},
      [](Menu& menu) { menu.production.Hide(); }}},
    {NavTab::ShipInventory,
     {{"Ships", "ship", [](Menu& menu) { menu.shipInventory.OpenShipInventory(); }},
      [](Menu& menu) { menu.shipInventory.Hide(); }}},
    {NavTab::ShipStats,
     {{"Ship", "eye", [](Menu& menu) { menu.shipStats.OpenShipStats(); }}, [](Menu& menu) { menu.shipStats.Hide(); }}},
    {NavTab::FleetList,
     {{"Fleets", "fleet", [](Menu& menu) { menu.fleetList.OpenFleetListScreen(false); }},
      [](Menu& menu) { menu.fleetList.Hide(); }}},
    {NavTab::Fleet,
     {{"Fleet", "flag", [](Menu& menu) { menu.fleetScreen.ViewLastFleet(); }},
      [](Menu& menu) { menu.fleetScreen.Hide(); }}},
    {NavTab::Modules,
     {{"Modules", "module", [](Menu& menu) { menu.modulesInventory.OpenModulesInventory(); }},
      [](Menu& menu) { menu.modulesInventory.Hide(); }}},
    {NavTab::Storage,
     {{"Storage", "crate", [](Menu& menu) { menu.storage.OpenResourcesScreen(true); }},
      [](Menu& menu) { menu.storage.Hide(); }}},
};

} // namespace

NavTabs::NavTabs() : Screen("NavTabs", ui::Layer::Chat) {
    for (const auto& [id, tab] : navTabs)
        tabs.Add().Fill(tab.entry);
}

void NavTabs::SetNavTabHighlighted(NavTab tabID) {
    int index = 0;
    // Buttons are matched to tabs by position alone, so this loop must run over the same map, in
    // the same order, as the constructor.
    for (const auto& [id, tab] : navTabs)
        tabs.At(index++)->button.SetSelected(id == tabID);
    Show();
}

void NavTabs::ShowTabScreen(ui::Screen& screen, NavTab tabID) {
    Menu& menu = *Menu::instance;
    menu.corpHub.CloseIfShown();
    menu.shipPreview.ExitSpaceshipPreview();
    menu.MenuOpen(true, false, false, false);
    menu.HandleHidePlanets();
    // This hides the wanted screen along with the others, so it has to come before screen.Show().
    CloseAllOtherNavTabScreens();
    menu.TempHideChat();
    screen.Show();
    SetNavTabHighlighted(tabID);
}

void NavTabs::CloseAllOtherNavTabScreens() {
    // The server is told of these three whichever screen shows, in this order.
    PacketHandling::CloseShipStatsScreen();
    PacketHandling::CloseModulesInventory();
    PacketHandling::CloseShipInventoryScreen();
    for (const auto& [id, tab] : navTabs)
        tab.hide(*Menu::instance);
}

} // namespace Tessaryne
