/*
 * Scales and turns the enclosing widget itself; the warning's size is read back from that widget's
 * scale to tell when to stop shrinking.
 */
#include "scene/feedback/motion.h"

#include "engine/core/world.h"
#include "engine/ui/widgets.h"

#include <cmath>

namespace Tessaryne {

float AttackIncoming::Size() const {
    return Parent()->Enclosing<ui::Widget>()->Scale() * minSize;
}

void AttackIncoming::OnShown() {
    nextSize = QVector3D(1, 1, 1) * startSize;
    Apply();
}

void AttackIncoming::OnUpdate() {
    if (Size() <= minSize)
        return;
    nextSize -= QVector3D(1, 1, 1) * shrinkPerFrame;
    Apply();
}

void AttackIncoming::Apply() {
    // A `minSize` of 0.08 starts the icon at scale 2; one of 0 holds it at scale 1.
    Parent()->Enclosing<ui::Widget>()->SetScale(minSize > 0 ? nextSize.x() / minSize : 1);
}

void SpinUI::OnUpdate() {
    ui::Widget& widget = *Parent()->Enclosing<ui::Widget>();
    widget.SetRotation(std::fmod(widget.Rotation() - spinDirection.z() * engine::FrameTime(), 360.0f));
}

} // namespace Tessaryne
