#pragma once

#include "engine/core/input.h"
#include "engine/core/object.h"

namespace Tessaryne {

enum class TouchMode : quint8 {
    Planet = 0,
    /// The overview of a solar system, or a star map.
    Overview = 1,
    /// A screen is open.
    Locked = 3,
    /// The building slots or a preview: the view turns, but stays on its object.
    Inspect = 4,
    Battle = 6,
};

/// Turns, pans and zooms the camera by touch or mouse, late in each frame.
class TouchHandler : public engine::Object {
public:
    /// The view keeps turning after a drag, until this is called or a new drag begins.
    void StopRotating() { desiredRot_ = {}; }

    TouchMode touchMode = TouchMode::Overview;
    float planetZoomRate = -0.1f;
    /// The nearest that the camera's local z may come.
    float zoomInLimit = -40;

protected:
    void OnLateUpdate() override;

private:
    bool Steerable(bool overInterface) const;
    void CountTaps(bool tapped);
    void ReadTouches(const std::vector<engine::Touch>& touches);
    void ReadMouse(const engine::Input& input);
    void PlanetZoom(float amount);
    void Turn();

    /// Degrees for each frame.
    QVector2D desiredRot_;
    QVector2D dragOrigin_;
    float doubleTapTimer_ = 0;
    int tapCount_ = 0;
};

} // namespace Tessaryne
