/*
 * Sends the requests for rankings, logs, alliances, parties, raids, the bulletin board and trades,
 * and declares handlers for what comes back. None of the requests changes a screen; that is left
 * to the handlers once the server has answered. A number identifies a command only together with
 * its message type: 22 is acceptTrade in a SendByte, kickFromParty in a SendByteInt and
 * partyPublic in a SendByteBool. A new code therefore has to be free within its own type, across
 * the other request headers as well.
 */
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

inline void OpenTopPlayersScreen(quint8 topID) {
    Send(SendByteByte{Code::topPlayers, topID});
}
// The log is filled by HandleLogsMessages, which adds one line for each message.
inline void RequestLogs() {
    Send(SendByte{Code::requestLogs});
}

inline void CreateAlliance(const QString& allianceName, const QString& allianceTag) {
    Send(SendByteStringString{Code::createAlliance, allianceName, allianceTag});
}
inline void RequestAllianceData() {
    Send(SendByte{Code::requestAllianceData});
}
inline void CloseAllianceScreen() {
    Send(SendByte{Code::closeAllianceScreen});
}
inline void JoinAlliance(const QString& allianceName) {
    Send(SendByteString{Code::joinAlliance, allianceName});
}
/// The server answers with the question to ask before leaving.
inline void BeginLeaveAlliance() {
    Send(SendByte{Code::beginLeaveAlliance});
}
// The second step, after BeginLeaveAlliance: this is the request that leaves, to be sent once the
// player has confirmed.
inline void LeaveAlliance() {
    Send(SendByte{Code::leaveAlliance});
}
// The member's details come back through HandleAllianceMemberData, which shows them on the
// alliance screen.
inline void ViewAllianceMember(const QString& memberName) {
    Send(SendByteString{Code::viewAllianceMember, memberName});
}
inline void KickAllianceMember(const QString& memberName) {
    Send(SendByteString{Code::kickAllianceMember, memberName});
}
inline void PromoteAllianceMember(const QString& memberName) {
    Send(SendByteString{Code::promoteAllianceMember, memberName});
}
inline void DemoteAllianceMember(const QString& memberName) {
    Send(SendByteString{Code::demoteAllianceMember, memberName});
}
// The code has a slightly different name from the function: passAllianceLeadership, 12.
inline void AlliancePassLeadership(const QString& memberName) {
    Send(SendByteString{Code::passAllianceLeadership, memberName});
}
inline void AcceptAllianceJoin(const QString& allianceJoinName) {
    Send(SendByteString{Code::acceptAllianceJoin, allianceJoinName});
}
inline void DeclineAllianceJoin(const QString& allianceJoinName) {
    Send(SendByteString{Code::declineAllianceJoin, allianceJoinName});
}

inline void CreateParty() {
    Send(SendByte{Code::createParty});
}
// A party is identified by the name of its leader.
inline void JoinParty(const QString& leaderName) {
    Send(SendByteString{Code::joinParty, leaderName});
}
inline void InviteToParty(const QString& inviteName) {
    Send(SendByteString{Code::inviteToParty, inviteName});
}
inline void RequestPartyScreen() {
    Send(SendByte{Code::requestPartyScreen});
}
inline void AcceptPartyInvite(const QString& partyJoinName) {
    Send(SendByteString{Code::acceptPartyInvite, partyJoinName});
}
inline void DeclinePartyInvite(const QString& partyJoinName) {
    Send(SendByteString{Code::declinePartyInvite, partyJoinName});
}
// Takes a primary key, where joining and inviting take a name.
inline void KickFromParty(qint32 primaryKey) {
    Send(SendByteInt{Code::kickFromParty, primaryKey});
}
// No raid is named, so the server has to know which one to step from.
inline void NextRaid() {
    Send(SendByte{Code::nextRaid});
}
/// The previous raid.
inline void LastRaid() {
    Send(SendByte{Code::lastRaid});
}
inline void StartRaid() {
    Send(SendByte{Code::startRaid});
}
inline void LeaveParty() {
    Send(SendByte{Code::leaveParty});
}
inline void CancelRaid() {
    Send(SendByte{Code::cancelRaid});
}
// Sends the wanted state, on or off, and not a flip, so the caller has to know the new state.
inline void TogglePartyPublic(bool on) {
    Send(SendByteBool{Code::partyPublic, on});
}

inline void RequestBulletinBoard() {
    Send(SendByte{Code::requestBulletinBoard});
}
inline void BulletinBoardPost(const QString& post) {
    Send(SendByteString{Code::bulletinPost, post});
}
// Carries no id or text, so which post is meant is left to the server.
inline void BulletinBoardDeletePost() {
    Send(SendByte{Code::deleteBulletinPost});
}

// Starts a trade. On the other player's side it shows up through HandleTradeRequest, which opens a
// prompt unless the name is blocked.
inline void RequestTrade(const QString& corpName) {
    Send(SendByteString{Code::requestTrade, corpName});
}
// Answers the request to trade, with code 18; AcceptTrade further down agrees to the trade itself,
// with code 22.
inline void AcceptTradeRequest() {
    Send(SendByte{Code::acceptTradeRequest});
}
inline void DeclineTradeRequest() {
    Send(SendByte{Code::declineTradeRequest});
}
// The trade window is not touched here. It changes when HandleTradeUpdatePacket brings the
// contents of both sides.
inline void AddResourceRequest(quint8 resourceID, qint32 amount) {
    Send(SendByteByteInt{Code::addResourceToTrade, resourceID, amount});
}
inline void AcceptTrade() {
    Send(SendByte{Code::acceptTrade});
}
// Ends a trade that is open, while DeclineTradeRequest refuses one before it opens.
inline void CancelTrade() {
    Send(SendByte{Code::cancelTrade});
}

void HandleTopPlayersPacket(const TopPlayersPacket& data);
void HandleLogsMessages(const LogsMessagesPacket& data);
void HandleAllianceScreen(const AllianceScreenPacket& data);
void HandleAllianceMemberData(const AllianceMemberData& data);
void HandleSendPartyScreen(const SendPartyScreen& data);
void HandleSendPublicParties(const SendPublicParties& data);
void HandleBulletinBoard(const BulletinBoard& data);
void HandleTradeScreenPacket(const TradeScreenPacket& data);
// Does nothing when no trade is open.
void HandleTradeUpdatePacket(const TradeUpdatePacket& data);
/// A player asks to trade: a prompt, or a system line when that player is blocked.
void HandleTradeRequest(const SendByteString& data);

} // namespace Tessaryne::PacketHandling
