#pragma once

#include "engine/core/object.h"

/// Behaviours for passing effects. Each acts on the object that it is added to.
namespace Tessaryne {

/// Hides the object some time after each showing.
class DisableAfterSeconds : public engine::Object {
public:
    explicit DisableAfterSeconds(float seconds = 1) : seconds_(seconds) {}

protected:
    void OnShown() override {
        After(engine::Seconds(seconds_), [this] { Parent()->Hide(); });
    }

private:
    float seconds_;
};

} // namespace Tessaryne
