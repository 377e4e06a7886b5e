/*
 * Resets the game variables tied to the scene being left, then asks the world to load the next.
 */
#include "core/shell/scenes.h"

#include "catalogue/game_variables.h"

namespace Tessaryne {

void LoadScene(SceneID scene) {
    GameVariables.introBattleDone = false;
    GameVariables.introSilence = false;
    GameVariables.planetSelected = nullptr;
    GameVariables.waitingForPlanetDoubleClick = false;
    engine::World::Current().LoadScene(scene);
}

} // namespace Tessaryne
