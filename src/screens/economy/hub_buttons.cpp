#include "screens/economy/corp_hub.h"
#include "screens/economy/corp_stats.h"
#include "screens/economy/storage.h"
#include "screens/framework/menu.h"
#include "screens/progression/boosters.h"
#include "screens/progression/leaders.h"
#include "screens/progression/missions_screen.h"
#include "screens/progression/planet_creation.h"
#include "screens/progression/planets_owned.h"
#include "screens/progression/research_screen.h"
#include "screens/starmap/challenge_fleets.h"

namespace Tessaryne {
namespace {

/// By their place, in lines of three. Fifteen fit without scrolling.
const std::multimap<int, MenuEntry> hubButtons{
    {10, {"Statistics", "chart", [](Menu& menu) { menu.corpStats.OpenCorpStatsScreen(); }}},
    {20, {"Storage", "crate", [](Menu& menu) { menu.storage.OpenResourcesScreen(false); }}},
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
    {120, {"Challenges", "target", [](Menu& menu) { menu.challengeFleets.OpenChallengeFleetScreen(); }}},
};

} // namespace

void CorpHubScreen::AddButtons() {
    for (const auto& [place, entry] : hubButtons)
        buttons.Add().Fill(entry);
}

} // namespace Tessaryne
