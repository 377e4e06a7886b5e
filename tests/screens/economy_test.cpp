/*
 * Feeds the game the server's messages about money, materials, income and corporation figures, and
 * checks what the screens then show and what is sent back. Packets go through Receive to the
 * widgets, which TextOf reads by path; clicks and typed text go the other way and end in the log
 * that Sent and SentCodes read. ForgetSent empties that log where the messages of one step count.
 * The later tests follow the screens instead: where closing the storage leads, where the camera
 * hangs, and when the statistics open.
 */
#include "rig/game_test.h"

#include "catalogue/corporation.h"
#include "catalogue/economy.h"
#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "engine/space/camera.h"
#include "engine/storage/preferences.h"
#include "requests/economy.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "screens/battle/battle_management.h"
#include "screens/economy/corp_hub.h"
#include "screens/economy/corp_stats.h"
#include "screens/economy/storage.h"
#include "screens/framework/menu.h"
#include "screens/progression/planets_owned.h"

namespace Tessaryne {
namespace {

using Economy = GameTest;
using testing::ElementsAre;

TEST_F(Economy, TrackersShowTheChangeSinceTheLastReport) {
    // The first report has nothing to change from: the whole balance is not shown as earned.
    Receive(MoneyPacket{1234.5, 7, 0, 0, 1000.5f});
    EXPECT_EQ(TextOf("MoneyBar/trackerOne/text"), ":1,235");
    EXPECT_EQ(TextOf("StorageScreen/creditsText"), ":1,235");
    // The budget is shown times twelve: 1000.5 * 12 = 12,006.
    EXPECT_EQ(TextOf("MoneyBar/militaryBudgetText"), "Military Budget: 12,006");
    Advance(0.25);
    Receive(MoneyPacket{1224.5, 7, 3, 1500});
    // The change is 1224.5 - 1234.5 = -10, and the balance itself is rounded: 1224.5 reads 1,225.
    EXPECT_EQ(TextOf("MoneyBar/trackerOne/text"), ":1,225 (-10)");
    EXPECT_EQ(TextOf("StorageScreen/creditsText"), ":1,225 (-10)");
    EXPECT_EQ(TextOf("SolarSystemStats/honorariumCountText"), ": 3");
    EXPECT_EQ(TextOf("SolarSystemStats/nextHonorariumInText"), "Next Honorarium In:\n 1500 Cr");

    MaterialsPacket all;
    all.amounts.fill(40);
    Receive(all);
    Receive(MaterialPacket{Materials::GoldBar, 42.5f});
    // The change keeps its fraction while the amount is rounded: 42.5 - 40 = 2.5 beside 43.
    EXPECT_EQ(TextOf("MoneyBar/trackerTwo/text"), ":43 (+2.5)");
    // Credits can also come as a material, but the tracker keeps to the last MoneyPacket and does
    // not jump to 5.
    Receive(MaterialPacket{Materials::Credits, 5});
    EXPECT_EQ(TextOf("MoneyBar/trackerOne/text"), ":1,225 (-10)");
}

TEST_F(Economy, TheCorporationRecordSetsItsChoicesWithoutSendingThemBack) {
    ForgetSent();
    Receive(CorpDataPacket{.incomeVisibility = 2, .viewDefenseBattles = true, .displayAllyNPCAttacks = true});
    EXPECT_EQ(menu().corpStats.incomeVisibilityDropdown.Index(), 2);
    const BattleManagementScreen& battles = menu().battleManagement;
    EXPECT_TRUE(battles.viewDefenseBattlesToggle.On());
    EXPECT_FALSE(battles.displayNPCAttacksToggle.On());
    EXPECT_TRUE(battles.displayAllyNPCAttacksToggle.On());
    // Filling the controls from a packet must not count as the player's choice, or the record
    // would go straight back to the server.
    EXPECT_THAT(Sent<SendByteBool>(), testing::IsEmpty());
    EXPECT_THAT(Sent<SendByteByte>(), testing::IsEmpty());
}

TEST_F(Economy, ATrackerFollowsTheChosenResourceFromNowOn) {
    MaterialsPacket all;
    all.amounts.fill(40);
    Receive(all);
    ForgetSent();
    // The dropdown counts in tracker ids, so the resource id is translated first; the preference
    // and the message carry the resource id itself.
    Find<ui::Choice>("MoneyBar/trackerTwoDropdown").Change(GetTrackerIDFromResourceID(Materials::ResearchPoints));
    // No change is shown yet: 40 is the starting point for the new resource, so the 45 that
    // follows reads +5.
    EXPECT_EQ(TextOf("MoneyBar/trackerTwo/text"), ":40");
    EXPECT_EQ(engine::Prefs().Int("TrackerTwo", 0, 0, 255), Materials::ResearchPoints);
    ASSERT_EQ(Sent<SendByteByteByte>().size(), 1u);
    EXPECT_EQ(Serialize(Sent<SendByteByteByte>()[0]), Serialize(SendByteByteByte{5, 2, Materials::ResearchPoints}));
    Receive(MaterialPacket{Materials::ResearchPoints, 45});
    EXPECT_EQ(TextOf("MoneyBar/trackerTwo/text"), ":45 (+5)");
    Receive(MaterialPacket{Materials::GoldBar, 41});
    EXPECT_EQ(TextOf("MoneyBar/trackerTwo/text"), ":45 (+5)");
}

TEST_F(Economy, FullAndSingleUpdatesWriteTheSameRows) {
    MaterialsPacket all;
    // The amounts are taken from the wire order itself, so a row filled from the wrong slot shows
    // a figure other than its own.
    std::ranges::copy(materialsWireOrder, all.amounts.begin());
    // Received while the storage is closed: its rows catch up when it opens.
    Receive(all);
    Click("MainView/dock/Storage/button");
    EXPECT_EQ(TextOf("StorageScreen/industryStorage/52/amount"), "55.00");
    EXPECT_EQ(TextOf("StorageScreen/citizenStorage/8/amount"), "50.00");
    EXPECT_EQ(TextOf("StorageScreen/miscStorage/3/amount"), "153");
    Receive(MaterialPacket{Materials::GravityGenerator, 2});
    EXPECT_EQ(TextOf("StorageScreen/miscStorage/3/amount"), "2.00");
}

TEST_F(Economy, IncomeGoesToThePlanetOrTheCorporation) {
    // The view shows these figures times twelve: 0.5 becomes +6.00 here, and -2 becomes -24 at the
    // end of the test.
    IncomeMaterialsPacket income{false, 0.5f, 0, 0, -2};
    income.incomes[30] = 1;
    Receive(income);
    EXPECT_EQ(TextOf("PlanetScreen/income/revenueText"), "+6.00");
    EXPECT_EQ(TextOf("PlanetScreen/income/rows/0/name"), "RhodiumOre");
    // With global false the packet belongs to the planet, so the corporation's list must stay
    // empty.
    EXPECT_TRUE(menu().corpStats.income.rows.Empty());

    // A corporation that keeps its income hidden shows neither figures nor rows, but keeps its tabs and help.
    IncomeView& corporate = menu().corpStats.income;
    const std::vector<ui::Widget*> secret = {&corporate.revenueText, &corporate.wagesText, &corporate.upkeepText,
                                             &corporate.militaryBudgetText, &corporate.rows};
    const std::vector<ui::Widget*> kept = {&corporate.tabs, &corporate.revenueHelp, &corporate.wagesHelp,
                                           &corporate.budgetHelp};
    income.global = true;
    Receive(CorpWideStats{});
    Receive(income);
    // This message comes after the income has filled the view, so it has to take figures away, not
    // just hold them back.
    Receive(SendByte{21});
    for (const ui::Widget* widget : secret)
        EXPECT_FALSE(widget->Visible()) << widget->objectName().toStdString();
    for (const ui::Widget* widget : kept)
        EXPECT_TRUE(widget->Visible()) << widget->objectName().toStdString();
    EXPECT_TRUE(corporate.incomeHiddenMessage.Visible());
    Receive(income);
    for (const ui::Widget* widget : secret)
        EXPECT_TRUE(widget->Visible()) << widget->objectName().toStdString();
    EXPECT_FALSE(corporate.incomeHiddenMessage.Visible());
    EXPECT_EQ(TextOf("CorpStats/income/militaryBudgetText"), "-24");
}

TEST_F(Economy, TheStorageHidesTheViewAndReturnsWhereItWasOpened) {
    GameVariables.hidePlanetsMenuOpen = true;
    const auto chat = [] { return menu().chatPlace.Visible(); };
    const auto planets = [] { return menu().solarSystem.Visible(); };
    enum From { Dock, Hub, StaleList };
    for (const From from : {Dock, Hub, StaleList}) {
        SCOPED_TRACE(from);
        menu().CloseAllScreens();
        Advance(0.2);
        if (from == StaleList) {
            // A building opened from the list of owned planets, left another way than back to that list.
            Receive(SendByteByte{4, 3});
            Press(engine::Key::Escape);
        }
        if (from == Hub) {
            Click("MainView/dock/Corporation/button");
            Click("CorpHub/buttons/Storage/button");
        } else {
            Click("MainView/dock/Storage/button");
        }
        ASSERT_TRUE(menu().storage.Shown());
        EXPECT_TRUE(Find("NavTabs").Visible());
        EXPECT_FALSE(Find("MainView").Visible());
        EXPECT_FALSE(chat());
        EXPECT_FALSE(planets());
        Click("StorageScreen/close");
        EXPECT_FALSE(menu().storage.Shown());
        EXPECT_FALSE(Find("NavTabs").Visible());
        EXPECT_TRUE(chat());
        EXPECT_TRUE(planets());
        // Closing leads one step back: to the hub if the storage was opened there, otherwise to
        // the main view. In the StaleList round the list of owned planets must not come back,
        // since the storage was opened from the dock.
        EXPECT_EQ(menu().corpHub.Shown(), from == Hub);
        EXPECT_EQ(Find("MainView").Visible(), from != Hub);
        EXPECT_FALSE(menu().planetsOwned.Shown());
    }
}

TEST_F(Economy, BadAmountsAreNotSent) {
    Click("MainView/dock/Storage/button");
    Click("StorageScreen/limits");
    Click("ProductionLimits/groups/2/button");
    // Of the four texts only -5 is sent: the empty one and x are no numbers, and 5000000000 does
    // not fit a 32-bit int. A limit may be negative, unlike the amount to dump further down.
    for (const char* text : {"", "5000000000", "x", "-5"}) {
        Find<ui::TextInput>("ProductionLimits/input").SetText(text);
        Click("ProductionLimits/apply");
    }
    ASSERT_EQ(Sent<SendByteByteInt>().size(), 1u);
    EXPECT_EQ(Sent<SendByteByteInt>()[0].myInt1, -5);
    Receive(SendByteByteInt{0, 200, 1});
    Click("ProductionLimits/close");

    Click("StorageScreen/industryStorage/Oil/open");
    // The one good text comes last, so the single message must be the 12.5. NaN and inf are words
    // a number parser may accept, and 1e60 is beyond the range of a float; none of them may reach
    // the server.
    for (const char* text : {"", "0", "-1", "NaN", "inf", "1e60", "12.5"}) {
        Find<ui::TextInput>("BuySellScreen/dumpAmountInput").SetText(text);
        Click("BuySellScreen/dump");
    }
    EXPECT_EQ(Notice(), "You need to enter a number greater than zero to dump.");
    ASSERT_EQ(Sent<SendByteByteFloat>().size(), 1u);
    EXPECT_EQ(Sent<SendByteByteFloat>()[0].myFloat, 12.5f);
}

TEST_F(Economy, TheHubBorrowsTheCameraAndGivesItBack) {
    // The camera normally hangs from camPivot; any other parent means that the hub has it.
    const auto onDeck = [] { return GameVariables.cam->Parent() != GameVariables.camPivot.Get(); };
    Click("MainView/dock/Corporation/button");
    EXPECT_TRUE(onDeck());
    EXPECT_FALSE(GameVariables.planetSelected->orbit.Shown());
    Click("CorpHub/buttons/Statistics/button");
    Press(engine::Key::Backspace);
    EXPECT_TRUE(onDeck());
    EXPECT_THAT(SentCodes(), ElementsAre(60, 10, 3, 60));

    // A new solar system arrives while the hub is open, which has to end the hub's loan of the
    // camera and put it back at its distance of 100.
    Receive(SmallSystem());
    EXPECT_FALSE(onDeck());
    EXPECT_FLOAT_EQ(GameVariables.cam->local.position.z(), -100);
    EXPECT_TRUE(Find("MainView").Visible());
}

TEST_F(Economy, TheStatisticsOpenOnlyWithTheirOwnFigures) {
    namespace Code = PacketHandling::Code;
    // Another player's profile was the last thing the screen showed.
    menu().corpStats.moreDataButton.Hide();
    Receive(CorpWideStats{"Rival", 50});
    ASSERT_TRUE(menu().corpStats.Shown());
    Click("CorpStats/close");
    Advance(0.2);

    ForgetSent();
    Click("CorpHub/buttons/Statistics/button");
    // The click closes the hub and asks for the figures, but the statistics stay out of sight
    // until they arrive, so the rival's are never seen as the player's own.
    EXPECT_THAT(SentCodes(), ElementsAre(Code::requestCorpStatsUpdates));
    EXPECT_FALSE(menu().corpStats.Shown());
    EXPECT_FALSE(menu().corpHub.Shown());
    Receive(CorpWideStats{"Acme", 7});
    EXPECT_TRUE(menu().corpStats.Shown());
    EXPECT_EQ(TextOf("CorpStats/corpNameText"), "Corporation Name: Acme");
    EXPECT_TRUE(Find("CorpStats/moreDataButton").Visible());

    // Left before its figures came, the screen still tells the server to stop sending them.
    Press(engine::Key::Escape);
    Advance(0.2);
    Click("MainView/dock/Corporation/button");
    Click("CorpHub/buttons/Statistics/button");
    // The request made by the click is forgotten here, which leaves the stop notice as the one
    // code expected.
    ForgetSent();
    Press(engine::Key::Escape);
    EXPECT_THAT(SentCodes(), ElementsAre(Code::requestStopCorpStatsUpdates));
    // Open is asked rather than Shown, because a screen still waiting for its figures is open
    // without being shown.
    EXPECT_FALSE(menu().corpStats.Open());
    EXPECT_TRUE(Find("MainView").Visible());
}

TEST_F(Economy, AnotherPlayersStatisticsLeaveTheRecordAlone) {
    Receive(CorpWideStats{"Acme", 7});
    // Both packets are of the same type; the hidden button is what tells the screen that the next
    // one is about another player. Level 50 then goes to the text alone, and the corporation keeps
    // the 7 of the first packet.
    menu().corpStats.moreDataButton.Hide();
    Receive(CorpWideStats{"Rival", 50});
    EXPECT_EQ(TextOf("CorpStats/levels/corpLevelText"), "Corp. Level: 50");
    EXPECT_EQ(Corporation::instance->corpLevel, 7);
}

} // namespace
} // namespace Tessaryne
