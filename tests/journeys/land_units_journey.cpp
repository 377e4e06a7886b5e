/*
 * Walks one logged-in session through building a land unit, sending one to the ship, browsing the
 * inventory and invading. Each step starts from the state and the open screen that the one before
 * left, so the order matters.
 */
#include "rig/journey.h"

#include "catalogue/game_variables.h"
#include "scene/space/planet.h"

namespace Tessaryne {
namespace {

TEST_F(Journey, BuildsCarriesAndLandsLandUnits) {
    LogIn();
    Tap(*GameVariables.planetSelected, 2);
    Click("PlanetScreen/defensesButton");
    EXPECT_TRUE(Find("DefencesScreen/landUnitSlotsArray/1/sendToShipButton").Visible());
    EXPECT_FALSE(Find("DefencesScreen/landUnitSlotsArray/0/sendToShipButton").Visible());
    Click("DefencesScreen/offers/7/build");
    EXPECT_TRUE(Find("DefencesScreen/landUnitSlotsArray/4/unitIcon").Visible());
    CheckRowsWhole("DefencesScreen/offers/0/build", 5, "defences");
    // Slots count from zero. The build has just filled slot 4, and it is slot 4 that empties
    // although slot 1 is sent, so the units behind the gap move up.
    Click("DefencesScreen/landUnitSlotsArray/1/sendToShipButton");
    EXPECT_FALSE(Find("DefencesScreen/landUnitSlotsArray/4/unitIcon").Visible());

    Click("DefencesScreen/inventory");
    EXPECT_EQ(TextOf("LandUnitInventoryScreen/pager/text"), "Page: 1/3");
    CheckRowsWhole("LandUnitInventoryScreen/landUnitEntryParent/0/goTo", 3, "land-units");
    Click("LandUnitInventoryScreen/pager/next");
    EXPECT_EQ(TextOf("LandUnitInventoryScreen/pager/text"), "Page: 2/3");
    // Chosen while on page 2, so that the text shows both the new page count and the return to the
    // first page.
    Choose("LandUnitInventoryScreen/categoryTabs", 2);
    EXPECT_EQ(TextOf("LandUnitInventoryScreen/pager/text"), "Page: 1/2");
    Click("LandUnitInventoryScreen/close");

    Press(Qt::Key_Escape);
    Tap(*GameVariables.planetSelected, 2);
    Click("PlanetScreen/invadeButton");
    EXPECT_EQ(TextOf("InvasionScreen/invasionDefenderNameText"), "Iron Maw");
    Click("InvasionScreen/unload");
    Advance(3);
    EXPECT_TRUE(Find("InvasionScreen/landUnitSlotsDefenderArray/0/damageTaken").Visible());
    Picture("invasion");
    Click("InvasionScreen/retreat");
    EXPECT_FALSE(Find("InvasionScreen").Visible());
}

} // namespace
} // namespace Tessaryne
