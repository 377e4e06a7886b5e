/*
 * Sends a developer's line to the engine log and to the galaxy chat under the name "Debug", so it
 * can be read in the game as well. Before a corporation exists, its name is left empty.
 */
#include "core/shell/custom_debug.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "core/settings/configuration.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "requests/chat.h"

namespace Tessaryne::CustomDebug {

void Log(const QString& messageText) {
    if (!GameVariables.debugMessages && !config.development)
        return;
    engine::Log(messageText);
    PacketHandling::CreateChatMessage(messageText, "Debug",
                                      Corporation::instance ? Corporation::instance->corpName : "",
                                      engine::Device().localTime(), PacketHandling::ChatType::galaxy);
}

} // namespace Tessaryne::CustomDebug
