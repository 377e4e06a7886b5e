#pragma once

#include "core/messages/ships.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
inline constexpr quint8 requestModulesInventory = 2, goToModulesPage = 1, closeModulesInventory = 45;
inline constexpr quint8 requestModuleStats = 16, removeAllModules = 18, demolishModule = 20, skipModuleBuildTime = 11,
                        upgradeModule = 15, upgradeModuleQuality = 36, addModuleToTrade = 40;
} // namespace Code

/// The modules that fit the selected slot, in the selected category. The last row opens the inventory.
void RequestModulesInventory();
inline void ChangeModuleCategory(quint8 moduleSlotID, quint8 category) {
    Send(SendByteByteByte{Code::requestModulesInventory, moduleSlotID, category});
}
inline void GoToModulesPage(quint8 category, qint16 goToPage) {
    Send(SendByteByteShort{Code::goToModulesPage, category, goToPage});
}
inline void CloseModulesInventory() {
    Send(SendByte{Code::closeModulesInventory});
}
inline void RequestModuleStats(qint32 primaryKey) {
    Send(SendByteInt{Code::requestModuleStats, primaryKey});
}
inline void EquipModule(quint8 moduleSlotID, const Module& module, qint32 selectedShipID) {
    Send(EquipModulePacket{moduleSlotID, module.primaryKey, selectedShipID, false});
}
inline void RemoveModule(quint8 moduleSlotID, qint32 shipID) {
    Send(EquipModulePacket{moduleSlotID, 0, shipID, true});
}
inline void RemoveAllModules(qint32 shipID) {
    Send(SendByteInt{Code::removeAllModules, shipID});
}
inline void DemolishModule(qint32 primaryKey) {
    Send(SendByteInt{Code::demolishModule, primaryKey});
}
inline void SkipModuleBuildTime(qint32 primaryKey) {
    Send(SendByteInt{Code::skipModuleBuildTime, primaryKey});
}
/// Raises the tier.
inline void UpgradeModule(qint32 primaryKey) {
    Send(SendByteInt{Code::upgradeModule, primaryKey});
}
/// Raises the quality, paid with components.
inline void UpgradeModuleQuality(qint32 primaryKey) {
    Send(SendByteInt{Code::upgradeModuleQuality, primaryKey});
}
/// Offers the module in the open trade.
inline void AddModuleToTrade(qint32 primaryKey) {
    Send(SendByteInt{Code::addModuleToTrade, primaryKey});
}

void HandleModulesEntryPacket(const ModulesEntryPacket& data);
void HandleModuleTypeCounts(const ModuleTypeCounts& data);
void HandleUpdateModuleStatsPacket(const UpdateModuleStatsPacket& data);
void HandleModuleGained(const ModuleGained& data);
/// Redraws the quality upgrade of the module on show, for when the components in stock change.
void HandleModuleQualityUpgrade();

} // namespace Tessaryne::PacketHandling
