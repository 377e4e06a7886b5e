/*
 * Runs the view of the selected planet: its slots, its figures and the buttons that its owner
 * allows. Open checks that the view may appear, requests the planet's data and shows the slots;
 * Fill writes in the answer. BodySelected keeps an open view in step when the selection changes,
 * or closes it. GameVariables.planetSelected can be null at many of these points, while shownKey_
 * remembers which body was last handled.
 */
#include "screens/planet/planet_screen.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/shell/game_logic.h"
#include "core/shell/wait.h"
#include "requests/economy.h"
#include "requests/planet_view.h"
#include "scene/space/planet.h"
#include "scene/space/touch_handler.h"
#include "screens/buildings/building_list.h"
#include "screens/buildings/building_slots.h"
#include "screens/buildings/building_stats.h"
#include "screens/buildings/slot_resources.h"
#include "screens/buildings/slot_specialty.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/guide/guide.h"
#include "screens/military/defences.h"
#include "screens/military/invasion.h"
#include "screens/planet/abandon.h"
#include "screens/planet/name_entry.h"
#include "screens/progression/consumables.h"
#include "screens/progression/planet_guide.h"
#include "screens/progression/planets_owned.h"
#include "screens/progression/solar_system_stats.h"
#include "screens/progression/terraforming.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne {

// The lambdas look Menu::instance up when clicked, so the screens they open need not exist yet
// while this constructor runs.
PlanetScreen::PlanetScreen() : Screen("PlanetScreen") {
    colonizeButton.action = [] { Menu::instance->nameEntry.OpenNameEntry(NameType::Planet); };
    renameButton.action = [] { Menu::instance->nameEntry.OpenNameEntry(NameType::RenamePlanet); };
    abandonButton.action = [] { Menu::instance->abandonScreen.OpenAbandonScreen(); };
    destroyButton.action = [] { Menu::instance->abandonScreen.OpenDestroyScreen(); };
    figures.findStar.action = [] { Menu::instance->starMap.StarNameClicked(); };
    pirateButton.action = PacketHandling::PirateViewedPlanet;
    defensesButton.action = [] { Menu::instance->defences.OpenDefencesScreen(); };
    invadeButton.action = [] { Menu::instance->invasion.InvadePlanetClicked(); };
    terraformButton.action = [] { Menu::instance->terraforming.OpenTerraformingScreen(); };
    consumablesButton.action = [] { Menu::instance->consumables.OpenConsumablesDistribution(); };
    systemButton.action = [] { Menu::instance->solarSystemStats.OpenSolarSystemStatsScreen(); };
    planetCreationRushButton.action = PacketHandling::RushPlanetCreation;
    refreshIncome.action = [] {
        if (GameVariables.BeginAction())
            PacketHandling::RequestIncomePacket(Corporation::instance->viewingPlanetID);
    };
    planetCreationRushButton.SetSprite(Sprites::timeCrystalSprite);
    piracyCooldown.runsInBackground = true;
    piracyCooldown.Hide();
    planetCreationRushButton.Hide();
}

// The order matters: OpenPlanetStatsScreen does nothing unless the screen is already shown, and
// showing it is the work of OpenBuildingSlotsScreen.
void PlanetScreen::Open() {
    if (OpenBuildingSlotsScreen())
        OpenPlanetStatsScreen();
}

// Returns whether the slots came up. It refuses while the camera is still moving, when nothing is
// selected and for a body without slots.
bool PlanetScreen::OpenBuildingSlotsScreen() {
    Menu& menu = *Menu::instance;
    if (!menu.camera.doneLerping)
        return false;
    GameVariables.actionDelay = true;
    const Planet* planet = GameVariables.planetSelected;
    if (!planet) {
        GameLogic::SmallNotification("Error", "No planet selected.", 5);
        menu.CloseAllScreens();
        return false;
    }
    // A star only gets its message here; whether the opening goes on is decided by HasSlots below.
    if (planet->IsStar())
        GameLogic::SmallNotification("Uhh...", "Sorry, unable to colonize the sun. Maybe Dyson Spheres some day?", 5);
    if (!planet->HasSlots())
        return false;

    // The slots are shown without waiting for the answer, so earlier figures can stand until Fill
    // replaces them.
    PacketHandling::RequestPlanetInfo();
    menu.terraforming.CloseTerraformingScreen();
    menu.planetGuide.Hide();
    ShowSlots();
    menu.guide.Follow(TutorialStep::PlanetStats, TutorialStep::SectorStats);
    menu.guide.Follow(TutorialStep::DoubleTapPlanet, TutorialStep::TapColonize);
    return true;
}

void PlanetScreen::BuildingStatsScreenBack() {
    if (Menu::instance->returnToPlanetsOwnedScreen)
        ReturnToPlanetsOwned();
    else
        ShowSlots();
}

void PlanetScreen::ReturnToPlanetsOwned() {
    Menu& menu = *Menu::instance;
    // Back at the list, later closings go where they usually do.
    menu.returnToPlanetsOwnedScreen = false;
    // Picks the panel without showing the screen, since it is about to hide. Otherwise a
    // building's panel would still be the one picked.
    PickPanel(planetStatsScreen);
    Hide();
    menu.planetsOwned.OpenPlanetsOwnedList();
}

void PlanetScreen::ShowSlots() {
    Menu& menu = *Menu::instance;
    menu.MenuOpen(true, false, true, false);
    menu.touchHandler.touchMode = TouchMode::Inspect;
    menu.buildingSlots.Show();
    ShowPanel(planetStatsScreen);
}

void PlanetScreen::ShowPanel(ui::Widget& panel) {
    PickPanel(panel);
    Show();
}

// Shows one of three panels that share a place, two of which belong to the menu. The match is by
// address, so a widget outside the three would leave all of them hidden. The specialty and
// building lists close in every case.
void PlanetScreen::PickPanel(ui::Widget& panel) {
    Menu& menu = *Menu::instance;
    for (ui::Widget* each : std::array<ui::Widget*, 3>{&planetStatsScreen, &menu.buildingStats, &menu.slotResources})
        each->SetShown(each == &panel);
    menu.slotSpecialty.Hide();
    menu.buildingList.Hide();
}

void PlanetScreen::CloseBuildingSlotsScreen() {
    Menu& menu = *Menu::instance;
    GameVariables.actionDelay = true;
    Hide();
    if (menu.planetGuide.Shown())
        menu.planetGuide.OpenPlanetGuideOverlay();
    // The server hears that terraforming closed only if it was open; the opener tells it in any case.
    if (menu.terraforming.Shown())
        menu.terraforming.CloseTerraformingScreen();
    menu.MenuOpen(false, false, true, false);
    PacketHandling::CloseBuildingSlotsScreen();
}

// Adds the screen to the history of viewed screens, and so refuses first if the camera is moving
// or the screen is not up.
void PlanetScreen::OpenPlanetStatsScreen() {
    if (!Menu::instance->camera.doneLerping || !Shown())
        return;
    Menu::instance->AddPreviousScreenViewed(ScreenID::PlanetStats);
    ShowPanel(planetStatsScreen);
}

void PlanetScreen::BodySelected() {
    Menu& menu = *Menu::instance;
    const Planet* planet = GameVariables.planetSelected;
    const bool hasSlots = planet && planet->HasSlots();
    // Key 0 covers both no selection and a body without slots, so a move between those two does
    // not count as a change.
    const qint32 key = hasSlots ? planet->primaryKey : 0;
    // exchange stores the new key and returns the old one: going from planet 41 to 57 returns 41
    // and counts as another body, and selecting 57 again does not.
    const bool another = std::exchange(shownKey_, key) != key;
    if (another) {
        // What was asked about the last body must not be answered for this one.
        menu.abandonScreen.Hide();
        menu.nameEntry.Dismiss();
        menu.buildingSlots.Reset(planet && planet->IsGasGiant());
        // Clears the last planet's income, which would otherwise be read as the new one's.
        income.Fill({});
    }
    if (hasSlots)
        HandleColonizeInvadeButtons();
    // Selecting a body must not open the view by itself; from here on only a view or building list
    // already open is updated.
    if (!Shown() && !menu.buildingList.Shown())
        return;
    if (!hasSlots) {
        menu.buildingList.Hide();
        menu.HandleUnhidePlanets();
        return CloseBuildingSlotsScreen();
    }
    // The data is requested again even for the same body, but ShowSlots runs only for another one,
    // so that a building panel the player has open is not replaced.
    PacketHandling::RequestPlanetInfo();
    if (another)
        ShowSlots();
}

void PlanetScreen::Fill(const PlanetScreenPacket& data) {
    figures.Fill(data);
    // The answer can come after the selection is gone, and HandleColonizeInvadeButtons
    // dereferences the planet without a check.
    if (GameVariables.planetSelected)
        HandleColonizeInvadeButtons();
}

void PlanetScreen::HandleColonizeInvadeButtons() {
    const Planet& planet = *GameVariables.planetSelected;
    title.SetText(literal(planet.planetName));
    piracyCooldown.SetShown(planet.lastPiratedSeconds > 0);
    // Shown() is read back to decide whether the countdown runs, so SetShown has to come first.
    piracyCooldown.SetTimeRemaining("Piracy Cooldown:\n", planet.lastPiratedSeconds, piracyCooldown.Shown());
    planetCreationRushButton.SetShown(!planet.destroyingPlanet && planet.secondsTillComplete >= 1);
    // Whole hours by integer division, but at least 1: 7300 seconds give "x 2", while 1800 give 0
    // and are raised to "x 1".
    planetCreationRushButton.SetText("x " + Format(std::max(planet.secondsTillComplete / 3600, 1)));

    // Ownership is decided by comparing names. An unowned planet offers colonizing; another
    // corporation's offers piracy and invasion; one's own offers defences, invasion, renaming,
    // abandoning, destroying and consumables.
    const bool mine = planet.ownerName == Corporation::instance->corpName;
    colonizeButton.SetShown(!mine && planet.ownerName == noOwner);
    pirateButton.SetShown(!mine && planet.ownerName != noOwner);
    defensesButton.SetShown(mine);
    invadeButton.SetShown(planet.ownerName != noOwner);
    for (ui::Button* button : {&renameButton, &abandonButton, &destroyButton, &consumablesButton})
        button->SetShown(mine);
    ShowDestroyButton(planet.destroyingPlanet);
}

// The same button starts and cancels the destruction. AbandonScreen::OpenDestroyScreen tests the
// same planet flag to decide between asking the player and sending the request directly.
void PlanetScreen::ShowDestroyButton(bool destroying) {
    destroyButton.SetSprite(destroying ? Sprites::cancelDestroyButton : Sprites::destroyButton);
    destroyButton.SetText(destroying ? "Cancel" : "Destroy");
}

void PlanetScreen::StepOwnPlanet(bool right) {
    // Tests and clears the flag in one step, so further presses are ignored until the timer below
    // sets it again after half a second.
    if (!std::exchange(canSelectNextPlanet_, false))
        return;
    (right ? PacketHandling::NextPlanetRight : PacketHandling::NextPlanetLeft)();
    // The menu keeps the time, since the answer closes this screen for a moment.
    Menu::instance->After(Wait::halfSecond, [this] { canSelectNextPlanet_ = true; });
}

} // namespace Tessaryne
