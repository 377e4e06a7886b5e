/*
 * Turns touches or the mouse into camera movement, once in each late update. OnLateUpdate picks
 * one reader, which counts taps, lets a star map zoom, and goes on to the other gestures only if
 * Steerable allows it. Pans and zooms move the camera at once, whereas a drag that turns the view
 * only sets `desiredRot_`, which Turn then applies to the camera's pivot.
 */
#include "scene/space/touch_handler.h"

#include "catalogue/game_variables.h"
#include "engine/core/world.h"
#include "engine/space/camera.h"
#include "screens/battle/battle_screen.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne {

using namespace engine;

namespace {

// The touch rates scale finger movement within a frame, while the mouse drag rates scale an offset
// given as a fraction of the screen, so the two kinds cannot be compared.
constexpr float rotationRate = 1.5f, mouseRotationRate = 250;
constexpr float panMoveSpeed = 10, solarZoomRate = -0.4f, pcSolarZoomRate = -12;
constexpr float starMapPanRate = 0.15f, pcStarMapPanRate = 10, starMapZoomRate = 0.4f, pcStarMapZoomRate = 15;
constexpr float zoomOutLimit = -3000;

/// How much further apart exactly two fingers have moved in this frame.
float PinchDistanceDelta(const std::vector<Touch>& touches) {
    if (touches.size() != 2)
        return 0;
    const QVector2D apart = touches[0].position - touches[1].position;
    // Undoing both deltas gives the gap of the frame before. Fingers now at 100 and 300 that moved
    // by -10 and 10 were 180 apart, so the result is 20; spreading is positive.
    return apart.length() - (apart - touches[0].delta + touches[1].delta).length();
}

/// Moves the camera in its own plane, then holds it within `limits` of the origin on each world axis.
void Pan(QVector2D offset, QVector3D limits) {
    Camera& camera = *GameVariables.cam;
    QVector3D position = camera.Position() + camera.Rotation() * QVector3D(offset);
    for (int axis = 0; axis < 3; ++axis)
        position[axis] = std::clamp(position[axis], -limits[axis], limits[axis]);
    camera.SetPosition(position);
}

float CameraHeight() {
    return GameVariables.cam->local.position.y();
}

void SolarZoom(float amount) {
    // The height is tested before the step, so a step may end past a limit: 395 plus 12 gives 407,
    // after which only lowering is accepted.
    if (amount > 0 ? CameraHeight() < 400 : CameraHeight() > 100)
        GameVariables.cam->local.position += up * amount;
}

void StarMapZoom(float amount) {
    QVector3D& position = GameVariables.cam->local.position;
    position.setZ(std::clamp(position.z() + amount, -450.0f, -20.0f));
}

bool OnStarMap() {
    return Menu::instance->starMap.Shown();
}

} // namespace

void TouchHandler::OnLateUpdate() {
    const Input& input = World::Current().input;
    // With touch forced on a desktop, the mouse still works, or the setting could not be undone without a screen.
    if (Device().android || (GameVariables.forceTouchEnabled && !input.touches.empty()))
        ReadTouches(input.touches);
    else
        ReadMouse(input);
    // Runs without input too, which is what keeps the view turning after a drag, and runs after
    // the readers so that a new drag acts in the same frame.
    Turn();
}

bool TouchHandler::Steerable(bool overInterface) const {
    const Menu& menu = *Menu::instance;
    const bool battleLocked = menu.battleScreen.Shown() && menu.battleScreen.battleCameraLocked;
    return touchMode != TouchMode::Locked && !overInterface && !menu.camera.lerpCamMovement && !battleLocked;
}

void TouchHandler::CountTaps(bool tapped) {
    if (!Menu::instance->uiHidden)
        return;
    tapCount_ += tapped;
    // The clock runs only once a first tap is counted. A second tap 0.3 seconds later closes the
    // screens, while a lone tap is forgotten after half a second.
    doubleTapTimer_ += tapCount_ ? FrameTime() : 0;
    if (tapCount_ >= 2)
        Menu::instance->CloseAllScreens();
    if (tapCount_ >= 2 || doubleTapTimer_ > 0.5f)
        doubleTapTimer_ = 0, tapCount_ = 0;
}

void TouchHandler::ReadTouches(const std::vector<Touch>& touches) {
    CountTaps(touches.size() == 1 && touches[0].phase == Touch::Phase::Began);
    // Two fingers zoom a shown star map even under a screen that holds the rest of the view.
    if (const float pinch = PinchDistanceDelta(touches); OnStarMap() && pinch != 0)
        return StarMapZoom(pinch * starMapZoomRate);
    if (touches.empty() || !Steerable(touches[0].overInterface))
        return;
    const bool overview = touchMode == TouchMode::Overview;
    if (OnStarMap()) {
        if (touches.size() == 1)
            GameVariables.cam->Translate(QVector3D(-touches[0].delta * starMapPanRate));
    } else if (touches.size() > 1 && overview) {
        SolarZoom(PinchDistanceDelta(touches) * solarZoomRate);
    } else if (touches.size() > 1) {
        PlanetZoom(-PinchDistanceDelta(touches) * planetZoomRate);
    } else if (overview) {
        // The speed grows with height, so that the view seems to slide at a similar pace: the
        // factor is 0.1 at a height of 100 and 0.4 at 400.
        Pan(-touches[0].delta * panMoveSpeed * CameraHeight() / 10000, {6000, 4000, 20000});
    } else if (touches[0].phase != Touch::Phase::Ended) {
        // A touch that has ended does not get here, so `desiredRot_` keeps the rate of the last
        // drag frame. A finger held still sets it to zero and stops the turn.
        Menu::instance->camera.orbitCameraSlowly = false;
        desiredRot_ = touches[0].delta * rotationRate * FrameTime();
    }
}

void TouchHandler::ReadMouse(const Input& input) {
    CountTaps(input.mousePressed && !input.mouseOverInterface);
    if (input.mousePressed)
        dragOrigin_ = input.mouse;
    // The wheel zooms a shown star map under a screen too, as two fingers do, but leaves a list under the pointer
    // alone.
    if (OnStarMap() && input.wheel != 0 && !input.mouseOverInterface)
        return StarMapZoom(input.wheel * pcStarMapZoomRate);
    if (!Steerable(input.mouseOverInterface))
        return;
    const bool overview = touchMode == TouchMode::Overview;
    if (input.mouseHeld || input.mousePressed) {
        // Measured from where the button went down, not from the last frame, so holding the mouse
        // away from that point keeps the view moving. A quarter of the screen's width at 0.02
        // seconds a frame turns it by 1.25 degrees.
        const QVector2D offset =
            (input.mouse - dragOrigin_) / QVector2D(float(input.screen.width()), float(input.screen.height()));
        desiredRot_ = offset * mouseRotationRate * FrameTime();
        Menu::instance->camera.orbitCameraSlowly = false;
        if (OnStarMap())
            Pan(-offset * pcStarMapPanRate, {6000, 4000, 20000});
        else if (overview)
            Pan(-offset * panMoveSpeed * CameraHeight() / 100, Uniform(20000));
    }
    if (OnStarMap())
        return;
    if (overview)
        SolarZoom(input.wheel * pcSolarZoomRate);
    else
        PlanetZoom(input.wheel);
}

void TouchHandler::PlanetZoom(float amount) {
    QVector3D& position = GameVariables.cam->local.position;
    // Without this test the clamp would move a camera placed outside the limits even when nobody
    // zooms. `zoomInLimit` must not fall below `zoomOutLimit`, as std::clamp requires.
    if (amount != 0)
        position.setZ(std::clamp(position.z() + amount, zoomOutLimit, zoomInLimit));
}

void TouchHandler::Turn() {
    // ReadMouse sets a rotation in the overview as well, and it is dropped here.
    if (touchMode == TouchMode::Overview)
        StopRotating();
    if (desiredRot_.isNull())
        return;
    // The view never passes over a pole.
    const QVector3D angles = GameVariables.camPivot->Rotation().toEulerAngles();
    const float pitch = std::clamp(angles.x() - desiredRot_.y(), -80.0f, 80.0f);
    GameVariables.camPivot->SetRotation(Euler({pitch, angles.y() + desiredRot_.x(), 0}));
}

} // namespace Tessaryne
