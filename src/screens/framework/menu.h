#pragma once

#include "engine/core/object.h"

namespace Tessaryne {

class AbandonScreen;
class AllianceScreen;
class BattleLines;
class BazaarScreen;
class BulletinBoardScreen;
class Battle;
class BattleManagementScreen;
class BattleResultsScreen;
class BattleScreen;
class BattleStatusBanner;
class AsteroidMassGuide;
class AbilityGuideScreen;
class Banner;
class BuildingListScreen;
class BuildingSlots;
class BuildingStatsScreen;
class BuildingTree;
class BuySellScreen;
class BotCheck;
class Boosters;
class CameraRig;
class ChatOptions;
class ChatScreen;
class ChatTab;
class ConsumablesDistribution;
class CenterMsgHandler;
class ChallengeFleetManager;
class ColorScreen;
class HologramScreen;
class ProductionScreen;
class ProductionStatsPanel;
class ShipPreview;
class ShipObject;
class ConfirmationScreen;
class Cutscene1;
class CutsceneText;
class CorpHubScreen;
class CorpStatsScreen;
class DialogBox;
class Guide;
class DefencesScreen;
class FleetEncounterScreen;
class ExtremeCustom;
class HelpBoxScreen;
class LeaderGainedScreen;
class LeaderInventoryScreen;
class LeaderLevelUps;
class LeaderPerksScreen;
class LeaderRecruitScreen;
class InvasionScreen;
class LandUnitInventoryScreen;
class LinksScreen;
class LootScreen;
class MainView;
class MenuText;
class MissionsScreen;
class NameEntryScreen;
class NewsTicker;
class JoinRequestScreen;
class LogScreen;
class PartyScreen;
class TopPlayersScreen;
class TradeAcceptScreen;
class TradeRequestScreen;
class TradeScreen;
class NavTabs;
class Notification;
class OneLineNotification;
class PlanetCreationScreen;
class PlanetGuideOverlay;
class PlanetScreen;
class PlanetsOwnedList;
class ProductionLimitsScreen;
class ResearchScreen;
class SlotResourcesScreen;
class SlotSpecialtyPanel;
class MusicScreen;
class NPCShop;
class RewardedVideo;
class SettingsScreen;
class SolarSystem;
class SolarSystemStatsScreen;
class SpecialOrders;
class StarmapScreen;
class StatusBar;
class TestPlanetSurface;
class StorageScreen;
class TerraformingScreen;
class TouchHandler;
class ShipInventoryScreen;
class ShipStatsScreen;
class ModulesInventoryScreen;
class ModuleStatsScreen;
class ModuleGainedPanel;
class FleetListScreen;
class FleetScreen;
class QuickSelectBar;
class ProgramAIScreen;

enum class ScreenID : quint8;

/// The part of the interface that the login scene has too.
class MenuShell : public engine::Object {
public:
    MenuShell();
    static inline engine::Ref<MenuShell> instance;

    /// What Escape does.
    virtual void CloseAllScreens();

    Notification& smallNotification;
    CenterMsgHandler& centerMessage;
    HelpBoxScreen& helpBox;
    SettingsScreen& settingsScreen;
};

/// The interface controller of the game scene. It owns the screens, and the steps that they all open and close by.
class Menu : public MenuShell {
public:
    Menu();
    static inline engine::Ref<Menu> instance;

    /// The step that every screen runs when it opens or closes.
    void MenuOpen(bool open, bool isChat, bool showPlanets, bool forceHidePlanets);
    /// Closes everything in a fixed order, with the close notices that the server expects.
    void CloseAllScreens() override;
    /// Brings the interface in line with a body that has just been selected.
    void BodySelected();

    void AddPreviousScreenViewed(ScreenID screenID);
    void GoToPreviousScreen();

    void HandleHidePlanets();
    void HandleUnhidePlanets();
    void ToggleOffMainButtons();
    void ToggleOnMainButtons();
    void TempHideChat() { chatPlace.Hide(); }
    void TempUnhideChat() { chatPlace.Show(); }
    /// Leaves only the 3D view, until a double tap or Escape.
    void HideUI();

    /// The new-game intro, from its start or, after its battle, from where it goes on.
    void PlayNewGameIntro();
    void NextCutscene();
    /// The end of the intro: the game itself begins, with the building tutorial.
    void StartGame();

    bool uiHidden = false;
    // Where a closing screen returns to. The openers set these.
    bool returnToMainScreenOnClose = false;
    bool returnToPlanetsOwnedScreen = false;

    /// The parent of the chat's screens, hidden while a screen covers the chat.
    engine::Object& chatPlace = Add<engine::Object>("Chat");
    /// The parent of the quick-select bar, shown and hidden with the main buttons.
    engine::Object& quickSelectPlace = Add<engine::Object>("QuickSelect");

    /// The intro's narration, which the end of the intro removes for good.
    engine::Ref<CutsceneText> cutSceneTextPanel;
    /// The first half of the intro while it runs; and the copy of the intro made last.
    engine::Ref<Cutscene1> cutscene1, cutsceneScript;

    CameraRig& camera;
    TouchHandler& touchHandler;
    SolarSystem& solarSystem;

    StarmapScreen& starMap;
    NPCShop& npcShopScreen;
    SpecialOrders& specialOrdersScreen;
    ChallengeFleetManager& challengeFleets;

    StatusBar& statusBar;
    MainView& mainView;
    MusicScreen& music;
    BotCheck& botCheckScreen;
    RewardedVideo& rewardedVideo;
    NavTabs& navTabs;
    AbilityGuideScreen& abilityGuideScreen;
    ConfirmationScreen& confirmation;
    OneLineNotification& oneLineNotification;
    Banner& levelUpScreen;
    LinksScreen& links;
    MenuText& menuText;
    CorpHubScreen& corpHub;
    CorpStatsScreen& corpStats;
    StorageScreen& storage;
    BuySellScreen& buySell;
    ProductionLimitsScreen& productionLimits;
    PlanetScreen& planetScreen;
    BuildingSlots& buildingSlots;
    BuildingStatsScreen& buildingStats;
    SlotResourcesScreen& slotResources;
    SlotSpecialtyPanel& slotSpecialty;
    BuildingListScreen& buildingList;
    AbandonScreen& abandonScreen;
    NameEntryScreen& nameEntry;
    DialogBox& dialogBox;
    Guide& guide;
    ShipPreview& shipPreview;
    ProductionScreen& production;
    ProductionStatsPanel& productionStats;
    HologramScreen& hologramScreen;
    ColorScreen& colorScreen;
    /// The models round the viewed planet: its own fleet's ship, and an attacker's.
    engine::Ref<ShipObject> orbitShip1, orbitShip2;
    ChatScreen& chat;
    ChatTab& chatTab;
    ChatOptions& chatOptions;
    NewsTicker& newsTicker;
    BattleLines& battleLines;
    AllianceScreen& alliance;
    JoinRequestScreen& joinRequest;
    PartyScreen& party;
    TopPlayersScreen& topPlayers;
    LogScreen& logs;
    BulletinBoardScreen& bulletinBoard;
    BazaarScreen& bazaar;
    TradeRequestScreen& tradeRequest;
    TradeAcceptScreen& tradeAccept;
    TradeScreen& trade;
    ResearchScreen& research;
    MissionsScreen& missions;
    Boosters& boosters;
    LeaderRecruitScreen& leaderRecruit;
    LeaderInventoryScreen& leaderInventory;
    LeaderPerksScreen& leaderPerks;
    LeaderGainedScreen& leaderGained;
    LeaderLevelUps& leaderLevelUps;
    SolarSystemStatsScreen& solarSystemStats;
    TerraformingScreen& terraforming;
    ExtremeCustom& extremeCustom;
    ConsumablesDistribution& consumables;
    PlanetsOwnedList& planetsOwned;
    PlanetCreationScreen& planetCreation;
    AsteroidMassGuide& asteroidMassGuide;
    BuildingTree& buildingTree;
    TestPlanetSurface& surfaceBench;
    PlanetGuideOverlay& planetGuide;

    Battle& battle;
    BattleScreen& battleScreen;
    FleetEncounterScreen& fleetEncounter;
    BattleResultsScreen& battleResults;
    LootScreen& lootScreen;
    BattleManagementScreen& battleManagement;
    BattleStatusBanner& battleStatus;
    DefencesScreen& defences;
    InvasionScreen& invasion;
    LandUnitInventoryScreen& landUnits;
    ShipInventoryScreen& shipInventory;
    ShipStatsScreen& shipStats;
    ModulesInventoryScreen& modulesInventory;
    ModuleStatsScreen& moduleStats;
    ModuleGainedPanel& moduleGained;
    FleetListScreen& fleetList;
    FleetScreen& fleetScreen;
    QuickSelectBar& quickSelect;
    ProgramAIScreen& programAI;

private:
    void HidePlanets();

    std::vector<ScreenID> previousScreensViewed_;
};

} // namespace Tessaryne
