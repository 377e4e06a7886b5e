/*
 * Looks after the parts of the shared state that change with a delay or with the account.
 */
#include "catalogue/game_variables.h"

#include "engine/core/world.h"

namespace Tessaryne {

void ClientState::SetPreviousStoredAmountByResourceID(quint8 resourceID, double count) {
    // The callback holds `this`, which stays valid for GameVariables because that object lasts as
    // long as the program.
    engine::World::Current().Kept().After(
        engine::Seconds(0.2), [this, resourceID, count] { previousStoredResourceAmountDict[resourceID] = count; });
}

void ClientState::LoggingInAs(const QString& username) {
    // Stores the new name while comparing the old one, so logging in again with the same account
    // keeps its lines.
    if (username == std::exchange(chatAccount, username))
        return;
    pmMessagesList.clear();
    allyMessagesList.clear();
}

} // namespace Tessaryne
