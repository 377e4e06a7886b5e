#pragma once

#include "core/messages/commands.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
inline constexpr quint8 newCampaignID = 7;
} // namespace Code

/// Records how far the corporation has come in the campaign.
inline void SendNewCampaignID(qint16 campaignID) {
    Send(SendByteShort{Code::newCampaignID, campaignID});
}

} // namespace Tessaryne::PacketHandling
