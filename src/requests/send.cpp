/*
 * Decides whether a request may go out, by budget first and connection second.
 */
#include "requests/send.h"

#include "catalogue/game_variables.h"
#include "engine/core/log.h"

namespace Tessaryne::PacketHandling {

bool CanSendMessage() {
    constexpr int budget = 5000;
    // The call that finds 4999 still passes; the next finds 5000 and is refused without being
    // counted.
    if (GameVariables.messagesPerSecond >= budget) {
        engine::Log("CanSendMessage() messagesPerSecond > 5000");
        return false;
    }
    // Counted before the connection test, so a request that fails it uses budget too.
    ++GameVariables.messagesPerSecond;
    if (PresistantManager::instance && PresistantManager::instance->networkManager.Connected())
        return true;
    engine::Log("CanSendMessage() false");
    return false;
}

} // namespace Tessaryne::PacketHandling
