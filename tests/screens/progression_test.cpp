#include "rig/game_test.h"

#include "catalogue/sprites.h"
#include "core/messages/economy.h"
#include "core/messages/research.h"
#include "requests/missions.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/menu.h"
#include "screens/progression/boosters.h"
#include "screens/progression/missions_screen.h"
#include "screens/progression/research_screen.h"

namespace Tessaryne {
namespace {

using testing::ElementsAre;
using Research = GameTest;

TEST_F(Research, EveryLineGetsItsRowAndOnlyTwoCountLinesShowASecondCount) {
    ResearchScreenPacket screen;
    for (size_t i = 0; i < screen.lines.size(); ++i)
        screen.lines[i] = {2, qint16(i), qint16(HasSecondCount(researchWireOrder[i]) ? 7 : noSecondCount)};
    Receive(screen);
    int twoCounts = 0;
    for (auto* list : {&menu().research.civilianList, &menu().research.shipsList, &menu().research.landUnitsList})
        for (ResearchEntry& row : list->Rows()) {
            EXPECT_EQ(row.tierText.Plain(), "Tier: 2") << row.upgradeID;
            twoCounts += row.effectText.Plain().contains(" & 7)");
        }
    EXPECT_EQ(twoCounts, 9);
    // "Habitat Sector" travels second, with the count 1.
    EXPECT_EQ(TextOf("ResearchScreen/civilianList/1/effectText"), "Max Habitat Sector Count: 9 (Current: 1)");
}

TEST_F(Research, TheNextTierShowsWhatTheUpgradeWillShow) {
    struct Case {
        quint8 id, tier;
        qint16 count2;
        const char *effect, *next;
        int resources, points;
    };
    const Case cases[] = {
        {101, 1, 5, "Max Fighter Count: 6 (Current: 3)", "Next Tier Effect: 10", 50, 50},
        {108, 3, noSecondCount, "Max Dreadnought Count: 2 (Current: 3)", "Next Tier Effect: 3", 450, 450},
        {3, 2, noSecondCount, "Max Mine & Refinery Count: 8 (Current: 3)", "Next Tier Effect: 12", 200, 200},
        {155, 4, 9, "Max Mobile Drone Count: 4 (Current: 3)", "Maxed!", 0, 0},
        {155, 5, 9, "Max Mobile Drone Count: 5 (Current: 3)", "Maxed!", 0, 0},
        {31, 0, 9, "Max Fusion Reactors Count: 0 (Current: 3)", "Next Tier Effect: 1", 0, 0},
    };
    for (const Case& each : cases) {
        Receive(SendSingleResearch{each.id, each.tier, 3, each.count2});
        const ResearchEntry& row = *menu().research.LineEntry(each.id);
        EXPECT_EQ(row.effectText.Plain(), each.effect);
        EXPECT_EQ(row.nextEffectText.Plain(), each.next);
        EXPECT_EQ(row.resourceCostScript.amount, each.resources) << each.effect;
        EXPECT_EQ(row.researchCostScript.amount, each.points) << each.effect;
        EXPECT_EQ(row.upgrade.Enabled(), each.resources > 0 || each.tier == 0);
    }
    Receive(SendSingleResearch{40, 1, 3, 3});
    Receive(SendOneTimeResearch{2, true});
    Receive(SendOneTimeResearch{1, true});
    EXPECT_EQ(TextOf("ResearchScreen/economyList/1/tierText"), "Research Complete!");
    EXPECT_EQ(TextOf("ResearchScreen/economyList/0/tierText"), "Research not Completed");
}

TEST_F(Research, TheScreenAsksForItsRowsAndSendsUpgrades) {
    menu().research.OpenResearchScreen();
    menu().research.tabs.Change(2);
    Click("ResearchScreen/shipsList/12/upgrade");
    Receive(ComputersMaxPacket{3, 8, 41});
    EXPECT_EQ(TextOf("ResearchScreen/supercomputersMaxText"), "Supercomputers Built/Max: 3/8");
    EXPECT_EQ(TextOf("ResearchScreen/researchUpgradesTotalText"), "Research Upgrades Done: 41");
    EXPECT_THAT(SentCodes(), ElementsAre(34));
    ASSERT_EQ(Sent<SendByteByte>().size(), 1u);
    EXPECT_EQ(Sent<SendByteByte>()[0].myByte2, 112);
    EXPECT_FALSE(menu().research.civilianList.Shown());
    Press(engine::Key::Escape);
    EXPECT_FALSE(menu().research.Shown());
}

using Missions = GameTest;

TEST_F(Missions, TheFlagsTickTheirBoxesInTheServersOrder) {
    MissionsCompletePacket done;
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
    const std::vector<std::tuple<qint16, int, int>> steps{{17, 2, 1}, {16, 2, 1}, {65, 3, 2}, {-4, 1, 0},
                                                          {3, 1, 0},  {120, 4, 3}, {900, 4, 3}};
    for (const auto& [step, shown, ticked] : steps) {
        Receive(CorpDataPacket{.campaignID = step});
        int rows = 0, ticks = 0;
        for (const MissionRow& row : menu().missions.chapterRows.Rows()) {
            rows += row.Shown();
            ticks += row.Shown() && row.tickbox.Sprite() == Sprites::checkboxTickedSprite;
        }
        EXPECT_EQ(rows, shown) << step;
        EXPECT_EQ(ticks, ticked) << step;
    }
}

TEST_F(Missions, BoostersCountDownAndAreBoughtByCodesOfTheirOwn) {
    for (const int taken : {0, 2, 25, 33, 45, 77, 79, 101, 103, 104})
        EXPECT_TRUE(PacketHandling::IsRequestCode(quint8(taken))) << taken;
    for (const int free : {26, 32, 78, 102, 105, 120, 255})
        EXPECT_FALSE(PacketHandling::IsRequestCode(quint8(free))) << free;
    for (const auto& id : PacketHandling::BoosterIDs())
        EXPECT_TRUE(id && !PacketHandling::IsRequestCode(*id));

    menu().corpHub.OpenShipDeckScreen(true);
    Click("CorpHub/buttons/Boosters/button");
    ForgetSent();
    Receive(BoosterTimerUpdate{0, 90, 0, 3700, true});
    Advance(2.05);
    EXPECT_EQ(TextOf("Boosters/rows/1/minutes"), "01:28");
    EXPECT_EQ(TextOf("Boosters/rows/3/minutes"), "1:01:38");
    EXPECT_EQ(menu().boosters.pvpShieldMinutesIcon().Sprite(), Sprites::pvpShieldCoolingDownIcon);
    Click("Boosters/rows/2/buy");
    PacketHandling::BuyBooster(16);
    EXPECT_THAT(SentCodes(), ElementsAre(122));
}

} // namespace
} // namespace Tessaryne
