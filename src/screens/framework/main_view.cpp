#include "screens/framework/main_view.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/text.h"
#include "core/shell/game_logic.h"
#include "requests/fleets.h"
#include "scene/space/planet.h"
#include "screens/battle/fleet_encounter.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/guide/guide.h"
#include "screens/planet/planet_screen.h"

namespace Tessaryne {

StatusBar::StatusBar() : Screen("StatusBar", ui::Layer::Chat) {
    loadingSolarSystemMsg.Hide();
    fpsCanvas.SetShown(GameVariables.fpsToggle);
    Show();
}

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
    fleetSelectedText.SetText("Fleet Selected: " + Yellow("None"));
    topBarPvPShieldTimer.runsInBackground = true;
    topBarPvPShieldTimer.disabledBody = &topBarPvPShieldIcon;
    viewFleetInOrbit.Hide();
    viewAttackingFleet.Hide();
    Show();
}

void MainView::ViewFleetFromTopBar() {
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
    if (GameVariables.selectedFleetID != 0)
        Menu::instance->fleetScreen.ViewSelectedFleet();
}

void MainView::SetTopBarToLoading() {
    Menu::instance->planetScreen.figures.SetToLoading();
    fleetInOrbitText.SetText("In Orbit: <i>Loading...</i>");
    fleetInOrbitCPText.SetText({});
    fleetInOrbitOwnerText.SetText({});
    noteText.SetText("Note: <i>Loading...</i>");
    asteroidMass.Hide();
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
    asteroidMass.Hide();
    topBarPvPShieldIcon.Hide();
}

void MainView::StepPlanetInSystem(int step) {
    const auto& bodies = GameVariables.planetList;
    const Planet* selected = GameVariables.planetSelected;
    if (bodies.size() <= 1 && selected && selected->primaryKey != 0)
        return GameLogic::SmallNotification(
            "No Planets", "There is only one planet in this system. Unable to jump to the next planet.", 3);
    CameraRig& camera = Menu::instance->camera;
    if (bodies.empty() || (bodies.size() == 1 && !selected) || !camera.doneLerping || !GameVariables.BeginAction())
        return;

    SetTopBarToLoading();
    const auto viewed = std::ranges::find_if(
        bodies, [](const Planet* body) { return body && body->primaryKey == Corporation::instance->viewingPlanetID; });
    const auto count = std::ssize(bodies);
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
