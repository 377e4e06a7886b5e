/*
 * Passes building slot messages straight to the slots screen of the one Menu, which must exist by
 * then.
 */
#include "requests/buildings.h"

#include "screens/buildings/building_slots.h"
#include "screens/framework/menu.h"

namespace Tessaryne::PacketHandling {

void HandleBuildingSlotPacket(const BuildingSlotPacket& data) {
    Menu::instance->buildingSlots.UpdateBuildingSlot(data);
}

} // namespace Tessaryne::PacketHandling
