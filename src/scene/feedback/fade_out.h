#pragma once

#include "engine/ui/widgets.h"

namespace Tessaryne {

/// Each time its widget is shown, fades the widget away and then hides it.
class FadeOut : public engine::Object {
public:
    explicit FadeOut(float fadeTime = 3) : fadeTime_(fadeTime) {}

protected:
    void OnShown() override;
    void OnUpdate() override;

private:
    float fadeTime_;
};

} // namespace Tessaryne
