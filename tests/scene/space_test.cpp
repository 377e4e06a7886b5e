/*
 * Drives the solar system view with the packets, taps, keys and touches it meets in play, then
 * checks the bodies, the camera, the overview's names and the screens that give way to one
 * another. Most tests use the Space fixture; the last two run on the plain rig. They work through
 * state shared by way of GameVariables and menu(), so input has to be in place before the Step or
 * Advance that is to read it. The layout tests hand the pins made-up footprints and bounds, step
 * once, and measure where the names come to stand.
 */
#include "rig/game_test.h"

#include "catalogue/game_variables.h"
#include "engine/space/camera.h"
#include "scene/space/collectable.h"
#include "scene/space/overview_screen.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "scene/space/touch_handler.h"
#include "screens/economy/corp_hub.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/links.h"
#include "screens/framework/menu.h"
#include "screens/planet/planet_screen.h"

namespace Tessaryne {
namespace {

using engine::Touch;

class Space : public GameTest {
protected:
    // Dereferences the lookup unchecked, so a test may ask only for keys that the current system
    // holds.
    static Planet& Body(qint32 key) { return *menu().solarSystem.GetPlanetByPrimaryKey(key); }
    // The camera sits on the negative z side of its pivot, so -40 is closer in than -100.
    static float Distance() { return GameVariables.cam->local.position.z(); }

    // The touches last for a single step; left in place, the same movement would be applied again
    // by the next one.
    void Fingers(std::vector<Touch> touches) {
        world.input.touches = std::move(touches);
        Step();
        world.input.touches.clear();
    }
};

TEST_F(Space, ANewSystemReplacesTheOldOneAndKeepsTheCamera) {
    EXPECT_EQ(Body(14).planetName, "Iron Asteroid");
    EXPECT_EQ(Body(12).myPlanet, &Body(11));
    EXPECT_EQ(menu().touchHandler.touchMode, TouchMode::Planet);
    // Held as a Ref so that it can still be asked once the new system has come: it must then read
    // empty.
    const engine::Ref<Planet> old = GameVariables.planetSelected;

    // No planets are given, so the list must end empty, and 77 matches no body, so the selection
    // has to fall on the black hole that stands as the star.
    Receive(SolarSystemPacket{.systemName = "<b>Void", .starmapID = 20006, .starType = 255, .selectedPlanet = 77});
    EXPECT_FALSE(old);
    EXPECT_TRUE(GameVariables.planetList.empty());
    EXPECT_EQ(GameVariables.planetSelected->Name(), "BlackHole(Clone)");
    // The pivot must hang from the body now selected, since the one selected before is gone.
    EXPECT_EQ(GameVariables.camPivot->Parent(), GameVariables.planetSelected.Get());
    EXPECT_EQ(menu().solarSystem.galaxyName, "Starter System");
    // The tag in the name must reach the label as plain characters.
    EXPECT_EQ(TextOf("MainView/solarSystemText"), "Star: <b>Void");
}

TEST_F(Space, EveryTypeGivesABody) {
    // Walks the type numbers one set of slots at a time. Planet and moon of a slot share a type,
    // which is why the list must hold twice the slot count.
    for (int first = 0; first < 256; first += orbitSlotCount) {
        SolarSystemPacket system{.starType = quint8(first / 20), .goToSolarSystemView = true};
        for (size_t slot = 0; slot < orbitSlotCount; ++slot) {
            // The cap matters in the last round: 256 would wrap to 0 in a quint8.
            system.planetTypeArray[slot] = system.moonTypeArray[slot] = quint8(std::min(first + int(slot) + 1, 255));
            system.planetPKArray[slot] = int(slot) + 1;
        }
        Receive(system);
        ASSERT_EQ(GameVariables.planetList.size(), 2 * orbitSlotCount);
        for (const Planet* body : GameVariables.planetList)
            EXPECT_GT(body->radius, 0) << body->Name().toStdString();
    }
}

TEST_F(Space, ATapGlidesForThreeSecondsAndSettlesInOneMore) {
    Body(13).PlanetClicked();
    // This tap comes while the camera is still on its way to 13 and must be dropped, so one packet
    // goes out and it names 13.
    Body(14).PlanetClicked();
    ASSERT_EQ(Sent<ClickedPlanetPacket>().size(), 1u);
    EXPECT_EQ(Sent<ClickedPlanetPacket>()[0].clickedPrimaryKey, 13);
    // Three seconds of glide and one of settling make 4: 3.9 falls just short of it, and 0.2 more
    // just past.
    Advance(3.9);
    EXPECT_FALSE(menu().camera.doneLerping);
    Advance(0.2);
    EXPECT_TRUE(menu().camera.doneLerping);
    EXPECT_EQ(GameVariables.cam->local.position, QVector3D(0, 0, -180));
}

TEST_F(Space, ATapOnABodyLeavesTheCorporationHubForIt) {
    menu().corpHub.OpenShipDeckScreen(true);
    ASSERT_EQ(GameVariables.planetSelected, &Body(11));
    // Body 11 is already selected, so the first tap leaves the hub open and the second trades it
    // for the planet screen.
    Body(11).PlanetClicked();
    EXPECT_TRUE(menu().corpHub.Shown());
    Body(11).PlanetClicked();
    EXPECT_FALSE(menu().corpHub.Shown());
    EXPECT_TRUE(menu().planetScreen.Shown());

    Press(engine::Key::Escape);
    Advance(1);
    menu().corpHub.OpenShipDeckScreen(true);
    ASSERT_TRUE(menu().corpHub.Shown());
    ForgetSent();
    // Body 13 is not the selected one, so here a single tap both leaves the hub and asks the
    // server for the planet.
    Body(13).PlanetClicked();
    EXPECT_FALSE(menu().corpHub.Shown());
    ASSERT_EQ(Sent<ClickedPlanetPacket>().size(), 1u);
    EXPECT_EQ(Sent<ClickedPlanetPacket>()[0].clickedPrimaryKey, 13);
}

TEST_F(Space, TheOverviewLabelsEachBodyOnceAndAlwaysHasAWayOut) {
    menu().camera.ZoomToSolarSystem();
    // The repeat is deliberate: a second call while the overview shows must not add a second set
    // of names.
    menu().camera.ZoomToSolarSystem();
    EXPECT_EQ(Find<ui::ListBase>("OverviewScreen/names").Size(), 7);
    EXPECT_FALSE(Find("MainView").Visible());
    Press(engine::Key::Escape);
    Advance(4.1);
    EXPECT_EQ(GameVariables.planetSelected, menu().solarSystem.currentStar);
    EXPECT_EQ(Distance(), -120);

    menu().camera.ZoomToSolarSystem();
    // A system that arrives while the overview is up must close it and bring the main view back.
    Receive(SmallSystem());
    EXPECT_TRUE(Find("MainView").Visible());
    EXPECT_FALSE(Find("OverviewScreen").Visible());
}

TEST_F(Space, TheOverviewsNamesStandApartUnderTheTopStripAndClearOfTheWayBack) {
    menu().camera.ZoomToSolarSystem();
    Step();
    OverviewScreen& overview = menu().solarSystem.overview;
    // Names drawn large, as on a phone, crowd one another; the layout reports the strip and the panel.
    for (OverviewScreen::Name& name : overview.names.Rows())
        name.pin.SetFootprint({0.2, 0.06});
    // In parts of the window: the field leaves out the top 0.12, and the panel covers x from 0.01
    // to 0.26 and y from 0.84 to 0.98.
    const QRectF field(0, 0.12, 1, 0.88), back(0.01, 0.84, 0.25, 0.14);
    overview.field.SetBounds(field);
    overview.backPanel.SetBounds(back);
    Step();

    const auto box = [](const ui::Pin& pin, bool shifted) {
        const QPointF at = pin.Point() + (shifted ? pin.Shift() : QPointF());
        return QRectF(at.x() - pin.Footprint().width() / 2, at.y() - pin.Footprint().height() / 2,
                      pin.Footprint().width(), pin.Footprint().height());
    };
    const auto crowding = [&](bool shifted) {
        int count = 0;
        for (int i = 0; i < overview.names.Size(); ++i) {
            const QRectF one = box(overview.names.At(i)->pin, shifted);
            // Each test adds 0 or 1, so a name that is both outside the field and on the panel
            // counts twice. The inner loop starts at i + 1 to take each pair once.
            count += !field.contains(one) + one.intersects(back);
            for (int j = i + 1; j < overview.names.Size(); ++j)
                count += one.intersects(box(overview.names.At(j)->pin, shifted));
        }
        return count;
    };
    ASSERT_TRUE(std::ranges::all_of(overview.names.Rows(), [](const auto& name) { return name.pin.InSight(); }));
    // Without crowding at the unshifted places, a count of 0 after the shift would prove nothing.
    ASSERT_GT(crowding(false), 0) << "the names crowd";
    EXPECT_EQ(crowding(true), 0);

    // Drawn small, with the whole window to stand in, they go back over and under their bodies.
    for (OverviewScreen::Name& name : overview.names.Rows())
        name.pin.SetFootprint({0.001, 0.001});
    overview.field.SetBounds({0, 0, 1, 1});
    overview.backPanel.SetBounds({});
    Step();
    for (const OverviewScreen::Name& name : overview.names.Rows())
        EXPECT_EQ(name.pin.Shift(), QPointF()) << name.text.Text().toStdString();
}

TEST_F(Space, AnOverviewNamePushedByTheTopStripKeepsOffTheBodies) {
    menu().camera.ZoomToSolarSystem();
    Step();
    OverviewScreen& overview = menu().solarSystem.overview;
    const engine::Camera& camera = *GameVariables.cam;
    // Multiplying x by the aspect puts both axes in the same unit, so that a distance means the
    // same across as down.
    const double aspect = world.input.screen.width() / world.input.screen.height();
    // Each body's box, measured from the camera as the player sees it, in parts of the window's height both ways.
    std::vector<QRectF> bodies;
    for (const Planet* body : GameVariables.planetList) {
        const QVector3D centre = camera.Project(body->Position());
        double reach = 0;
        // The radius is projected along three axes and the longest result kept, as perspective can
        // make them differ.
        for (const QVector3D side : {engine::right, engine::up, engine::forward}) {
            const QVector3D rim = camera.Project(body->Position() + side * body->radius * body->WorldPose().scale.x());
            reach = std::max(reach, std::hypot((rim.x() - centre.x()) * aspect, rim.y() - centre.y()));
        }
        // Project measures y upward and pins measure it downward, hence 1 - y.
        bodies.emplace_back(centre.x() * aspect - reach, 1 - centre.y() - reach, 2 * reach, 2 * reach);
    }
    // Phone-sized names, and a strip that reaches down past the highest name's place over its body.
    double highest = 1;
    for (OverviewScreen::Name& name : overview.names.Rows()) {
        name.pin.SetFootprint({0.06, 0.04});
        // Pin y grows downward, so the highest name has the smallest value.
        highest = std::min(highest, name.pin.Point().y());
    }
    // The field starts 0.01 below that name's point and still ends at the window's foot: with
    // highest at 0.2 it starts at 0.21 and is 0.79 tall.
    overview.field.SetBounds({0, highest + 0.01, 1, 1 - highest - 0.01});
    overview.backPanel.SetBounds({});
    Step();

    int onBodies = 0;
    for (const OverviewScreen::Name& name : overview.names.Rows()) {
        const QPointF at = name.pin.Point() + name.pin.Shift();
        const QRectF box((at.x() - 0.03) * aspect, at.y() - 0.02, 0.06 * aspect, 0.04);
        for (const QRectF& body : bodies)
            onBodies += box.intersects(body);
        // The tolerance allows for rounding when a name is pushed exactly against the strip.
        EXPECT_GE(box.top(), highest + 0.01 - 1e-9) << name.text.Text().toStdString();
    }
    EXPECT_EQ(onBodies, 0);
}

TEST_F(Space, TheOverviewFramesTheStarAndEveryBodyWhateverTheWindowsShape) {
    const engine::Camera& camera = *GameVariables.cam;
    const auto inView = [&](QVector3D point) {
        const QVector3D seen = camera.Project(point);
        return seen.x() > 0 && seen.x() < 1 && seen.y() > 0 && seen.y() < 1;
    };
    // The window changes shape while the overview shows: it is framed again.
    menu().camera.ZoomToSolarSystem();
    for (const QSizeF screen : {QSizeF(1024, 768), QSizeF(1920, 1080), QSizeF(2400, 1080), QSizeF(1080, 2400)}) {
        SCOPED_TRACE(screen.width());
        world.input.screen = screen;
        Step();
        const Planet& star = *menu().solarSystem.currentStar;
        const float reach = star.radius * star.WorldPose().scale.x();
        // Four points on the star's rim, in the plane of right and forward; its centre alone could
        // be in view with the edge cut off.
        for (const QVector3D side : {engine::right, -engine::right, engine::forward, -engine::forward})
            EXPECT_TRUE(inView(star.Position() + side * reach));
        for (const Planet* body : GameVariables.planetList)
            EXPECT_TRUE(inView(body->Position())) << body->planetName.toStdString();
    }
    const float overviewLens = camera.fieldOfView;
    Press(engine::Key::Escape);
    Advance(4.1);
    // The overview uses a narrower lens, which has to be widened again on the way out.
    EXPECT_GT(camera.fieldOfView, overviewLens);
}

TEST_F(Space, ASystemShownFromAboveTakesTheFleetScreensPlace) {
    menu().fleetScreen.OpenFleetScreen();
    ASSERT_TRUE(menu().fleetScreen.Shown());
    SolarSystemPacket system = SmallSystem();
    system.goToSolarSystemView = true;
    Receive(system);
    EXPECT_TRUE(Find("OverviewScreen").Visible());
    EXPECT_FALSE(menu().fleetScreen.Shown());
    EXPECT_FALSE(Find("NavTabs").Visible());
}

TEST_F(Space, AnOpenScreenLocksTheViewAndHidesThePlanetsIfAsked) {
    GameVariables.hidePlanetsMenuOpen = true;
    menu().MenuOpen(true, false, false, false);
    Body(13).PlanetClicked();
    // Tap and wheel are both tried under the open menu; neither may change the selection or the
    // distance of about -100.
    world.input.wheel = 5;
    Advance(1);
    EXPECT_FALSE(Body(11).Visible());
    Press(engine::Key::Backspace);
    EXPECT_TRUE(Body(11).Visible());
    EXPECT_EQ(GameVariables.planetSelected, &Body(11));
    EXPECT_NEAR(Distance(), -100, 0.1);
}

TEST_F(Space, FingersTurnAndZoomWithinLimits) {
    world.platform.android = true;
    // A hundred drags of 200 pixels are far more than the turn needs, so the tilt must stop at its
    // limit of 80.
    for (int i = 0; i < 100; ++i)
        Fingers({{0, Touch::Phase::Moved, {5, 5}, {0, -200}}});
    EXPECT_NEAR(engine::Angles(GameVariables.camPivot->Rotation()).x(), 80, 0.1);

    const Touch still{0, Touch::Phase::Stationary, {0, 0}};
    // The gap grows from 200 to 300 pixels and brings the camera 10 closer, from -100 to -90. At
    // that rate the next 1600 pixels would carry it through the body to 70, so the limit of -40
    // must hold.
    Fingers({still, {1, Touch::Phase::Moved, {300, 0}, {100, 0}}});
    EXPECT_FLOAT_EQ(Distance(), -90);
    Fingers({still, {1, Touch::Phase::Moved, {1900, 0}, {1600, 0}}});
    EXPECT_FLOAT_EQ(Distance(), -40);
}

TEST_F(Space, ACrateIsMadeOnceAndCollectedOnce) {
    PlanetScreenPacket planet{.primaryKey = 11, .collectable = 4};
    Receive(planet);
    Body(11).Child<Collectable>()->CollectableClicked();
    // The same packet again must not bring back a crate that was already collected.
    Receive(planet);
    EXPECT_FALSE(Body(11).Child<Collectable>());
    EXPECT_EQ(Serialize(Sent<SendByteByteInt>().at(0)), Serialize(SendByteByteInt{3, 4, 11}));
}

TEST_F(Space, TerraformingFiguresReachTheSurfaceWithinTheirLimits) {
    Planet& planet = Body(11);
    // The figures lie outside what the surface takes, and byte 42 carries them over: 415 gives a
    // star distance of 0, -5 a sea level of 0, and two million a pollution of 0.8.
    planet.temperature = 415;
    planet.waterLevel = -5;
    planet.pollution = 2'000'000;
    Receive(SendByte{42});
    EXPECT_EQ(planet.planetSurfaceGraph->starDistance, 0);
    EXPECT_EQ(planet.planetSurfaceGraph->seaLevel, 0);
    EXPECT_EQ(planet.planetSurfaceGraph->pollution, 0.8f);
}

TEST_F(GameTest, ASecondBannerGetsItsOwnThreeSeconds) {
    Receive(SendByteInt{4, 2});
    Advance(2);
    Receive(SendByteInt{7, 3});
    // This is 4.5 seconds after the first banner but 2.5 after the second, so the screen is up
    // only if the second started its own count. Another 0.6 makes 3.1 and ends it.
    Advance(2.5);
    EXPECT_TRUE(Find("LevelUpScreen").Visible());
    EXPECT_EQ(TextOf("LevelUpScreen/textBody"), "Research has reached rank 3!");
    Advance(0.6);
    EXPECT_FALSE(Find("LevelUpScreen").Visible());
}

TEST_F(GameTest, OnlyWebAddressesAreOpened) {
    for (const char* address : {"", "file:///etc/passwd", "example.org; rm", "https://example.org/wiki"})
        OpenLink(address, "Opening");
    // The whole list is compared, so a refused address that got through would fail the test as
    // well.
    EXPECT_THAT(openedUrls, testing::ElementsAre(QUrl("https://example.org/wiki")));
}

} // namespace
} // namespace Tessaryne
