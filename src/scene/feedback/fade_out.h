#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

/// Each time its widget is shown, fades the widget away and then hides it: for a picture that passes.
class UIImageFadeOut : public engine::Object {
public:
    explicit UIImageFadeOut(float fadeTime = 3) : fadeTime_(fadeTime) {}

protected:
    void OnShown() override;
    void OnUpdate() override;

private:
    float fadeTime_;
    double shownAt_ = 0;
};

/// Each time its label is shown, fades the text out over four seconds. The label stays shown, so whoever shows it
/// also decides when it goes.
class UITextFadeOut : public engine::Object {
protected:
    void OnShown() override;
    void OnUpdate() override;

private:
    double shownAt_ = 0;
};

/// Black over the whole window, lifting over four seconds as the scene first comes into view. It takes no input.
class ScreenFadeIn : public ui::Screen {
public:
    ScreenFadeIn();

    ui::Image fadeScreen{this, "fadeScreen"};

protected:
    void OnShown() override { fadeScreen.Hide(); }
    void OnStart() override;

private:
    engine::Routine FadeIn();
};

} // namespace Tessaryne
