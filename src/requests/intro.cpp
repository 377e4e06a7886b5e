#include "requests/intro.h"

#include "catalogue/game_variables.h"
#include "engine/space/camera.h"
#include "screens/framework/menu.h"
#include "screens/guide/cutscene.h"

namespace Tessaryne::PacketHandling {

void RequestIntroBattle() {
    // The view is handed over even if the request is refused: the battle, or the server's next word, takes it on.
    if (engine::Node* pivot = GameVariables.camPivot) {
        pivot->SetParent(nullptr);
        GameVariables.cam->SetParent(pivot);
    }
    Menu& menu = *Menu::instance;
    if (Cutscene1* cutscene = menu.cutscene1)
        cutscene->Remove();
    if (CutsceneText* panel = menu.cutSceneTextPanel)
        panel->Hide();
    Send(SendByte{Code::requestIntroBattle});
}

} // namespace Tessaryne::PacketHandling
