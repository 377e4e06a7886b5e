/*
 * Land unit orders and inventory requests go out as small coded messages, and the handlers for the
 * server's land unit messages are declared beside them. The codes are grouped by message type,
 * because the same number can mean something else in another type.
 */
#pragma once

#include "core/messages/land_units.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
// SendByte
inline constexpr quint8 invadePlanet = 39, unloadOrbitingFleet = 40, fullLandUnitRetreat = 41;
// SendByteByte
inline constexpr quint8 buildLandUnit = 16, sendUnitToShips = 17;
// SendByteByteShort
inline constexpr quint8 landUnitPage = 0;
// SendByteInt
inline constexpr quint8 deleteLandUnit = 21, deleteLandUnitRequestInventory = 26, goToLandUnit = 27;
} // namespace Code

// No planet is named in the message, so the target is not the caller's to choose here.
inline void InvadePlanet() {
    Send(SendByte{Code::invadePlanet});
}
inline void UnloadOrbitingFleet() {
    Send(SendByte{Code::unloadOrbitingFleet});
}
inline void FullLandUnitRetreat() {
    Send(SendByte{Code::fullLandUnitRetreat});
}
/// Only the low byte of `unitID` travels.
inline void BuildLandUnit(int unitID) {
    // An id must fit in 0 to 255: 260 would go out as 4.
    Send(SendByteByte{Code::buildLandUnit, quint8(unitID)});
}
inline void SendUnitToShips(quint8 slotID) {
    Send(SendByteByte{Code::sendUnitToShips, slotID});
}
inline void ChangeLandUnitCategory(quint8 category, qint16 pageNumber) {
    Send(SendByteByteShort{Code::landUnitPage, category, pageNumber});
}
// Pages count from 1, so category 2 goes out as code 0, category 2, page 1.
inline void RequestLandUnitScreen(quint8 category) {
    ChangeLandUnitCategory(category, 1);
}
inline void DeleteLandUnit(qint32 primaryKey) {
    Send(SendByteInt{Code::deleteLandUnit, primaryKey});
}
// Carries the same key as DeleteLandUnit; the code, 26 instead of 21, is all that tells the two
// requests apart.
inline void DeleteLandUnitRequestInventory(qint32 primaryKey) {
    Send(SendByteInt{Code::deleteLandUnitRequestInventory, primaryKey});
}
inline void GoToLandUnitByPrimaryKey(qint32 primaryKey) {
    Send(SendByteInt{Code::goToLandUnit, primaryKey});
}

void HandleSendLandUnitsCounts(const SendLandUnitsCounts& data);
void HandleLandUnitEntryPacket(const LandUnitEntryPacket& data);
void HandleLandUnitsPlanetPacket(const LandUnitsPlanetPacket& data);
// The type needs its namespace spelled out, because the function InvadePlanet above hides that
// name inside PacketHandling.
void HandleInvadePlanet(const Tessaryne::InvadePlanet& data);
void HandleLandBattleHPPacket(const LandBattleHPPacket& data);

} // namespace Tessaryne::PacketHandling
