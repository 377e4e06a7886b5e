#pragma once

#include "engine/space/node.h"

namespace Tessaryne {

/// The observation deck of the corporation's flagship. Added to a body, it parks beside it with its window on it.
class ShipDeck : public engine::Node {
public:
    ShipDeck();

    /// Where the camera stands.
    engine::Node& cameraParent = Add<engine::Node>("ShipDeckCamera");
};

} // namespace Tessaryne
