/*
 * Requests to recruit, assign, dismiss and improve leaders are sent as coded messages, with the
 * leader named by primary key where one is needed. Handlers for the leader messages that come back
 * are declared at the end. Codes are unique only within a message type: 3 is both
 * closeCommanderPerks, as a SendByteInt, and buyLeaderPerk, as a SendByteByteByte.
 */
#pragma once

#include "core/messages/leaders.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
// SendByte
inline constexpr quint8 requestLeaderRecruits = 61, requestCommanderInventory = 62, requestRepInventory = 63,
                        requestStellarRep = 64, resetLeaderPoints = 65;
// SendByteInt
inline constexpr quint8 closeCommanderPerks = 3, hireCommander = 1, hireRep = 2, assignCommander = 29, fireLeader = 30,
                        viewLeaderPerks = 31, assignRep = 32, unassignLeader = 33;
// SendByteByteByte
inline constexpr quint8 buyLeaderPerk = 3;
// SendByteShort
inline constexpr quint8 spendHonorariums = 4;
} // namespace Code

inline void RequestLeaderRecruits() {
    Send(SendByte{Code::requestLeaderRecruits});
}
inline void RequestCommanderInventory() {
    Send(SendByte{Code::requestCommanderInventory});
}
inline void RequestRepInventory() {
    Send(SendByte{Code::requestRepInventory});
}
inline void RequestStellarRep() {
    Send(SendByte{Code::requestStellarRep});
}
// Carries no key, so the caller cannot say here whose points are reset.
inline void ResetLeaderPoints() {
    Send(SendByte{Code::resetLeaderPoints});
}
/// `asRepresentative` hires the recruit as a stellar representative, else as a fleet commander.
inline void HireLeader(bool asRepresentative, qint32 primaryKey) {
    // The role travels in the code alone: hiring recruit 7 sends 2 and 7 for a representative, 1
    // and 7 for a commander.
    Send(SendByteInt{asRepresentative ? Code::hireRep : Code::hireCommander, primaryKey});
}
// The flag picks the code as in HireLeader, here 32 for a representative and 29 for a commander.
inline void AssignLeader(bool asRepresentative, qint32 primaryKey) {
    Send(SendByteInt{asRepresentative ? Code::assignRep : Code::assignCommander, primaryKey});
}
inline void FireLeader(qint32 primaryKey) {
    Send(SendByteInt{Code::fireLeader, primaryKey});
}
inline void ViewLeaderPerks(qint32 primaryKey) {
    Send(SendByteInt{Code::viewLeaderPerks, primaryKey});
}
inline void UnassignLeader(qint32 primaryKey) {
    Send(SendByteInt{Code::unassignLeader, primaryKey});
}
/// The same request as the fleet screen's own: it asks for that fleet's screen again.
inline void CloseCommanderPerks(qint32 fleetID) {
    // The key here is a fleet's, unlike the leader keys that the neighbouring SendByteInt requests
    // take.
    Send(SendByteInt{Code::closeCommanderPerks, fleetID});
}
// Column and perk are both bytes, so swapping them would still compile; the column goes first.
inline void BuyLeaderPerk(quint8 perkColumn, quint8 perkID) {
    Send(SendByteByteByte{Code::buyLeaderPerk, perkColumn, perkID});
}
inline void SpendHonorariums(qint16 spendAmount) {
    Send(SendByteShort{Code::spendHonorariums, spendAmount});
}

void HandleLeaderRecruitPool(const LeaderRecruitPool& data);
void HandleLeaderInventory(const LeaderInventory& data);
void HandleStellarRep(const StellarRep& data);
void HandleLeaderGained(const LeaderGained& data);
void HandleLeaderPerks(const LeaderPerks& data);

} // namespace Tessaryne::PacketHandling
