/*
 * Keeps a short trail of the screens the player has viewed and walks back along it.
 * AddPreviousScreenViewed puts an identifier at the end, and GoToPreviousScreen takes them off
 * again until it meets a screen that is not showing, closes everything and opens that one. A table
 * gives the test and the opening for each identifier. The trail holds identifiers alone, so what a
 * reopened screen displays comes from the state the menu's screens hold at that moment.
 */
#include "requests/land_units.h"
#include "screens/battle/battle_management.h"
#include "screens/buildings/building_list.h"
#include "screens/buildings/building_slots.h"
#include "screens/buildings/building_stats.h"
#include "screens/buildings/slot_resources.h"
#include "screens/economy/buy_sell.h"
#include "screens/economy/corp_hub.h"
#include "screens/economy/corp_stats.h"
#include "screens/economy/storage.h"
#include "screens/fleets/fleet_list.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/fleets/program_ai.h"
#include "screens/framework/ability_guide.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/framework/settings_screen.h"
#include "screens/guide/cutscene.h"
#include "screens/guide/guide.h"
#include "screens/military/defences.h"
#include "screens/military/invasion.h"
#include "screens/military/land_unit_inventory.h"
#include "screens/military/production.h"
#include "screens/modules/module_stats.h"
#include "screens/modules/modules_inventory.h"
#include "screens/planet/planet_screen.h"
#include "screens/progression/consumables.h"
#include "screens/progression/leader_perks.h"
#include "screens/progression/leaders.h"
#include "screens/progression/missions_screen.h"
#include "screens/progression/planet_creation.h"
#include "screens/progression/planets_owned.h"
#include "screens/progression/research_screen.h"
#include "screens/progression/solar_system_stats.h"
#include "screens/progression/terraforming.h"
#include "screens/ships/ship_inventory.h"
#include "screens/ships/ship_stats.h"
#include "screens/social/alliance.h"
#include "screens/social/bazaar.h"
#include "screens/social/records.h"
#include "screens/starmap/challenge_fleets.h"
#include "screens/starmap/special_orders.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne {
namespace {

// The most entries the trail keeps. Beyond it the oldest one is dropped.
constexpr size_t historyLength = 9;

// Both functions are plain pointers to lambdas that capture nothing, so they must reach everything
// through the Menu they are given.
struct WayBack {
    // Tells whether the screen is in view now, in which case going back passes over it.
    // Identifiers that share a screen need a finer test: fleet commanders and stellar
    // representatives are both `leaderInventory`, told apart by `viewingStellarRep`. CorpStats
    // also counts as showing while its more-data mode is up.
    bool (*shows)(Menu&);
    // Runs after everything has been closed, so it cannot rely on another screen still being open.
    // It may read a choice that a screen has kept, as BuySell does with `selectedResourceID` and
    // LeaderPerks with `lastViewedLeaderID`. The one for Invasion sends a request instead of
    // calling a screen.
    void (*reopen)(Menu&);
};

// An identifier without an entry here can still be recorded, but going back stops when it reaches
// it. A new screen therefore needs its entry here as well as its call to AddPreviousScreenViewed.
const std::map<ScreenID, WayBack> waysBack{
    // Each screen of the history: whether it shows, and how it is opened again.
    {ScreenID::Storage,
     {[](Menu& menu) { return menu.storage.Shown(); }, [](Menu& menu) { menu.storage.OpenResourcesScreen(true); }}},
    {ScreenID::CorpStats,
     {[](Menu& menu) { return menu.corpStats.Open(); }, [](Menu& menu) { menu.corpStats.OpenCorpStatsScreen(); }}},
    {ScreenID::MoreData,
     {[](Menu& menu) { return menu.corpStats.Open() && menu.corpStats.moreDataMode.Shown(); },
      [](Menu& menu) { menu.corpStats.OpenMoreDataMode(); }}},
    {ScreenID::PlanetStats,
     {[](Menu& menu) { return menu.planetScreen.planetRegularModeLeft.Visible(); },
      [](Menu& menu) { menu.planetScreen.Open(); }}},
    {ScreenID::BuildingList,
     {[](Menu& menu) { return menu.buildingList.Shown(); },
      [](Menu& menu) { menu.buildingList.OpenBuildingScreen(); }}},
    {ScreenID::BuySell,
     {[](Menu& menu) { return menu.buySell.Shown(); },
      [](Menu& menu) { menu.buySell.BuyResourceButton(menu.buySell.selectedResourceID); }}},
    {ScreenID::TopPlayers,
     {[](Menu& menu) { return menu.topPlayers.Shown(); }, [](Menu& menu) { menu.topPlayers.OpenTopPlayersList(); }}},
    {ScreenID::Logs, {[](Menu& menu) { return menu.logs.Shown(); }, [](Menu& menu) { menu.logs.OpenLog(); }}},
    {ScreenID::Alliance,
     {[](Menu& menu) { return menu.alliance.Shown(); }, [](Menu& menu) { menu.alliance.OpenAllianceScreen(); }}},
    {ScreenID::Bazaar,
     {[](Menu& menu) { return menu.bazaar.Shown(); }, [](Menu& menu) { menu.bazaar.OpenBazaarScreen(); }}},
    {ScreenID::BulletinBoard,
     {[](Menu& menu) { return menu.bulletinBoard.Shown(); },
      [](Menu& menu) { menu.bulletinBoard.OpenBulletinBoard(); }}},
    {ScreenID::CorporationHub,
     {[](Menu& menu) { return menu.corpHub.Shown(); }, [](Menu& menu) { menu.corpHub.OpenShipDeckScreen(true); }}},
    {ScreenID::SlotResources,
     {[](Menu& menu) { return menu.slotResources.Visible(); },
      [](Menu& menu) {
          // The slot resources are opened on top of the building slots, which were closed a moment
          // before. If the slots do not open, nothing more is opened, and the player stays where
          // CloseAllScreens has left the view.
          if (menu.planetScreen.OpenBuildingSlotsScreen())
              menu.slotResources.ViewSlotResources();
      }}},
    {ScreenID::BuildingInformation,
     {[](Menu& menu) { return menu.buildingStats.Visible(); },
      [](Menu& menu) {
          // Shows the slot that is selected now. The trail does not remember which building was
          // viewed, so a selection changed since then gives another building's information.
          if (menu.planetScreen.OpenBuildingSlotsScreen())
              menu.buildingStats.OpenBuildingStatsScreen(menu.buildingSlots.buildingSlotSelected);
      }}},
    {ScreenID::AbilityGuide,
     {[](Menu& menu) { return menu.abilityGuideScreen.Shown(); },
      [](Menu& menu) { menu.abilityGuideScreen.OpenAbilityGuide(); }}},
    {ScreenID::ChallengeFleets,
     {[](Menu& menu) { return menu.challengeFleets.Shown(); },
      [](Menu& menu) { menu.challengeFleets.OpenChallengeFleetScreen(); }}},
    {ScreenID::PlanetsOwned,
     {[](Menu& menu) { return menu.planetsOwned.Shown(); },
      [](Menu& menu) { menu.planetsOwned.OpenPlanetsOwnedList(); }}},
    {ScreenID::PlanetCreation,
     {[](Menu& menu) { return menu.planetCreation.Shown(); },
      [](Menu& menu) { menu.planetCreation.OpenPlanetCreationScreen(); }}},
    {ScreenID::Consumables,
     {[](Menu& menu) { return menu.consumables.Shown(); },
      [](Menu& menu) {
          // Consumables are handed out from the building slots, so those have to open first and
          // this is skipped if they do not.
          if (menu.planetScreen.OpenBuildingSlotsScreen())
              menu.consumables.OpenConsumablesDistribution();
      }}},
    {ScreenID::Terraforming,
     {[](Menu& menu) { return menu.terraforming.Shown(); },
      [](Menu& menu) {
          // The same condition as for the consumables: no terraforming screen without the building
          // slots.
          if (menu.planetScreen.OpenBuildingSlotsScreen())
              menu.terraforming.OpenTerraformingScreen();
      }}},
    {ScreenID::SolarSystemStats,
     {[](Menu& menu) { return menu.solarSystemStats.Shown(); },
      [](Menu& menu) { menu.solarSystemStats.OpenSolarSystemStatsScreen(); }}},
    {ScreenID::LeaderRecruitment,
     {[](Menu& menu) { return menu.leaderRecruit.Shown(); },
      [](Menu& menu) { menu.leaderRecruit.OpenLeaderRecruitScreen(); }}},
    {ScreenID::FleetCommanders,
     {[](Menu& menu) { return menu.leaderInventory.Shown() && !menu.leaderInventory.viewingStellarRep; },
      [](Menu& menu) { menu.leaderInventory.OpenFleetCommandersScreen(); }}},
    {ScreenID::StellarReps,
     {[](Menu& menu) { return menu.leaderInventory.Shown() && menu.leaderInventory.viewingStellarRep; },
      [](Menu& menu) { menu.leaderInventory.OpenStellarRepScreen(); }}},
    {ScreenID::LeaderPerks,
     {[](Menu& menu) { return menu.leaderPerks.Shown(); },
      [](Menu& menu) { menu.leaderPerks.ViewLeaderPerks(menu.leaderPerks.lastViewedLeaderID); }}},
    {ScreenID::Missions,
     {[](Menu& menu) { return menu.missions.Shown(); }, [](Menu& menu) { menu.missions.OpenMissionsScreen(); }}},
    {ScreenID::Research,
     {[](Menu& menu) { return menu.research.Shown(); }, [](Menu& menu) { menu.research.OpenResearchScreen(); }}},
    {ScreenID::StarMap,
     {[](Menu& menu) { return menu.starMap.Shown(); }, [](Menu& menu) { menu.starMap.OpenStarmapClicked(); }}},
    {ScreenID::SpecialOrders,
     {[](Menu& menu) { return menu.specialOrdersScreen.Shown(); },
      [](Menu& menu) { menu.specialOrdersScreen.OpenSpecialOrdersScreen(); }}},
    {ScreenID::Help, {[](Menu& menu) { return menu.guide.Shown(); }, [](Menu& menu) { menu.guide.OpenGuideScreen(); }}},
    {ScreenID::Defences,
     {[](Menu& menu) { return menu.defences.Shown(); }, [](Menu& menu) { menu.defences.OpenDefencesScreen(); }}},
    {ScreenID::LandUnits,
     {[](Menu& menu) { return menu.landUnits.Shown(); },
      [](Menu& menu) { menu.landUnits.OpenLandUnitInventoryScreen(); }}},
    {ScreenID::Invasion,
     {[](Menu& menu) { return menu.invasion.Shown(); }, [](Menu&) { PacketHandling::InvadePlanet(); }}},
    {ScreenID::BattleManagement,
     {[](Menu& menu) { return menu.battleManagement.Shown(); },
      [](Menu& menu) { menu.battleManagement.OpenBattleManagementScreen(); }}},
    {ScreenID::Production,
     {[](Menu& menu) { return menu.production.Shown(); }, [](Menu& menu) { menu.production.OpenProductionScreen(); }}},
    {ScreenID::Hologram,
     {[](Menu& menu) { return menu.hologramScreen.Shown(); },
      [](Menu& menu) {
          // The hologram screen comes second, over the production screen it belongs to.
          // CloseAllScreens has just hidden both, so opening the hologram alone would leave
          // production closed.
          menu.production.OpenProductionScreen();
          menu.hologramScreen.OpenHologramScreen();
      }}},
    {ScreenID::ShipInventory,
     {[](Menu& menu) { return menu.shipInventory.Shown(); },
      [](Menu& menu) { menu.shipInventory.OpenShipInventory(); }}},
    {ScreenID::ShipStats,
     {[](Menu& menu) { return menu.shipStats.Shown(); }, [](Menu& menu) { menu.shipStats.OpenShipStats(); }}},
    {ScreenID::FleetList,
     {[](Menu& menu) { return menu.fleetList.Shown(); },
      [](Menu& menu) { menu.fleetList.OpenFleetListScreen(false); }}},
    {ScreenID::Fleet,
     {[](Menu& menu) { return menu.fleetScreen.Shown(); }, [](Menu& menu) { menu.fleetScreen.OpenFleetScreen(); }}},
    {ScreenID::ModulesInventory,
     {[](Menu& menu) { return menu.modulesInventory.Shown(); },
      [](Menu& menu) { menu.modulesInventory.OpenModulesInventory(); }}},
    {ScreenID::ModuleStats,
     {[](Menu& menu) { return menu.moduleStats.Shown(); },
      [](Menu& menu) { menu.moduleStats.OpenModuleStatsScreen(false); }}},
    {ScreenID::ProgramAI,
     {[](Menu& menu) { return menu.programAI.Shown(); }, [](Menu& menu) { menu.programAI.OpenProgramAIScreen(); }}},
    {ScreenID::Settings,
     {[](Menu& menu) { return menu.settingsScreen.Shown(); }, [](Menu& menu) { menu.settingsScreen.OpenSettings(); }}},
};

} // namespace

// Records a view unless the same screen is already the last entry, so opening one screen several
// times in a row costs a single step back. Just neighbours are compared: Storage, Research,
// Storage stays three entries.
void Menu::AddPreviousScreenViewed(ScreenID screenID) {
    auto& history = previousScreensViewed_;
    if (history.empty() || history.back() != screenID)
        history.push_back(screenID);
    // A call adds at most one entry, so removing one is enough to keep the limit. The tenth entry
    // pushes out the first and leaves nine.
    if (history.size() > historyLength)
        history.erase(history.begin());
}

// Goes back one step. With the trail Storage, FleetList, Fleet and the fleet on view, Fleet is
// taken off and passed over because it shows, then FleetList is taken off, everything is closed
// and the fleet list opens. Storage remains for the next time.
void Menu::GoToPreviousScreen() {
    // The intro holds the view while it is told; going back would open a screen over the narration.
    if (cutSceneTextPanel && cutSceneTextPanel->Shown())
        return;
    // Each round removes one entry, so the loop ends at the latest when the trail is empty.
    while (!previousScreensViewed_.empty()) {
        const auto way = waysBack.find(previousScreensViewed_.back());
        // Taken off before anything opens, so whatever the reopened screen records lands on the
        // shortened trail. `way` points into the table and not into the trail, so it stays valid.
        previousScreensViewed_.pop_back();
        // Stops here with the view untouched. The entry is gone by now, so the next call carries
        // on with the one below it.
        if (way == waysBack.end())
            return;
        // The newest entry is usually the screen the player is looking at, and opening that again
        // would lead nowhere.
        if (!way->second.shows(*this)) {
            // Has to come before the reopening; the other way round it would close the screen just
            // opened.
            CloseAllScreens();
            return way->second.reopen(*this);
        }
    }
    // Reached when the trail was empty or each entry left in it was already showing. Going back
    // then means returning to the main view.
    CloseAllScreens();
}

} // namespace Tessaryne
