#pragma once

#include "engine/core/object.h"

namespace Tessaryne {

/// Gives every scroll view of the interface the game's feel when it is shown: flicks glide on, the edges spring
/// back, and a notch of the wheel goes 50 units.
class ChangeObjectOfType : public engine::Object {
protected:
    void OnShown() override;
};

} // namespace Tessaryne
