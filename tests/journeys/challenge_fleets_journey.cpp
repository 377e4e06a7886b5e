/*
 * Walks through the challenge fleets in one session: the list and its reset, a look at an enemy's
 * fleet, then a fight against it. Entry 2 serves for both the look and the fight, and the steps
 * build on the screens that earlier ones left open, so the clicks cannot be reordered.
 */
#include "rig/journey.h"

#include "scene/battle/battle.h"
#include "screens/framework/menu.h"

namespace Tessaryne {
namespace {

TEST_F(Journey, LooksAtAndFightsAChallengeFleet) {
    LogIn();
    Click("MainView/dock/Corporation/button");
    Click("CorpHub/buttons/Challenges/button");
    EXPECT_EQ(TextOf("ChallengeFleets/entries/0/nameText"), "Scrapyard Strays");
    EXPECT_TRUE(Find("ChallengeFleets/entries/1/completeCheck").Visible());
    EXPECT_FALSE(Find("ChallengeFleets/entries/2/completeCheck").Visible());
    EXPECT_TRUE(TextOf("ChallengeFleets/limitText").contains("Increases in:\n42 mins"));
    CheckWholeInSight(OutermostView(Reach("ChallengeFleets/entries/0/view")), "challenge-fleets");
    Picture("challenge-fleets");
    Click("ChallengeFleets/reset");
    EXPECT_FALSE(Find("ChallengeFleets/reset").Visible());

    Click("ChallengeFleets/entries/2/view");
    EXPECT_TRUE(Find("FleetScreen").Visible());
    EXPECT_TRUE(TextOf("FleetScreen/fleetScreenFleetName").contains("Ashen Talons"));
    // The enemy's fleet takes no orders: nothing that would change it shows.
    for (const char* order : {"rename", "select", "programAI", "quickSelectFleetCheckmark", "fleetLeaderEntry/assign",
                              "fleetLeaderEntry/perks"})
        EXPECT_FALSE(Find(QString("FleetScreen/") + order).Visible()) << order;
    Picture("challenge-fleet-viewed");
    Click("FleetScreen/close");
    EXPECT_FALSE(Find("ChallengeFleets").Visible());
    // Viewing the fleet closed the list, and closing the fleet did not bring it back, so it is
    // opened anew from CorpHub, which is still open.
    Click("CorpHub/buttons/Challenges/button");

    Click("ChallengeFleets/entries/2/fight");
    EXPECT_FALSE(Find("ChallengeFleets").Visible());
    // The list closes with the click itself, but the battle is looked for only after the clock has
    // run on.
    Advance(1.4);
    EXPECT_TRUE(Menu::instance->battle.Visible());
    EXPECT_FALSE(Find("CorpHub").Visible());
    Picture("challenge-fleet-battle");
}

} // namespace
} // namespace Tessaryne
