/*
 * Drives the ship production screens from outside: messages are fed in with Receive, buttons are
 * clicked or their handlers called, and the checks read the widgets and the messages sent in
 * return. The Production fixture gives the tests short access to the production screen and the
 * ship preview. The preview works on shared state, namely the selected planet, the camera pivot
 * and the last hologram and paint, so several tests set that state first and then look at what is
 * left of it. Sent messages pile up until ForgetSent, which is why some tests clear them before
 * the click they measure.
 */
#include "rig/game_test.h"

#include "catalogue/custom_colors.h"
#include "catalogue/game_variables.h"
#include "core/messages/ships.h"
#include "core/settings/configuration.h"
#include "engine/space/camera.h"
#include "scene/battle/hologram.h"
#include "scene/battle/ship_object.h"
#include "scene/space/planet.h"
#include "screens/economy/storage.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/military/color_screen.h"
#include "screens/military/production.h"
#include "screens/military/ship_preview.h"
#include "screens/ships/ship_stats.h"

#include <QTemporaryDir>

namespace Tessaryne {
namespace {

class Production : public GameTest {
protected:
    static ProductionScreen& screen() { return menu().production; }
    static ShipPreview& preview() { return menu().shipPreview; }

    // The level goes in as a received message instead of being written to a field, so the tests
    // also cover the handling that refreshes the locks.
    void SetLevel(qint16 level) { Receive(SendByteShort{2, level}); }
    // Adds up Shown() over the rows of all ship lists, true counting as 1. The total covers the
    // lists that aren't open too, so it doesn't depend on where the arrows stand.
    int LocksShown() const {
        int shown = 0;
        for (auto& list : screen().shipLists)
            for (ShipProductionRow& row : list.Rows())
                shown += row.lock.Shown();
        return shown;
    }
    // Takes the arrow as a member pointer, so one loop serves both directions. Title and label are
    // noted after each press, so the starting list appears only as the fourth step, when the cycle
    // has closed.
    std::vector<std::pair<QString, QString>> Walk(void (ProductionScreen::*arrow)()) {
        std::vector<std::pair<QString, QString>> steps;
        for (int i = 0; i < 4; ++i) {
            (screen().*arrow)();
            steps.emplace_back(screen().title.Text(), screen().shipTypeLabel.Text());
        }
        return steps;
    }
};

TEST_F(Production, EveryListedHullHasItsRowAndTheLocksFollowTheLevel) {
    EXPECT_EQ(screen().shipLists[0].Size(), 13);
    EXPECT_EQ(screen().shipLists[1].Size(), 9);
    EXPECT_EQ(screen().shipLists[2].Size(), 6);
    EXPECT_EQ(screen().shipLists[3].Size(), 8);
    // Positions count from zero and have nothing to do with ship IDs: the eighth row of the second
    // list holds ship 99.
    EXPECT_EQ(screen().shipLists[1].At(7)->shipID, 99);
    SetLevel(15);
    // The four lists hold 13 + 9 + 6 + 8 = 36 hulls; 10 of them are still locked at level 15 and
    // none at 32.
    EXPECT_EQ(LocksShown(), 10);
    EXPECT_FALSE(screen().shipLists[0].At(11)->lock.Shown()) << "the transport ship opens at 15";
    SetLevel(32);
    EXPECT_EQ(LocksShown(), 0);
}

TEST_F(Production, ModulesWithAPriceAreOrderedAndEmblemsAreOnlyDescribed) {
    for (auto* list : {&screen().weaponModules, &screen().supportModules}) {
        ASSERT_FALSE(list->Empty());
        for (const ModuleProductionRow& row : list->Rows()) {
            SCOPED_TRACE(row.moduleID);
            EXPECT_TRUE(row.build.Shown());
            EXPECT_FALSE(row.costs.Empty());
        }
    }
    const auto& emblems = menu().hologramScreen.emblems;
    EXPECT_EQ(emblems.Size(), 9);
    // Emblems use the same row type as the modules, but here the row only describes: the build
    // button and the costs stay hidden while the name must be filled in.
    for (const ModuleProductionRow& row : emblems.Rows()) {
        SCOPED_TRACE(row.moduleID);
        EXPECT_GE(row.moduleID, 150);
        EXPECT_FALSE(row.build.Shown());
        EXPECT_FALSE(row.costs.Shown());
        EXPECT_FALSE(row.nameText.Text().isEmpty());
    }
    menu().production.OpenProductionScreen();
    screen().ToggleSupportModules();
    Advance(0.2);
    // Opening the screen sends requests of its own. They are dropped here, so that what is counted
    // below comes from the click.
    ForgetSent();
    Click("Production/supportModules/1/build");
    ASSERT_EQ(Sent<SendByteByte>().size(), 1u);
    // Comparing the serialized forms checks the whole message at once, both the leading 5 and the
    // ID of the row that was clicked.
    EXPECT_EQ(Serialize(Sent<SendByteByte>()[0]), Serialize(SendByteByte{5, screen().supportModules.At(1)->moduleID}));
}

TEST_F(Production, TheArrowsCycleTheFourListsEachUnderItsOwnLabel) {
    using Steps = std::vector<std::pair<QString, QString>>;
    // Right passes lists 1, 2, 3 and returns to 0; left passes 3, 2, 1 and returns to 0. The
    // second walk relies on the first having ended where it began.
    EXPECT_EQ(Walk(&ProductionScreen::RightArrowShipType), (Steps{{"Human Ships", "Elite Ships"},
                                                                  {"Alien Ships", "Standard Ships"},
                                                                  {"Alien Ships", "Elite Ships"},
                                                                  {"Human Ships", "Standard Ships"}}));
    EXPECT_EQ(Walk(&ProductionScreen::LeftArrowShipType), (Steps{{"Alien Ships", "Elite Ships"},
                                                                 {"Alien Ships", "Standard Ships"},
                                                                 {"Human Ships", "Elite Ships"},
                                                                 {"Human Ships", "Standard Ships"}}));
    screen().RightArrowShipType();
    screen().ToggleWeaponModules();
    for (auto& list : screen().shipLists)
        EXPECT_FALSE(list.Shown());
    // With the modules open, the ship arrow must leave their title alone. Going back to the ships
    // then starts at the first list, not at the elite list reached before.
    screen().RightArrowShipType();
    EXPECT_EQ(screen().title.Text(), "Weapon Modules");
    screen().ToggleShips();
    EXPECT_TRUE(screen().shipLists[0].Shown());
    EXPECT_EQ(screen().shipTypeLabel.Text(), "Standard Ships");
}

TEST_F(Production, ViewingAHullShowsItsFiguresAndOneModelBesideThePlanet) {
    screen().OpenProductionScreen();
    EXPECT_EQ(SentCodes(), (std::vector<int>{73, 85, 45, 80}));
    // The row's view shows the bare hull in its own paint, whatever was shown before.
    preview().lastShipHologramID = 154;
    preview().shipPrimaryColor = Qt::red;
    screen().shipLists[1].At(7)->view.Click();
    // The second view has to replace the first model. Without that, the planet would carry two
    // ships and the count below would be 2.
    screen().shipLists[0].At(0)->view.Click();
    ASSERT_TRUE(preview().previewedShip);
    EXPECT_EQ(preview().previewedShip->Name(), "Falcon(Clone)");
    EXPECT_FALSE(preview().previewedShip->myHologram);
    EXPECT_EQ(preview().shipPrimaryColor, CustomColors::greyColor);
    EXPECT_EQ(preview().previewedShip->Parent(), GameVariables.planetSelected.Get());
    int models = 0;
    // The planet may have children of other kinds; the cast gives null for those, so only ship
    // models are counted.
    for (engine::Object* child : GameVariables.planetSelected->Children())
        models += dynamic_cast<ShipObject*>(child) != nullptr;
    EXPECT_EQ(models, 1);
    EXPECT_EQ(menu().productionStats.combatPowerText.Text(), screen().shipLists[0].At(0)->combatPowerText.Text());
    EXPECT_FALSE(menu().productionStats.modifierText.Text().isEmpty());

    menu().productionStats.build.Click();
    ASSERT_EQ(Sent<SendByteByte>().size(), 1u);
    EXPECT_EQ(Sent<SendByteByte>()[0].myByte2, 1);

    // The camera looks at the model from under it, and steps back onto the planet before the model goes.
    ASSERT_EQ(GameVariables.camPivot->Parent(), preview().previewedShip.Get());
    preview().DisposeOfPreview();
    EXPECT_EQ(GameVariables.camPivot->Parent(), GameVariables.planetSelected.Get());
    // The last model is already gone, so a new one is put up to show that the back button removes
    // it as well and returns to the production screen.
    preview().PreviewSpaceship(2, true);
    menu().productionStats.back.Click();
    Advance(0.1);
    EXPECT_FALSE(preview().previewedShip);
    EXPECT_TRUE(screen().Shown());
}

TEST_F(Production, TheStorageTabTakesThePreviewAway) {
    // The stats screen puts up a model by itself. Leaving by a tab instead of the back button must
    // still remove it and stop the slow orbit.
    menu().shipStats.OpenShipStats();
    ASSERT_TRUE(preview().previewedShip);
    Click("NavTabs/tabs/6/button");
    EXPECT_TRUE(menu().storage.Shown());
    EXPECT_FALSE(preview().previewedShip);
    EXPECT_FALSE(menu().camera.orbitCameraSlowly);
}

TEST_F(Production, WithNoPlanetSelectedTheModelStandsByTheStar) {
    Receive(SmallSystem());
    menu().camera.ZoomToSolarSystem();
    ASSERT_FALSE(GameVariables.planetSelected);
    ShipObject* ship = preview().PreviewSpaceship(4, false);
    ASSERT_TRUE(ship);
    // With nothing selected, the preview makes the star the selected body, so the pointer that was
    // null before the call can be followed here.
    EXPECT_TRUE(GameVariables.planetSelected->IsStar());
    preview().ExitSpaceshipPreview();
    // Leaving once more, now with neither a model nor a selected body, must be harmless.
    GameVariables.planetSelected = nullptr;
    preview().ExitSpaceshipPreview();
}

TEST_F(Production, TheColourScreenPaintsThePreviewAndRefusesTheDefaultPaint) {
    // Set before the preview is made, because PreviewSpaceship gives the new model the hologram
    // remembered here.
    preview().lastShipHologramID = 154;
    ShipObject* ship = preview().PreviewSpaceship(13, false);
    ASSERT_TRUE(ship && ship->myHologram);
    ColorScreen& colors = menu().colorScreen;

    colors.OpenColorScreen(ColorScreen::HologramColors);
    EXPECT_EQ(colors.title.Text(), "Set Hologram Colors");
    EXPECT_FALSE(colors.shipOnly.Shown());
    colors.primaryPicker.Change(Qt::green);
    // A picker's change reaches the model's material at once, before anything is applied or sent.
    EXPECT_EQ(ship->myHologram->myRenderer.material->Get("primaryColor").value<QColor>(), QColor(Qt::green));
    colors.apply.Click();

    colors.OpenColorScreen(ColorScreen::ShipColors);
    colors.primaryPicker.Change(QColor(249, 249, 249, 0));
    colors.secondaryPicker.Change(QColor(205, 205, 205));
    // The mask drops the alpha byte and leaves the three channels: 249 is 0xf9, hence 0xf9f9f9.
    EXPECT_EQ(ship->shipModel->material->Get("primaryColor").value<QColor>().rgb() & 0xffffff, 0xf9f9f9u);
    colors.apply.Click();
    EXPECT_EQ(TextOf("Notification/header"), "Default Selected!");
    // Changing one colour of the pair is enough to leave the default paint: the primary stays at
    // 249 and the next apply goes through.
    colors.secondaryPicker.Change(QColor(10, 20, 30));
    Advance(0.2);
    colors.apply.Click();

    const auto sent = Sent<SendShipColors>();
    // Three applies give two messages, since the refused one sends nothing. Type 2 carries the
    // hologram's colours and type 1 the ship's.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].type, 2);
    EXPECT_EQ(sent[0].primaryColor, QColor(Qt::green));
    EXPECT_EQ(sent[1].type, 1);
    EXPECT_EQ(sent[1].secondaryColor, QColor(10, 20, 30));
}

TEST_F(Production, OnlyDevelopersCanWriteAnEmblemsPlacement) {
    preview().lastShipHologramID = 150;
    ShipObject* ship = preview().PreviewSpaceship(1, false);
    ASSERT_TRUE(ship && ship->myHologram);
    menu().colorScreen.OpenColorScreen(ColorScreen::HologramColors);
    EXPECT_FALSE(menu().colorScreen.savePlacement.Shown());

    const QTemporaryDir folder;
    config.developerFolder = folder.path();
    config.development = true;
    // The screen is opened again after the switch, so that it can offer the button it kept hidden
    // before.
    menu().colorScreen.OpenColorScreen(ColorScreen::HologramColors);
    menu().colorScreen.savePlacement.Click();
    // Both settings are put back before the file is checked, because a failing ASSERT leaves the
    // test at once and would skip the reset.
    config.development = false;
    config.developerFolder.clear();
    QFile written(folder.filePath("Transform.txt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file is opened without the text flag, so its "\r\n" line ends arrive unchanged and the
    // split yields the first line alone.
    EXPECT_EQ(QString(written.readAll()).split("\r\n")[0], "hologram.local.position = QVector3D(0.05f,0.19f,-0.03f);");
}

} // namespace
} // namespace Tessaryne
