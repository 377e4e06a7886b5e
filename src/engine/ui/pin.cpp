/*
 * Projects a point of a node through the main camera to a place on the window, and holds the
 * window areas that layouts report. Setters signal only a real change, so a layout that writes
 * back the same measure starts no new round. A pin out of sight keeps its last place and unit.
 */
#include "engine/ui/pin.h"

#include "engine/space/camera.h"

#include <QtMath>

namespace ui {

void Pin::Follow(engine::Node* node, QVector3D offset) {
    node_ = node;
    offset_ = offset;
    Project();
}

void Pin::SetShift(QPointF shift) {
    if (shift == shift_)
        return;
    shift_ = shift;
    // The point itself has not moved, so no new projection is needed.
    place_ = point_ + shift_;
    Q_EMIT moved();
}

void Pin::SetFootprint(QSizeF footprint) {
    if (footprint == footprint_)
        return;
    footprint_ = footprint;
    Q_EMIT measured();
}

void Area::SetBounds(QRectF bounds) {
    if (bounds == bounds_)
        return;
    bounds_ = bounds;
    Q_EMIT measured();
}

void Areas::SetParts(std::vector<QRectF> parts) {
    if (parts == parts_)
        return;
    parts_ = std::move(parts);
    Q_EMIT measured();
}

QVariantList Areas::Rects() const {
    QVariantList rects;
    rects.reserve(qsizetype(parts_.size()));
    for (const QRectF& part : parts_)
        rects.push_back(part);
    return rects;
}

void Areas::SetRects(const QVariantList& rects) {
    std::vector<QRectF> parts;
    parts.reserve(size_t(rects.size()));
    for (const QVariant& rect : rects)
        parts.push_back(rect.toRectF());
    SetParts(std::move(parts));
}

void Pin::Project() {
    const auto before = std::tuple(place_, unit_, inSight_);
    const engine::Camera* camera = engine::Camera::main;
    inSight_ = false;
    if (camera && node_ && node_->Visible()) {
        const engine::Pose pose = node_->WorldPose();
        const QVector3D seen = camera->Project(pose.ToWorld(offset_));
        // The margin keeps what hangs on the pin from vanishing while part of it is still in the window.
        constexpr float reach = 0.65f;
        // Allows -0.15 to 1.15 on both axes, and needs a depth in front of the camera.
        inSight_ = seen.z() > 0 && std::abs(seen.x() - 0.5f) < reach && std::abs(seen.y() - 0.5f) < reach;
        if (inSight_) {
            // The projection counts height from the bottom, the window from the top: 0.9 becomes
            // 0.1.
            point_ = {seen.x(), 1 - seen.y()};
            place_ = point_ + shift_;
            // The divisor is the height of the view at that depth: with a 90 degree field, depth 5
            // and scale 1 it is 10, so a unit covers 0.1.
            unit_ = pose.scale.y() / (2 * seen.z() * std::tan(qDegreesToRadians(camera->FieldOfView()) / 2));
        }
    }
    if (before != std::tuple(place_, unit_, inSight_))
        Q_EMIT moved();
}

} // namespace ui
