/*
 * Exercises the screens with which a player manages planets: climate, surface look, consumables,
 * the list of owned planets, planet creation, notes, resource trackers and the surface bench.
 * Packets go in through Receive, controls are worked by path or by member, and the tests compare
 * the shown text, the state of the viewed planet and the messages sent. The screens and the scene
 * share their state through GameVariables, above all the selected planet. Many checks compare
 * complete runs of message codes, so the order of the steps and the place of each ForgetSent are
 * part of the test.
 */
#include "rig/game_test.h"

#include "catalogue/color_bands.h"
#include "catalogue/corporation.h"
#include "catalogue/custom_colors.h"
#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "core/messages/economy.h"
#include "core/settings/configuration.h"
#include "engine/space/model.h"
#include "engine/storage/preferences.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "scene/space/touch_handler.h"
#include "screens/economy/corp_hub.h"
#include "screens/economy/menu_text.h"
#include "screens/framework/menu.h"
#include "screens/framework/notification.h"
#include "screens/planet/planet_screen.h"
#include "screens/progression/consumables.h"
#include "screens/progression/extreme_custom.h"
#include "screens/progression/planet_creation.h"
#include "screens/progression/planets_owned.h"
#include "screens/progression/surface_bench.h"
#include "screens/progression/terraforming.h"

namespace Tessaryne {
namespace {

using testing::ElementsAre;

// Gives the tests short access to the selected planet and a way to change the selection without
// leaving messages behind.
class PlanetManagement : public GameTest {
protected:
    // Looks the selection up anew at each call, so it follows Select. It dereferences the pointer,
    // so a planet must be selected.
    static Planet& Viewed() { return *GameVariables.planetSelected; }
    // Clears the record after selecting, so that a test counts only what its own later steps send.
    void Select(qint32 key) {
        menu().solarSystem.SelectPlanet(key);
        ForgetSent();
    }
};

TEST_F(PlanetManagement, TerraformingShowsTheClimateAndStoresItInThePlanet) {
    // Several values are small enough to vanish in rounding. On the scale where 123456 reads as
    // 12.35%, a change of 500 would be 0.05%, yet it is shown as 1%, and a temperature change of
    // 0.05 is shown as +1, so that a slow change does not look like none.
    PlanetTerraforming data{.sunlightIntensity = 150,
                            .postAtmoTemp = 21.456f,
                            .temperatureChange = 0.05f,
                            .seed = 77,
                            .waterLevel = 15200,
                            .waterChange = 50,
                            .pollution = 123456,
                            .pollutionChange = 500,
                            .tempEffectOnHab = -4,
                            .waterEffectOnHab = 6};
    Receive(data);
    const TerraformingScreen& screen = menu().terraforming;
    EXPECT_EQ(screen.tempchangeText.Plain(), "Change Per Hour: +1° C");
    EXPECT_EQ(screen.totalWaterChangeText.Plain(), "Change Per Hour: +1B km 3");
    EXPECT_EQ(screen.pollutionChangeText.Plain(), "Change Per Hour: 1%");
    EXPECT_EQ(screen.pollutionText.Text(),
              "<color=#F2D318FF>Surface Polluted:</color> <color=#" + GetPollutionColor(123456) + ">12.35%</color>");
    // Sunlight above full strength is the brightest band, not the darkest.
    EXPECT_TRUE(screen.sunlightIntensityText.Text().contains("<color=#fff200>150%"));
    EXPECT_EQ(screen.tempEffectOnHabText.Plain(), "Temp: -4%");
    EXPECT_EQ(screen.waterEffectText.Plain(), "Water: +6%");
    EXPECT_EQ(screen.postAtmoTempText.Plain(), "Post-Atmosphere: 21.46° C");
    // The climate must reach the planet itself as well as the labels, since the planet keeps its
    // own seed and pollution.
    EXPECT_EQ(Viewed().seed, 77);
    EXPECT_EQ(Viewed().pollution, 123456);

    // A small fall is rounded away from zero just as a small rise is: -0.05 reads as -1. Only a
    // change of exactly zero, as for the water here, is called stable.
    data.temperatureChange = -0.05f;
    data.waterChange = 0;
    data.lavaEffectOnHab = 12;
    data.pollutionEffectOnHab = 3;
    Receive(data);
    // Lava and pollution effects arrive as positive amounts and are shown as losses, so 12 becomes
    // -12%. The temperature and water effects above carry their own sign.
    EXPECT_EQ(screen.lavaEffectOnHabText.Text(), "Lava: <color=#b02c15>-12%</color>");
    EXPECT_EQ(screen.pollutionEffectText.Text(),
              "Pollution: -<color=#" + GetPercentGainLossColor(3, true) + ">3%</color>");
    EXPECT_EQ(screen.tempchangeText.Plain(), "Change Per Hour: -1° C");
    EXPECT_EQ(screen.totalWaterChangeText.Plain(), "Change Per Hour: Stable");
    // The climate packets above have already been answered, so the screen is opened again to start
    // a new wait. Without it the check that the refusal ends the wait would prove nothing.
    menu().terraforming.OpenTerraformingScreen();
    Receive(SendByte{33});
    EXPECT_FALSE(screen.Waiting()) << "the refusal is the answer that it waited for";
    EXPECT_FALSE(screen.ableToTerraform.Shown());
    EXPECT_EQ(screen.unableToTerraformText.Plain(), "Unable to Terraform Gas Giants!");
}

TEST_F(PlanetManagement, TheTerraformingPanelsNotifyTheServerOfEveryChange) {
    menu().planetScreen.Open();
    EXPECT_THAT(SentCodes(), ElementsAre(4, 84));
    ForgetSent();
    Click("PlanetScreen/terraformButton");
    // Until the climate comes the screen says that it waits, and the look cannot be opened yet.
    EXPECT_TRUE(menu().terraforming.Waiting());
    EXPECT_FALSE(menu().terraforming.customize.Live());
    Receive(PlanetTerraforming{});
    EXPECT_FALSE(menu().terraforming.Waiting());
    Click("Terraforming/customize");
    EXPECT_TRUE(menu().extremeCustom.Shown());
    Click("ExtremeCustom/back");
    Click("Terraforming/customize");
    // The look panel is still open at this point, so closing the terraforming screen has to take
    // the panel down with it and bring back the normal planet view.
    menu().terraforming.CloseTerraformingScreen();
    // Compares the whole run, repeats and order included. Code 91 occurs twice, once for each
    // click on customize.
    EXPECT_THAT(SentCodes(), ElementsAre(83, 84, 91, 83, 84, 91, 84, 83));
    EXPECT_FALSE(menu().extremeCustom.Shown());
    EXPECT_TRUE(menu().planetScreen.planetRegularModeLeft.Visible());
}

TEST_F(PlanetManagement, TheLookPanelShapesTheViewedPlanetAndSendsItsLook) {
    ExtremeCustom& panel = menu().extremeCustom;
    // A slider gives fractions but the terrain type is a whole number, so 3.7 is cut to 3 and not
    // rounded to 4.
    panel.terrainTypeSlider.Change(3.7f);
    panel.terrainHeightSlider.Change(0.8f);
    // This is a reference to the planet's own look, so the checks below see later changes without
    // fetching it again.
    const SurfaceLook& look = *Viewed().planetSurfaceGraph;
    EXPECT_EQ(look.terrainType, 3);
    EXPECT_FLOAT_EQ(look.terrainHeight, 0.8f);
    // Height and height variation are separate fields, and the slider for one must leave the other
    // alone.
    EXPECT_NE(look.terrainHeightVariation, 0.8f);

    ExtremeCustomSettings sent{.terrainType = 4,
                               .breakupStrength = 0.25f,
                               .crevasses = true,
                               .cloudColor = QColor(10, 20, 30, 128),
                               .atmoColor = QColor(200, 10, 10),
                               .seed = -5};
    // A look from the server has to reach three places: the planet's surface, the panel's controls
    // and the cloud material.
    Receive(sent);
    EXPECT_EQ(look.terrainType, 4);
    EXPECT_TRUE(panel.crevasses.On());
    EXPECT_EQ(panel.seedInput.Text(), "-5");
    EXPECT_EQ(Viewed().planetRenderer->material->Get("cloudColor").value<QColor>(), QColor(10, 20, 30, 128));
    EXPECT_TRUE(panel.unlockedButtonText.Shown());

    // A picked cloud colour is kept, but reaches the clouds only when the server sends the look back.
    panel.OpenColorPicker(7);
    panel.colorPicker.Change(QColor(1, 2, 3));
    panel.ApplyColor();
    EXPECT_EQ(Viewed().planetCloudColor, QColor(1, 2, 3));
    EXPECT_EQ(Viewed().planetRenderer->material->Get("cloudColor").value<QColor>(), QColor(10, 20, 30, 128));

    for (const QString seed : {"12a", "40000", " -5"})
        panel.seedInput.SetText(seed), panel.ApplyChangesServerside();
    // Three seeds are tried and one look is sent. Letters after the digits and the value 40000 are
    // refused, while the leading space before -5 is accepted.
    ASSERT_EQ(Sent<ExtremeCustomSettings>().size(), 1u);
    EXPECT_EQ(Sent<ExtremeCustomSettings>()[0].seed, -5);
    EXPECT_EQ(Sent<ExtremeCustomSettings>()[0].cloudColor, QColor(1, 2, 3));
    // Settings that the player has not touched since go out as the server last gave them, so the
    // type is the received 4 and not the slider's earlier 3.
    EXPECT_EQ(Sent<ExtremeCustomSettings>()[0].terrainType, 4);
}

TEST_F(PlanetManagement, LooksAreNotAppliedToGasGiantsAsteroidsOrWithoutAPlanet) {
    ExtremeCustom& panel = menu().extremeCustom;
    // Body 13 is the gas giant.
    Select(13);
    // The colour and the look are copied by value. A reference would change along with the planet
    // and the comparisons after the packet would hold whatever happened.
    const QColor air = Viewed().atmoRenderer->material->Get("mainColor").value<QColor>();
    const SurfaceLook bands = *Viewed().planetSurfaceGraph;
    Receive(ExtremeCustomSettings{.terrainType = 5, .landColor1 = QColor(0, 255, 0), .atmoColor = QColor(1, 200, 3)});
    EXPECT_EQ(Viewed().atmoRenderer->material->Get("mainColor").value<QColor>(), air);
    // The bands of a gas giant are not repainted in a stored look's colours.
    EXPECT_EQ(Viewed().planetSurfaceGraph->land1, bands.land1);
    EXPECT_EQ(Viewed().planetSurfaceGraph->terrainType, bands.terrainType);

    // Unlike the gas giant, this body does take the atmosphere colour.
    Select(12);
    Receive(ExtremeCustomSettings{.atmoColor = QColor(1, 200, 3)});
    // The body may have no atmosphere to draw, so the material is checked only if a renderer
    // exists. The colour kept in the planet must be set in both cases.
    if (Viewed().atmoRenderer) {
        EXPECT_EQ(Viewed().atmoRenderer->material->Get("mainColor").value<QColor>(), QColor(1, 200, 3));
    }
    EXPECT_EQ(Viewed().planetAtmoColor, QColor(1, 200, 3));

    // With nothing selected, the picker, the slider and an arriving look must all get by without a
    // planet. Viewed cannot be used from here on.
    GameVariables.planetSelected = nullptr;
    panel.OpenColorPicker(0);
    panel.ApplyColor();
    panel.CancelColorApplication();
    panel.terrainTypeSlider.Change(2);
    Receive(ExtremeCustomSettings{});
    EXPECT_TRUE(panel.extremeCustomPanel.Shown());
    // The player's own attempt to open the panel is answered with a notice, whereas the packet
    // above still showed it.
    menu().terraforming.OpenExtremeCustomScreen();
    EXPECT_EQ(Notice(), "This planet or asteroid cannot be customized.");
}

TEST_F(PlanetManagement, ConsumablesFindTheirRowsAndTheTourismLevel) {
    menu().planetScreen.Open();
    Click("PlanetScreen/consumablesButton");
    EXPECT_TRUE(menu().consumables.Shown());
    // Until the planet's rows come, the screen waits rather than show another planet's.
    EXPECT_TRUE(menu().consumables.Waiting());
    // The packet holds the consumable's id, whether it is available and whether it is distributed.
    // The first one to arrive ends the wait.
    Receive(SendConsumablesPacket{109, true, true});
    EXPECT_FALSE(menu().consumables.Waiting());
    Receive(SendConsumablesPacket{103, false, true});
    const auto& rows = menu().consumables.consumableDistributionEntries;
    for (const quint8 unknown : {100, 104, 112, 114, 116})
        Receive(SendConsumablesPacket{unknown, true, true});
    // The ids sent in the loop above have no row, so they must switch nothing on. Only the two
    // known ids may leave a toggle set.
    for (const DistributionEntry& row : rows.Rows())
        EXPECT_EQ(row.distributedToggle.On(), row.consumableID == 109 || row.consumableID == 103);
    // A row's place does not follow from its id by subtraction. The first row is 101, which would
    // put 109 in row 8 and 103 in row 2, but the rows concerned are 11 and 4, so they have to be
    // found by id.
    EXPECT_EQ(rows.At(11)->availableCheckbox.Sprite(), Sprites::checkboxTickedSprite);
    EXPECT_TRUE(rows.At(4)->distributedToggle.On());
    // Setting a toggle from a packet must not be sent back as if the player had changed it. Only
    // the change made by hand below sends a message.
    EXPECT_TRUE(Sent<SendByteBool>().empty());
    rows.At(0)->distributedToggle.Change(true);
    ASSERT_EQ(Sent<SendByteBool>().size(), 1u);
    EXPECT_EQ(Sent<SendByteBool>()[0].myByte, 101);

    // The second byte is the tourism level, from which the tax bonus text is made.
    Receive(SendByteByte{0, 3});
    EXPECT_TRUE(menu().consumables.taxBonus.Plain().startsWith("Current Bonus: Tourism Profits +"));
    Click("ConsumablesDistribution/close");
    EXPECT_TRUE(menu().planetScreen.Shown());
    // Leaving the consumables has to put the touch mode back to inspecting as well as showing the
    // planet screen.
    EXPECT_EQ(int(menu().touchHandler.touchMode), int(TouchMode::Inspect));
}

// Builds one row of the list with the given key and its first warnings switched on. The count must
// stay within the planet's array of warnings, as the loop does not check it. Slots 4 and 5 hold
// buildings that differ in tier, addons, specialty and warning.
OwnedPlanet Owned(qint32 key, int warnings) {
    OwnedPlanet planet{key, "Sirius", "Haven " + QString::number(key), 2, 1.25f, 3, 1, "Home Guard", 420, 12};
    for (int i = 0; i < warnings; ++i)
        planet.warnings[size_t(i)] = true;
    // Tier 0, first and third addon present, specialty 7, no warning.
    planet.buildingList[4] = {101, 0, true, false, true, 7, 0};
    // Tier 3, no addons, no specialty, warning 3.
    planet.buildingList[5] = {102, 3, false, false, false, 0, 3};
    return planet;
}

TEST_F(PlanetManagement, PlanetsOwnedRowsShowAtMostThreeWarningsAndTheirBuildings) {
    menu().planetsOwned.OpenPlanetsOwnedList();
    Receive(PlanetsOwnedScreen{3, {Owned(1, 5), Owned(2, 1), Owned(3, 0)}});
    const auto& rows = menu().planetsOwned.rows;
    // A row has room for three icons, yet the full number of warnings, 5, is kept beside them.
    EXPECT_EQ(rows.At(0)->activeWarningList.Size(), 3);
    EXPECT_EQ(rows.At(0)->numberOfWarnings, 5);
    // Warning sprites are numbered from 1, so the icon at index 2 uses sprite 3.
    EXPECT_EQ(rows.At(0)->activeWarningList.At(2)->icon.Sprite(), Sprites::GetWarningSprite(3));
    // The population of 1.25 is shown in thousandths, as 1250.
    EXPECT_EQ(TextOf("PlanetsOwned/rows/1/popText"), "Pop: 1250");
    // Tier 0 shows no text at all, where tier 3 shows T3.
    EXPECT_EQ(TextOf("PlanetsOwned/rows/0/slots/4/tierText"), "");
    EXPECT_EQ(TextOf("PlanetsOwned/rows/0/slots/5/tierText"), "T3");
    const PlanetsOwnedBuildingSlot& mine = *rows.At(0)->buildingSlotsArray.At(4);
    EXPECT_TRUE(mine.addon1.Shown() && !mine.addon2.Shown() && mine.slotSpecialty.Shown() && !mine.warning.Shown());

    // A shorter page replaces the longer one: the two extra rows go, and the row that stays is
    // filled with the new planet's data.
    Receive(PlanetsOwnedScreen{3, {Owned(4, 2)}});
    EXPECT_EQ(rows.Size(), 1);
    EXPECT_EQ(rows.At(0)->activeWarningList.Size(), 2);
    EXPECT_EQ(rows.At(0)->primaryKey, 4);

    // Each turn of the page waits for the page that it asks for.
    ForgetSent();
    for (const QString turn : {"last", "next", "next"}) {
        Click("PlanetsOwned/pages/" + turn);
        EXPECT_TRUE(menu().planetsOwned.Waiting());
        Receive(PlanetsOwnedScreen{3, {Owned(4, 2)}});
    }
    std::vector<int> pages;
    for (const SendByteByte& request : Sent<SendByteByte>())
        pages.push_back(request.myByte2);
    // Of three pages, last asks for 3, next goes round to 1, and next again asks for 2.
    EXPECT_THAT(pages, ElementsAre(3, 1, 2));

    // A new order asks for the page again, in that order.
    ForgetSent();
    Find<ui::Choice>("PlanetsOwned/sort").Change(2);
    EXPECT_TRUE(menu().planetsOwned.Waiting());
    std::vector<std::pair<int, int>> asked;
    for (const SendByteByte& request : Sent<SendByteByte>())
        asked.emplace_back(request.myByte1, request.myByte2);
    // The order goes out first, as 33 with the choice 2, and then the page request, 34. The page
    // stays the one being viewed, which is 2 after the turns above.
    EXPECT_THAT(asked, ElementsAre(std::pair(33, 2), std::pair(34, 2)));
    Receive(PlanetsOwnedScreen{3, {Owned(4, 2)}});

    ForgetSent();
    // The click has to tell the server both the planet, by its key 4, and the slot, by its index
    // 5.
    Click("PlanetsOwned/rows/0/slots/5/buildingIcon");
    ASSERT_EQ(Sent<SendByteInt>().size(), 1u);
    EXPECT_EQ(Sent<SendByteInt>()[0].myInt, 4);
    EXPECT_EQ(Sent<SendByteByte>()[0].myByte2, 5);
    Press(engine::Key::Escape);
    EXPECT_THAT(SentCodes(), testing::Contains(93));

    // A page past all reason shows as many rows as the screen can afford.
    Receive(PlanetsOwnedScreen{3, std::vector<OwnedPlanet>(5000, Owned(5, 0))});
    EXPECT_EQ(rows.Size(), 100);
}

TEST_F(PlanetManagement, HidingTheBuildingsShowsTheWarningsInstead) {
    menu().planetsOwned.OpenPlanetsOwnedList();
    Receive(PlanetsOwnedScreen{1, {Owned(1, 1)}});
    const PlanetsOwnedEntry& row = *menu().planetsOwned.rows.At(0);
    EXPECT_TRUE(row.buildingPanel.Shown());
    // While the buildings are displayed the warning icons are still there and merely drawn in an
    // invisible colour, so the switch changes their colour and does not build them anew.
    EXPECT_EQ(row.activeWarningList.At(0)->icon.Color(), CustomColors::invisible);
    menu().planetsOwned.buildingsDisplayed.Change(false);
    EXPECT_FALSE(row.buildingPanel.Shown());
    EXPECT_EQ(row.activeWarningList.At(0)->icon.Color(), CustomColors::visible);
}

TEST_F(PlanetManagement, CreationStepsThroughThePlanetsAndMoonsThatCanBeMade) {
    // Each step: the type, the mode, the direction and the type that follows.
    const std::vector<std::tuple<int, bool, bool, int>> steps{
        {15, false, true, 17},   {17, false, false, 15},  {30, false, true, 1},
        {1, false, false, 30},   {200, true, true, 239},  {239, true, true, 193},
        {193, true, false, 239}, {239, true, false, 200}, {195, true, false, 194}};
    // The steps do not simply add or subtract one. Planets 15 and 17 step over 16 in both
    // directions, 30 goes round to 1, and the moons follow the order 200, 239, 193.
    for (const auto& [type, moons, forwards, next] : steps)
        EXPECT_EQ(PlanetCreationScreen::NextType(quint8(type), moons, forwards), next) << type;

    PlanetCreationScreen& screen = menu().planetCreation;
    screen.OpenPlanetCreationScreen();
    EXPECT_THAT(SentCodes(), ElementsAre(66));
    // Opening the screen puts a preview in the scene and hides the system's own planets, which the
    // end of the test expects to be shown again.
    ASSERT_TRUE(GameVariables.previewedCreationPlanet);
    EXPECT_FALSE(menu().solarSystem.GetPlanetByPrimaryKey(11)->Shown());
    Click("PlanetCreation/moonMode");
    EXPECT_EQ(screen.selectedPlanetToCreate, 239);
    EXPECT_TRUE(screen.planetCreationDescText.Plain().startsWith("Helium3 Moon"));
    // Moon mode starts at 239, and one step back from there is 200, the type that the create
    // request must then carry.
    Click("PlanetCreation/leftArrow");
    Click("PlanetCreation/create");
    EXPECT_EQ(Sent<SendByteByte>().back().myByte2, 200);
    // Type 16, which the arrows step over, gets a cost of N/A in place of numbers.
    screen.SetPlanetCreationText(16);
    EXPECT_EQ(screen.planetCreationCostText.Plain(), "Mass Cost:\nN/A");
    EXPECT_TRUE(screen.planetCreationDescText.Plain().startsWith("WIP"));

    // A new system arriving while the screen is open must close it and drop the preview, but leave
    // a camera in place.
    Receive(SmallSystem());
    EXPECT_FALSE(screen.Shown());
    EXPECT_FALSE(GameVariables.previewedCreationPlanet);
    EXPECT_TRUE(GameVariables.cam);
    screen.OpenPlanetCreationScreen();
    // The chosen type outlives the closing, so the screen reopens on 200.
    EXPECT_EQ(screen.selectedPlanetToCreate, 200);
    // Leaving with the key must undo what opening did: the preview goes and the planets return.
    Press(engine::Key::Escape);
    EXPECT_FALSE(GameVariables.previewedCreationPlanet);
    EXPECT_TRUE(menu().solarSystem.GetPlanetByPrimaryKey(11)->Shown());
}

TEST_F(PlanetManagement, NotesAreSentOnlyWhenTheyFit) {
    menu().planetScreen.Open();
    PlanetNote& note = menu().planetScreen.figures.note;
    // The limit of 100 characters is inclusive, so the cases lie on both sides of it. An empty
    // notice means that the note is accepted.
    const std::vector<std::pair<QString, QString>> cases{
        {"", "Note can't be completely blank."},
        {QString(101, 'x'), "Note can't be longer than 100 characters!"},
        {QString(100, 'x'), ""}};
    for (const auto& [text, notice] : cases) {
        ForgetSent();
        // Puts the previous case's message away, so that the accepted note can be seen to raise
        // none.
        menu().smallNotification.Hide();
        Click("PlanetScreen/figures/note/edit");
        EXPECT_TRUE(note.editor.Shown());
        note.noteInput.Change(text);
        // The same button opens the editor on the first click and submits the note on the second.
        Click("PlanetScreen/figures/note/edit");
        EXPECT_EQ(Notice(), notice);
        EXPECT_EQ(Sent<SendByteString>().size(), notice.isEmpty() ? 1u : 0u);
    }
    // The record was cleared at the start of each case, so the first message here is the accepted
    // note of the last one.
    EXPECT_EQ(Sent<SendByteString>()[0].myString.size(), 100);
    EXPECT_TRUE(menu().planetScreen.figures.noteText.Shown());
}

TEST_F(PlanetManagement, ATrackersTwoChoicesFollowEachOther) {
    menu().menuText.trackerOneDropdown.Change(75);
    // Two dropdowns change but one message goes out: the copy that follows must not send its own.
    ASSERT_EQ(Sent<SendByteByteByte>().size(), 1u);
    EXPECT_EQ(Sent<SendByteByteByte>()[0].myByte2, 1);
    EXPECT_EQ(Sent<SendByteByteByte>()[0].myByte3, Materials::ResearchPoints);
    EXPECT_EQ(menu().corpHub.trackerOneDropdown.Index(), 75);
    // The preference holds the material's id and not the dropdown's index, 75.
    EXPECT_EQ(engine::Prefs().Int("TrackerOne", 0, 0, 255), Materials::ResearchPoints);
    EXPECT_EQ(menu().menuText.trackerOne.icon.Sprite(), Sprites::researchSprite);

    ForgetSent();
    // The same link is tried from the other side, where index 60 stands for resource 105. The
    // first tracker must keep its choice.
    menu().corpHub.trackerTwoDropdown.Change(60);
    EXPECT_EQ(Sent<SendByteByteByte>().size(), 1u);
    EXPECT_EQ(GameVariables.trackerTwoResourceID, 105);
    EXPECT_EQ(menu().menuText.trackerTwoDropdown.Index(), 60);
    EXPECT_EQ(menu().menuText.trackerOneDropdown.Index(), 75);
}

TEST_F(PlanetManagement, TheBenchDumpsItsLookOrSaysWhyItCannot) {
    // The dump goes into this folder, so the test points it at its own.
    config.developerFolder = folder.path();
    TestPlanetSurface& bench = menu().surfaceBench;
    bench.Open();
    EXPECT_EQ(bench.message.Plain(), "Regenerating!");
    EXPECT_FALSE(menu().solarSystem.GetPlanetByPrimaryKey(11)->Shown());
    // Opening the bench hid the planets, and this button brings all four bodies back while the
    // bench stays open.
    Click("TestPlanetSurface/showPlanets");
    for (const qint32 key : {11, 12, 13, 14})
        EXPECT_TRUE(menu().solarSystem.GetPlanetByPrimaryKey(key)->Shown()) << key;
    // As with the look panel's slider, the fraction is cut off, so 4.6 is dumped as type 4.
    bench.noiseType.Change(4.6f);
    bench.dump.Click();
    QFile preset(folder.filePath("Preset.txt"));
    ASSERT_TRUE(preset.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(preset.readAll());
    // The dump is source text for one case of a switch, so its spacing and its closing break are
    // compared exactly.
    EXPECT_TRUE(text.startsWith("planet.terrainType = 4;\n planet.terrainTiling = ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(", 255);\n break;"));
    EXPECT_TRUE(text.contains(";\n planet.cloudColor= new Color32("));

    // Makes the folder setting name the file just written. Nothing can be created inside a file,
    // so the second dump fails and has to say so. The first dump must therefore come before this.
    config.developerFolder = folder.filePath("Preset.txt");
    bench.dump.Click();
    EXPECT_TRUE(Notice().startsWith("Could not write"));
    Press(engine::Key::Escape);
    EXPECT_FALSE(bench.Shown());
    EXPECT_TRUE(menu().solarSystem.GetPlanetByPrimaryKey(11)->Shown());
    EXPECT_TRUE(GameVariables.cam);
}

} // namespace
} // namespace Tessaryne
