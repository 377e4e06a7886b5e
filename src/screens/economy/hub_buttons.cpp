#include "screens/economy/corp_hub.h"
#include "screens/economy/corp_stats.h"
#include "screens/economy/storage.h"
#include "screens/fleets/fleet_list.h"
#include "screens/framework/menu.h"
#include "screens/military/production.h"
#include "screens/modules/modules_inventory.h"
#include "screens/ships/ship_inventory.h"
#include "screens/starmap/challenge_fleets.h"

namespace Tessaryne {
namespace {

/// By their place, in lines of three. Fifteen fit without scrolling.
const std::multimap<int, MenuEntry> hubButtons{
    {10, {"Statistics", "chart", [](Menu& menu) { menu.corpStats.OpenCorpStatsScreen(); }}},
    {20, {"Storage", "crate", [](Menu& menu) { menu.storage.OpenResourcesScreen(false); }}},
    {30, {"Production", "factory", [](Menu& menu) { menu.production.OpenProductionScreen(); }}},
    {40, {"Ships", "ship", [](Menu& menu) { menu.shipInventory.OpenShipInventory(); }}},
    {50, {"Fleets", "fleet", [](Menu& menu) { menu.fleetList.OpenFleetListScreen(false); }}},
    {60, {"Modules", "module", [](Menu& menu) { menu.modulesInventory.OpenModulesInventory(); }}},
    {120, {"Challenges", "target", [](Menu& menu) { menu.challengeFleets.OpenChallengeFleetScreen(); }}},
};

} // namespace

void CorpHubScreen::AddButtons() {
    for (const auto& [place, entry] : hubButtons)
        buttons.Add().Fill(entry);
}

} // namespace Tessaryne
