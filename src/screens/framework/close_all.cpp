#include "requests/economy.h"
#include "requests/planet_management.h"
#include "requests/planet_view.h"
#include "requests/storage.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "screens/buildings/building_list.h"
#include "screens/economy/buy_sell.h"
#include "screens/economy/corp_hub.h"
#include "screens/economy/corp_stats.h"
#include "screens/economy/production_limits.h"
#include "screens/economy/storage.h"
#include "screens/framework/ability_guide.h"
#include "screens/framework/confirmation.h"
#include "screens/framework/links.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/planet/abandon.h"
#include "screens/planet/name_entry.h"
#include "screens/planet/planet_screen.h"
#include "screens/progression/boosters.h"
#include "screens/progression/building_tree.h"
#include "screens/progression/consumables.h"
#include "screens/progression/extreme_custom.h"
#include "screens/progression/leader_perks.h"
#include "screens/progression/leaders.h"
#include "screens/progression/planet_creation.h"
#include "screens/progression/planets_owned.h"
#include "screens/progression/solar_system_stats.h"
#include "screens/progression/surface_bench.h"
#include "screens/progression/terraforming.h"
#include "screens/progression/missions_screen.h"
#include "screens/progression/research_screen.h"
#include "screens/starmap/challenge_fleets.h"
#include "screens/starmap/special_orders.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne {
namespace {

void LeaveOverview(Menu& menu) {
    if (menu.solarSystem.planetsEnlarged && menu.solarSystem.currentStar)
        menu.solarSystem.currentStar->PlanetClicked();
}

void CloseWithNotice(ui::Screen& screen, void (*notice)()) {
    if (!screen.Shown())
        return;
    screen.Hide();
    notice();
}

/// The steps by their place in the order, which decides the order of the close notices that the server gets.
/// Dialogs stand at 0.
const std::multimap<int, void (*)(Menu&)> closingSteps{
    {0, [](Menu& menu) { menu.MenuShell::CloseAllScreens(); }},
    {0, [](Menu& menu) { menu.confirmation.Hide(); }},
    {0, [](Menu& menu) { menu.links.Hide(); }},
    {0, [](Menu& menu) { menu.abandonScreen.Hide(); }},
    {0, [](Menu& menu) { menu.nameEntry.Dismiss(); }},
    {1, [](Menu& menu) { menu.starMap.CloseSystemsScreen(); }},
    {1, [](Menu& menu) { menu.specialOrdersScreen.CloseSpecialOrdersScreen(); }},
    {2, [](Menu& menu) {
         if (menu.planetCreation.Shown())
             menu.planetCreation.ExitPlanetCreationMode();
     }},
    {2, [](Menu& menu) { menu.asteroidMassGuide.Hide(); }},
    {2, [](Menu& menu) {
         if (menu.surfaceBench.Shown())
             menu.surfaceBench.Exit();
     }},
    {7, LeaveOverview},
    {10, [](Menu& menu) { CloseWithNotice(menu.corpStats, PacketHandling::RequestStopCorpStatsUpdates); }},
    {11, [](Menu& menu) {
         if (menu.terraforming.Shown() || menu.extremeCustom.Shown())
             menu.terraforming.CloseTerraformingScreen();
     }},
    {11, [](Menu& menu) { CloseWithNotice(menu.planetScreen, PacketHandling::CloseBuildingSlotsScreen); }},
    {11, [](Menu& menu) { menu.consumables.Hide(); }},
    {12, [](Menu& menu) { CloseWithNotice(menu.planetsOwned, PacketHandling::ClosePlanetsOwnedList); }},
    {13, [](Menu& menu) { CloseWithNotice(menu.storage, PacketHandling::StorageScreenClosed); }},
    {21, [](Menu& menu) { menu.buildingList.Hide(); }},
    {21, [](Menu& menu) { menu.buildingTree.Hide(); }},
    {21, [](Menu& menu) { menu.navTabs.Hide(); }},
    {23, [](Menu& menu) { menu.buySell.Hide(); }},
    {23, [](Menu& menu) { menu.productionLimits.Hide(); }},
    {26, [](Menu& menu) { menu.corpHub.CloseIfShown(); }},
    {23, [](Menu& menu) { menu.abilityGuideScreen.Hide(); }},
    {25, [](Menu& menu) { menu.challengeFleets.Hide(); }},
    {25, [](Menu& menu) { menu.research.Hide(); }},
    {25, [](Menu& menu) { menu.missions.Hide(); }},
    {25, [](Menu& menu) { menu.boosters.Hide(); }},
    {25, [](Menu& menu) { menu.leaderRecruit.Hide(); }},
    {25, [](Menu& menu) { menu.leaderInventory.Hide(); }},
    {25, [](Menu& menu) { menu.leaderPerks.Hide(); }},
    {25, [](Menu& menu) { menu.leaderGained.Hide(); }},
    {25, [](Menu& menu) { menu.solarSystemStats.Hide(); }},
    {28, [](Menu& menu) { menu.HandleUnhidePlanets(); }},
    {29, [](Menu& menu) { menu.MenuOpen(false, false, true, false); }},
    {30, [](Menu& menu) { menu.uiHidden = false; }},
};

} // namespace

void Menu::CloseAllScreens() {
    for (const auto& [place, step] : closingSteps)
        step(*this);
}

} // namespace Tessaryne
