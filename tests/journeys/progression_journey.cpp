#include "rig/journey.h"

#include "screens/framework/menu.h"

namespace Tessaryne {
namespace {

TEST_F(Journey, ResearchesALimit) {
    LogIn();
    Click("MainView/dock/Corporation/button");
    Click("CorpHub/buttons/Research/button");
    EXPECT_EQ(TextOf("ResearchScreen/civilianList/17/tierText"), "Tier: 1");
    Picture("research");
    Click("ResearchScreen/civilianList/17/upgrade");
    EXPECT_EQ(TextOf("ResearchScreen/civilianList/17/tierText"), "Tier: 2");
    Choose("ResearchScreen/tabs", 3);
    EXPECT_EQ(TextOf("ResearchScreen/landUnitsList/5/nextEffectText"), "Maxed!");
    Picture("research-land-units");
    Choose("ResearchScreen/tabs", 1);
    Picture("research-economy");
    Click("ResearchScreen/close");
    EXPECT_TRUE(Find("CorpHub").Visible());
}

TEST_F(Journey, FollowsTheMissionsAndBuysABooster) {
    LogIn();
    Click("MainView/dock/Corporation/button");
    Click("CorpHub/buttons/Missions/button");
    EXPECT_EQ(TextOf("MissionsScreen/dailyPiratesText"), "Current Objective - Defeat 3 Pirate Fleets.");
    Picture("missions");
    Choose("MissionsScreen/tabs", 1);
    Picture("campaign");
    Click("MissionsScreen/close");

    Click("CorpHub/buttons/Boosters/button");
    Click("Boosters/rows/0/buy");
    EXPECT_EQ(TextOf("Boosters/rows/0/minutes"), "2:00:00");
    Picture("boosters");
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Find("MainView").Visible());
}

TEST_F(Journey, HiresALeaderAndSpendsItsPoints) {
    LogIn();
    Click("MainView/dock/Corporation/button");
    Click("CorpHub/buttons/Recruit/button");
    EXPECT_EQ(TextOf("LeaderRecruit/recruits/0/leaderRecruitCostText"), "Recruit Cost: 200000 CR");
    Picture("leader-recruits");
    Click("LeaderRecruit/recruits/1/hireRep");
    EXPECT_TRUE(Find("LeaderGained").Visible());
    Picture("leader-gained");
    Click("LeaderGained/close");
    Click("LeaderRecruit/close");

    Click("CorpHub/buttons/Representatives/button");
    EXPECT_EQ(TextOf("LeaderInventory/leaderHeaderText"), "Stellar Representatives");
    Picture("leader-inventory");
    Click("LeaderInventory/leaders/0/spendPoints");
    EXPECT_EQ(TextOf("LeaderPerks/perkScreenTitleText"), "Stellar Representative");
    Click("LeaderPerks/rows/2/tiles/1/upgrade");
    EXPECT_EQ(TextOf("LeaderPerks/perkScreenUnspentText"), "1");
    Picture("leader-perks");
    Click("LeaderPerks/close");
    Click("LeaderInventory/leaders/2/assign");
    EXPECT_TRUE(Find("CorpHub").Visible());
}

} // namespace
} // namespace Tessaryne
