/*
 * Holds the table of buttons for the corporation hub and adds them to the hub's list. Each entry
 * pairs a caption and an icon name with a function that opens one screen. Those functions capture
 * nothing and are handed the menu when they run, so the constant table needs no menu when it is
 * built. The map sorts the entries by place, and AddButtons walks it in that order.
 */
#include "screens/economy/corp_hub.h"
#include "screens/economy/corp_stats.h"
#include "screens/economy/storage.h"
#include "screens/fleets/fleet_list.h"
#include "screens/framework/menu.h"
#include "screens/military/land_unit_inventory.h"
#include "screens/military/production.h"
#include "screens/modules/modules_inventory.h"
#include "screens/progression/boosters.h"
#include "screens/progression/leaders.h"
#include "screens/progression/missions_screen.h"
#include "screens/progression/planet_creation.h"
#include "screens/progression/planets_owned.h"
#include "screens/progression/research_screen.h"
#include "screens/ships/ship_inventory.h"
#include "screens/social/alliance.h"
#include "screens/social/records.h"
#include "screens/starmap/challenge_fleets.h"

namespace Tessaryne {
namespace {

/// By their place, in lines of three. Fifteen fit without scrolling.
const std::multimap<int, MenuEntry> hubButtons{
    // The economy
    {10, {"Statistics", "chart", [](Menu& menu) { menu.corpStats.OpenCorpStatsScreen(); }}},
    {20, {"Storage", "crate", [](Menu& menu) { menu.storage.OpenResourcesScreen(false); }}},
    {30, {"Planets", "list", [](Menu& menu) { menu.planetsOwned.OpenPlanetsOwnedList(); }}},
    // The military
    {40, {"Production", "factory", [](Menu& menu) { menu.production.OpenProductionScreen(); }}},
    {50, {"Ships", "ship", [](Menu& menu) { menu.shipInventory.OpenShipInventory(); }}},
    {60, {"Fleets", "fleet", [](Menu& menu) { menu.fleetList.OpenFleetListScreen(false); }}},
    {70, {"Modules", "module", [](Menu& menu) { menu.modulesInventory.OpenModulesInventory(); }}},
    {80, {"Land Units", "flag", [](Menu& menu) { menu.landUnits.OpenLandUnitInventoryScreen(); }}},
    {90, {"Challenges", "target", [](Menu& menu) { menu.challengeFleets.OpenChallengeFleetScreen(); }}},
    // Progress
    {100, {"Research", "research", [](Menu& menu) { menu.research.OpenResearchScreen(); }}},
    {110, {"Missions", "missions", [](Menu& menu) { menu.missions.OpenMissionsScreen(); }}},
    {120, {"Campaign", "flag", [](Menu& menu) { menu.missions.OpenCampaignScreen(); }}},
    {130, {"Recruit", "person", [](Menu& menu) { menu.leaderRecruit.OpenLeaderRecruitScreen(); }}},
    {140,
     {"Commanders", "star",
      [](Menu& menu) {
          // This comes before the open, as it does for Representatives. Both entries work on the
          // one leaderInventory and differ only in the screen they then open, so a change to this
          // pair of calls probably belongs in both.
          menu.leaderInventory.LeaderInvReturnToShipDeck(true);
          menu.leaderInventory.OpenFleetCommandersScreen();
      }}},
    {150,
     {"Representatives", "sun",
      [](Menu& menu) {
          // The same call and argument as under Commanders, again ahead of the open.
          menu.leaderInventory.LeaderInvReturnToShipDeck(true);
          menu.leaderInventory.OpenStellarRepScreen();
      }}},
    {160, {"Boosters", "bolt", [](Menu& menu) { menu.boosters.OpenBoostersScreen(); }}},
    {170, {"Create Planet", "newplanet", [](Menu& menu) { menu.planetCreation.OpenPlanetCreationScreen(); }}},
    // Other players
    {180, {"Alliance", "people", [](Menu& menu) { menu.alliance.OpenAllianceScreen(); }}},
    {190, {"Top Players", "trophy", [](Menu& menu) { menu.topPlayers.OpenTopPlayersList(); }}},
    {200, {"Log", "log", [](Menu& menu) { menu.logs.OpenLog(); }}},
};

} // namespace

// Appends without clearing first, so a second call would add the whole set again.
void CorpHubScreen::AddButtons() {
    // The place only sorts and is not passed on. The gaps of ten leave room to slot a button in:
    // 45 would land between Production and Ships. Equal places are allowed and keep the order of
    // the table.
    for (const auto& [place, entry] : hubButtons)
        buttons.Add().Fill(entry);
}

} // namespace Tessaryne
