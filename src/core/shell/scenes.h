#pragma once

#include "engine/core/world.h"

namespace Tessaryne {

enum SceneID { StartUpScene = 0, LoginScene = 1, GameScene = 2 };

inline bool InGameScene() {
    return engine::World::Current().SceneIndex() == GameScene;
}

/// Loads a scene once the frame is over, and forgets what belongs to the game that is being left.
void LoadScene(SceneID scene);

/// The layers by which taps and projectiles tell 3D objects apart.
namespace Layers {
inline constexpr int star = 8, planet = 10, defenders = 12, attackers = 13, moon = 14, crate = 16;
}

} // namespace Tessaryne
