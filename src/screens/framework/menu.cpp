/*
 * Builds the screens and scene objects of the game and switches between the bare 3D view and an
 * open menu. The constructors create the parts, publish the instance pointers and join buttons on
 * one screen to actions on another. After that, MenuOpen is the central switch: it sets the touch
 * mode, the main buttons, the planets and the chat together. The smaller methods below it each
 * handle one of these pieces, and HideUI uses some of them to clear the interface without opening
 * a menu.
 */
#include "screens/framework/menu.h"

#include "catalogue/game_variables.h"
#include "core/shell/rewarded_video.h"
#include "engine/space/camera.h"
#include "scene/battle/battle.h"
#include "scene/feedback/banners.h"
#include "scene/space/solar_system.h"
#include "scene/space/touch_handler.h"
#include "screens/battle/battle_management.h"
#include "screens/battle/battle_results.h"
#include "screens/battle/battle_screen.h"
#include "screens/battle/fleet_encounter.h"
#include "screens/buildings/building_list.h"
#include "screens/buildings/building_slots.h"
#include "screens/buildings/building_stats.h"
#include "screens/buildings/slot_resources.h"
#include "screens/buildings/slot_specialty.h"
#include "screens/economy/buy_sell.h"
#include "screens/economy/corp_hub.h"
#include "screens/economy/corp_stats.h"
#include "screens/economy/menu_text.h"
#include "screens/economy/production_limits.h"
#include "screens/economy/storage.h"
#include "screens/fleets/fleet_list.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/fleets/program_ai.h"
#include "screens/fleets/quick_select.h"
#include "screens/framework/ability_guide.h"
#include "screens/framework/bot_check.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/confirmation.h"
#include "screens/framework/help_box.h"
#include "screens/framework/links.h"
#include "screens/framework/main_view.h"
#include "screens/framework/music_screen.h"
#include "screens/framework/nav_tabs.h"
#include "screens/framework/notification.h"
#include "screens/framework/settings_screen.h"
#include "screens/guide/cutscene.h"
#include "screens/guide/dialog_box.h"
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
#include "screens/progression/planet_guide.h"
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

// clang-format off
MenuShell::MenuShell()
    : smallNotification(Add<Notification>())
    , centerMessage(Add<CenterMsgHandler>())
    , helpBox(Add<HelpBoxScreen>())
    , settingsScreen(Add<SettingsScreen>())
{
    // Set in the body, after the four screens are built, so their constructors cannot rely on it.
    instance = this;
}

// Members are built in the order the class declares them, whatever the order of this list, and
// several need an earlier one: music goes into mainView, menuText into statusBar, storage takes
// menuText, and the building panels go into places on planetScreen. The chat parts and quickSelect
// likewise need chatPlace and quickSelectPlace. Moving a declaration above the one it depends on
// would use an object before it exists. Guide receives the Menu half built, so its constructor
// must not touch members declared after it.
Menu::Menu()
    : camera(Add<CameraRig>())
    , touchHandler(Add<TouchHandler>())
    , solarSystem(Add<SolarSystem>())
    , starMap(Add<StarmapScreen>())
    , npcShopScreen(Add<NPCShop>())
    , specialOrdersScreen(Add<SpecialOrders>())
    , challengeFleets(Add<ChallengeFleetManager>())
    , statusBar(Add<StatusBar>())
    , mainView(Add<MainView>())
    , music(mainView.Add<MusicScreen>())
    , botCheckScreen(Add<BotCheck>())
    , rewardedVideo(Add<RewardedVideo>())
    , navTabs(Add<NavTabs>())
    , abilityGuideScreen(Add<AbilityGuideScreen>())
    , confirmation(Add<ConfirmationScreen>())
    , oneLineNotification(Add<OneLineNotification>())
    , levelUpScreen(Add<Banner>("LevelUpScreen", 3))
    , links(Add<LinksScreen>())
    , menuText(statusBar.Add<MenuText>())
    , corpHub(Add<CorpHubScreen>())
    , corpStats(Add<CorpStatsScreen>())
    , storage(Add<StorageScreen>(menuText))
    , buySell(Add<BuySellScreen>())
    , productionLimits(Add<ProductionLimitsScreen>())
    , planetScreen(Add<PlanetScreen>())
    , buildingSlots(planetScreen.slotsPlace.Add<BuildingSlots>())
    , buildingStats(planetScreen.panelsPlace.Add<BuildingStatsScreen>())
    , slotResources(planetScreen.panelsPlace.Add<SlotResourcesScreen>())
    , slotSpecialty(planetScreen.panelsPlace.Add<SlotSpecialtyPanel>())
    , buildingList(Add<BuildingListScreen>())
    , abandonScreen(Add<AbandonScreen>())
    , nameEntry(Add<NameEntryScreen>())
    , dialogBox(Add<DialogBox>())
    , guide(Add<Guide>(*this))
    , shipPreview(Add<ShipPreview>())
    , production(Add<ProductionScreen>())
    , productionStats(Add<ProductionStatsPanel>())
    , hologramScreen(Add<HologramScreen>())
    , colorScreen(Add<ColorScreen>())
    , chat(chatPlace.Add<ChatScreen>())
    , chatTab(chatPlace.Add<ChatTab>())
    , chatOptions(Add<ChatOptions>())
    , newsTicker(chatPlace.Add<NewsTicker>())
    , battleLines(Add<BattleLines>())
    , alliance(Add<AllianceScreen>())
    , joinRequest(Add<JoinRequestScreen>())
    , party(Add<PartyScreen>())
    , topPlayers(Add<TopPlayersScreen>())
    , logs(Add<LogScreen>())
    , bulletinBoard(Add<BulletinBoardScreen>())
    , bazaar(Add<BazaarScreen>())
    , tradeRequest(Add<TradeRequestScreen>())
    , tradeAccept(Add<TradeAcceptScreen>())
    , trade(Add<TradeScreen>())
    , research(Add<ResearchScreen>())
    , missions(Add<MissionsScreen>())
    , boosters(Add<Boosters>())
    , leaderRecruit(Add<LeaderRecruitScreen>())
    , leaderInventory(Add<LeaderInventoryScreen>())
    , leaderPerks(Add<LeaderPerksScreen>())
    , leaderGained(Add<LeaderGainedScreen>())
    , leaderLevelUps(Add<LeaderLevelUps>())
    , solarSystemStats(Add<SolarSystemStatsScreen>())
    , terraforming(Add<TerraformingScreen>())
    , extremeCustom(Add<ExtremeCustom>())
    , consumables(Add<ConsumablesDistribution>())
    , planetsOwned(Add<PlanetsOwnedList>())
    , planetCreation(Add<PlanetCreationScreen>())
    , asteroidMassGuide(Add<AsteroidMassGuide>())
    , buildingTree(Add<BuildingTree>())
    , surfaceBench(Add<TestPlanetSurface>())
    , planetGuide(planetScreen.panelsPlace.Add<PlanetGuideOverlay>())
    , battle(Add<Battle>())
    , battleScreen(Add<BattleScreen>())
    , fleetEncounter(Add<FleetEncounterScreen>())
    , battleResults(Add<BattleResultsScreen>())
    , lootScreen(Add<LootScreen>())
    , battleManagement(Add<BattleManagementScreen>())
    , battleStatus(Add<BattleStatusBanner>())
    , defences(Add<DefencesScreen>())
    , invasion(Add<InvasionScreen>())
    , landUnits(Add<LandUnitInventoryScreen>())
    , shipInventory(Add<ShipInventoryScreen>())
    , shipStats(Add<ShipStatsScreen>())
    , modulesInventory(Add<ModulesInventoryScreen>())
    , moduleStats(Add<ModuleStatsScreen>())
    , moduleGained(Add<ModuleGainedPanel>())
    , fleetList(Add<FleetListScreen>())
    , fleetScreen(Add<FleetScreen>())
    , quickSelect(quickSelectPlace.Add<QuickSelectBar>())
    , programAI(Add<ProgramAIScreen>())
{
    instance = this;
    // Built after instance is set, so the constructor of this screen, unlike those of the members
    // above, can already reach the Menu through it.
    cutSceneTextPanel = &Add<CutsceneText>();
    MissionsScreen::LockAlienShips();
    // Actions that join two screens are set here, where both exist. The lambdas keep the address
    // of this Menu, so it must stay in place for as long as the buttons can be pressed.
    buildingList.tree.action = [this] { buildingTree.OpenBuildingTree(); };
    planetScreen.guideOverlayButton.action = [this] { planetGuide.OpenPlanetGuideOverlay(); };
    // The key is read at the press, so the button follows whichever leader the entry holds at that
    // moment. A key of 0 means no leader, and nothing opens.
    fleetScreen.fleetLeaderEntry.perks.action = [this] {
        if (const qint32 leader = fleetScreen.fleetLeaderEntry.primaryKey)
            leaderPerks.ViewLeaderPerks(leader);
    };
    fleetScreen.fleetLeaderEntry.assign.action = [this] {
        // The return choice is passed on before the inventory opens, so that opening it already
        // works with the new value.
        leaderInventory.LeaderInvReturnToShipDeck(false);
        leaderInventory.OpenFleetCommandersScreen();
    };
}
// clang-format on

void MenuShell::CloseAllScreens() {
    // Only these two are closed; smallNotification and centerMessage are left as they are, so a
    // message can outlast the screen it came from.
    helpBox.Hide();
    settingsScreen.Hide();
}

// Call it with open true when a screen takes over the view and false when the view comes back.
// Calls are not counted: a single closing call restores the buttons and touch, however many
// screens have opened before it.
void Menu::MenuOpen(bool open, bool isChat, bool showPlanets, bool forceHidePlanets) {
    // While the star map shows, the whole call is dropped, closing calls included, so the touch
    // mode and buttons stay as they were.
    if (starMap.Shown())
        return;
    const bool hides = GameVariables.hidePlanetsMenuOpen || forceHidePlanets;
    if (open) {
        // Locking the touch mode is only an assignment, so a turn already under way is ended
        // separately.
        touchHandler.StopRotating();
        touchHandler.touchMode = TouchMode::Locked;
        ToggleOffMainButtons();
    } else {
        touchHandler.touchMode = TouchMode::Planet;
        ToggleOnMainButtons();
    }
    // On opening, showPlanets wins over both reasons to hide; on closing it is ignored. Closing
    // restores the planets only if the setting or forceHidePlanets asks for hiding, so a forced
    // opening needs a forced closing: with the setting off, MenuOpen(true, false, false, true)
    // hides them and MenuOpen(false, false, false, false) would leave them hidden.
    if (open ? showPlanets : hides)
        HandleUnhidePlanets();
    else if (hides)
        HidePlanets();
    // With isChat set, the chat's place is left alone, so the chat does not hide itself by
    // opening.
    if (!isChat)
        chatPlace.SetShown(!open);
}

void Menu::BodySelected() {
    // The server can select a body while the overview shows, or before any view has been chosen.
    if (touchHandler.touchMode == TouchMode::Overview)
        MenuOpen(false, false, true, false);
    // Runs in any touch mode, and after MenuOpen when that was needed, so the planet screen acts
    // on the restored view.
    planetScreen.BodySelected();
}

void Menu::HidePlanets() {
    // The camera leaves its parent first, so that hiding the solar system cannot affect it through
    // a body it was attached to. HandleUnhidePlanets attaches it again.
    GameVariables.cam->SetParent(nullptr);
    solarSystem.Hide();
}

// Hides the planets only if the player's setting asks for it, whereas HidePlanets does so
// unconditionally.
void Menu::HandleHidePlanets() {
    if (GameVariables.hidePlanetsMenuOpen)
        HidePlanets();
}

// Checks no setting, and may run while the planets already show, as when a screen opens with
// showPlanets.
void Menu::HandleUnhidePlanets() {
    camera.Reattach();
    solarSystem.Show();
    // Asteroids have a switch of their own, applied after the solar system is shown so that it has
    // the last word.
    solarSystem.asteroids.SetShown(GameVariables.asteroidsOn);
}

void Menu::ToggleOffMainButtons() {
    mainView.Hide();
    quickSelectPlace.Hide();
}

void Menu::ToggleOnMainButtons() {
    mainView.Show();
    quickSelectPlace.Show();
    quickSelect.QuickSelectCanBeOpen();
    // ToggleOffMainButtons leaves the status bar up, but HideUI takes it down, so it is shown
    // again here.
    statusBar.Show();
}

// Clears the interface without going through MenuOpen, so it does not itself lock touch or hide
// the planets, and the 3D view remains.
void Menu::HideUI() {
    uiHidden = true;
    // The chat is hidden as by its own button, so that the interface comes back with only its unhide button.
    chat.HideChat();
    chatTab.Hide();
    TempHideChat();
    // Undone by ToggleOnMainButtons, which brings back the main view, the quick selection and the
    // status bar, but not the chat.
    ToggleOffMainButtons();
    statusBar.Hide();
}

} // namespace Tessaryne
