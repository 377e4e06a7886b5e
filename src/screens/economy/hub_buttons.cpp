#include "screens/economy/corp_hub.h"
#include "screens/economy/corp_stats.h"
#include "screens/economy/storage.h"
#include "screens/fleets/fleet_list.h"
#include "screens/framework/menu.h"
#include "screens/military/land_unit_inventory.h"
#include "screens/military/production.h"
#include "screens/social/alliance.h"
#include "screens/social/records.h"
#include "screens/progression/boosters.h"
#include "screens/progression/leaders.h"
#include "screens/progression/missions_screen.h"
#include "screens/progression/planet_creation.h"
#include "screens/progression/planets_owned.h"
#include "screens/progression/research_screen.h"
#include "screens/modules/modules_inventory.h"
#include "screens/ships/ship_inventory.h"
#include "screens/starmap/challenge_fleets.h"

namespace Tessaryne {
namespace {

/// By their place, in lines of three. Fifteen fit without scrolling.
const std::multimap<int, MenuEntry> hubButtons{
    {10, {"Statistics", "chart", [](Menu& menu) { menu.corpStats.OpenCorpStatsScreen(); }}},
    {20, {"Storage", "crate", [](Menu& menu) { menu.storage.OpenResourcesScreen(false); }}},
    {70, {"Land Units", "flag", [](Menu& menu) { menu.landUnits.OpenLandUnitInventoryScreen(); }}},
    {30, {"Production", "factory", [](Menu& menu) { menu.production.OpenProductionScreen(); }}},
    {30, {"Alliance", "people", [](Menu& menu) { menu.alliance.OpenAllianceScreen(); }}},
    {40, {"Top Players", "trophy", [](Menu& menu) { menu.topPlayers.OpenTopPlayersList(); }}},
    {50, {"Log", "log", [](Menu& menu) { menu.logs.OpenLog(); }}},
    {25, {"Planets", "list", [](Menu& menu) { menu.planetsOwned.OpenPlanetsOwnedList(); }}},
    {90, {"Create Planet", "newplanet", [](Menu& menu) { menu.planetCreation.OpenPlanetCreationScreen(); }}},
    {30, {"Research", "research", [](Menu& menu) { menu.research.OpenResearchScreen(); }}},
    {40, {"Missions", "missions", [](Menu& menu) { menu.missions.OpenMissionsScreen(); }}},
    {50, {"Campaign", "flag", [](Menu& menu) { menu.missions.OpenCampaignScreen(); }}},
    {60, {"Recruit", "person", [](Menu& menu) { menu.leaderRecruit.OpenLeaderRecruitScreen(); }}},
    {70, {"Commanders", "star", [](Menu& menu) {
        menu.leaderInventory.LeaderInvReturnToShipDeck(true);
        menu.leaderInventory.OpenFleetCommandersScreen();
    }}},
    {80, {"Representatives", "sun", [](Menu& menu) {
        menu.leaderInventory.LeaderInvReturnToShipDeck(true);
        menu.leaderInventory.OpenStellarRepScreen();
    }}},
    {110, {"Boosters", "bolt", [](Menu& menu) { menu.boosters.OpenBoostersScreen(); }}},
    {30, {"Ships", "ship", [](Menu& menu) { menu.shipInventory.OpenShipInventory(); }}},
    {40, {"Fleets", "fleet", [](Menu& menu) { menu.fleetList.OpenFleetListScreen(false); }}},
    {50, {"Modules", "module", [](Menu& menu) { menu.modulesInventory.OpenModulesInventory(); }}},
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
