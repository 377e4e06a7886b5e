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

} // namespace
} // namespace Tessaryne
