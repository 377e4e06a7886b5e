#pragma once

#include "engine/space/node.h"

#include <QSizeF>

namespace Tessaryne {

class Planet;

/// The game camera and its pivot: the glides between bodies, the overview, and the sunlight that follows the view.
class CameraRig : public engine::Object {
public:
    CameraRig();

    /// Selects a body and frames it.
    void ZoomToPlanet(Planet* planet, bool teleport);
    /// Frames any object, unless a screen holds the camera.
    void ZoomToObject(engine::Node& target, bool teleport);
    /// Shows the system from above.
    void ZoomToSolarSystem();
    /// Puts the camera in front of an object at once, whatever the mode.
    void MoveCameraToObject(engine::Node& target);
    void ResetCameraToPlanet();
    /// Hangs the camera under its pivot again, where it stands.
    void Reattach();

    void ToggleSolarSystemMode();
    void TogglePlanetMode();
    void ExitPreviewMode();

    /// False from the start of a glide until a second after its end. Screens do not open in that time.
    bool doneLerping = true;
    bool lerpCamMovement = false;
    bool orbitCameraSlowly = false;
    /// Choosing the viewed body frames it again instead of being refused.
    bool forceZoom = false;
    bool rotateDirectionalLight = true;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnPoll() override;

private:
    void StartLerpingToPlanet();
    void Settle(bool overview);
    bool OverviewShows() const;
    /// Puts the camera above the system, high enough that the star, every body and its labels fit the window.
    void FrameOverview();
    void AimSunlight();

    QVector3D startPosition_, desiredCamPos_;
    QSizeF framedScreen_;
    double timeStartedLerpingPos_ = 0;
    bool lerpCamLook_ = false;
    engine::RoutineHandle settling_;
};

} // namespace Tessaryne
