/*
 * Plays the journeys in which a player's holdings grow or change: research, missions, boosters,
 * leaders, planets and fleets. Each test logs in anew and walks from screen to screen by control
 * paths, so a step works only if the one before it left its screen open. Most checks compare a
 * label's exact text with figures that the rig's server supplies, and a few look past the labels,
 * at the selected planet in `GameVariables` or at the pixels of two pictures. Several tests also
 * check where closing a screen leads, as some screens can be reached from more than one place.
 */
#include "rig/journey.h"

#include "catalogue/game_variables.h"
#include "core/messages/commands.h"
#include "scene/space/planet.h"
#include "screens/framework/menu.h"

#include <QImage>
#include <QQuickItem>

namespace Tessaryne {
namespace {

TEST_F(Journey, ResearchesALimit) {
    LogIn();
    Click("MainView/dock/Corporation/button");
    Click("CorpHub/buttons/Research/button");
    // The tier is read before the click too, so that the "Tier: 2" below can only come from the
    // upgrade.
    EXPECT_EQ(TextOf("ResearchScreen/civilianList/17/tierText"), "Tier: 1");
    CheckRowsWhole("ResearchScreen/civilianList/0/upgrade", 3, "research");
    Click("ResearchScreen/civilianList/17/upgrade");
    EXPECT_EQ(TextOf("ResearchScreen/civilianList/17/tierText"), "Tier: 2");
    Choose("ResearchScreen/tabs", 2);
    EXPECT_EQ(TextOf("ResearchScreen/shipsList/1/effectText"), "Max Fighter Count: 10 (Current: 6)");
    Picture("research-ships");
    Choose("ResearchScreen/tabs", 3);
    EXPECT_EQ(TextOf("ResearchScreen/landUnitsList/5/nextEffectText"), "Maxed!");
    Picture("research-land-units");
    Choose("ResearchScreen/tabs", 1);
    Picture("research-economy");
    Click("ResearchScreen/close");
    EXPECT_TRUE(Find("CorpHub").Visible());
}

TEST_F(Journey, FollowsTheMissionsAndBuysABooster) {
    LogIn();
    Click("MainView/dock/Corporation/button");
    Click("CorpHub/buttons/Missions/button");
    EXPECT_EQ(TextOf("MissionsScreen/dailyPiratesText"), "Current Objective - Defeat 3 Pirate Fleets.");
    CheckRowsWhole("MissionsScreen/missionRows/0/titleText", 3, "missions");
    Choose("MissionsScreen/tabs", 1);
    // The chapters not yet offered take no room: the two on offer fit, and the list has nothing more to scroll to.
    QQuickItem* chapters = ItemOf(Find("MissionsScreen/chapterRows/0/titleText"));
    // The path names a label inside a row, while the scroll extent belongs to the list around it,
    // so this climbs the parents up to the list view. Without such a parent it ends on null, which
    // the assertion below catches.
    while (chapters && !chapters->inherits("QQuickListView"))
        chapters = chapters->parentItem();
    ASSERT_TRUE(chapters);
    // Half a pixel is left for rounding: in a list 400 high, content of 400.4 still counts as
    // fitting, and content of 401 does not.
    EXPECT_LE(chapters->property("contentHeight").toReal(), chapters->height() + 0.5);
    Picture("campaign");
    Click("MissionsScreen/close");

    Click("CorpHub/buttons/Boosters/button");
    Click("Boosters/rows/0/buy");
    EXPECT_EQ(TextOf("Boosters/rows/0/minutes"), "2:00:00");
    Picture("boosters");
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Find("MainView").Visible());
}

TEST_F(Journey, HiresALeaderAndSpendsItsPoints) {
    LogIn();
    Click("MainView/dock/Corporation/button");
    Click("CorpHub/buttons/Recruit/button");
    EXPECT_EQ(TextOf("LeaderRecruit/recruits/0/leaderRecruitCostText"), "Recruit Cost: 200000 CR");
    CheckRowsWhole("LeaderRecruit/recruits/0/hireRep", 3, "leader-recruits");
    Click("LeaderRecruit/recruits/1/hireRep");
    EXPECT_TRUE(Find("LeaderGained").Visible());
    Picture("leader-gained");
    Click("LeaderGained/close");
    Click("LeaderRecruit/close");

    Click("CorpHub/buttons/Representatives/button");
    EXPECT_EQ(TextOf("LeaderInventory/leaderHeaderText"), "Stellar Representatives");
    CheckRowsWhole("LeaderInventory/leaders/0/spendPoints", 3, "leader-inventory");
    // On a desktop, where the leaders stand together, every experience bar ends in one column whatever the width of
    // its figure ("21.00%", "0%"): the figure beside it starts in one column. A phone shows one leader at a time.
    const auto figureStart = [&](int row) {
        QQuickItem* figure = ItemOf(Find(QString("LeaderInventory/leaders/%1/leaderEXPText").arg(row)));
        // The label's own origin mapped to the scene is its left edge in the window. A missing
        // label gives -1, which no label in sight would have.
        return figure ? figure->mapToScene(QPointF()).x() : -1.0;
    };
    if (!Phone()) {
        // Row 0 is the measure for the others, so it has to exist first: were all three labels
        // missing, each would give -1 and the comparison would pass.
        ASSERT_GT(figureStart(0), 0);
        // A later row that is missing fails here as well, since -1 lies more than 0.5 from the
        // positive start of row 0.
        for (int row = 1; row < 3; ++row)
            EXPECT_NEAR(figureStart(row), figureStart(0), 0.5) << "leader " << row;
    }
    Click("LeaderInventory/leaders/0/spendPoints");
    EXPECT_EQ(TextOf("LeaderPerks/perkScreenTitleText"), "Stellar Representative");
    Click("LeaderPerks/rows/2/tiles/1/upgrade");
    EXPECT_EQ(TextOf("LeaderPerks/perkScreenUnspentText"), "1");
    CheckRowsWhole("LeaderPerks/rows/0/tiles/0/upgrade", 5, "leader-perks");
    Click("LeaderPerks/close");
    // Opened from the hub, the list gives way to the hub once a leader is assigned; opened from a
    // fleet, it goes back to the fleet, as the commander's test below expects.
    Click("LeaderInventory/leaders/2/assign");
    EXPECT_TRUE(Find("CorpHub").Visible());

    // A rank and two leader levels gained while the hub stands open.
    Server().Send(SendByteInt{4, 12});
    Server().Send(SendByteByteByte{3, 5, 2});
    // The last two values return in the text of the second pop-up: 6 as the level reached, 3 as
    // the unspent points.
    Server().Send(SendByteByteByte{3, 6, 3});
    // The messages have to be taken in and the pop-ups laid out before their texts can be read.
    Settle();
    EXPECT_EQ(TextOf("LeaderLevelUps/popUps/1/levelPointsText"),
              "Your leader has reached level 6!\nYou now have 3 unspent perk points available.");
    Picture("leader-level-ups");
    // The later pop-up is closed first, so that index 0 still names the other one whether or not
    // closing a row moves those after it.
    Click("LeaderLevelUps/popUps/1/close");
    Click("LeaderLevelUps/popUps/0/close");
    EXPECT_FALSE(Find("LeaderLevelUps").Visible());
}

/// How many pixels differ between two pictures in a box around the middle of the window.
int Changed(const QImage& before, const QImage& after) {
    int changed = 0;
    // The box is the middle fifth of the width and the middle third of the height: in a picture of
    // 1280 by 720 it starts at 512, 240 and measures 256 by 240. It is taken from `before` alone,
    // so `after` must be at least as large.
    const QRect box(before.width() * 2 / 5, before.height() / 3, before.width() / 5, before.height() / 3);
    // Every second row and column is compared, so the result counts samples, about a quarter of
    // the box's pixels: at most 128 × 120 = 15,360 in the example above.
    for (int y = box.top(); y <= box.bottom(); y += 2)
        for (int x = box.left(); x <= box.right(); x += 2)
            changed += before.pixel(x, y) != after.pixel(x, y);
    return changed;
}

TEST_F(Journey, TerraformsAndRestylesAPlanet) {
    LogIn();
    Tap(*GameVariables.planetSelected, 2);
    Click("PlanetScreen/guideOverlayButton");
    CheckProseWhole("PlanetGuideOverlay", 2, "planet-guide");
    Click("PlanetGuideOverlay/close");
    EXPECT_TRUE(Find("PlanetScreen/planetRegularModeLeft").Visible());
    Click("PlanetScreen/terraformButton");
    EXPECT_EQ(TextOf("Terraforming/totalHabitabilityText"), "Total Habitability:\n88%");
    Picture("terraforming");
    Click("Terraforming/customize");
    // The height is set to the middle before the first picture, so that the move to the low end
    // further down is a change that the second picture can show.
    Click("ExtremeCustom/terrainHeightSlider", {0.5, 0.5});
    const QImage before = Picture("look");
    Click("ExtremeCustom/terrainTypeSlider", {0.95, 0.5});
    Click("ExtremeCustom/terrainHeightSlider", {0.05, 0.5});
    Click("ExtremeCustom/swatches/0/swatch");
    Click("ExtremeCustom/colorPicker", {0.6, 0.2});
    Picture("look-color");
    Click("ExtremeCustom/applyColor");
    const QImage after = Picture("look-changed");
    // The threshold is in samples: at 1280 by 720, 200 of them are about 1.3% of the box, so a few
    // stray pixels do not pass for a new look.
    EXPECT_GT(Changed(before, after), 200);
    Click("ExtremeCustom/apply");
    // Applying must reach the planet itself, not only the look on view: the type slider, clicked
    // near its end, has to arrive in the surface graph as 5.
    EXPECT_EQ(GameVariables.planetSelected->planetSurfaceGraph->terrainType, 5);
    Click("ExtremeCustom/back");
    Click("Terraforming/close");

    Click("PlanetScreen/consumablesButton");
    CheckRowsWhole("ConsumablesDistribution/entries/0/distributedToggle", 2, "consumables-rows");
    Click("ConsumablesDistribution/entries/2/distributedToggle");
    EXPECT_EQ(TextOf("ConsumablesDistribution/taxBonus"), "Current Bonus: Tourism Profits +50%");
    Picture("consumables");
    Click("ConsumablesDistribution/close");

    Click("PlanetScreen/systemButton");
    Type("SolarSystemStats/honorariumInput", "4");
    Click("SolarSystemStats/spend");
    EXPECT_EQ(TextOf("SolarSystemStats/honorariumCountText"), ": 10");
    Picture("solar-system");
    Click("SolarSystemStats/close");
    EXPECT_TRUE(Find("PlanetScreen").Visible());
}

TEST_F(Journey, ListsThePlanetsAndOrdersANewOne) {
    LogIn();
    Click("MainView/dock/Corporation/button");
    Click("CorpHub/buttons/Planets/button");
    EXPECT_EQ(TextOf("PlanetsOwned/rows/0/planetNameText"), "New Haven");
    CheckRowsWhole("PlanetsOwned/rows/0/view", 3, "planets-owned");
    Click("PlanetsOwned/buildingsDisplayed");
    Picture("planets-owned-compact");
    Click("PlanetsOwned/pages/next");
    // The first row's name tells the pages apart: New Haven on the first, Lantern on the next, New
    // Haven again on the last.
    EXPECT_EQ(TextOf("PlanetsOwned/rows/0/planetNameText"), "Lantern");
    Click("PlanetsOwned/pages/last");
    EXPECT_EQ(TextOf("PlanetsOwned/rows/0/planetNameText"), "New Haven");
    // New Haven heads the page just before this, so Lantern in its place shows that the new order
    // took effect.
    Choose("PlanetsOwned/sort", 2);
    EXPECT_EQ(TextOf("PlanetsOwned/rows/0/planetNameText"), "Lantern");
    Picture("planets-owned-by-population");
    // The second click undoes the compact view, as the building icons of the rows are needed for
    // the next step.
    Click("PlanetsOwned/buildingsDisplayed");
    Click("PlanetsOwned/rows/1/slots/4/buildingIcon");
    EXPECT_TRUE(Find("BuildingStats").Visible());
    EXPECT_FALSE(Find("PlanetsOwned").Visible());
    // Back must return to the list that the building was opened from, and not to the planet's own
    // screen, which was never opened here.
    Click("BuildingStats/back");
    EXPECT_TRUE(Find("PlanetsOwned").Visible());
    EXPECT_FALSE(Find("PlanetScreen").Visible());
    // Escape has to bring the main view's dock within reach again, as the next click goes straight
    // to it.
    Press(Qt::Key_Escape);

    Click("MainView/dock/Corporation/button");
    Click("CorpHub/buttons/Create Planet/button");
    EXPECT_EQ(TextOf("PlanetCreation/gravityGeneratorText"), "Gravity Generators Available:\n7");
    Picture("planet-creation");
    Click("PlanetCreation/rightArrow");
    // Only the start is compared, as the description goes on after the name.
    EXPECT_TRUE(TextOf("PlanetCreation/planetCreationDescText").startsWith("Arkas"));
    Click("PlanetCreation/moonMode");
    Click("PlanetCreation/leftArrow");
    EXPECT_TRUE(TextOf("PlanetCreation/planetCreationDescText").startsWith("Jade Moon"));
    Picture("moon-creation");
    Click("PlanetCreation/massGuide");
    CheckProseWhole("AsteroidMassGuide", 2, "asteroid-mass");
    Click("AsteroidMassGuide/close");
    Click("PlanetCreation/create");
    Click("PlanetCreation/close");
    EXPECT_TRUE(Find("CorpHub").Visible());
    EXPECT_TRUE(GameVariables.planetSelected->Visible());
}

TEST_F(Journey, NotesAPlanetTracksAResourceAndReadsTheBuildingTree) {
    LogIn();
    Tap(*GameVariables.planetSelected, 2);
    Click("PlanetScreen/figures/note/edit");
    Type("PlanetScreen/figures/note/editor/noteInput", "Send more water");
    // The same button opens and closes the editor: this second click ends the edit, and the typed
    // text must then stand in the note.
    Click("PlanetScreen/figures/note/edit");
    EXPECT_EQ(TextOf("PlanetScreen/figures/noteText"), "Send more water");
    Picture("planet-note");

    Click("BuildingSlots/slots/4/info");
    Click("BuildingStats/build");
    Click("BuildingList/tree");
    CheckRowsWhole("BuildingTree/stages/0/buildings/0/nameText", 3, "building-tree");
    Click("BuildingTree/close");
    EXPECT_TRUE(Find("BuildingList").Visible());
    Press(Qt::Key_Escape);

    // The money bar and the hub each have a dropdown for the second tracker. The choice made in
    // one must show in the other when the hub opens, so both have to follow the same setting.
    Choose("MoneyBar/trackerTwoDropdown", 75);
    Click("MainView/dock/Corporation/button");
    EXPECT_EQ(Find<ui::Choice>("CorpHub/trackerTwoDropdown").Index(), 75);
    Picture("trackers");
}

TEST_F(Journey, GivesAFleetItsCommander) {
    LogIn();
    Click("MainView/viewFleetInOrbit");
    EXPECT_EQ(TextOf("FleetScreen/fleetLeaderEntry/nameText"), "Corvin Hale");
    Click("FleetScreen/fleetLeaderEntry/perks");
    // The perks and leader screens also serve the representatives, so their titles are checked to
    // show that the fleet opened them for its commanders.
    EXPECT_EQ(TextOf("LeaderPerks/perkScreenTitleText"), "Fleet Commander");
    CheckRowsWhole("LeaderPerks/rows/0/tiles/0/upgrade", 5, "commander-perks");
    Click("LeaderPerks/close");
    // Closing the perks must lead back to the fleet that opened them, where the assign button is
    // clicked next.
    EXPECT_TRUE(Find("FleetScreen").Visible());
    Click("FleetScreen/fleetLeaderEntry/assign");
    EXPECT_EQ(TextOf("LeaderInventory/leaderHeaderText"), "Fleet Commanders");
    Click("LeaderInventory/leaders/1/assign");
    EXPECT_TRUE(Find("FleetScreen").Visible());
}

} // namespace
} // namespace Tessaryne
