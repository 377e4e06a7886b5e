/*
 * Closes the game's connection, if its manager exists, before asking the application to quit, and
 * passes the server's notices on as small notifications.
 */
#include "requests/account.h"

#include "core/shell/game_logic.h"
#include "engine/core/world.h"

namespace Tessaryne::PacketHandling {

void ExitGame() {
    if (PresistantManager::instance)
        PresistantManager::instance->networkManager.Disconnect();
    engine::Device().quit();
}

void HandleNotification(const NotificationPacket& data) {
    GameLogic::SmallNotification(data.header, data.body, 20, data.specialHandlingID);
}

} // namespace Tessaryne::PacketHandling
