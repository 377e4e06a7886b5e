#include "screens/framework/camera_rig.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/text.h"
#include "core/shell/custom_debug.h"
#include "core/shell/game_logic.h"
#include "core/shell/wait.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/space/camera.h"
#include "scene/space/overview_screen.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "scene/space/touch_handler.h"
#include "scene/space/zoom_distance.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/military/ship_preview.h"
#include "screens/planet/planet_screen.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne {

using namespace engine;

namespace {

constexpr double timeTakenDuringLerp = 3;
constexpr QVector3D lookingStraightDown{90, 0, 0};
/// The viewed planet's key while the overview shows.
constexpr qint32 viewingOverview = 255;

Camera& Cam() {
    return *GameVariables.cam;
}

Node& Pivot() {
    return *GameVariables.camPivot;
}

TouchMode& Mode() {
    return Menu::instance->touchHandler.touchMode;
}

} // namespace

CameraRig::CameraRig() {
    Node& pivot = Add<Node>("CameraPivot");
    pivot.outlivesParent = true;
    pivot.local.rotation = Euler({14, 0, 0});
    GameVariables.camPivot = &pivot;
    GameVariables.cam = &pivot.Add<Camera>();
    Cam().local.position = {0, 0, -100};
}

void CameraRig::OnStart() {
    Repeat(0.1, 0.1, [this] {
        if (rotateDirectionalLight && Mode() != TouchMode::Overview)
            AimSunlight();
    });
}

void CameraRig::AimSunlight() {
    if (const Planet* sun = Menu::instance->solarSystem.currentStar)
        sun->light->LookAt(Pivot().Position());
}

void CameraRig::OnUpdate() {
    if (lerpCamMovement) {
        const double progress = (Now() - timeStartedLerpingPos_) / timeTakenDuringLerp;
        Cam().local.position = startPosition_ + (desiredCamPos_ - startPosition_) * float(std::min(progress, 1.0));
        if (progress >= 1) {
            lerpCamMovement = false;
            settling_ = After(Wait::oneSecond, [this, overview = Mode() == TouchMode::Overview] { Settle(overview); });
        }
    }
    if (lerpCamLook_ && Mode() == TouchMode::Planet) {
        if (GameVariables.planetSelected)
            Cam().LookAt(GameVariables.planetSelected->Position());
        else
            CustomDebug::Log("GameVariables.planetSelected == null");
    }
    if (orbitCameraSlowly) {
        Pivot().Rotate({0, 0.2f, 0});
        Pivot().local.rotation = Euler(Angles(Pivot().local.rotation) * QVector3D(1, 1, 0));
    }
}

void CameraRig::OnPoll() {
    // The view spans ships a tenth of a unit long and whole systems, which no fixed near plane could.
    Cam().nearClip = std::clamp(Cam().Position().distanceToPoint(Pivot().Position()) * 0.02f, 0.002f, 2.0f);
}

void CameraRig::StartLerpingToPlanet() {
    settling_.Stop();
    doneLerping = false;
    timeStartedLerpingPos_ = Now();
    startPosition_ = Cam().local.position;
    lerpCamMovement = lerpCamLook_ = true;
}

void CameraRig::Settle(bool overview) {
    doneLerping = true;
    lerpCamLook_ = false;
    if (overview) {
        Cam().local.position = {2811, 3295, 104};
        Cam().SetRotation(Euler(lookingStraightDown));
    } else if (Cam().Parent() == &Pivot()) {
        Cam().local = {desiredCamPos_};
    }
}

void CameraRig::Reattach() {
    if (Cam().Parent() != &Pivot())
        Cam().SetParent(&Pivot());
}

void CameraRig::MoveCameraToObject(Node& target) {
    const ZoomDistance zoom = ZoomDistance::GetZoomDistance(target.Name());
    Menu::instance->touchHandler.zoomInLimit = zoom.zoomInLimit;
    Pivot().SetParent(&target);
    Pivot().local = {{}, Pivot().local.rotation};
    Reattach();
    desiredCamPos_ = {0, 0, zoom.distance};
    Cam().local = {desiredCamPos_};
}

void CameraRig::ZoomToObject(Node& target, bool teleport) {
    if (Mode() == TouchMode::Locked || Mode() == TouchMode::Inspect)
        return Log("ZoomToObject failed 1");
    if (Menu::instance->starMap.Shown())
        return Log("ZoomToObject failed 2");
    const Pose before = Cam().WorldPose();
    MoveCameraToObject(target);
    if (teleport)
        return;
    Cam().SetPosition(before.position);
    Cam().SetRotation(before.rotation);
    StartLerpingToPlanet();
}

void CameraRig::ZoomToPlanet(Planet* planet, bool teleport) {
    if (!planet)
        return CustomDebug::Log("ZoomToPlanet: planet = null");
    Menu& menu = *Menu::instance;
    menu.solarSystem.NormalizeAllPlanets();
    if (Mode() == TouchMode::Locked)
        return;
    if (planet == GameVariables.planetSelected && !forceZoom)
        return GameLogic::SmallNotification("Error", "Already viewing that planet, star or asteroid.", 5);

    GameVariables.planetSelected = planet;
    Corporation::instance->viewingPlanetID = planet->primaryKey;
    TogglePlanetMode();
    menu.ToggleOnMainButtons();
    ZoomToObject(*planet, teleport);
    menu.TempUnhideChat();
    if (teleport) {
        AimSunlight();
        menu.solarSystem.SelectPlanet(planet->primaryKey);
    }
}

void CameraRig::ZoomToSolarSystem() {
    Menu& menu = *Menu::instance;
    SolarSystem& system = menu.solarSystem;
    if (!doneLerping || !system.currentStar)
        return;
    // A system that arrives while the fleet screen shows may take the player to the overview.
    if (menu.fleetScreen.Shown()) {
        menu.fleetScreen.Hide();
        menu.navTabs.Hide();
    }
    GameVariables.planetSelected = nullptr;
    menu.planetScreen.BodySelected();
    system.overview.solarSystemZoomStarNameText.SetText(literal(system.starName));
    system.overview.solarSystemZoomGalaxyNameText.SetText(system.galaxyName);
    system.EnlargeAllPlanets();
    Pivot().SetParent(system.currentStar);
    menu.TempHideChat();
    Corporation::instance->viewingPlanetID = viewingOverview;
    Cam().SetParent(nullptr);
    Cam().local = {{162.2f, 158, 3}, Euler(lookingStraightDown)};
    ToggleSolarSystemMode();
}

void CameraRig::ResetCameraToPlanet() {
    if (GameVariables.planetSelected)
        ZoomToObject(*GameVariables.planetSelected, true);
}

void CameraRig::ToggleSolarSystemMode() {
    GameVariables.planetSelected = nullptr;
    Mode() = TouchMode::Overview;
    Menu::instance->ToggleOffMainButtons();
    ExitPreviewMode();
}

void CameraRig::TogglePlanetMode() {
    Mode() = TouchMode::Planet;
    ExitPreviewMode();
}

void CameraRig::ExitPreviewMode() {
    Menu::instance->shipPreview.DisposeOfPreview();
    if (GameVariables.planetSelected)
        GameVariables.planetSelected->orbit.Show();
    Menu::instance->touchHandler.planetZoomRate = -0.1f;
    orbitCameraSlowly = false;
}

} // namespace Tessaryne
