#include "rig/game_test.h"

#include "core/messages/research.h"
#include "screens/framework/menu.h"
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

} // namespace
} // namespace Tessaryne
