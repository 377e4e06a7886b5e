/*
 * Moves the camera between a close view of one body and an overview of the whole system. In the
 * close view the camera hangs from a pivot, and the pivot from the body, so both travel with it. A
 * flight is started by StartLerpingToPlanet, advanced in OnUpdate and ended by Settle, and
 * doneLerping stays false throughout, which other screens check before they act. In the overview
 * the camera is detached and placed in world space by FrameOverview. The touch mode decides which
 * of these applies.
 */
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

#include <QRectF>
#include <QtMath>

namespace Tessaryne {

using namespace engine;

namespace {

constexpr double timeTakenDuringLerp = 3;
constexpr QVector3D lookingStraightDown{90, 0, 0};
/// The overview looks through a narrower lens from further off, so that bodies near the edges of a wide window keep
/// their round shape.
constexpr float overviewFieldOfView = 35, planetFieldOfView = 60;
/// The overview's camera stays within the heights that its zoom keeps to.
constexpr float lowestOverview = 100, highestOverview = 400;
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
    // The pivot becomes a child of whichever body is viewed, so it must not vanish together with
    // that body.
    pivot.outlivesParent = true;
    pivot.local.rotation = Euler({14, 0, 0});
    GameVariables.camPivot = &pivot;
    GameVariables.cam = &pivot.Add<Camera>();
    Cam().local.position = {0, 0, -100};
}

void CameraRig::OnStart() {
    // Turns the star's light towards the viewed place ten times a second, since the bodies and the
    // pivot may move.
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
        // The fraction of the flight that has passed: 1.5 of 3 gives 0.5, halfway. It is capped at
        // 1 below, so a late frame lands on the target and not beyond it.
        const double progress = (Now() - timeStartedLerpingPos_) / timeTakenDuringLerp;
        Cam().local.position = startPosition_ + (desiredCamPos_ - startPosition_) * float(std::min(progress, 1.0));
        if (progress >= 1) {
            lerpCamMovement = false;
            // The mode is captured at landing, so a change during the second that follows does not
            // alter which branch Settle takes. Until then doneLerping stays false.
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
        // Keeps pitch and yaw and clears roll, which could otherwise build up as the tilted pivot
        // turns.
        Pivot().local.rotation = Euler(Angles(Pivot().local.rotation) * QVector3D(1, 1, 0));
    }
}

void CameraRig::OnPoll() {
    const bool overview = OverviewShows();
    Cam().fieldOfView = overview ? overviewFieldOfView : planetFieldOfView;
    // A window that changes its shape is framed afresh.
    if (overview && !Cam().Parent() && World::Current().input.screen != framedScreen_)
        FrameOverview();
    // The view spans ships a tenth of a unit long and whole systems, which no fixed near plane could.
    Cam().nearClip = std::clamp(Cam().Position().distanceToPoint(Pivot().Position()) * 0.02f, 0.002f, 2.0f);
}

void CameraRig::StartLerpingToPlanet() {
    // Cancels the settling of an earlier flight, which would otherwise declare this one done while
    // it is still under way.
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
        // Sets the exact end position and drops the rotation that following the body left behind.
        // Applies only on the pivot, because desiredCamPos_ is relative to it.
        Cam().local = {desiredCamPos_};
    }
}

void CameraRig::Reattach() {
    if (Cam().Parent() != &Pivot())
        Cam().SetParent(&Pivot());
}

// The pivot goes to the centre of the target but keeps its rotation, so the viewing angle carries
// over from body to body. The distance and the zoom limit are looked up by the target's node name.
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
    // The camera was just put at its destination to attach it to the new pivot. Restoring its old
    // world pose makes the flight start where the player was looking from, and
    // StartLerpingToPlanet then reads that start in the new pivot's coordinates.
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

    // Set before TogglePlanetMode, whose ExitPreviewMode shows the orbit of the selected body, and
    // before the flight, during which OnUpdate looks at it.
    GameVariables.planetSelected = planet;
    Corporation::instance->viewingPlanetID = planet->primaryKey;
    // Switches the touch mode to Planet first, since ZoomToObject refuses to move in Inspect mode.
    TogglePlanetMode();
    menu.ToggleOnMainButtons();
    ZoomToObject(*planet, teleport);
    menu.TempUnhideChat();
    if (teleport) {
        // A jump has no flight to hide the change of light, so the light is aimed at once instead
        // of at the next repeat.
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
    // Has to come before FrameOverview, which measures the bodies at their enlarged scale.
    system.EnlargeAllPlanets();
    Pivot().SetParent(system.currentStar);
    menu.TempHideChat();
    Corporation::instance->viewingPlanetID = viewingOverview;
    FrameOverview();
    ToggleSolarSystemMode();
}

bool CameraRig::OverviewShows() const {
    const Menu& menu = *Menu::instance;
    return menu.solarSystem.planetsEnlarged && Mode() == TouchMode::Overview && !menu.starMap.Shown();
}

void CameraRig::FrameOverview() {
    const SolarSystem& system = Menu::instance->solarSystem;
    // Seen from above, world x runs across the window and world z up it.
    QRectF box;
    // Adds a body's square and the room for its texts to the box. At x 50 with radius 2, scale 3,
    // reach 1 and room 14 the radius is 6, so x runs from 30 to 70. The box starts null, and
    // uniting a null QRectF with another gives the other, so the world's origin is not drawn in.
    const auto include = [&box](const Planet& body, float reach, QSizeF room) {
        const Pose pose = body.WorldPose();
        const float radius = body.radius * pose.scale.x() * reach;
        box |= QRectF(pose.position.x() - radius - room.width(), pose.position.z() - radius - room.height(),
                      2 * (radius + room.width()), 2 * (radius + room.height()));
    };
    if (system.currentStar)
        include(*system.currentStar, 1.25f, {});
    // Names stand above the bodies and owners below them, and may be wider than their bodies.
    for (const Planet* body : GameVariables.planetList)
        if (body)
            include(*body, 1, {14, 9});

    const QSizeF screen = World::Current().input.screen;
    Cam().fieldOfView = overviewFieldOfView;
    // Half the extent in view for each unit of height. At 35 degrees this is about 0.315, and 0.63
    // across a window twice as wide as high. A box of 120 by 60 then needs about 101 for its width
    // and 113 for its height, and the larger wins.
    const float spreadY = std::tan(qDegreesToRadians(Cam().FieldOfView()) / 2);
    const float spreadX = spreadY * float(screen.width() / screen.height());
    // The top bar and the way back take a strip at the top and at the bottom of the window.
    const float height =
        std::max(float(box.width()) / 2 / (spreadX * 0.94f), float(box.height()) / 2 / (spreadY * 0.84f));
    // Without a parent the local pose is the world pose, which is the space that the box was
    // measured in.
    Cam().SetParent(nullptr);
    Cam().local = {
        {float(box.center().x()), std::clamp(height, lowestOverview, highestOverview), float(box.center().y())},
        Euler(lookingStraightDown)};
    // OnPoll compares this with the current window and frames again only when the size differs.
    framedScreen_ = screen;
}

// Goes straight to ZoomToObject, so the refusal of a body already in view does not apply. In the
// overview no body is selected and nothing happens.
void CameraRig::ResetCameraToPlanet() {
    if (GameVariables.planetSelected)
        ZoomToObject(*GameVariables.planetSelected, true);
}

void CameraRig::ToggleSolarSystemMode() {
    // Cleared before ExitPreviewMode runs, so that it shows no orbit for a body no longer in view.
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
