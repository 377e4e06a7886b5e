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
#include "screens/modules/module_stats.h"
#include "screens/modules/modules_inventory.h"
#include "screens/military/production.h"
#include "screens/planet/planet_screen.h"
#include "screens/ships/ship_inventory.h"
#include "screens/ships/ship_stats.h"
#include "screens/starmap/challenge_fleets.h"
#include "screens/starmap/special_orders.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne {
namespace {

constexpr size_t historyLength = 9;

struct WayBack {
    bool (*shows)(Menu&);
    void (*reopen)(Menu&);
};

const std::map<ScreenID, WayBack> waysBack{
    // Each screen of the history: whether it shows, and how it is opened again.
    {ScreenID::Storage,
     {[](Menu& menu) { return menu.storage.Shown(); }, [](Menu& menu) { menu.storage.OpenResourcesScreen(true); }}},
    {ScreenID::CorpStats,
     {[](Menu& menu) { return menu.corpStats.Shown(); }, [](Menu& menu) { menu.corpStats.OpenCorpStatsScreen(); }}},
    {ScreenID::MoreData,
     {[](Menu& menu) { return menu.corpStats.moreDataMode.Visible(); },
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
    {ScreenID::CorporationHub,
     {[](Menu& menu) { return menu.corpHub.Shown(); }, [](Menu& menu) { menu.corpHub.OpenShipDeckScreen(true); }}},
    {ScreenID::SlotResources,
     {[](Menu& menu) { return menu.slotResources.Visible(); },
      [](Menu& menu) {
          if (menu.planetScreen.OpenBuildingSlotsScreen())
              menu.slotResources.ViewSlotResources();
      }}},
    {ScreenID::BuildingInformation,
     {[](Menu& menu) { return menu.buildingStats.Visible(); },
      [](Menu& menu) {
          if (menu.planetScreen.OpenBuildingSlotsScreen())
              menu.buildingStats.OpenBuildingStatsScreen(menu.buildingSlots.buildingSlotSelected);
      }}},
    {ScreenID::AbilityGuide,
     {[](Menu& menu) { return menu.abilityGuideScreen.Shown(); },
      [](Menu& menu) { menu.abilityGuideScreen.OpenAbilityGuide(); }}},
    {ScreenID::ChallengeFleets,
     {[](Menu& menu) { return menu.challengeFleets.Shown(); },
      [](Menu& menu) { menu.challengeFleets.OpenChallengeFleetScreen(); }}},
    {ScreenID::StarMap,
     {[](Menu& menu) { return menu.starMap.Shown(); }, [](Menu& menu) { menu.starMap.OpenStarmapClicked(); }}},
    {ScreenID::SpecialOrders,
     {[](Menu& menu) { return menu.specialOrdersScreen.Shown(); },
      [](Menu& menu) { menu.specialOrdersScreen.OpenSpecialOrdersScreen(); }}},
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
     {[](Menu& menu) { return menu.programAI.Shown(); },
      [](Menu& menu) { menu.programAI.OpenProgramAIScreen(); }}},
    {ScreenID::Production,
     {[](Menu& menu) { return menu.production.Shown(); },
      [](Menu& menu) { menu.production.OpenProductionScreen(); }}},
    {ScreenID::Hologram,
     {[](Menu& menu) { return menu.hologramScreen.Shown(); },
      [](Menu& menu) {
          menu.production.OpenProductionScreen();
          menu.hologramScreen.OpenHologramScreen();
      }}},
    {ScreenID::Settings,
     {[](Menu& menu) { return menu.settingsScreen.Shown(); }, [](Menu& menu) { menu.settingsScreen.OpenSettings(); }}},
};

} // namespace

void Menu::AddPreviousScreenViewed(ScreenID screenID) {
    auto& history = previousScreensViewed_;
    if (history.empty() || history.back() != screenID)
        history.push_back(screenID);
    if (history.size() > historyLength)
        history.erase(history.begin());
}

void Menu::GoToPreviousScreen() {
    while (!previousScreensViewed_.empty()) {
        const auto way = waysBack.find(previousScreensViewed_.back());
        previousScreensViewed_.pop_back();
        if (way == waysBack.end())
            return;
        if (!way->second.shows(*this)) {
            CloseAllScreens();
            return way->second.reopen(*this);
        }
    }
    CloseAllScreens();
}

} // namespace Tessaryne
