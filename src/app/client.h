#pragma once

namespace engine {
class World;
}

namespace Tessaryne {

/// Makes a world the game's client: defines the three scenes and loads the first.
void StartClient(engine::World& world);

} // namespace Tessaryne
