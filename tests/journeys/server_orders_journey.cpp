#include "rig/journey.h"

#include "catalogue/game_variables.h"
#include "core/messages/commands.h"
#include "scene/space/planet.h"

namespace Tessaryne {
namespace {

TEST_F(Journey, StepsToAnAsteroidFieldAndReadsTheMassLeft) {
    LogIn();
    // The campaign's objective and the rescue's progress come unasked, as the story goes on.
    Server().Send(SendByteString{7, "Reach Proxima Centauri with the colony fleet before the Strith arrive."});
    Server().Send(SendByteByte{3, 42});
    for (int step = 0; step < 12 && GameVariables.planetSelected->primaryKey != 106; ++step)
        Click("MainView/nextPlanet");
    Settle();
    EXPECT_EQ(TextOf("MainView/planetNameText"), "Iron Asteroid");
    EXPECT_EQ(TextOf("MainView/grade1MassText"), "20500/30000");
    EXPECT_EQ(TextOf("MainView/gasMassText"), "4100/30000");
    EXPECT_EQ(TextOf("MainView/refugeesSavedText"), "Refugees Saved: 42000/100000");
    Picture("asteroid-field");
    // A double tap opens its planet screen: its figures, and no slots to build on.
    Tap(*GameVariables.planetSelected, 2);
    EXPECT_TRUE(Find("PlanetScreen/planetStatsScreen").Visible());
    EXPECT_FALSE(Find("BuildingSlots").Visible());
    EXPECT_EQ(TextOf("PlanetScreen/title"), "Iron Asteroid");
    Picture("asteroid-planet-screen");
    Click("PlanetScreen/close");
    Resize({1024, 768});
    Picture("asteroid-field-1024");

    Click("MainView/nextPlanet");
    Settle();
    EXPECT_FALSE(Find("MainView/asteroidMassPanel").Visible());
}

} // namespace
} // namespace Tessaryne
