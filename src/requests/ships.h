/*
 * Sends the requests about ships, from paging the inventory to repairing, scuttling and trading
 * one, and declares the handlers for the answers. A single ship is named by its primary key, and
 * the code beside it says what to do. The same number can appear under different message types: 8
 * opens the inventory as a SendByte and views a ship as a SendByteInt. Within one type the numbers
 * have to differ, also from those in other headers, such as 25 for goToPlanetByPrimaryKey in
 * planet_view.h.
 */
#pragma once

#include "core/messages/ships.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
// Sent in a SendByte.
inline constexpr quint8 openShipInventory = 8, closeShipInventory = 80, closeShipStats = 85, unfleetShips = 57;
// Sent in a SendByteShort.
inline constexpr quint8 goToShipsPage = 3;
// Sent in a SendByteInt, like the codes after it.
inline constexpr quint8 addShipToTrade = 19;
inline constexpr quint8 viewShip = 8, skipShipBuildTime = 10, shipStatsSkipShipTimer = 24, fleetSkipShipTimer = 35,
                        repairShip = 17, repairShipFromMenu = 23, repairShipFromFleet = 34, scuttleShip = 13,
                        mothballShip = 42, mothballShipFromInv = 43;
} // namespace Code

/// The inventory opens when the last row of the answer arrives.
inline void OpenShipInventoryPacket() {
    Send(SendByte{Code::openShipInventory});
}
inline void CloseShipInventoryScreen() {
    Send(SendByte{Code::closeShipInventory});
}
inline void GoToShipsPage(qint16 goToPage) {
    Send(SendByteShort{Code::goToShipsPage, goToPage});
}
/// The answer fills the ship stats screen, and opens it.
inline void ViewShip(qint32 primaryKey) {
    Send(SendByteInt{Code::viewShip, primaryKey});
}
inline void CloseShipStatsScreen() {
    Send(SendByte{Code::closeShipStats});
}
inline void SkipShipBuildTime(qint32 primaryKey) {
    Send(SendByteInt{Code::skipShipBuildTime, primaryKey});
}
// Same payload as SkipShipBuildTime but code 24 instead of 10; FleetSkipShipTimer uses 35. To the
// server these are three separate commands.
inline void ShipStatsSkipShipTimer(qint32 primaryKey) {
    Send(SendByteInt{Code::shipStatsSkipShipTimer, primaryKey});
}
inline void FleetSkipShipTimer(qint32 primaryKey) {
    Send(SendByteInt{Code::fleetSkipShipTimer, primaryKey});
}
inline void RepairShip(qint32 primaryKey) {
    Send(SendByteInt{Code::repairShip, primaryKey});
}
inline void RepairShipFromMenu(qint32 primaryKey) {
    Send(SendByteInt{Code::repairShipFromMenu, primaryKey});
}
inline void RepairShipFromFleet(qint32 primaryKey) {
    Send(SendByteInt{Code::repairShipFromFleet, primaryKey});
}
inline void ScuttleShip(qint32 primaryKey) {
    Send(SendByteInt{Code::scuttleShip, primaryKey});
}
/// Also brings a mothballed ship back.
inline void MothballShip(qint32 primaryKey) {
    Send(SendByteInt{Code::mothballShip, primaryKey});
}
inline void MothballShipFromInv(qint32 primaryKey) {
    Send(SendByteInt{Code::mothballShipFromInv, primaryKey});
}
/// Offers the ship in the open trade.
inline void AddShipToTrade(qint32 primaryKey) {
    Send(SendByteInt{Code::addShipToTrade, primaryKey});
}
/// Takes every ship out of its fleet.
inline void UnfleetShips() {
    Send(SendByte{Code::unfleetShips});
}

void HandleShipsListEntry(const ShipEntryPacket& data);
void HandleShipStatsPacket(const ShipStatsPacket& data);

} // namespace Tessaryne::PacketHandling
