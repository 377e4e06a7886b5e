#pragma once

#include "core/messages/economy.h"
#include "requests/send.h"

/// Orders for the slots of the viewed planet. The server answers each with the slot's new state.
namespace Tessaryne::PacketHandling {

namespace Code {
inline constexpr quint8 skipBuildingWait = 2, moveBuilding = 3, openBuildingStats = 7, refillSlotResources = 14,
                        demolishBuilding = 18, addSpecialtySlot = 24;
inline constexpr quint8 abandonPlanet = 17, destroyPlanet = 70;
} // namespace Code

inline void BuildBuilding(quint8 slotID, quint8 buildingID) {
    Send(BuildBuildingPacket{slotID, buildingID});
}
inline void BuildUpgrade(quint8 slotID) {
    Send(BuildUpgradePacket{slotID});
}
inline void BuildAddon(quint8 slotID, quint8 addon) {
    Send(BuildAddonPacket{slotID, addon});
}
inline void ChangeBuildingMode(quint8 slotID, quint8 mode) {
    Send(BuildingModePacket{slotID, mode});
}
/// The slot's number serves as the code, so one past the last would be another request.
inline void ToggleBuildingActive(quint8 slotID, bool active) {
    Send(SendByteBool{slotID, active});
}
inline void OpenBuildingStats(quint8 slotID) {
    Send(SendByteByte{Code::openBuildingStats, slotID});
}
inline void DemolishBuilding(quint8 slotID) {
    Send(SendByteByte{Code::demolishBuilding, slotID});
}
inline void MoveBuilding(quint8 slotID) {
    Send(SendByteByte{Code::moveBuilding, slotID});
}
inline void AddSpecialtySlot(quint8 slotID) {
    Send(SendByteByte{Code::addSpecialtySlot, slotID});
}
inline void SkipBuildingWait(quint8 slotID) {
    Send(SendByteByte{Code::skipBuildingWait, slotID});
}
inline void RefillSlotResources(quint8 slotID) {
    Send(SendByteByte{Code::refillSlotResources, slotID});
}
inline void AbandonOrDestroy(bool abandon) {
    Send(SendByte{abandon ? Code::abandonPlanet : Code::destroyPlanet});
}

void HandleBuildingSlotPacket(const BuildingSlotPacket& data);

} // namespace Tessaryne::PacketHandling
