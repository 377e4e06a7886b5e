#pragma once

#include "core/messages/social.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
// SendByte
inline constexpr quint8 acceptTradeRequest = 18, declineTradeRequest = 19, acceptTrade = 22, cancelTrade = 23,
                        requestLogs = 24, requestAllianceData = 36, beginLeaveAlliance = 37, leaveAlliance = 38,
                        createParty = 51, startRaid = 52, leaveParty = 53, requestPartyScreen = 54, cancelRaid = 55,
                        deleteBulletinPost = 67, requestBulletinBoard = 68, closeAllianceScreen = 81, nextRaid = 100,
                        lastRaid = 101;
// SendByteByte
inline constexpr quint8 topPlayers = 11;
// SendByteString
inline constexpr quint8 requestTrade = 2, joinAlliance = 5, kickAllianceMember = 6, viewAllianceMember = 7,
                        acceptAllianceJoin = 8, declineAllianceJoin = 9, promoteAllianceMember = 10,
                        demoteAllianceMember = 11, passAllianceLeadership = 12, joinParty = 13, inviteToParty = 14,
                        declinePartyInvite = 15, acceptPartyInvite = 16, bulletinPost = 17;
// SendByteStringString
inline constexpr quint8 createAlliance = 0;
// SendByteInt
inline constexpr quint8 kickFromParty = 22;
// SendByteBool
inline constexpr quint8 partyPublic = 22;
// SendByteByteInt
inline constexpr quint8 addResourceToTrade = 4;
} // namespace Code

inline void SendByteCode(quint8 code) {
    Send(SendByte{code});
}
inline void SendNamed(quint8 code, const QString& name) {
    Send(SendByteString{code, name});
}

inline void OpenTopPlayersScreen(quint8 topID) {
    Send(SendByteByte{Code::topPlayers, topID});
}
inline void CreateAlliance(const QString& allianceName, const QString& allianceTag) {
    Send(SendByteStringString{Code::createAlliance, allianceName, allianceTag});
}
inline void KickFromParty(qint32 primaryKey) {
    Send(SendByteInt{Code::kickFromParty, primaryKey});
}
inline void TogglePartyPublic(bool on) {
    Send(SendByteBool{Code::partyPublic, on});
}
inline void AddResourceRequest(quint8 resourceID, qint32 amount) {
    Send(SendByteByteInt{Code::addResourceToTrade, resourceID, amount});
}

void HandleTopPlayersPacket(const TopPlayersPacket& data);
void HandleLogsMessages(const LogsMessagesPacket& data);
void HandleAllianceScreen(const AllianceScreenPacket& data);
void HandleAllianceMemberData(const AllianceMemberData& data);
void HandleSendPartyScreen(const SendPartyScreen& data);
void HandleSendPublicParties(const SendPublicParties& data);
void HandleBulletinBoard(const BulletinBoard& data);
void HandleTradeScreenPacket(const TradeScreenPacket& data);
void HandleTradeUpdatePacket(const TradeUpdatePacket& data);
/// A player asks to trade: a prompt, or a system line when that player is blocked.
void HandleTradeRequest(const SendByteString& data);

} // namespace Tessaryne::PacketHandling
