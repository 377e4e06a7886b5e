/*
 * Pictures planets, moons, asteroids, suns and skies as the game draws them, then tries the
 * ability guide, the help and the touch gestures. The gallery tests log in at a chosen size, hide
 * the interface and place bodies or a whole system before the shared camera. Single pixels tell
 * whether something was drawn at all, and the finer look is left to the pictures. The other
 * journeys send keys, clicks and touches, and judge by the camera, the open screens and their
 * texts.
 */
#include "rig/journey.h"

#include "catalogue/game_variables.h"
#include "catalogue/planet_types.h"
#include "engine/space/camera.h"
#include "engine/view/window.h"
#include "scene/space/body_recipes.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "screens/framework/ability_guide.h"
#include "screens/framework/help_box.h"
#include "screens/framework/menu.h"
#include "standin/world.h"

#include <QPainter>
#include <QQuickItem>
#include <QTest>

namespace Tessaryne {
namespace {

using namespace engine;

class Gallery : public Journey {
protected:
    void Enter(QSize size) {
        LogIn(size);
        Click("MainView/tools/Hide UI/button");
    }

    /// Pictures the templates in rows, and expects each to have been drawn.
    void Sheet(const QString& name, const QStringList& templates, int columns) {
        // Rounds up, so that a part-filled row counts: 9 templates in 8 columns give 2 rows.
        const int rows = int(templates.size() + columns - 1) / columns;
        constexpr float cell = 2.7f;
        Node& sheet = GameVariables.cam->Add<Node>("Sheet");
        GameVariables.cam->fieldOfView = 20;
        // The distance grows with the number of rows, so that a taller sheet still fits the view.
        sheet.local.position = {0, 0, float(rows) * cell * 3.4f};
        // The sheet carries its own light, since the star's is hidden before the sheets are made.
        sheet.Add<Light>().local.rotation = Euler({20, 35, 0});
        std::vector<Planet*> bodies;
        for (int i = 0; i < templates.size(); ++i) {
            Planet& body = *bodies.emplace_back(&sheet.Add<Planet>(templates[i]));
            const int column = i % columns, row = i / columns;
            // Centres the grid on the sheet, with the first row on top. With 8 columns the factor
            // runs from -7 to 7, so x goes from -9.45 to 9.45.
            body.local.position = QVector3D(float(2 * column + 1 - columns), float(rows - 1 - 2 * row), 0) * cell / 2;
            // Brings bodies of different radius to a radius of 1, which leaves 0.7 between
            // neighbours in cells of 2.7.
            body.local.scale = Uniform(1 / body.radius);
        }
        Advance(2);
        // The view is told of the hidden sheet before it is taken, or it would still show what was drawn last.
        sheet.Hide();
        world.present();
        // The same view without the bodies, against which their centres are compared. The camera
        // must not move between the two pictures.
        const QImage empty = window->grabWindow();
        sheet.Show();
        const QImage picture = Picture(name);
        for (const Planet* body : bodies) {
            // The projection runs from 0 to 1 with y upwards, while picture rows count from the
            // top, so y is turned over.
            const QVector3D seen = GameVariables.cam->Project(body->Position());
            const QPoint centre(int(seen.x() * float(picture.width())), int((1 - seen.y()) * float(picture.height())));
            EXPECT_NE(picture.pixel(centre), empty.pixel(centre)) << body->Name().toStdString();
        }
        // Clears the view, or the next sheet would be drawn among these bodies.
        sheet.Remove();
    }
};

TEST_F(Gallery, DrawsEveryBody) {
    Enter({1600, 900});
    standin::ShowSystem(Server(), {"Void", 1, 0, 0, {}}, 0);
    Settle();
    // Takes away what would compete with the sheets: the asteroids, the star's light and the
    // interface.
    Menu::instance->solarSystem.asteroids.Hide();
    GameVariables.cam->local.rotation = Euler({0, 180, 0});
    Menu::instance->solarSystem.currentStar->light->Hide();
    Menu::instance->HideUI();

    QStringList classes, asteroids, others;
    // Runs through 1 to 255 and ends when the quint8 wraps to 0. A condition of at most 255 would
    // hold forever.
    for (quint8 type = 1; type != 0; ++type) {
        // Odd types above firstHomeType + 1 take their template from the home moons, the others
        // from the planets.
        const bool homeMoon = type > firstHomeType + 1 && type % 2 == 1;
        const QString name = homeMoon ? HomeMoonTemplate(type) : PlanetTemplate(type);
        (name.contains("Asteroid") ? asteroids : name == "Amerald" || type < 32 ? classes : others) << name;
    }
    // Several types can share a template, which would otherwise be pictured more than once.
    classes.removeDuplicates();
    asteroids.removeDuplicates();
    // The 28 asteroids fill four rows of seven exactly.
    EXPECT_EQ(asteroids.size(), 28);
    Sheet("bodies-classes", classes, 8);
    Sheet("bodies-asteroids", asteroids, 7);
    Sheet("bodies-moons-and-home", others, 7);
}

TEST_F(Gallery, DrawsEverySunUnderEverySky) {
    Enter({1024, 768});
    constexpr QSize tile(480, 360);
    QImage sheet(tile.width() * 4, tile.height() * 4, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    for (int i = 0; i < 13; ++i) {
        // Runs 0 to 11 differ in the first number, and the last run sends 255 for the black hole.
        // The second number stops at 10, so the last three runs share it.
        standin::ShowSystem(Server(), {"Void", 1, quint8(i < 12 ? i : 255), quint8(std::min(i, 10)), {}}, 0);
        Advance(3);
        Menu::instance->HideUI();
        const QImage picture = Picture("bodies-black-hole");
        // The middle pixel tells the two cases apart: a sun must be brighter than 60 there, and
        // the black hole darker than 10.
        const int light = qGray(picture.pixel(picture.rect().center()));
        EXPECT_TRUE(i < 12 ? light > 60 : light < 10) << i;
        // Tiles fill the sheet row by row: run 5 lands in column 1 of row 1, at 480, 360.
        QPainter(&sheet).drawImage(i % 4 * tile.width(), i / 4 * tile.height(),
                                   picture.scaled(tile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    EXPECT_TRUE(sheet.save(QCoreApplication::applicationDirPath() + "/../screens/bodies-suns-and-skies.png"));
}

TEST_F(Gallery, ShowsAWarOnTheNightSide) {
    Enter({1600, 900});
    GameVariables.planetSelected->SetInvaded(true);
    // Swings the view round to the dark side, and the wheel then zooms with the pointer in the
    // middle of the window. Nothing is expected in code here, so the picture is the result.
    GameVariables.camPivot->Rotate({0, 125, 0});
    Wheel({800, 450}, 30);
    Advance(2);
    Picture("bodies-night-invasion");
}

TEST_F(Journey, ReadsTheAbilityGuideAndTheHelp) {
    LogIn({1024, 768});
    Menu& menu = *Menu::instance;
    Click("MainView/dock/Corporation/button");
    Click("CorpHub/buttons/Production/button");
    Click("Production/abilities");
    CheckRowsWhole("AbilityGuide/abilities/0/title", 3, "ability-guide");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(menu.abilityGuideScreen.Shown());
    // Backspace has to bring the guide back, since the next click needs its close button.
    Press(Qt::Key_Backspace);
    Click("AbilityGuide/close");
    EXPECT_TRUE(Find("MainView").Visible());

    menu.helpBox.HelpBox("ships");
    EXPECT_TRUE(TextOf("HelpBox/helpBody").startsWith("Ships are built"));
    Picture("help-ships");
    // Keys are matched by case: "ships" finds its entry, while "Ships" finds none and is shown as
    // it was given.
    menu.helpBox.HelpBox("Ships");
    EXPECT_EQ(TextOf("HelpBox/helpBody"), "Ships");
}

TEST_F(Journey, TurnsZoomsAndTravelsByTouch) {
    LogIn();
    GameVariables.forceTouchEnabled = true;
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Each call makes a temporary sequence that sends its event when the statement ends. Points
    // chained in one statement therefore arrive together, as a two-finger gesture needs.
    const auto fingers = [&] { return QTest::touchEvent(window.get(), screen.get()); };
    const auto tap = [&](QPoint point) {
        fingers().press(0, point);
        Step();
        fingers().release(0, point);
        Settle();
    };
    const auto swipe = [&](QPoint from, QPoint step) {
        fingers().press(0, from);
        for (int i = 0; i < 10; ++i) {
            Step();
            // The start point itself is moved along, so the release below happens where the finger
            // last was.
            fingers().move(0, from += step);
        }
        Advance(0.1);
        fingers().release(0, from);
        Settle();
    };
    const Camera& camera = *GameVariables.cam;
    // The gestures are made where a finger touches only space, wherever the window's size puts the controls and
    // the bodies.
    const QQuaternion facing = camera.Rotation();
    // Ten steps of 20 carry the finger from 100 left of the open point to 100 right of it.
    swipe(OpenSpace(220) - QPoint(100, 0), {20, 0});
    EXPECT_FALSE(qFuzzyCompare(facing, camera.Rotation()));

    const QPoint middle = OpenSpace(320);
    fingers().press(0, middle - QPoint(50, 0)).press(1, middle + QPoint(50, 0));
    for (int spread = 20; spread <= 100; spread += 20) {
        Step();
        // Both fingers move apart in one event, from 100 pixels between them at first to 300 at
        // the end.
        fingers().move(0, middle - QPoint(50 + spread, 0)).move(1, middle + QPoint(50 + spread, 0));
    }
    Step();
    fingers().release(0, middle - QPoint(150, 0)).release(1, middle + QPoint(150, 0));
    Settle();
    EXPECT_NEAR(camera.local.position.z(), -80, 0.1);

    const QQuickItem& overview = Reach("MainView/dock/Overview/button");
    tap(overview.mapToScene(overview.boundingRect().center()).toPoint());
    // Asserted because the next swipe is expected to shift the camera, not turn it, which depends
    // on the overview being open.
    ASSERT_TRUE(Menu::instance->solarSystem.planetsEnlarged);
    const float before = camera.Position().x();
    // The finger goes 50 pixels to the left and the camera must go right, as if the finger dragged
    // the scene along.
    swipe(OpenSpace(100) + QPoint(25, 0), {-5, 0});
    EXPECT_GT(camera.Position().x(), before);

    const QVector3D seen = camera.Project(Menu::instance->solarSystem.GetPlanetByPrimaryKey(107)->Position());
    tap({int(seen.x() * float(window->width())), int((1 - seen.y()) * float(window->height()))});
    // The name is read after the camera has had time to travel to the tapped planet.
    Advance(4.1);
    EXPECT_EQ(TextOf("MainView/planetNameText"), "Planet: Brontes");
}

} // namespace
} // namespace Tessaryne
