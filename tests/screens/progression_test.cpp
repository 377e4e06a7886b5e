/*
 * Tests the progression screens, from research and missions to boosters and leaders, by handing
 * them packets and comparing the texts, icons and visible rows that result. Research, Missions and
 * Leaders are aliases of the same fixture, so they differ only in the suite name under which their
 * tests run. Many tests send several packets in a row to the same screen, and the order matters: a
 * later packet must replace or clear what an earlier one left. Clicks are checked by the messages
 * they send.
 */
#include "rig/game_test.h"

#include "catalogue/sprites.h"
#include "core/messages/economy.h"
#include "core/messages/leaders.h"
#include "core/messages/research.h"
#include "requests/missions.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/menu.h"
#include "screens/framework/notification.h"
#include "screens/military/production.h"
#include "screens/progression/boosters.h"
#include "screens/progression/leader_perks.h"
#include "screens/progression/leaders.h"
#include "screens/progression/missions_screen.h"
#include "screens/progression/research_screen.h"
#include "screens/progression/solar_system_stats.h"

namespace Tessaryne {
namespace {

using testing::ElementsAre;
using Research = GameTest;

TEST_F(Research, EveryLineGetsItsRowAndOnlyTwoCountLinesShowASecondCount) {
    ResearchScreenPacket screen;
    // The count sent equals the position in the packet, so a row's text also tells which entry
    // filled it. The second count is 7 or the marker for none.
    for (size_t i = 0; i < screen.lines.size(); ++i)
        screen.lines[i] = {2, qint16(i), qint16(HasSecondCount(researchWireOrder[i]) ? 7 : noSecondCount)};
    Receive(screen);
    int twoCounts = 0;
    for (auto* list : {&menu().research.civilianList, &menu().research.shipsList, &menu().research.landUnitsList})
        for (ResearchLineEntry& row : list->Rows()) {
            EXPECT_EQ(row.tierText.Plain(), "Tier: 2") << row.upgradeID;
            // Only a row that prints the second count ends in " & 7)", so the sum is the number of
            // such lines.
            twoCounts += row.effectText.Plain().contains(" & 7)");
        }
    EXPECT_EQ(twoCounts, 9);
    // "Habitat Sector" travels second, with the count 1.
    EXPECT_EQ(TextOf("ResearchScreen/civilianList/1/effectText"), "Max Habitat Sector Count: 9 (Current: 1)");
}

// Row 101 shows the arithmetic: with a step of 4 and an offset of 2, tier 1 gives 4 × 1 + 2 = 6
// now and 4 × (2 + 2) = 16 next. Row 102 fits a step of 2 and an offset of 1: 2 × 2 + 1 = 5, then
// 2 × (3 + 1) = 8.
TEST_F(Research, TheNextTierShowsWhatTheUpgradeWillShow) {
    struct Case {
        quint8 id, tier;
        qint16 count2;
        const char *effect, *next;
        int resources, points;
    };
    const Case cases[] = {
        // The next tier multiplies the line's offset where the current maximum adds it once.
        {101, 1, 5, "Max Fighter Count: 6 (Current: 3)", "Next Tier Effect: 16", 50, 50},
        {102, 2, noSecondCount, "Max Repair Ship Count: 5 (Current: 3)", "Next Tier Effect: 8", 200, 200},
        {108, 3, noSecondCount, "Max Dreadnought Count: 2 (Current: 3)", "Next Tier Effect: 3", 450, 450},
        {3, 2, noSecondCount, "Max Mine & Refinery Count: 8 (Current: 3)", "Next Tier Effect: 12", 200, 200},
        {155, 3, 9, "Max Mobile Drone Count: 3 (Current: 3)", "Next Tier Effect: 4", 4500, 4500},
        // Only the cap itself is the end: past it, the line goes on.
        {155, 4, 9, "Max Mobile Drone Count: 4 (Current: 3)", "Maxed!", 0, 0},
        {155, 5, 9, "Max Mobile Drone Count: 5 (Current: 3)", "Next Tier Effect: 6", 12500, 12500},
        {31, 0, 9, "Max Fusion Reactors Count: 0 (Current: 3)", "Next Tier Effect: 1", 0, 0},
    };
    for (const Case& each : cases) {
        Receive(SendSingleResearch{each.id, each.tier, 3, each.count2});
        const ResearchLineEntry& row = *menu().research.LineEntry(each.id);
        EXPECT_EQ(row.effectText.Plain(), each.effect);
        EXPECT_EQ(row.nextEffectText.Plain(), each.next);
        EXPECT_EQ(row.resourceCostScript.amount, each.resources) << each.effect;
        EXPECT_EQ(row.researchCostScript.amount, each.points) << each.effect;
    }
    Receive(SendSingleResearch{40, 1, 3, 3});
    // Two completions arrive, yet only the second row may read as complete; the first must not be
    // marked along with its neighbour.
    Receive(SendOneTimeResearch{2, true});
    Receive(SendOneTimeResearch{1, true});
    EXPECT_EQ(TextOf("ResearchScreen/economyList/1/tierText"), "Research Complete!");
    EXPECT_EQ(TextOf("ResearchScreen/economyList/0/tierText"), "Research not Completed");
}

TEST_F(Research, TheScreenAsksForItsRowsAndSendsUpgrades) {
    menu().research.OpenResearchScreen();
    Receive(ResearchScreenPacket{});
    // Tab 2 brings up the ships and tab 3 the land units. The clicks below go by row position,
    // while the messages carry the upgrade ID: row 12 sends 112 and row 5 sends 155.
    menu().research.tabs.Change(2);
    Click("ResearchScreen/shipsList/12/upgrade");
    // The server judges every upgrade, that of a line at its cap too.
    Receive(SendSingleResearch{155, 4, 3, 9});
    menu().research.tabs.Change(3);
    Click("ResearchScreen/landUnitsList/5/upgrade");
    Receive(ComputersMaxPacket{3, 8, 41});
    EXPECT_EQ(TextOf("ResearchScreen/supercomputersMaxText"), "Supercomputers Built/Max: 3/8");
    EXPECT_EQ(TextOf("ResearchScreen/researchUpgradesTotalText"), "Research Upgrades Done: 41");
    // The code list holds just the request made on opening; the two upgrades are messages of
    // another type and are counted separately.
    EXPECT_THAT(SentCodes(), ElementsAre(34));
    ASSERT_EQ(Sent<SendByteByte>().size(), 2u);
    EXPECT_EQ(Sent<SendByteByte>()[0].myByte2, 112);
    EXPECT_EQ(Sent<SendByteByte>()[1].myByte2, 155);
    EXPECT_FALSE(menu().research.civilianList.Shown());
    Press(engine::Key::Escape);
    EXPECT_FALSE(menu().research.Shown());
}

using Missions = GameTest;

TEST_F(Missions, TheFlagsTickTheirBoxesInTheServersOrder) {
    MissionsCompletePacket done;
    // The three groups follow one another in the rows: 19 tutorials fill rows 0 to 18, the daily
    // mission is row 19, and the next group starts at 20, so its index 12 lands on row 32.
    done.tutorials1To19[0] = done.daily1 = done.tutorials21To33[12] = true;
    Receive(done);
    std::vector<int> ticked;
    for (int i = 0; i < menu().missions.missionRows.Size(); ++i)
        if (menu().missions.missionRows.At(i)->tickbox.Sprite() == Sprites::checkboxTickedSprite)
            ticked.push_back(i);
    EXPECT_THAT(ticked, ElementsAre(0, 19, 32));
    EXPECT_EQ(TextOf("MissionsScreen/dailyPiratesText"), "Current Objective - Defeat 0 Pirate Fleets.");
}

TEST_F(Missions, TheCampaignStepShowsTheChaptersDoneAndTheNext) {
    // Each step: the chapters shown, and how many of them are ticked.
    const std::vector<std::tuple<qint16, int, int>> steps{{17, 2, 1}, {16, 2, 1},  {65, 3, 2}, {-4, 1, 0},
                                                          {3, 1, 0},  {120, 4, 3}, {900, 4, 3}};
    for (const auto& [step, shown, ticked] : steps) {
        Receive(CorpDataPacket{.campaignID = step});
        int rows = 0, ticks = 0;
        for (const MissionRow& row : menu().missions.chapterRows.Rows()) {
            rows += row.Shown();
            // A tick counts only on a visible row, since a hidden one may still hold the sprite of
            // an earlier step.
            ticks += row.Shown() && row.tickbox.Sprite() == Sprites::checkboxTickedSprite;
        }
        EXPECT_EQ(rows, shown) << step;
        EXPECT_EQ(ticks, ticked) << step;
    }
}

TEST_F(Missions, TheCampaignOnlyEverTakesLocksOffTheAlienHulls) {
    // Counts over all lists, so a campaign lock that turned up on any other hull would change the
    // total as well.
    const auto locked = [] {
        int count = 0;
        for (auto& list : menu().production.shipLists)
            for (const ShipProductionRow& row : list.Rows())
                count += row.campaignLock.Shown();
        return count;
    };
    EXPECT_EQ(locked(), 12);
    // The steps run on one screen in this order. 17 opens six hulls and 65 three more; the steps
    // back to 64 and 3 must then leave the count at 3, as a hull once opened stays open until the
    // end of the test.
    const std::vector<std::pair<qint16, int>> steps{{16, 12}, {17, 6}, {65, 3}, {64, 3}, {3, 3}, {120, 0}};
    for (const auto& [step, stillLocked] : steps) {
        Receive(CorpDataPacket{.campaignID = step});
        EXPECT_EQ(locked(), stillLocked) << step;
    }
}

TEST_F(Missions, BoostersCountDownAndAreBoughtByCodesOfTheirOwn) {
    // Samples of codes already used for requests, followed by samples of free ones. A booster's
    // code must be a free one, or buying it would read as another request.
    for (const int taken : {0, 2, 25, 33, 45, 77, 79, 101, 103, 104})
        EXPECT_TRUE(PacketHandling::IsRequestCode(quint8(taken))) << taken;
    for (const int free : {26, 32, 78, 102, 105, 120, 255})
        EXPECT_FALSE(PacketHandling::IsRequestCode(quint8(free))) << free;
    // An entry may be empty, so it is tested before it is followed; an empty one fails the check.
    for (const auto& id : PacketHandling::BoosterIDs())
        EXPECT_TRUE(id && !PacketHandling::IsRequestCode(*id));

    menu().corpHub.OpenShipDeckScreen(true);
    Click("CorpHub/buttons/Boosters/button");
    ForgetSent();
    Receive(BoosterTimerUpdate{0, 90, 0, 3700, true});
    // Two whole seconds pass, with a little over to be past the tick. 90 becomes 88 seconds, or
    // 01:28; 3700 becomes 3698 = 3600 + 60 + 38, or 1:01:38, with the hours added only once there
    // are any.
    Advance(2.05);
    EXPECT_EQ(TextOf("Boosters/rows/1/minutes"), "01:28");
    EXPECT_EQ(TextOf("Boosters/rows/3/minutes"), "1:01:38");
    EXPECT_EQ(menu().boosters.pvpShieldMinutesIcon().Sprite(), Sprites::pvpShieldCoolingDownIcon);
    Click("Boosters/rows/2/buy");
    // Of the two purchases tried, one sends a request; the other must end without one.
    PacketHandling::BuyBooster(16);
    EXPECT_THAT(SentCodes(), ElementsAre(122));
}

using Leaders = GameTest;

// Builds a leader whose remaining figures are the same in every test, so differences on screen
// come from the key, the job and the experience, a fraction where 0.5 means half. Job 0 is the
// unemployed one; tests that need another job text overwrite it.
Leader Hired(qint32 key, quint8 job, float exp) {
    return {key, "Ada", job, 12, 0, 0, 11, 4, 2, exp, job == 0 ? "Unemployed" : "Home Guard"};
}

TEST_F(Leaders, RecruitsCostMoreForEachLeaderOwnedAndRefreshesReuseRows) {
    // The number after the list is how many leaders are owned, and the prices fit 50000 × (owned +
    // 1): 200000 with three, 50000 with none.
    Receive(LeaderRecruitPool{{Hired(1, 0, 0), Hired(2, 0, 0), Hired(3, 0, 0)}, 3});
    EXPECT_EQ(TextOf("LeaderRecruit/recruits/2/leaderRecruitCostText"), "Recruit Cost: 200000 CR");
    EXPECT_EQ(TextOf("LeaderRecruit/recruits/0/fleetComTraitText"),
              "Sharpshooter\n+10% Ballistic Damage\n-10% Electric Damage");
    EXPECT_EQ(TextOf("LeaderRecruit/recruits/0/planetaryGovernorTraitText"), "Not Yet Added");
    Receive(LeaderRecruitPool{{Hired(4, 0, 0)}, 0});
    EXPECT_EQ(menu().leaderRecruit.recruits.Size(), 1);
    // The two rows no longer needed are kept as spares for a later refresh instead of being thrown
    // away.
    EXPECT_EQ(menu().leaderRecruit.recruits.Spares(), 2);
    EXPECT_EQ(TextOf("LeaderRecruit/recruits/0/leaderRecruitCostText"), "Recruit Cost: 50000 CR");
    EXPECT_FALSE(menu().leaderRecruit.leaderRecruitNoLeadersAvailable.Shown());
    Receive(LeaderRecruitPool{{}, 0});
    EXPECT_TRUE(menu().leaderRecruit.recruits.Empty());
    EXPECT_TRUE(menu().leaderRecruit.leaderRecruitNoLeadersAvailable.Shown());
}

TEST_F(Leaders, TheInventoryShowsEachLeadersJobTraitAndExperience) {
    menu().leaderInventory.OpenFleetCommandersScreen();
    Receive(LeaderInventory{{Hired(7, 0, 0.5f), Hired(8, 1, 0)}, 1, 0});
    const LeaderEntry& idle = *menu().leaderInventory.leaders.At(0);
    EXPECT_EQ(idle.commandingText.Plain(), "Unemployed");
    // Both leaders carry the same traits, but the commander's trait is named only on the one with
    // that job.
    EXPECT_EQ(idle.fleetComTraitText.Plain(), "Not Yet Added");
    // Experience is printed with two decimals, except that zero is a plain "0%".
    EXPECT_EQ(idle.leaderEXPText.Plain(), "50.00%");
    EXPECT_FLOAT_EQ(idle.leaderEXPFillBar.Fill(), 0.5f);
    EXPECT_FALSE(idle.unassign.Shown());
    const LeaderEntry& commander = *menu().leaderInventory.leaders.At(1);
    EXPECT_EQ(commander.leaderEXPText.Plain(), "0%");
    EXPECT_TRUE(commander.fleetComTraitText.Plain().startsWith("Sharpshooter"));
    // The count is that of the commanders, one here, not of the two rows in the list.
    EXPECT_EQ(TextOf("LeaderInventory/fleetCommanderCountText"), "1");

    ForgetSent();
    Click("LeaderInventory/leaders/1/fire");
    // Firing has to be confirmed first. The message then names the leader by key, 8, and not by
    // the row clicked, 1.
    Click("ConfirmationScreen/yes");
    ASSERT_EQ(Sent<SendByteInt>().size(), 1u);
    EXPECT_EQ(Sent<SendByteInt>()[0].myByte, 30);
    EXPECT_EQ(Sent<SendByteInt>()[0].myInt, 8);
}

TEST_F(Leaders, EachJobHasItsTitle) {
    // Job 3 has no title and must leave the text empty, while a commander without a fleet name
    // reads "None".
    Leader representative = Hired(9, 2, 0), stray = Hired(10, 3, 0), nameless = Hired(11, 1, 0);
    // The tag must come out as typed: a name is shown as text and not taken for markup.
    representative.jobText = "Sirius <b>";
    nameless.jobText = QString();
    Receive(LeaderInventory{{Hired(7, 0, 0), Hired(8, 1, 0), representative, stray, nameless}, 2, 1});
    const auto title = [](int row) { return menu().leaderInventory.leaders.At(row)->commandingText.Plain(); };
    EXPECT_EQ(title(0), "Unemployed");
    EXPECT_EQ(title(1), "Commanding: Home Guard");
    EXPECT_EQ(title(2), "Representing: Sirius <b>");
    EXPECT_EQ(title(3), "");
    EXPECT_EQ(title(4), "Commanding: None");
}

TEST_F(Leaders, ASystemWithoutARepresentativeSaysSo) {
    Receive(StellarRep{5, "Ada", 3, 1, 2, 0.25f, "Sirius", 104, 12, 4000});
    EXPECT_EQ(TextOf("SolarSystemStats/stellarRepEntry/leaderEXPText"), "EXP: 25.00%");
    EXPECT_EQ(TextOf("SolarSystemStats/stellarRepEntry/commandingText"), "Star: Sirius");
    // A key of 0 means that nobody holds the post. The other figures are still those of the packet
    // before, so the checks below prove that the row ignores them and doesn't keep what it showed
    // for Ada.
    Receive(StellarRep{0, "", 3, 1, 2, 0.25f, "Sirius", 104, 12, 4000});
    const LeaderEntry& row = menu().solarSystemStats.stellarRepEntry;
    EXPECT_EQ(row.nameText.Plain(), "No Representative");
    // Two texts joined, "0" and "0": level and unspent points both fall back to zero.
    EXPECT_EQ(row.levelText.Plain() + row.unspentText.Plain(), "00");
    EXPECT_EQ(row.leaderEXPText.Plain(), "0%");
    EXPECT_EQ(row.planetaryGovernorTraitText.Plain() + row.commandingText.Plain(), "");
    EXPECT_FALSE(row.portrait.Shown());
    EXPECT_TRUE(menu().solarSystemStats.noRepText.Shown());
    // The system's own figures are shown whether or not it has a representative.
    EXPECT_EQ(TextOf("SolarSystemStats/nextHonorariumInText"), "Next Honorarium In:\n4000 Cr");

    Receive(LeaderGained{"Bo", 0, 1});
    EXPECT_EQ(TextOf("LeaderGained/entry/fleetComTraitText"),
              "Commander Trait:\nSharpshooter\n+10% Ballistic Damage\n-10% Electric Damage");
    // The pop-up puts a heading above each trait, which the inventory rows do without.
    EXPECT_EQ(TextOf("LeaderGained/entry/planetaryGovernorTraitText"),
              "Representative Trait:\nProspector\n+10% Ore Produced");
}

TEST_F(Leaders, HonorariumsAreSpentOnlyInRange) {
    // Each typed amount, and what the player is told; an empty notice means the amount was sent.
    const std::vector<std::pair<QString, QString>> cases{
        {"abc", "Please enter an amount greater than zero."},
        {" -5", "Please enter an amount greater than zero."},
        {"29999", ""},
        {"30000", "Please enter an amount less than 30000."},
        {"99999999999999999999", "Please enter an amount less than 30000."},
        {"1", ""}};
    std::vector<int> sent;
    for (const auto& [typed, notice] : cases) {
        // Clearing before each case lets the loop below pick up that case's request alone, while
        // the vector keeps them all for the final check.
        ForgetSent();
        menu().solarSystemStats.honorariumInput.SetText(typed);
        menu().solarSystemStats.SpendHonorariums();
        EXPECT_EQ(Notice(), notice) << typed.toStdString();
        for (const SendByteShort& request : Sent<SendByteShort>())
            sent.push_back(request.myShort);
        // Hidden after each case, or the refusal of " -5" would still be up when 29999 is checked
        // for no notice.
        menu().smallNotification.Hide();
    }
    EXPECT_THAT(sent, ElementsAre(29999, 1));
}

TEST_F(Leaders, PerkTreesFollowTheLeadersRole) {
    LeaderPerksScreen& perks = menu().leaderPerks;
    perks.ViewLeaderPerks(8);
    // The return type is spelled out because the lambda would otherwise deduce a value and try to
    // copy the tile.
    const auto tile = [&](int row, int id) -> LeaderUpgrade& { return *perks.rows.At(row)->tiles.At(id); };
    // The leading flag picks the commander's tree. The first tile has two points, so its second
    // mark is finished and its third is not.
    Receive(LeaderPerks{true, 12, 3, {2, 4}, std::vector<qint16>(20, 1), {}});
    EXPECT_FALSE(tile(2, 2).Shown());
    EXPECT_TRUE(tile(2, 1).Shown());
    EXPECT_EQ(tile(0, 0).perk2Image.Sprite(), Sprites::finishedUpgradeSprite);
    EXPECT_EQ(tile(0, 0).perk3Image.Sprite(), Sprites::unfinishedUpgradeSprite);
    EXPECT_EQ(tile(0, 1).perk1Image.Sprite(), Sprites::unfinishedUpgradeSprite);
    EXPECT_FALSE(tile(2, 0).perk2Image.Shown());
    EXPECT_EQ(TextOf("LeaderPerks/requirements/5/text"), "Research\nLevel 20\nRequired");
    EXPECT_EQ(TextOf("LeaderPerks/requirements/9/text"), "");

    // The same screen now switches to the representative's tree, where a tile hidden before
    // appears. The eleventh entry of the last list, 3, finishes all three marks of tile 10.
    Receive(LeaderPerks{false, 12, 3, {}, {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}});
    EXPECT_TRUE(tile(2, 2).Shown());
    EXPECT_EQ(tile(2, 10).iconImage.Sprite(), Sprites::GetResourceIcon(51));
    EXPECT_EQ(tile(2, 10).perk3Image.Sprite(), Sprites::finishedUpgradeSprite);
    EXPECT_EQ(TextOf("LeaderPerks/rows/2/tiles/10/descText"), "Physicist\n+5% Antimatter Produced");
    EXPECT_EQ(TextOf("LeaderPerks/perkScreenTitleText"), "Stellar Representative");
    EXPECT_EQ(TextOf("LeaderPerks/requirements/12/text"), "Spend 1 point to advance");

    ForgetSent();
    Click("LeaderPerks/rows/1/tiles/4/upgrade");
    ASSERT_EQ(Sent<SendByteByteByte>().size(), 1u);
    // The last two bytes give the place of the perk, row 1 and tile 4, as in the path clicked.
    EXPECT_EQ(Sent<SendByteByteByte>()[0].myByte2, 1);
    EXPECT_EQ(Sent<SendByteByteByte>()[0].myByte3, 4);
}

TEST_F(Leaders, EveryLevelUpHasItsOwnPopUp) {
    Receive(SendByteByteByte{3, 5, 2});
    // A second level-up doesn't replace the first. It gets a pop-up of its own, and closing one
    // leaves the other open.
    Receive(SendByteByteByte{3, 6, 3});
    EXPECT_EQ(TextOf("LeaderLevelUps/popUps/1/levelPointsText"),
              "Your leader has reached level 6!\nYou now have 3 unspent perk points available.");
    Click("LeaderLevelUps/popUps/0/close");
    EXPECT_EQ(menu().leaderLevelUps.popUps.Size(), 1);
}

} // namespace
} // namespace Tessaryne
