/*
 * Shows notifications and turns keys, clicks and touches into actions in the login and game
 * scenes. OnUpdate drives it once a frame: a low memory signal first, then taps, then keys. A tap
 * becomes a ray from the camera, and the object it meets receives the click. Menu::instance and
 * MainMenu::instance tell which scene's screens can react, so they are tested before use.
 */
#include "core/shell/game_logic.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "core/connection/main_menu.h"
#include "core/shell/scenes.h"
#include "engine/core/log.h"
#include "engine/space/camera.h"
#include "requests/chat.h"
#include "scene/audio/button_audio.h"
#include "scene/battle/battle.h"
#include "scene/battle/battle_ship.h"
#include "scene/battle/ship_object.h"
#include "scene/space/collectable.h"
#include "scene/space/planet.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/framework/notification.h"
#include "screens/guide/cutscene.h"
#include "screens/ships/ship_stats.h"
#include "screens/social/chat.h"

#include <QPixmapCache>

namespace Tessaryne {

using engine::Key;

void GameLogic::SmallNotification(const QString& header, const QString& message, float duration, quint8 specialID) {
    // The login's loading screen goes away even when there is no shell to show the message.
    if (MainMenu::instance)
        MainMenu::instance->loadingScreen.Hide();
    if (!MenuShell::instance)
        return engine::Log("SmallNotification GameLogic.instance == null");
    if (Menu::instance)
        Menu::instance->statusBar.loadingSolarSystemMsg.Hide();
    ButtonAudio::PlayNotificationSound();
    MenuShell::instance->smallNotification.Display(header, message, duration, specialID);
}

void GameLogic::OnUpdate() {
    if (engine::World::Current().lowMemory)
        OnLowMemory();
    // The ship statistics screen shows a model of its own, and a tap there is meant for it.
    if (Menu::instance && GameVariables.cam && !Menu::instance->shipStats.Shown())
        HandleClick();
    HandleKeys();
}

void GameLogic::HandleKeys() {
    const engine::Input& input = engine::World::Current().input;
    Menu* menu = Menu::instance;
    // On Android Escape steps back one screen, while on a desktop it closes them all and Backspace
    // steps back.
    if (engine::Device().android) {
        if (menu && input.Pressed(Key::Escape))
            menu->GoToPreviousScreen();
    } else if (input.Pressed(Key::Return)) {
        if (menu) {
            // One press of Return serves both the chat and an open cutscene, whose text then moves
            // on.
            menu->chat.SendChatMessage();
            if (menu->cutSceneTextPanel && menu->cutSceneTextPanel->Shown() && menu->cutscene1)
                menu->cutscene1->Next();
        } else if (MainMenu::instance && MainMenu::instance->mainMenuScreen.Shown())
            MainMenu::instance->LoginClicked();
    } else if (input.Pressed(Key::Escape)) {
        // Unlike the other branches this one doesn't test its instance, so a MenuShell must exist
        // whenever keys are handled.
        MenuShell::instance->CloseAllScreens();
    } else if (menu && input.Pressed(Key::Backspace) && !input.editingText) {
        // While a text is being edited, Backspace has to delete a character instead of leaving the
        // screen.
        menu->GoToPreviousScreen();
    }
}

void GameLogic::HandleClick() {
    const engine::Input& input = engine::World::Current().input;
    if (!engine::Device().android && input.mousePressed) {
        Tap(input.mouse, input.mouseOverInterface);
        return;
    }
    // Only touches that began in this frame count, so a resting finger doesn't click again. The
    // first one meant for the interface ends the loop.
    for (const engine::Touch& touch : input.touches)
        if (touch.phase == engine::Touch::Phase::Began && !Tap(touch.position, touch.overInterface))
            return;
}

bool GameLogic::Tap(QVector2D position, bool overInterface) {
    constexpr float reach = 29952;
    const auto hit = engine::RayCast(GameVariables.cam->RayThrough(position), reach);
    BattleShip* ship = hit ? hit->node->Enclosing<BattleShip>() : nullptr;
    // A finger that lands beside a ship in battle, or on the planet behind it, means the nearest ship in its reach.
    if (!ship && Battle::instance && Battle::instance->Visible())
        ship = Battle::instance->ShipNear(position, engine::World::Current().input.fingerPixels / 2);
    // A tap that meets nothing counts as handled even over the interface, so HandleClick goes on
    // to the next touch.
    if (!hit && !ship)
        return true;
    if (overInterface)
        return false;
    // A ship found by either route wins over whatever the ray hit. Without a ship there must be a
    // hit, since the case of neither has returned above, so the casts below can use it.
    if (ship)
        ship->ShipClicked();
    else if (auto* planet = dynamic_cast<Planet*>(hit->node))
        planet->PlanetClicked();
    else if (auto* crate = dynamic_cast<Collectable*>(hit->node))
        crate->CollectableClicked();
    else if (auto* orbiting = dynamic_cast<ShipObject*>(hit->node))
        orbiting->ShipClicked();
    return true;
}

void GameLogic::OnLowMemory() {
    // The flag is set before the memory is looked at, so only the first signal in this object's
    // life can get past this line. Devices with more than 2000 MB ignore it.
    if (std::exchange(lowMemoryReported_, true) || engine::Device().memoryMB > 2000)
        return;
    const QString warning =
        "Device has declared it is low on memory, attempting to free up RAM. Crashing may occur if RAM runs out.";
    engine::Log(warning);
    PacketHandling::CreateChatMessage(warning, "Debug", Corporation::instance ? Corporation::instance->corpName : "",
                                      engine::Device().localTime(), PacketHandling::ChatType::galaxy);
    QPixmapCache::clear();
}

} // namespace Tessaryne
