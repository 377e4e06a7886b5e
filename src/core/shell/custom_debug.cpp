#include "core/shell/custom_debug.h"

#include "catalogue/game_variables.h"
#include "core/settings/configuration.h"
#include "engine/core/log.h"

namespace Tessaryne::CustomDebug {

void Log(const QString& messageText) {
    if (GameVariables.debugMessages || config.development)
        engine::Log(messageText);
}

} // namespace Tessaryne::CustomDebug
