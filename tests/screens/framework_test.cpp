/*
 * Drives the menu as a whole: closing all screens, stepping back through the history, the
 * navigation tabs, the hidden interface and the wait for data. Two tables feed the parameterized
 * tests. The rows of returning say how to tell that a screen is back, and the first of them also
 * serve the navigation tabs by position; the rows of awaiting say how a screen is opened and what
 * ends its wait. Actions end in screens that show and in messages logged by the transport, and
 * ForgetSent empties that log where the messages of one step count.
 */
#include "rig/game_test.h"

#include "catalogue/game_variables.h"
#include "core/messages/battle.h"
#include "core/messages/fleets.h"
#include "core/messages/land_units.h"
#include "core/messages/leaders.h"
#include "core/messages/market.h"
#include "core/messages/missions.h"
#include "core/messages/planets.h"
#include "core/messages/research.h"
#include "core/messages/ships.h"
#include "core/messages/social.h"
#include "engine/space/camera.h"
#include "requests/economy.h"
#include "requests/fleets.h"
#include "requests/land_units.h"
#include "requests/modules.h"
#include "requests/planet_management.h"
#include "requests/planet_view.h"
#include "requests/ships.h"
#include "requests/social.h"
#include "requests/star_map.h"
#include "requests/storage.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "screens/battle/battle_management.h"
#include "screens/battle/battle_results.h"
#include "screens/battle/battle_screen.h"
#include "screens/battle/fleet_encounter.h"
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
#include "screens/framework/camera_rig.h"
#include "screens/framework/confirmation.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/framework/screen_id.h"
#include "screens/framework/settings_screen.h"
#include "screens/guide/guide.h"
#include "screens/military/defences.h"
#include "screens/military/invasion.h"
#include "screens/military/land_unit_inventory.h"
#include "screens/military/production.h"
#include "screens/military/ship_preview.h"
#include "screens/modules/module_stats.h"
#include "screens/modules/modules_inventory.h"
#include "screens/planet/abandon.h"
#include "screens/planet/planet_screen.h"
#include "screens/progression/consumables.h"
#include "screens/progression/extreme_custom.h"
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
#include "screens/social/chat.h"
#include "screens/social/party.h"
#include "screens/social/records.h"
#include "screens/social/trade.h"
#include "screens/starmap/challenge_fleets.h"
#include "screens/starmap/npc_shop.h"
#include "screens/starmap/special_orders.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne {
namespace {

using Framework = GameTest;
using testing::ElementsAre;
namespace Code = PacketHandling::Code;

TEST_F(Framework, ClosingAllTellsTheServerOfEachScreenInOrder) {
    Menu& menu = this->menu();
    // Shown in an order unlike the one the server expects to hear of them.
    for (ui::Screen* screen : std::initializer_list<ui::Screen*>{
             &menu.modulesInventory, &menu.shipInventory, &menu.tradeAccept, &menu.alliance, &menu.storage,
             &menu.planetScreen, &menu.corpStats, &menu.shipStats, &menu.planetsOwned, &menu.starMap})
        screen->Show();
    // Showing the screens may have sent messages of its own; from here the log holds nothing but
    // what closing them sends.
    ForgetSent();
    menu.CloseAllScreens();
    // The ten codes follow the order of the closing code, not that of the list above:
    // modulesInventory was shown first and is reported last. A change to the order in which
    // CloseAllScreens goes through the screens shows up here.
    EXPECT_THAT(SentCodes(),
                ElementsAre(Code::starmapClosed, Code::closePlanetsOwnedList, Code::closeShipStats,
                            Code::requestStopCorpStatsUpdates, Code::closeBuildingSlotsScreen,
                            Code::storageScreenClosed, Code::closeAllianceScreen, Code::declineTradeRequest,
                            Code::closeShipInventory, Code::closeModulesInventory));
    for (ui::Screen* screen :
         std::initializer_list<ui::Screen*>{&menu.modulesInventory, &menu.storage, &menu.planetScreen, &menu.starMap})
        EXPECT_FALSE(screen->Shown()) << screen->Name().toStdString();
    // With the other screens gone the main view has to be back, or the player would be left
    // without a way on.
    EXPECT_TRUE(menu.mainView.Shown());

    // A screen that is not open is not closed again.
    menu.storage.Show();
    ForgetSent();
    menu.CloseAllScreens();
    EXPECT_THAT(SentCodes(), ElementsAre(Code::storageScreenClosed));
    ForgetSent();
    menu.CloseAllScreens();
    // With nothing left open the whole log is checked, not just the codes, so a message of any
    // type would fail the test.
    EXPECT_TRUE(transport.sent.empty());
}

/// Each screen of the back history, and how a player tells that it is back: it shows, or, where the server's answer
/// opens it, its request has left.
struct Returning {
    ScreenID id;
    // Asked before and after a step back, so it must be false while the screen is away and true
    // once it is back. It gets the test as well as the menu because some screens can be told only
    // by the messages sent.
    bool (*back)(Menu&, const GameTest&);
};

// GoogleTest finds this by the type of its argument and uses it to print the parameter of a failed
// test; it has to stay in the namespace of Returning to be found.
void PrintTo(const Returning& screen, std::ostream* out) {
    *out << "screen " << int(screen.id);
}

// Has the signature of Returning::back, so an instance can stand in the table as it is. Exactly
// one matching message counts: a request sent twice is as wrong as none, and an earlier one still
// in the log would spoil the count.
template <class Command, int code> bool Asks(Menu&, const GameTest& test) {
    return std::ranges::count(test.SentCodes<Command>(), code) == 1;
}

// One screen serves two ids of the history, the commanders and the stellar representatives, so
// being shown is not enough: the screen must also be in the right mode.
bool LeadersShow(Menu& menu, bool representatives) {
    return menu.leaderInventory.Shown() && menu.leaderInventory.viewingStellarRep == representatives;
}

// For ids that stand for a panel inside the planet screen. Both parts are needed, as the planet
// screen can show with another of its panels in front.
bool PanelOfPlanetShows(Menu& menu, const ui::Widget& panel) {
    return menu.planetScreen.Shown() && panel.Visible();
}

// The first seven rows must keep their places: EachNavigationTabLeadsToItsScreen takes row tab - 1
// for the tab, so tab 1 needs ShipInventory and tab 7 Storage. A new row belongs after them.
const Returning returning[] = {
    {ScreenID::ShipInventory, Asks<SendByte, PacketHandling::Code::openShipInventory>},
    {ScreenID::ShipStats, [](Menu& m, const GameTest&) { return m.shipStats.Shown(); }},
    {ScreenID::FleetList, Asks<SendByte, PacketHandling::Code::openFleetList>},
    {ScreenID::Fleet, [](Menu& m, const GameTest&) { return m.fleetScreen.Shown(); }},
    {ScreenID::ModulesInventory, Asks<SendByteByteByte, PacketHandling::Code::requestModulesInventory>},
    {ScreenID::Production, [](Menu& m, const GameTest&) { return m.production.Shown(); }},
    {ScreenID::Storage, [](Menu& m, const GameTest&) { return m.storage.Shown(); }},
    {ScreenID::PlanetsOwned, [](Menu& m, const GameTest&) { return m.planetsOwned.Shown(); }},
    // The statistics wait for their figures, asked for again.
    {ScreenID::CorpStats,
     [](Menu& m, const GameTest& t) {
         // Open holds as soon as the player has gone to the statistics, while Shown would stay
         // false until the figures come. The request is checked too, since without it the screen
         // would wait for ever.
         return m.corpStats.Open() && Asks<SendByte, PacketHandling::Code::requestCorpStatsUpdates>(m, t);
     }},
    {ScreenID::MoreData,
     [](Menu& m, const GameTest& t) {
         // The same screen as the row above, told apart by the request it makes: requestMoreData
         // in place of requestCorpStatsUpdates.
         return m.corpStats.Open() && Asks<SendByte, PacketHandling::Code::requestMoreData>(m, t);
     }},
    {ScreenID::PlanetStats,
     [](Menu& m, const GameTest&) { return PanelOfPlanetShows(m, m.planetScreen.planetRegularModeLeft); }},
    {ScreenID::SolarSystemStats, [](Menu& m, const GameTest&) { return m.solarSystemStats.Shown(); }},
    {ScreenID::Defences, [](Menu& m, const GameTest&) { return m.defences.Shown(); }},
    {ScreenID::BuildingList, [](Menu& m, const GameTest&) { return m.buildingList.Shown(); }},
    {ScreenID::BuySell, [](Menu& m, const GameTest&) { return m.buySell.Shown(); }},
    {ScreenID::LandUnits, Asks<SendByteByteShort, PacketHandling::Code::landUnitPage>},
    {ScreenID::Hologram, [](Menu& m, const GameTest&) { return m.hologramScreen.Shown(); }},
    {ScreenID::ModuleStats, [](Menu& m, const GameTest&) { return m.moduleStats.Shown(); }},
    {ScreenID::Missions, [](Menu& m, const GameTest&) { return m.missions.Shown(); }},
    {ScreenID::Invasion, Asks<SendByte, PacketHandling::Code::invadePlanet>},
    {ScreenID::TopPlayers, [](Menu& m, const GameTest&) { return m.topPlayers.Shown(); }},
    {ScreenID::Research, [](Menu& m, const GameTest&) { return m.research.Shown(); }},
    {ScreenID::Logs, [](Menu& m, const GameTest&) { return m.logs.Shown(); }},
    {ScreenID::Alliance, [](Menu& m, const GameTest&) { return m.alliance.Shown(); }},
    {ScreenID::Bazaar, [](Menu& m, const GameTest&) { return m.bazaar.Shown(); }},
    {ScreenID::LeaderRecruitment, [](Menu& m, const GameTest&) { return m.leaderRecruit.Shown(); }},
    {ScreenID::FleetCommanders, [](Menu& m, const GameTest&) { return LeadersShow(m, false); }},
    {ScreenID::StellarReps, [](Menu& m, const GameTest&) { return LeadersShow(m, true); }},
    {ScreenID::LeaderPerks, [](Menu& m, const GameTest&) { return m.leaderPerks.Shown(); }},
    {ScreenID::PlanetCreation, [](Menu& m, const GameTest&) { return m.planetCreation.Shown(); }},
    {ScreenID::ChallengeFleets, [](Menu& m, const GameTest&) { return m.challengeFleets.Shown(); }},
    {ScreenID::CorporationHub, [](Menu& m, const GameTest&) { return m.corpHub.Shown(); }},
    {ScreenID::BulletinBoard, [](Menu& m, const GameTest&) { return m.bulletinBoard.Shown(); }},
    {ScreenID::Help, [](Menu& m, const GameTest&) { return m.guide.Shown(); }},
    {ScreenID::StarMap, [](Menu& m, const GameTest&) { return m.starMap.Shown(); }},
    {ScreenID::AbilityGuide, [](Menu& m, const GameTest&) { return m.abilityGuideScreen.Shown(); }},
    {ScreenID::SpecialOrders, [](Menu& m, const GameTest&) { return m.specialOrdersScreen.Shown(); }},
    {ScreenID::SlotResources, [](Menu& m, const GameTest&) { return PanelOfPlanetShows(m, m.slotResources); }},
    {ScreenID::BuildingInformation, [](Menu& m, const GameTest&) { return PanelOfPlanetShows(m, m.buildingStats); }},
    // The distribution takes the planet screen's place.
    {ScreenID::Consumables, [](Menu& m, const GameTest&) { return m.consumables.Shown(); }},
    {ScreenID::Settings, [](Menu& m, const GameTest&) { return m.settingsScreen.Shown(); }},
    {ScreenID::Terraforming, [](Menu& m, const GameTest&) { return PanelOfPlanetShows(m, m.terraforming); }},
    {ScreenID::ProgramAI, [](Menu& m, const GameTest&) { return m.programAI.Shown(); }},
    {ScreenID::BattleManagement, [](Menu& m, const GameTest&) { return m.battleManagement.Shown(); }},
};

TEST_F(Framework, ClosingAllTakesTheStarMapsExplanationWithIt) {
    Click("MainView/dock/Star Map/button");
    // The explanation is a part of the guide and not of the star map screen, so hiding that screen
    // does not by itself take it away. The assertion makes sure there is something to close.
    ASSERT_TRUE(menu().guide.starmapGuide.Visible());
    Press(engine::Key::Escape);
    EXPECT_FALSE(menu().guide.starmapGuide.Visible());
    EXPECT_TRUE(menu().mainView.Shown());
}

// Joins the usual game fixture with a row of the table. GoogleTest builds a new fixture for each
// row, so the log and the history of one screen do not reach the next.
class ReturningTo : public GameTest, public testing::WithParamInterface<Returning> {};

TEST_P(ReturningTo, BackReopensTheScreen) {
    Menu& menu = this->menu();
    const Returning& screen = GetParam();
    // If the check already held at the start, it would prove nothing after the step back. For the
    // rows that count messages this also shows that the request has not been sent before.
    ASSERT_FALSE(screen.back(menu, *this));
    // The id is put into the history without opening its screen. The screen is therefore not on
    // view, and the first step back has to open it instead of passing over it.
    menu.AddPreviousScreenViewed(screen.id);
    menu.GoToPreviousScreen();
    EXPECT_TRUE(screen.back(menu, *this));
    // Opened again, the screen is on top of the history once more, so the next step back passes over it and closes
    // everything. One that waits for the server's answer has not opened yet.
    if (menu.mainView.Shown())
        return;
    Advance(0.2);
    menu.GoToPreviousScreen();
    // For a screen that did open, the second step must undo the first. Only rows whose main view
    // was gone get this far.
    EXPECT_FALSE(screen.back(menu, *this));
    // The hologram is reached from the production screen, and goes back to it.
    if (screen.id == ScreenID::Hologram)
        EXPECT_TRUE(menu.production.Shown());
    else
        EXPECT_TRUE(menu.mainView.Shown());
}

INSTANTIATE_TEST_SUITE_P(EveryId, ReturningTo, testing::ValuesIn(returning),
                         [](const testing::TestParamInfo<Returning>& info) {
                             // GoogleTest allows letters, digits and underscores in these names
                             // and wants each of them once, so the number of the id serves, and an
                             // id may have just one row in the table.
                             return "Id" + std::to_string(int(info.param.id));
                         });

TEST_F(Framework, EscapeKeepsThePlayersZoomAndLeavesOnlyAPreviewThatIsOpen) {
    Menu& menu = this->menu();
    const Planet* planet = GameVariables.planetSelected;
    // The distance of 37 is one the player could have chosen. Escape with no preview open must
    // leave it alone, so the camera may be put back only when there is a preview to leave.
    GameVariables.cam->local.position = {0, 0, -37};
    Press(engine::Key::Escape);
    EXPECT_EQ(GameVariables.cam->local.position, QVector3D(0, 0, -37));

    menu.shipPreview.PreviewSpaceship(1, true);
    // Both parts of the preview, the ship and its figures, must be there first; otherwise the
    // checks after Escape would pass without anything having been closed.
    ASSERT_TRUE(menu.shipPreview.previewedShip);
    ASSERT_TRUE(menu.productionStats.Shown());
    Press(engine::Key::Escape);
    EXPECT_FALSE(menu.shipPreview.previewedShip);
    EXPECT_FALSE(menu.productionStats.Shown());
    // The preview takes the camera's pivot away from the planet, and leaving it must hang the
    // pivot there again. The planet was noted at the start of the test for this comparison.
    EXPECT_EQ(GameVariables.camPivot->Parent(), planet) << "the camera is back at the planet";
    EXPECT_TRUE(menu.mainView.Shown());
}

TEST_F(Framework, HiddenInterfaceComesBackWithTheChatHiddenBehindItsButton) {
    Menu& menu = this->menu();
    ASSERT_TRUE(menu.chat.Visible());
    Click("MainView/tools/Hide UI/button");
    EXPECT_TRUE(menu.uiHidden);
    // Hiding the interface also marks the chat as hidden by the player. That mark outlives the
    // return of the interface, which is why the tab and not the chat comes back after Escape.
    EXPECT_TRUE(menu.chat.chatHidden);
    for (const ui::Screen* screen : std::initializer_list<const ui::Screen*>{&menu.chat, &menu.chatTab, &menu.mainView})
        EXPECT_FALSE(screen->Visible()) << screen->Name().toStdString();

    Press(engine::Key::Escape);
    EXPECT_FALSE(menu.uiHidden);
    EXPECT_TRUE(menu.mainView.Visible());
    EXPECT_FALSE(menu.chat.Visible());
    EXPECT_TRUE(menu.chatTab.Visible());
    // The chat and its tab take turns: the button brings back the one and removes the other, so
    // the two never stand on view together here.
    Click("ChatTab/unhideButton");
    EXPECT_TRUE(menu.chat.Visible());
    EXPECT_FALSE(menu.chatTab.Visible());
}

TEST_F(Framework, BackPassesTheScreenOnViewAndDropsUnknownIds) {
    Menu& menu = this->menu();
    // Opening the storage in the regular way puts it into the history, and closing all screens
    // does not empty that history. This entry is what the step back from the statistics finds
    // later.
    menu.storage.OpenResourcesScreen(true);
    menu.CloseAllScreens();
    Advance(0.2);
    menu.corpStats.OpenCorpStatsScreen();
    // The statistics show only once their figures are in, and the assertion below needs them
    // shown.
    Receive(CorpWideStats{});
    Advance(0.2);
    ASSERT_TRUE(menu.corpStats.Shown());
    // The statistics are the newest entry but are on view already, so the step passes over them
    // and opens the storage, the entry before.
    menu.GoToPreviousScreen();
    EXPECT_TRUE(menu.storage.Shown());
    EXPECT_FALSE(menu.corpStats.Shown());

    // An id of no screen is forgotten, and nothing else happens.
    Advance(0.2);
    menu.AddPreviousScreenViewed(ScreenID(21));
    menu.GoToPreviousScreen();
    EXPECT_TRUE(menu.storage.Shown());

    // The storage is the last left, and shows: back closes everything.
    Advance(0.2);
    menu.GoToPreviousScreen();
    EXPECT_FALSE(menu.storage.Shown());
    EXPECT_TRUE(menu.mainView.Shown());
    Advance(0.2);
    // The history is empty now. A further step has nothing to open or close and must leave the
    // main view as it is.
    menu.GoToPreviousScreen();
    EXPECT_TRUE(menu.mainView.Shown());
}

TEST_F(Framework, BackWhileTheCameraGlidesForgetsTheScreen) {
    Menu& menu = this->menu();
    menu.AddPreviousScreenViewed(ScreenID::Storage);
    // Clicking another planet sets the camera gliding towards it. The assertion confirms the glide
    // is under way, as the step back would otherwise simply open the storage.
    menu.solarSystem.GetPlanetByPrimaryKey(13)->PlanetClicked();
    ASSERT_FALSE(menu.camera.doneLerping);
    // During the glide the step opens nothing, yet it uses up the entry: the storage is not kept
    // for later.
    menu.GoToPreviousScreen();
    EXPECT_FALSE(menu.storage.Shown());
    EXPECT_TRUE(menu.mainView.Shown());
    // Long enough for the glide to end. The second step is then free to open a screen, so the
    // storage staying shut shows that its entry is really gone.
    Advance(4.5);
    menu.GoToPreviousScreen();
    EXPECT_FALSE(menu.storage.Shown());
}

TEST_F(Framework, TheHistoryHoldsTheLastNineScreensOnce) {
    Menu& menu = this->menu();
    // Oldest first. There are ten screens for nine places, so Storage at index 0 is the one to be
    // forgotten and CorpStats at index 1 the oldest to remain.
    const std::pair<ScreenID, ui::Screen*> screens[] = {
        {ScreenID::Storage, &menu.storage},
        {ScreenID::CorpStats, &menu.corpStats},
        {ScreenID::PlanetsOwned, &menu.planetsOwned},
        {ScreenID::SolarSystemStats, &menu.solarSystemStats},
        {ScreenID::BuildingList, &menu.buildingList},
        {ScreenID::Missions, &menu.missions},
        {ScreenID::TopPlayers, &menu.topPlayers},
        {ScreenID::Research, &menu.research},
        {ScreenID::Logs, &menu.logs},
        {ScreenID::Alliance, &menu.alliance},
    };
    for (const auto& [id, screen] : screens)
        menu.AddPreviousScreenViewed(id);
    // The newest id is added again and must not be stored twice. A second entry would take one of
    // the nine places and push CorpStats out, and the last round of the loop, index 1, would fail.
    menu.AddPreviousScreenViewed(ScreenID::Alliance);
    // Each step back opens the next older screen; the oldest of the ten was forgotten.
    for (int index = 9; index >= 1; --index) {
        SCOPED_TRACE(index);
        // Some time passes before each step, as between two presses of a player, so that a step is
        // not lost for following the last one too closely.
        Advance(0.2);
        menu.GoToPreviousScreen();
        // The statistics show with their first figures.
        if (screens[index].first == ScreenID::CorpStats)
            Receive(CorpWideStats{});
        EXPECT_TRUE(screens[index].second->Shown());
    }
    Advance(0.2);
    // Nine steps have used up the nine entries. The tenth finds no older screen, so Storage stays
    // shut and everything closes.
    menu.GoToPreviousScreen();
    EXPECT_FALSE(menu.storage.Shown());
    EXPECT_TRUE(menu.mainView.Shown());
}

TEST_F(Framework, NavigationTabsHighlightOneAndCloseTheirScreens) {
    Menu& menu = this->menu();
    // Gives the numbers of all selected tabs, counted from 1 as NavTab does, while the list itself
    // counts from 0. Returning all of them lets the checks notice a tab left on by mistake.
    const auto highlighted = [&] {
        std::vector<int> tabs;
        for (int index = 0; index < 7; ++index)
            if (menu.navTabs.tabs.At(index)->button.Selected())
                tabs.push_back(index + 1);
        return tabs;
    };
    for (int tab = 1; tab <= 7; ++tab) {
        // The highlight is moved on without clearing it in between, so finding one number alone
        // also proves that the previous tab was switched off.
        menu.navTabs.SetNavTabHighlighted(NavTab(tab));
        EXPECT_THAT(highlighted(), ElementsAre(tab));
    }
    // There are seven tabs, so 8 matches none of them and is a way to clear the highlight.
    menu.navTabs.SetNavTabHighlighted(NavTab(8));
    EXPECT_TRUE(highlighted().empty());

    menu.storage.Show();
    menu.fleetList.Show();
    ForgetSent();
    menu.navTabs.CloseAllOtherNavTabScreens();
    // The three notices go whichever screen showed, and never the storage's own.
    EXPECT_THAT(SentCodes(), ElementsAre(Code::closeShipStats, Code::closeModulesInventory, Code::closeShipInventory));
    EXPECT_FALSE(menu.storage.Shown());
    EXPECT_FALSE(menu.fleetList.Shown());
}
TEST_F(Framework, TheAbilityGuideOpensFromProductionAndFromABattle) {
    Menu& menu = this->menu();
    menu.production.OpenProductionScreen();
    Click("Production/abilities");
    EXPECT_TRUE(menu.abilityGuideScreen.Shown());
    EXPECT_FALSE(menu.production.Shown());
    EXPECT_FALSE(menu.navTabs.Shown());
    // The guide took the place of the production screen instead of lying over it, and closing it
    // leads to the main view, not back to production.
    Click("AbilityGuide/close");
    EXPECT_TRUE(menu.mainView.Shown());

    // Over a battle, closing the guide brings back no main view.
    menu.MenuOpen(true, false, true, false);
    // The battle is on view with the main view gone, so the guide has to look at what lies beneath
    // it before it brings anything back.
    menu.battleScreen.Show();
    Click("BattleScreen/abilityGuide");
    Click("AbilityGuide/close");
    EXPECT_FALSE(menu.abilityGuideScreen.Shown());
    EXPECT_FALSE(menu.mainView.Shown());
}

TEST_F(Framework, EachNavigationTabLeadsToItsScreen) {
    Menu& menu = this->menu();
    // The tabs stand in the order of the first seven screens of the history. The fleet's tab shows the fleet last
    // viewed.
    GameVariables.viewingFleetID = 3;
    for (int tab = 1; tab <= 7; ++tab) {
        SCOPED_TRACE(tab);
        menu.CloseAllScreens();
        Advance(0.2);
        // Has to come after CloseAllScreens, which sends notices of its own. Several of the checks
        // want their request exactly once, and one left from an earlier round would make it two.
        ForgetSent();
        // The tab is highlighted before it is clicked: a tab that already has the highlight must
        // still lead to its screen.
        menu.navTabs.SetNavTabHighlighted(NavTab(tab));
        // The path counts the tabs from 0, so tab 1 is found under NavTabs/tabs/0.
        Click("NavTabs/tabs/" + QString::number(tab - 1) + "/button");
        EXPECT_TRUE(returning[tab - 1].back(menu, *this));
    }
}

/// A screen that waits for its data: how a player comes to it before the data (or none: the screen as it first
/// stands), and the data.
struct Awaiting {
    // Becomes the last part of the test's name, so it must be unique in the table and consist of
    // letters, digits and underscores.
    const char* name;
    // A function instead of a pointer to the screen, since the table is built once while the menu
    // it applies to belongs to the running test.
    ui::Screen& (*screen)(Menu&);
    // Null where the screen opens together with its data; the test then calls Show itself and
    // expects the bare screen to wait.
    void (*open)(Menu&);
    // Must end the wait for good, either with the server's packet or, for screens that need none,
    // with the call that fills them.
    void (*arrive)(GameTest&, Menu&);
};

void PrintTo(const Awaiting& screen, std::ostream* out) {
    *out << screen.name;
}

// A screen may have several rows when it has to wait again after it was filled, as the bazaar and
// the list of owned planets do. The lambdas capture nothing, as they must to be stored as plain
// function pointers.
const Awaiting awaiting[] = {
    {"Alliance", [](Menu& menu) -> ui::Screen& { return menu.alliance; },
     [](Menu& menu) { menu.alliance.OpenAllianceScreen(); }, [](GameTest& test, Menu&) { test.Receive(SendByte{8}); }},
    // Listings of the last material or mode, or "no listings", would show until the new ones come.
    {"Bazaar", [](Menu& menu) -> ui::Screen& { return menu.bazaar; },
     [](Menu& menu) { menu.bazaar.OpenBazaarScreen(); },
     [](GameTest& test, Menu&) { test.Receive(SendBazaarListings{}); }},
    {"BazaarCheapest", [](Menu& menu) -> ui::Screen& { return menu.bazaar; },
     [](Menu& menu) {
         menu.bazaar.OpenBazaarScreen();
         // This answer ends the wait of the opening, so that the click on cheapest starts a new
         // one. Without it the test would still be looking at the first wait.
         menu.bazaar.Fill(SendBazaarListings{false, false, {BazaarListing{.primaryKey = 1, .price = 9, .count = 1}}});
         menu.bazaar.cheapest.Click();
     },
     [](GameTest& test, Menu&) { test.Receive(SendBazaarListings{.viewingCheapest = true}); }},
    {"BulletinBoard", [](Menu& menu) -> ui::Screen& { return menu.bulletinBoard; },
     [](Menu& menu) { menu.bulletinBoard.OpenBulletinBoard(); },
     [](GameTest& test, Menu&) { test.Receive(BulletinBoard{{"Selling ore\nAnn"}}); }},
    // Its sliders and Save Look would hold the look last seen until the viewed planet's comes, each time it opens.
    {"ExtremeCustom", [](Menu& menu) -> ui::Screen& { return menu.extremeCustom; },
     [](Menu& menu) {
         menu.terraforming.OpenExtremeCustomScreen();
         // Settings arrive for the first opening, and then the screen is closed and opened once
         // more. The second opening must wait again although the screen has already been filled.
         menu.extremeCustom.HandleSettings(ExtremeCustomSettings{});
         menu.terraforming.CloseExtremeCustomScreen();
         menu.terraforming.OpenExtremeCustomScreen();
     },
     [](GameTest& test, Menu&) { test.Receive(ExtremeCustomSettings{}); }},
    {"BuySell", [](Menu& menu) -> ui::Screen& { return menu.buySell; }, nullptr,
     [](GameTest&, Menu& menu) { menu.buySell.BuyResourceButton(1); }},
    {"Confirmation", [](Menu& menu) -> ui::Screen& { return menu.confirmation; }, nullptr,
     [](GameTest&, Menu& menu) { menu.confirmation.OpenConfirmationScreen(Confirm::UnfleetAllShips, [] {}); }},
    {"Abandon", [](Menu& menu) -> ui::Screen& { return menu.abandonScreen; }, nullptr,
     [](GameTest&, Menu& menu) { menu.abandonScreen.OpenAbandonScreen(); }},
    {"JoinRequest", [](Menu& menu) -> ui::Screen& { return menu.joinRequest; }, nullptr,
     [](GameTest& test, Menu&) {
         // The same type of message serves two screens: a first byte of 3 ends the wait of the
         // join request, and a 1 that of the trade request in the next row.
         test.Receive(SendByteString{3, "Vega"});
     }},
    {"TradeAccept", [](Menu& menu) -> ui::Screen& { return menu.tradeAccept; }, nullptr,
     [](GameTest& test, Menu&) {
         test.Receive(SendByteString{1, "Vega"});
     }},
    {"Trade", [](Menu& menu) -> ui::Screen& { return menu.trade; }, nullptr,
     [](GameTest& test, Menu&) {
         test.Receive(TradeScreenPacket{true, "Acme", "Vega"});
     }},
    {"BattleResults", [](Menu& menu) -> ui::Screen& { return menu.battleResults; }, nullptr,
     [](GameTest& test, Menu&) { test.Receive(BattleResultPacket{}); }},
    {"FleetEncounter", [](Menu& menu) -> ui::Screen& { return menu.fleetEncounter; }, nullptr,
     [](GameTest& test, Menu&) { test.Receive(EnemiesEncounteredPacket{}); }},
    {"Invasion", [](Menu& menu) -> ui::Screen& { return menu.invasion; }, nullptr,
     [](GameTest& test, Menu&) { test.Receive(InvadePlanet{.openInvasionScreen = true}); }},
    {"Fleet", [](Menu& menu) -> ui::Screen& { return menu.fleetScreen; },
     [](Menu& menu) { menu.fleetScreen.ViewFleet(5, true); },
     [](GameTest& test, Menu&) { test.Receive(FleetScreenPacket{.fleetID = 5, .ownerName = "Acme"}); }},
    {"ShipStats", [](Menu& menu) -> ui::Screen& { return menu.shipStats; },
     [](Menu& menu) { menu.shipStats.ViewShip(7, 1); },
     [](GameTest& test, Menu&) { test.Receive(ShipStatsPacket{.shipID = 7, .shipType = 1}); }},
    {"ModuleStats", [](Menu& menu) -> ui::Screen& { return menu.moduleStats; },
     [](Menu& menu) { menu.moduleStats.ViewModuleClicked(Module{.primaryKey = 4, .moduleID = 1, .tier = 1}); },
     [](GameTest& test, Menu&) {
         test.Receive(UpdateModuleStatsPacket{1, 1, 0});
     }},
    {"LeaderPerks", [](Menu& menu) -> ui::Screen& { return menu.leaderPerks; },
     [](Menu& menu) { menu.leaderPerks.ViewLeaderPerks(3); },
     [](GameTest& test, Menu&) { test.Receive(LeaderPerks{.commanderMode = true}); }},
    {"Research", [](Menu& menu) -> ui::Screen& { return menu.research; },
     [](Menu& menu) { menu.research.OpenResearchScreen(); },
     [](GameTest& test, Menu&) { test.Receive(ResearchScreenPacket{}); }},
    {"PlanetsOwned", [](Menu& menu) -> ui::Screen& { return menu.planetsOwned; },
     [](Menu& menu) { menu.planetsOwned.OpenPlanetsOwnedList(); },
     [](GameTest& test, Menu&) {
         test.Receive(PlanetsOwnedScreen{1, {OwnedPlanet{.primaryKey = 1}}});
     }},
    // A new page, or the page in a new order, is waited for in place of the rows of the old.
    {"PlanetsOwnedNextPage", [](Menu& menu) -> ui::Screen& { return menu.planetsOwned; },
     [](Menu& menu) {
         menu.planetsOwned.OpenPlanetsOwnedList();
         // The list is filled and no longer waiting when next is clicked, so the wait under test
         // is the one for the new page.
         menu.planetsOwned.Fill(PlanetsOwnedScreen{2, {OwnedPlanet{.primaryKey = 1}}});
         menu.planetsOwned.pages.next.Click();
     },
     [](GameTest& test, Menu&) {
         test.Receive(PlanetsOwnedScreen{2, {OwnedPlanet{.primaryKey = 2}}});
     }},
    {"PlanetsOwnedSorted", [](Menu& menu) -> ui::Screen& { return menu.planetsOwned; },
     [](Menu& menu) {
         menu.planetsOwned.OpenPlanetsOwnedList();
         menu.planetsOwned.Fill(PlanetsOwnedScreen{2, {OwnedPlanet{.primaryKey = 1}}});
         // Changing the order asks the server for the page again, and the row with key 1 must not
         // be open to clicks until the answer comes.
         menu.planetsOwned.sort.Change(2);
     },
     [](GameTest& test, Menu&) {
         test.Receive(PlanetsOwnedScreen{2, {OwnedPlanet{.primaryKey = 2}}});
     }},
    {"SpecialOrders", [](Menu& menu) -> ui::Screen& { return menu.specialOrdersScreen; },
     [](Menu& menu) { menu.specialOrdersScreen.OpenSpecialOrdersScreen(); },
     [](GameTest& test, Menu&) { test.Receive(SpecialOrdersPacket{}); }},
    {"ProgramAI", [](Menu& menu) -> ui::Screen& { return menu.programAI; },
     [](Menu& menu) { menu.programAI.OpenProgramAIScreen(); },
     [](GameTest& test, Menu&) { test.Receive(SendProgramAIScreen{}); }},
    {"TopPlayers", [](Menu& menu) -> ui::Screen& { return menu.topPlayers; },
     [](Menu& menu) { menu.topPlayers.OpenTopPlayersList(); },
     [](GameTest& test, Menu&) { test.Receive(TopPlayersPacket{.topID = 1}); }},
    // Outside a party the server says so and then sends the public list, which ends the wait.
    {"Party", [](Menu& menu) -> ui::Screen& { return menu.party; }, [](Menu& menu) { menu.party.OpenPartyScreen(); },
     [](GameTest& test, Menu&) {
         test.Receive(SendByte{20});
         test.Receive(SendPublicParties{{"Vega"}, {3}, {1}});
     }},
    {"Missions", [](Menu& menu) -> ui::Screen& { return menu.missions; },
     [](Menu& menu) { menu.missions.OpenMissionsScreen(); },
     [](GameTest& test, Menu&) { test.Receive(MissionsCompletePacket{}); }},
    {"SolarSystemStats", [](Menu& menu) -> ui::Screen& { return menu.solarSystemStats; },
     [](Menu& menu) { menu.solarSystemStats.OpenSolarSystemStatsScreen(); },
     [](GameTest& test, Menu&) { test.Receive(StellarRep{}); }},
    {"LeaderGained", [](Menu& menu) -> ui::Screen& { return menu.leaderGained; }, nullptr,
     [](GameTest& test, Menu&) { test.Receive(LeaderGained{.leaderName = "Vega"}); }},
    {"LeaderRecruit", [](Menu& menu) -> ui::Screen& { return menu.leaderRecruit; },
     [](Menu& menu) { menu.leaderRecruit.OpenLeaderRecruitScreen(); },
     [](GameTest& test, Menu&) { test.Receive(LeaderRecruitPool{}); }},
    {"LeaderInventory", [](Menu& menu) -> ui::Screen& { return menu.leaderInventory; },
     [](Menu& menu) { menu.leaderInventory.OpenFleetCommandersScreen(); },
     [](GameTest& test, Menu&) { test.Receive(LeaderInventory{}); }},
    {"LandUnits", [](Menu& menu) -> ui::Screen& { return menu.landUnits; }, nullptr,
     [](GameTest& test, Menu&) { test.Receive(LandUnitEntryPacket{.deleteExisting = true, .finalEntry = true}); }},
    // The rows of the category on view would stand until the new category's come.
    {"ModulesCategory", [](Menu& menu) -> ui::Screen& { return menu.modulesInventory; },
     [](Menu& menu) {
         menu.modulesInventory.HandleEntry(
             ModulesEntryPacket{.deleteExisting = true, .moduleID = 1, .finalEntry = true});
         // The category changes right after the entry, with no Advance in between, so the flag is
         // cleared by hand to let the change through.
         GameVariables.actionDelay = false;
         menu.modulesInventory.categories.Change(2);
     },
     [](GameTest& test, Menu&) {
         test.Receive(ModulesEntryPacket{.deleteExisting = true, .moduleID = 2, .finalEntry = true});
     }},
    {"NPCShop", [](Menu& menu) -> ui::Screen& { return menu.npcShopScreen; },
     [](Menu& menu) { menu.npcShopScreen.OpenNPCShop(2); },
     [](GameTest& test, Menu&) { test.Receive(NPCShopPacket{.shopID = 2}); }},
    {"SlotResources", [](Menu& menu) -> ui::Screen& { return menu.slotResources; },
     [](Menu& menu) { menu.slotResources.ViewSlotResourcesFromMagnifyingGlass(0); },
     [](GameTest& test, Menu&) { test.Receive(BuildingSlotPacket{.slotID = 0, .planetid = 11}); }},
    {"BuildingStats", [](Menu& menu) -> ui::Screen& { return menu.buildingStats; }, nullptr,
     [](GameTest& test, Menu& menu) {
         // The slot's packet has to come before the call: the statistics are opened for slot 0,
         // the one this packet describes.
         test.Receive(BuildingSlotPacket{.slotID = 0, .planetid = 11});
         menu.buildingStats.OpenBuildingStatsScreen(0);
     }},
};

class Waiting : public GameTest, public testing::WithParamInterface<Awaiting> {
protected:
    /// Clicks every button on view, as an impatient player would.
    static void ClickAll(engine::Object& parent) {
        for (engine::Object* child : parent.Children()) {
            // Buttons marked wayOut are left alone, because they are allowed to work during the
            // wait and would close the screen under test. The cast gives null for a child of
            // another type, which is then just searched further.
            if (auto* button = dynamic_cast<ui::Button*>(child); button && !button->wayOut)
                button->Click();
            // Goes below each child, buttons and ways out included, so a button nested in rows or
            // panels is reached as well.
            ClickAll(*child);
        }
    }
};

TEST_P(Waiting, AScreenBeforeItsDataOffersOnlyItsWayOut) {
    Menu& menu = this->menu();
    ui::Screen& screen = GetParam().screen(menu);
    // A row with an opener gets to the screen as a player does; for the rest Show stands in for
    // it.
    if (GetParam().open)
        GetParam().open(menu);
    else
        screen.Show();
    ASSERT_TRUE(screen.Shown());
    EXPECT_TRUE(screen.Waiting());
    // Lets time pass, so that the silence below is owed to the wait and not to clicks that follow
    // the opening too closely.
    Advance(0.2);
    // Opening a screen usually sends the request for its data, which must not be mistaken for the
    // effect of a click.
    ForgetSent();
    ClickAll(screen);
    EXPECT_TRUE(transport.sent.empty());
    // The clicks must neither send anything nor close the screen; with the ways out skipped,
    // nothing else may do so.
    EXPECT_TRUE(screen.Shown());

    Advance(0.2);
    GetParam().arrive(*this, menu);
    // The wait has to end with the data. A screen that kept waiting would stay dead to the player
    // even though it is filled.
    EXPECT_FALSE(screen.Waiting());
}

// Runs the test once for each row, so a new screen that waits for its data needs a row in the
// table and no test of its own.
INSTANTIATE_TEST_SUITE_P(Each, Waiting, testing::ValuesIn(awaiting),
                         [](const testing::TestParamInfo<Awaiting>& info) { return info.param.name; });

} // namespace
} // namespace Tessaryne
