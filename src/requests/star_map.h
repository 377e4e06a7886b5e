/*
 * Sends the small requests of the star map, NPC shops, special orders and challenge fleets, and
 * declares the handlers for incoming packets. A sender packs a code and its arguments into the
 * message type that fits them, and returns no result. The same number can serve in several message
 * types, so a code has to go out in the type it is listed under.
 */
#pragma once

#include "core/messages/market.h"
#include "core/messages/planets.h"
#include "core/messages/star_map.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
// SendByte
inline constexpr quint8 starmapClosed = 46, milkyWayStarCount = 49, tessaryneStarCount = 50, npcShopClosed = 72,
                        challengeFleetScreen = 76, refillAntimatter = 87, specialOrdersOpen = 89,
                        specialOrdersClosed = 90, resetChallengeFleetLimit = 92;
// SendByteByte
inline constexpr quint8 starmapUpdate = 21, npcShop = 25, viewChallengeFleet = 27, fightChallengeFleet = 28,
                        specialOrderSell = 30, unlockSpecialOrder = 31;
// SendByteShort
inline constexpr quint8 goToMapStar = 1, mapStarClicked = 2, moveFleetToStar = 5, exploreSkip = 6;
// SendByteByteByte and SendByteByteByteShort
inline constexpr quint8 npcShopItem = 4, buyNPCItem = 0;
} // namespace Code

// This and the next three senders share one message type and differ only in the code, so a
// mixed-up constant would still compile.
inline void MapStarClicked(qint16 starMapID) {
    Send(SendByteShort{Code::mapStarClicked, starMapID});
}
inline void GoToMapStar(qint16 starMapID) {
    Send(SendByteShort{Code::goToMapStar, starMapID});
}
inline void MoveFleetToStar(qint16 starMapID) {
    Send(SendByteShort{Code::moveFleetToStar, starMapID});
}
inline void ExploreSkip(qint16 starMapID) {
    Send(SendByteShort{Code::exploreSkip, starMapID});
}
// The galaxy ID travels in the message and is not checked, unlike in the star count request below.
inline void RequestStarmapUpdate(quint8 galaxyID) {
    Send(SendByteByte{Code::starmapUpdate, galaxyID});
}
/// Only the two galaxies have counts to ask for.
inline void RequestStarmapStarCount(quint8 galaxyID) {
    // Galaxy 0 sends code 49 and galaxy 1 sends code 50. The code itself tells the galaxies apart,
    // so no ID goes with it.
    if (galaxyID < 2)
        Send(SendByte{galaxyID == 0 ? Code::milkyWayStarCount : Code::tessaryneStarCount});
}
inline void SendStarmapClosedPacket() {
    Send(SendByte{Code::starmapClosed});
}
inline void RefillAntimatter() {
    Send(SendByte{Code::refillAntimatter});
}

inline void RequestNPCShop(quint8 shopID) {
    Send(SendByteByte{Code::npcShop, shopID});
}
inline void RequestNPCShopItem(quint8 shopID, quint8 resourceID) {
    Send(SendByteByteByte{Code::npcShopItem, shopID, resourceID});
}
// `count` is a signed 16-bit number, so one message carries at most 32767. Zero and negative
// counts are passed on unchanged.
inline void BuyNPCItem(quint8 shopID, quint8 resourceID, qint16 count) {
    Send(SendByteByteByteShort{Code::buyNPCItem, shopID, resourceID, count});
}
inline void NPCShopClosed() {
    Send(SendByte{Code::npcShopClosed});
}

inline void SpecialOrdersScreenOpen() {
    Send(SendByte{Code::specialOrdersOpen});
}
inline void SpecialOrdersScreenClosed() {
    Send(SendByte{Code::specialOrdersClosed});
}
// Selling and unlocking differ only in the code, 30 or 31.
inline void SpecialOrderSell(quint8 orderID) {
    Send(SendByteByte{Code::specialOrderSell, orderID});
}
inline void UnlockSpecialOrderClicked(quint8 orderID) {
    Send(SendByteByte{Code::unlockSpecialOrder, orderID});
}

inline void RequestChallengeFleetScreen() {
    Send(SendByte{Code::challengeFleetScreen});
}
// Carries no challenge ID, unlike the two calls below.
inline void ResetChallengeFleetLimit() {
    Send(SendByte{Code::resetChallengeFleetLimit});
}
inline void ViewChallengeFleet(quint8 challengeID) {
    Send(SendByteByte{Code::viewChallengeFleet, challengeID});
}
inline void FightChallengeFleet(quint8 challengeID) {
    Send(SendByteByte{Code::fightChallengeFleet, challengeID});
}

void HandleStarMapPacket(const StarMapPacket& data);
void HandleStarMapInfoPacket(const StarMapInfoPacket& data);
void HandleSelectedFleetStarmapPacket(const SelectedFleetStarmapPacket& data);
void HandleStarMapPlanetCountPacket(const StarmapPlanetCountPacket& data);
/// The commands that put a fleet or a wormhole on a star, or take the fleet off it.
void HandleStarMarker(const SendByteShort& data);
// Changes the star's remaining seconds alone. The fleet icon, which HandleStarMapInfoPacket ties
// to that time, is not worked out again.
void HandleExplorationTime(const SendByteShortShort& data);
// The galaxy is read from the second byte, `myByte2`.
void HandleOpenGalaxy(const SendByteByte& data);
void HandleNPCShopPacket(const NPCShopPacket& data);
void HandleNPCItemPacket(const NPCItemPacket& data);
void HandleSpecialOrdersPacket(const SpecialOrdersPacket& data);

} // namespace Tessaryne::PacketHandling
