#pragma once

#include "core/messages/research.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
// SendByte
inline constexpr quint8 requestResearchScreen = 34;
// SendByteByte
inline constexpr quint8 researchUpgrade = 12;
} // namespace Code

inline void RequestResearchScreen() {
    Send(SendByte{Code::requestResearchScreen});
}
inline void ResearchUpgrade(quint8 upgradeID) {
    Send(SendByteByte{Code::researchUpgrade, upgradeID});
}

void HandleResearchScreenPacket(const ResearchScreenPacket& data);
void HandleSingleResearch(const SendSingleResearch& data);
/// Fills the row of one line. An id that is not a line does nothing.
void UpdateResearchScreenText(quint8 id, quint8 tier, qint16 count, qint16 count2);
void HandleSendOneTimeResearch(const SendOneTimeResearch& data);
void HandleComputersMax(const ComputersMaxPacket& data);

} // namespace Tessaryne::PacketHandling
