/*
 * Turns server messages and a lost connection into scene changes and login screen updates. The
 * constructor registers the handlers; an accepted scene order marks the connection as logged in
 * and loads the scene, and LoginDone removes the login screen and stops the timeout. If the
 * loading screen is still up when the timeout ends, or the connection drops during the game, the
 * login scene is loaded with a message.
 */
#include "core/connection/presistant_manager.h"

#include "core/connection/main_menu.h"
#include "core/shell/game_logic.h"
#include "core/shell/scenes.h"
#include "core/shell/wait.h"
#include "engine/core/log.h"
#include "requests/registry.h"
#include "scene/feedback/banners.h"
#include "screens/framework/menu.h"

namespace Tessaryne {

PresistantManager::PresistantManager() {
    instance = this;
    StartPacketHandlers();
}

void PresistantManager::StartPacketHandlers() {
    networkManager.onDisconnect = [this] { ClientDisconnect(); };
    Registry& registry = networkManager.registry;
    // These two must pass before login: Dispatch drops the connection over a Needs::Login message
    // while loggedIn is false, and it is the scene order that sets loggedIn.
    registry.On<LoginScreenPacket>([this](const auto& message) { HandleLoginScreenPacket(message); }, Needs::Nothing);
    registry.On<SceneChangePacket>([this](const auto& message) { HandleSceneChange(message); }, Needs::Nothing);
    PacketHandling::RegisterMessages(registry);
    PacketHandling::RegisterCommands(registry);
}

void PresistantManager::HandleLoginScreenPacket(const LoginScreenPacket& message) {
    loginScreenInfoRecieved = message;
    if (message.version != config.version)
        clientUpdateNeeded = true;
    if (MainMenu::instance)
        MainMenu::instance->ShowServerInfo();
}

void PresistantManager::HandleSceneChange(const SceneChangePacket& message) {
    // sceneID is unsigned, so an upper bound is enough before the cast. A rejected order leaves
    // loggedIn unchanged.
    if (message.sceneID > GameScene)
        return engine::Log("The server ordered an unknown scene: " + QString::number(message.sceneID));
    networkManager.loggedIn = true;
    if (MainMenu::instance)
        MainMenu::instance->loadingScreen.Show();
    LoadScene(SceneID(message.sceneID));
}

void PresistantManager::LoginDone() {
    if (MainMenu::instance)
        MainMenu::instance->Remove();
    instance->loginTimeout_.Stop();
}

void PresistantManager::StartLoginTimeout() {
    loginTimeout_.Stop();
    loginTimeout_ = Run(LoginTimeout());
}

engine::Routine PresistantManager::LoginTimeout() {
    co_await Wait::thirtySeconds;
    // There is nothing to time out once the login screen is gone or its loading screen is hidden.
    if (!MainMenu::instance || !MainMenu::instance->loadingScreen.Shown())
        co_return;
    LoadScene(LoginScene);
    co_await Wait::oneSecond;
    // The scene was changed before this wait, so the earlier check of MainMenu::instance no longer
    // holds.
    if (!MainMenu::instance) {
        engine::Log("MainMenu.instance == null");
        co_return;
    }
    GameLogic::SmallNotification("Timed Out",
                                 "Login timed out. If your internet is working the server may be down. If the issue "
                                 "presists please contact the developer.",
                                 10);
}

void PresistantManager::ClientDisconnect() {
    if (!InGameScene()) {
        if (MainMenu::instance)
            MainMenu::instance->SetStatusDisconnected();
        return;
    }
    LoadScene(LoginScene);
    // The game scene is gone before it is drawn again, so the login scene carries the message.
    After(engine::nextFrame, [] {
        MenuShell::instance->centerMessage.Display("Lost connection with the server... Returning to login...");
    });
}

} // namespace Tessaryne
