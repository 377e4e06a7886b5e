/*
 * Converts between the world and the window, and tests spheres against the view. Everything rests
 * on Spread, the slopes of the view's edges, so picking, projection and culling agree on what is
 * visible.
 */
#include "engine/space/camera.h"

#include "engine/core/world.h"

#include <QtMath>

namespace engine {

Camera::Camera() : Node("Main Camera") {
    main = this;
}

QVector2D Camera::Spread() const {
    const QSizeF screen = World::Current().input.screen;
    const float aspect = float(screen.width() / screen.height());
    // Below 16:9 the height grows as the aspect shrinks: at 4:3 the factor is 4/3, which keeps the
    // width that 16:9 has.
    const float half = std::tan(qDegreesToRadians(fieldOfView) / 2) * std::max(1.0f, 16.0f / 9 / aspect);
    return {half * aspect, half};
}

float Camera::FieldOfView() const {
    return qRadiansToDegrees(2 * std::atan(Spread().y()));
}

Ray Camera::RayThrough(QVector2D pixel) const {
    const QSizeF screen = World::Current().input.screen;
    const QVector2D across = pixel / QVector2D(float(screen.width()), float(screen.height())) * 2 - QVector2D(1, 1);
    const Pose pose = WorldPose();
    return {pose.position, pose.rotation * QVector3D(across * Spread(), 1).normalized()};
}

QVector3D Camera::Project(QVector3D worldPoint) const {
    // With the point as the origin, the negated position leads from the camera to the point.
    const Pose pose = WorldPose(worldPoint);
    const QVector3D seen = pose.rotation.conjugated() * -pose.position;
    return {seen.toVector2D() / (Spread() * 2 * std::max(seen.z(), 1e-6f)) + QVector2D(0.5f, 0.5f), seen.z()};
}

bool Camera::Sees(QVector3D centre, float radius) const {
    const Pose pose = WorldPose(centre);
    return SeesLocal(pose.rotation.conjugated() * -pose.position, radius);
}

bool Camera::SeesLocal(QVector3D centre, float radius) const {
    const QVector2D spread = Spread();
    const auto within = [&](float offset, float slope) {
        // The distance to a slanted edge plane, with both sides multiplied by the hypotenuse. At a
        // slope of 1, a sphere of radius 1 may reach about 1.41 past the edge sideways.
        return std::abs(offset) - centre.z() * slope <= radius * std::hypot(1.0f, slope);
    };
    return centre.z() > -radius && within(centre.x(), spread.x()) && within(centre.y(), spread.y());
}

} // namespace engine
