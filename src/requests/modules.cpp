/*
 * Module messages are passed straight from Menu::instance to the inventory, stats or gained
 * screen, which do the actual work; nothing is kept or checked here.
 */
#include "requests/modules.h"

#include "screens/framework/menu.h"
#include "screens/modules/module_stats.h"
#include "screens/modules/modules_inventory.h"

namespace Tessaryne::PacketHandling {

void HandleModulesEntryPacket(const ModulesEntryPacket& data) {
    Menu::instance->modulesInventory.HandleEntry(data);
}

void HandleModuleTypeCounts(const ModuleTypeCounts& data) {
    Menu::instance->modulesInventory.ShowCounts(data);
}

void HandleUpdateModuleStatsPacket(const UpdateModuleStatsPacket& data) {
    Menu::instance->moduleStats.Fill(data);
}

void HandleModuleGained(const ModuleGained& data) {
    Menu::instance->moduleGained.Display(data);
}

// Takes no message, so the stats screen must work from what it already has.
void HandleModuleQualityUpgrade() {
    Menu::instance->moduleStats.HandleModuleQualityUpgrade();
}

} // namespace Tessaryne::PacketHandling
