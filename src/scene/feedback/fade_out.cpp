#include "scene/feedback/fade_out.h"

#include "engine/core/world.h"

namespace Tessaryne {

namespace {

constexpr double textFadeSeconds = 4, screenFadeSeconds = 4;

/// What is left of a fade that started at `since`. A fade of no length is over at once.
float Remaining(double since, double seconds) {
    return seconds > 0 ? float(std::clamp(1 - (engine::Now() - since) / seconds, 0.0, 1.0)) : 0;
}

/// Sets the opacity of the widget that carries `fade`; without one there is nothing to fade.
void Fade(engine::Object& fade, float opacity) {
    if (auto* widget = fade.Enclosing<ui::Widget>())
        widget->SetOpacity(opacity);
}

} // namespace

void UIImageFadeOut::OnShown() {
    shownAt_ = engine::Now();
    // Undoes an earlier fade before this one starts.
    Fade(*this, 1);
    After(engine::Seconds(fadeTime_), [this] { Parent()->Hide(); });
}

void UIImageFadeOut::OnUpdate() {
    Fade(*this, Remaining(shownAt_, fadeTime_));
}

void UITextFadeOut::OnShown() {
    shownAt_ = engine::Now();
    Fade(*this, 1);
}

void UITextFadeOut::OnUpdate() {
    Fade(*this, Remaining(shownAt_, textFadeSeconds));
}

ScreenFadeIn::ScreenFadeIn() : Screen("ScreenFadeIn", ui::Layer::Notice) {
    Show();
}

void ScreenFadeIn::OnStart() {
    fadeScreen.Show();
    Run(FadeIn());
}

engine::Routine ScreenFadeIn::FadeIn() {
    const double since = engine::Now();
    while (true) {
        const float left = Remaining(since, screenFadeSeconds);
        fadeScreen.SetOpacity(left);
        if (left == 0)
            break;
        co_await engine::nextFrame;
    }
    // Nothing is left over the view once it has lifted.
    fadeScreen.Hide();
}

} // namespace Tessaryne
