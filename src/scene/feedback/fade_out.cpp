#include "scene/feedback/fade_out.h"

#include "engine/core/world.h"

namespace Tessaryne {

void FadeOut::OnShown() {
    Enclosing<ui::Widget>()->SetOpacity(1);
}

void FadeOut::OnUpdate() {
    ui::Widget& widget = *Enclosing<ui::Widget>();
    widget.SetOpacity(std::max(widget.Opacity() - engine::FrameTime() / fadeTime_, 0.0f));
    if (widget.Opacity() == 0)
        widget.Hide();
}

} // namespace Tessaryne
