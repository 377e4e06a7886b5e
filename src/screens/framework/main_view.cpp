/*
 * Writes the text of the top bar and turns its buttons into requests, camera moves and screens.
 * The setters only format the figures they are handed, so a line keeps its last text until another
 * call replaces it. The buttons work through Menu::instance, which must be set before one is
 * pressed. Stepping to another body first puts the bar into its loading state and then starts the
 * camera.
 */
#include "screens/framework/main_view.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/text.h"
#include "core/shell/game_logic.h"
#include "requests/fleets.h"
#include "scene/feedback/motion.h"
#include "scene/space/planet.h"
#include "screens/battle/fleet_encounter.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/guide/guide.h"
#include "screens/planet/planet_screen.h"

namespace Tessaryne {

StatusBar::StatusBar() : Screen("StatusBar", ui::Layer::Chat) {
    loadingSpinner.Add<SpinUI>(QVector3D(0, 0, -240));
    loadingSolarSystemMsg.Hide();
    // The toggle is read once here, so a later change has to show or hide the canvas itself.
    fpsCanvas.SetShown(GameVariables.fpsToggle);
    Show();
}

// Runs while Menu is still building its members, before Menu's constructor body sets
// Menu::instance. Nothing called directly from here may use that pointer: SetTopBarToViewingStar
// does not, but SetTopBarToLoading does.
MainView::MainView()
    : Screen("MainView", ui::Layer::Main),
      encounterButton(this, "encounterButton", [] { Menu::instance->fleetEncounter.OpenFleetEncounteredScreen(); }) {
    AddButtons();
    // The server shows a line for each battle going on; until then they stay hidden.
    for (quint8 line = 0; line < 3; ++line) {
        ActiveBattleLine& row = activeBattleTextArray.Add();
        row.battleID = line;
        row.Hide();
    }
    SetTopBarToViewingStar();
    SetTopPanelShown(true);
    ShowSelectedFleet("None");
    topBarPvPShieldTimer.runsInBackground = true;
    // The timer keeps a plain pointer to the icon. The icon is declared before the timer, so it is
    // built first and destroyed last.
    topBarPvPShieldTimer.disabledBody = &topBarPvPShieldIcon;
    viewFleetInOrbit.Hide();
    // The attacker's button swells as it appears, to catch the eye.
    viewAttackingFleet.Add<AttackIncoming>(0.12f);
    viewAttackingFleet.Hide();
    ShowAsteroidMass({});
    objectiveText.Hide();
    refugeesFillBar.Hide();
    refugeesSavedText.Hide();
    Show();
}

void MainView::ShowObjective(const QString& objective) {
    objectiveText.SetText(objective);
    objectiveText.SetShown(!objective.isEmpty());
}

void MainView::ShowSelectedFleet(const QString& name, std::optional<qint32> combatPower,
                                 std::optional<QString> inSystem) {
    fleetSelectedText.SetText("Fleet Selected: " + Yellow(literal(name)));
    // The test is for a known figure, not for a nonzero one: a power of 0 is still printed, while
    // a missing one clears whatever the line said before.
    fleetSelectedCPText.SetText(combatPower ? "Combat Power: " + Yellow(Format(*combatPower) + " ") : QString());
    fleetSelectedInSystemText.SetText(inSystem ? "In System: " + Yellow(literal(*inSystem) + " ") : QString());
}

void MainView::ShowAsteroidMass(const AsteroidMass& data) {
    constexpr int fullMass = 30000;
    const std::pair<ui::Image*, ui::Label*> grades[] = {{&grade1MassFillBar, &grade1MassText},
                                                        {&grade2MassFillBar, &grade2MassText},
                                                        {&grade3MassFillBar, &grade3MassText},
                                                        {&gasMassFillBar, &gasMassText}};
    const qint16 masses[] = {data.grade1Mass, data.grade2Mass, data.grade3Mass, data.gaseousMass};
    for (int i = 0; i < 4; ++i) {
        // A mass of 15000 fills half the bar and reads "15000/30000". The panel itself is neither
        // shown nor hidden here.
        grades[i].first->SetFill(float(masses[i]) / fullMass);
        grades[i].second->SetText(QString::number(masses[i]) + "/" + QString::number(fullMass));
    }
}

void MainView::ShowRefugeesSaved(quint8 thousands) {
    // For 45 the bar fills to 0.45 and the text reads 45000/100000. The multiplication is done in
    // int, so even the largest quint8 does not overflow.
    refugeesFillBar.SetFill(float(thousands) / 100);
    refugeesSavedText.SetText("Refugees Saved: " + QString::number(thousands * 1000) + "/100000");
    refugeesFillBar.Show();
    refugeesSavedText.Show();
}

void MainView::ViewFleetFromTopBar() {
    // Set before the close, so that whatever CloseAllScreens runs already finds the flag up.
    Menu::instance->returnToMainScreenOnClose = true;
    Menu::instance->CloseAllScreens();
    PacketHandling::ViewFleetFromTopBar();
}

void MainView::ViewAttackingFleet() {
    Menu::instance->returnToMainScreenOnClose = true;
    Menu::instance->CloseAllScreens();
    PacketHandling::ViewAttackingFleet();
}

void MainView::ViewSelectedFleet() {
    // An ID of 0 means that no fleet is selected, and the press does nothing.
    if (GameVariables.selectedFleetID != 0)
        Menu::instance->fleetScreen.ViewSelectedFleet();
}

void MainView::SetTopBarToLoading() {
    Menu::instance->planetScreen.figures.SetToLoading();
    fleetInOrbitText.SetText("In Orbit: <i>Loading...</i>");
    fleetInOrbitCPText.SetText({});
    fleetInOrbitOwnerText.SetText({});
    noteText.SetText("Note: <i>Loading...</i>");
    asteroidMassPanel.Hide();
}

void MainView::SetTopBarToViewingStar() {
    const QString nothing = Yellow("N/A");
    fleetInOrbitText.SetText("In Orbit: " + nothing);
    fleetInOrbitCPText.SetText("Combat Power: " + nothing);
    fleetInOrbitOwnerText.SetText("Owner: " + nothing);
    planetNameText.SetText("Planet Name: " + nothing);
    planetTypeText.SetText("Planet Type: " + nothing);
    ownerNameText.SetText("Owner Name: " + nothing);
    noteText.SetText("Note: N/A");
    asteroidMassPanel.Hide();
    topBarPvPShieldIcon.Hide();
}

void MainView::StepPlanetInSystem(int step) {
    const auto& bodies = GameVariables.planetList;
    const Planet* selected = GameVariables.planetSelected;
    if (bodies.size() <= 1 && selected && selected->primaryKey != 0)
        return GameLogic::SmallNotification(
            "No Planets", "There is only one planet in this system. Unable to jump to the next planet.", 3);
    CameraRig& camera = Menu::instance->camera;
    // BeginAction is tested last, so it is called only when the step could otherwise go ahead; a
    // press during a camera move never reaches it.
    if (bodies.empty() || (bodies.size() == 1 && !selected) || !camera.doneLerping || !GameVariables.BeginAction())
        return;

    // Comes before the zoom, so that text written by the zoom is not replaced with the loading
    // lines.
    SetTopBarToLoading();
    const auto viewed = std::ranges::find_if(
        bodies, [](const Planet* body) { return body && body->primaryKey == Corporation::instance->viewingPlanetID; });
    const auto count = std::ssize(bodies);
    // Adding count keeps the remainder from going negative for a step of -1: with five bodies,
    // stepping back from index 0 gives (0 - 1 + 5) % 5 = 4. When the viewed body is not in the
    // list, a forward step starts at the first body and a backward one at the last.
    const auto index = viewed != bodies.end() ? (viewed - bodies.begin() + step + count) % count
                       : step > 0             ? 0
                                              : count - 1;
    camera.ZoomToPlanet(bodies[size_t(index)], true);
    Menu::instance->guide.Follow(TutorialStep::ColonizingAPlanet, TutorialStep::FindNPCs);
}

void MainView::SetTopPanelShown(bool shown) {
    topPanel.SetShown(shown);
    topPanelHideButton.SetShown(shown);
    topPanelUnHideButton.SetShown(!shown);
}

void MainView::ResetCamera() {
    Menu::instance->camera.ResetCameraToPlanet();
}

} // namespace Tessaryne
