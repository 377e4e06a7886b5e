#include "scene/feedback/fade_out.h"

#include "engine/core/world.h"

namespace Tessaryne {

namespace {

constexpr double textFadeSeconds = 4, screenFadeSeconds = 4;

/// What is left of a fade that started at `since`.
float Remaining(double since, double seconds) {
    return float(std::clamp(1 - (engine::Now() - since) / seconds, 0.0, 1.0));
}

} // namespace

void UIImageFadeOut::OnShown() {
    // Undoes an earlier fade before this one starts.
    shownAt_ = engine::Now();
    Enclosing<ui::Widget>()->SetOpacity(1);
    After(engine::Seconds(fadeTime_), [this] { Parent()->Hide(); });
}

void UIImageFadeOut::OnUpdate() {
    Enclosing<ui::Widget>()->SetOpacity(Remaining(shownAt_, fadeTime_));
}

void UITextFadeOut::OnShown() {
    shownAt_ = engine::Now();
    Enclosing<ui::Widget>()->SetOpacity(1);
}

void UITextFadeOut::OnUpdate() {
    Enclosing<ui::Widget>()->SetOpacity(Remaining(shownAt_, textFadeSeconds));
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
