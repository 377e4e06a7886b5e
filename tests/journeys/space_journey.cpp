#include "rig/journey.h"

#include "catalogue/game_variables.h"
#include "engine/space/camera.h"
#include "scene/space/collectable.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "screens/framework/menu.h"

namespace Tessaryne {
namespace {

TEST_F(Journey, LooksAroundTheSystemAndGoesToSol) {
    LogIn();
    Picture("main-view");

    const QQuaternion facing = GameVariables.cam->Rotation();
    Drag({800, 450}, {1000, 450});
    Advance(1.5);
    Tap(*GameVariables.planetSelected);
    EXPECT_FALSE(qFuzzyCompare(facing, GameVariables.cam->Rotation()));
    Wheel({800, 450}, -20);
    EXPECT_FLOAT_EQ(GameVariables.cam->local.position.z(), -120);
    Picture("main-view-turned");

    Click("MainView/dock/Overview/button");
    Picture("overview");
    Tap(*Menu::instance->solarSystem.GetPlanetByPrimaryKey(107));
    Advance(4.1);
    EXPECT_EQ(TextOf("MainView/planetNameText"), "Planet: Brontes");
    Picture("main-view-gas-giant");

    Click("MainView/dock/Sol/button");
    EXPECT_EQ(TextOf("MainView/planetNameText"), "Planet: Earth");
    Picture("sol-earth");
    Click("MainView/nextPlanet");
    EXPECT_EQ(TextOf("MainView/planetNameText"), "Planet: Luna");
    Click("MainView/dock/Overview/button");
    Picture("sol-overview");
    Press(Qt::Key_Escape);
    Advance(4.1);
    EXPECT_TRUE(Find("MainView").Visible());
    Picture("sol-sun");
}

TEST_F(Journey, CollectsACrateAndHidesTheInterface) {
    LogIn();
    Click("MainView/tools/Links/button");
    Click("LinksScreen/links/Wiki/button");
    EXPECT_EQ(Notice(), "No address is configured for this link.");
    Picture("links");
    Click("Notification/close");
    Click("LinksScreen/close");

    Click("MainView/tools/Hide UI/button");
    EXPECT_FALSE(Find("MainView").Visible());
    Wheel({800, 450}, -80);
    // The crate may start behind its planet.
    const engine::Ref<Collectable> crate = GameVariables.planetSelected->Child<Collectable>();
    crate->SetPosition(GameVariables.cam->WorldPose().ToWorld({30, 10, 100}));
    Picture("crate");
    Tap(*crate);
    EXPECT_FALSE(crate);
    EXPECT_TRUE(Find("OneLineNotification").Visible());
    EXPECT_EQ(TextOf("OneLineNotification/textBody"), "Cargo crate collected.");
    Picture("crate-collected");
    Advance(1);
    Tap(*GameVariables.planetSelected, 2);
    EXPECT_TRUE(Find("StatusBar").Visible());
}

} // namespace
} // namespace Tessaryne
