#pragma once

#include "engine/core/object.h"

#include <QVector3D>

namespace Tessaryne {

/// Makes a warning stand out as it appears: each showing starts it large, and it shrinks a little each frame until
/// it is down to `minSize`. Sizes are those of the icon, which its layout draws at its own size at `minSize`.
class AttackIncoming : public engine::Object {
public:
    explicit AttackIncoming(float minSize) : minSize(minSize) {}

    static constexpr float startSize = 0.16f, shrinkPerFrame = 0.001f;
    float minSize;
    /// The size taken in the next frame, alike on every axis.
    QVector3D nextSize;

    float Size() const;

protected:
    void OnShown() override;
    void OnUpdate() override;

private:
    void Apply();
};

/// Turns its widget steadily, as a sign that something is under way. A flat widget turns only about the axis out
/// of the screen: a positive turn is anticlockwise.
class SpinUI : public engine::Object {
public:
    /// Degrees a second about x, y and z.
    explicit SpinUI(QVector3D spinDirection = {0, 0, 20}) : spinDirection(spinDirection) {}

    QVector3D spinDirection;

protected:
    void OnUpdate() override;
};

} // namespace Tessaryne
