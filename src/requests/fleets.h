#pragma once

#include "core/messages/fleets.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
inline constexpr quint8 openFleetList = 9, closeFleetScreen = 82, viewFleetFromTopBar = 43, viewAttackingFleet = 94,
                        requestProgramAIScreen = 96, storeAIConfig = 97, applyAIConfig = 98, defaultAIConfig = 99;
inline constexpr quint8 requestFleetData = 3, selectFleet = 4, goToFleet = 14, enterOrbit = 5, repairFleet = 44,
                        unmothballFleet = 45, moveFleetUpList = 37, moveFleetDownList = 38, eraseFleet = 12,
                        addRemoveFleetQuickSelect = 39;
inline constexpr quint8 submitFleetName = 1, renameFleet = 0, addShipToFleet = 0, removeShipFromFleet = 0,
                        setAIAbility = 6;
} // namespace Code

/// The list opens when its last row arrives.
inline void OpenFleetList() {
    Send(SendByte{Code::openFleetList});
}
/// Remembers the fleet as the one viewed, even when the request cannot go.
void RequestFleetDataFromID(qint32 fleetID);
inline void CloseFleetScreen() {
    Send(SendByte{Code::closeFleetScreen});
}
/// The fleet that movement orders go to.
inline void SelectFleet(qint32 primaryKey) {
    Send(SendByteInt{Code::selectFleet, primaryKey});
}
inline void GoToFleet(qint32 primaryKey) {
    Send(SendByteInt{Code::goToFleet, primaryKey});
}
/// Orders the selected fleet into the orbit of a body.
inline void EnterOrbit(qint32 bodyKey) {
    Send(SendByteInt{Code::enterOrbit, bodyKey});
}
inline void SubmitFleetName(const QString& fleetName) {
    Send(SendByteString{Code::submitFleetName, fleetName});
}
inline void RenameFleet(qint32 primaryKey, const QString& fleetName) {
    Send(SendByteIntString{Code::renameFleet, primaryKey, fleetName});
}
inline void RepairFleet(qint32 fleetID) {
    Send(SendByteInt{Code::repairFleet, fleetID});
}
inline void UnmothballFleet(qint32 fleetID) {
    Send(SendByteInt{Code::unmothballFleet, fleetID});
}
inline void MoveFleetUpList(qint32 fleetID) {
    Send(SendByteInt{Code::moveFleetUpList, fleetID});
}
inline void MoveFleetDownList(qint32 fleetID) {
    Send(SendByteInt{Code::moveFleetDownList, fleetID});
}
/// The fleet's ships go back to the inventory.
void CompleteEraseFleet(qint32 erasingFleetID);
inline void AddShipToFleet(quint8 slot, qint32 fleetID, qint32 shipID) {
    Send(SendByteByteIntInt{Code::addShipToFleet, slot, fleetID, shipID});
}
inline void RemoveShipFromFleetScreen(quint8 slotID, qint32 fleetID) {
    Send(SendByteByteInt{Code::removeShipFromFleet, slotID, fleetID});
}
/// The answer is the screen of the fleet that orbits the viewed body.
inline void ViewFleetFromTopBar() {
    Send(SendByte{Code::viewFleetFromTopBar});
}
/// The answer is the screen of the fleet that attacks the viewed body.
inline void ViewAttackingFleet() {
    Send(SendByte{Code::viewAttackingFleet});
}
/// Puts the fleet on the quick-select bar, or takes it off.
inline void AddRemoveFleetQuickSelect(qint32 fleetID) {
    Send(SendByteInt{Code::addRemoveFleetQuickSelect, fleetID});
}
inline void RequestProgramAIScreen() {
    Send(SendByte{Code::requestProgramAIScreen});
}
inline void StoreAIConfig() {
    Send(SendByte{Code::storeAIConfig});
}
inline void ApplyAIConfig() {
    Send(SendByte{Code::applyAIConfig});
}
inline void DefaultAIConfig() {
    Send(SendByte{Code::defaultAIConfig});
}
inline void SendSetAIAbility(quint8 slot, quint8 abilityID) {
    Send(SendByteByteByte{Code::setAIAbility, slot, abilityID});
}

void HandleFleetListEntry(const FleetEntryPacket& data);
void HandleFleetScreenPacket(const FleetScreenPacket& data);
void HandleQuickSelectFleetsList(const QuickSelectFleetsList& data);
void HandleSendProgramAIScreen(const SendProgramAIScreen& data);

} // namespace Tessaryne::PacketHandling
