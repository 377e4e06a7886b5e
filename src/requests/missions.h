#pragma once

#include "core/messages/missions.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
// SendByte
inline constexpr quint8 requestMissions = 25;
} // namespace Code

inline void RequestMissions() {
    Send(SendByte{Code::requestMissions});
}

/// Whether another request of the client sends this code as a `SendByte`. A booster's id travels as that code,
/// so it must be one that nothing else uses.
bool IsRequestCode(quint8 code);
/// The ids of the growth, production and research boosters and of the shield, from the data file of server values.
/// An id that another request uses is refused, and reads as none.
const std::array<std::optional<quint8>, 4>& BoosterIDs();
/// Buys the booster of that id. A code that another request uses is never sent.
void BuyBooster(quint8 boosterID);

void HandleMissionsCompletePacket(const MissionsCompletePacket& data);
void HandleBoosterTimerUpdate(const BoosterTimerUpdate& data);

} // namespace Tessaryne::PacketHandling
