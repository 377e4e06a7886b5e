#include "rig/journey.h"

#include "catalogue/game_variables.h"
#include "catalogue/planet_types.h"
#include "engine/core/world.h"
#include "engine/space/camera.h"
#include "scene/space/collectable.h"
#include "scene/space/overview_screen.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "screens/framework/menu.h"

namespace Tessaryne {
namespace {

/// On the overview each body's name stands just over its rim and its owner just under it, a small moon's as close as
/// a large world's, and a gas giant's just clear of its rings where they reach further: near, and not on them.
void ExpectNamesAtTheirBodies(const QString& where) {
    const engine::Camera* camera = engine::Camera::main;
    ASSERT_TRUE(camera);
    const QSizeF screen = engine::World::Current().input.screen;
    const double aspect = screen.width() / screen.height();
    int checked = 0;
    for (const OverviewScreen::Name& name : Menu::instance->solarSystem.overview.names.Rows()) {
        const Planet* body = name.body;
        if (!body || !NotAnAsteroid(body->planetType) || !name.pin.InSight())
            continue;
        // Where the name is pinned, before it steps aside for another name or the top strip; in parts of the
        // window's height, as the names are spaced.
        const QVector3D centre = camera->Project(body->Position());
        double reach = 0;
        for (const QVector3D side : {engine::right, engine::up, engine::forward}) {
            const QVector3D rim = camera->Project(body->Position() + side * body->radius * body->WorldPose().scale.x());
            reach = std::max(reach, std::hypot((rim.x() - centre.x()) * aspect, rim.y() - centre.y()));
        }
        // Rings reach as far up and down the window as their outer edge is seen to.
        QRectF ringsSeen;
        if (body->rings && body->rings->mesh) {
            const engine::Pose rings = body->rings->WorldPose();
            for (const engine::Vertex& vertex : body->rings->mesh->vertices) {
                const QVector3D seen = camera->Project(rings.ToWorld(vertex.position));
                reach = std::max(reach, double(std::abs(seen.y() - centre.y())));
                ringsSeen |= QRectF(seen.x() * aspect, 1 - seen.y(), 1e-6, 1e-6);
            }
        }
        const double gap =
            std::abs(name.pin.Point().y() - (1 - centre.y())) - reach - name.pin.Footprint().height() / 2;
        EXPECT_LT(gap, 0.01) << where.toStdString() << ": \"" << name.text.Plain().toStdString() << "\" of "
                             << body->planetName.toStdString() << " is pinned " << gap << " of the height from it";
        // Where it is shown, once spaced, it stands off its rings.
        const QSizeF footprint(name.pin.Footprint().width() * aspect, name.pin.Footprint().height());
        const QRectF shown(QPointF(name.pin.Place().x() * aspect - footprint.width() / 2,
                                   name.pin.Place().y() - footprint.height() / 2),
                           footprint);
        EXPECT_FALSE(shown.intersects(ringsSeen))
            << where.toStdString() << ": \"" << name.text.Plain().toStdString() << "\" of "
            << body->planetName.toStdString() << " stands on its rings";
        ++checked;
    }
    EXPECT_GT(checked, 0) << where.toStdString();
}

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
    ExpectNamesAtTheirBodies("overview");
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
    ExpectNamesAtTheirBodies("sol-overview");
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
