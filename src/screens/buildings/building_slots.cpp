/*
 * Keeps one fixed set of slot pins and the number of the selected one, and reuses both for
 * whichever planet is viewed. Lookups pass through Slot(), which gives null unless the selected
 * planet has slots, so selecting, updating and ordering stop there together. An incoming packet is
 * applied to its pin first and then handed on to the panels that show it.
 */
#include "screens/buildings/building_slots.h"

#include "catalogue/building_kinds.h"
#include "catalogue/game_variables.h"
#include "scene/space/planet.h"
#include "screens/buildings/building_stats.h"
#include "screens/buildings/slot_resources.h"
#include "screens/framework/menu.h"

namespace Tessaryne {

BuildingSlots::BuildingSlots() : Screen("BuildingSlots", ui::Layer::Pins) {
    for (quint8 id = 0; id < buildingSlotCount; ++id)
        places.Add().Reset(id);
}

void BuildingSlots::Reset(bool gasGiant) {
    for (quint8 id = 0; id < buildingSlotCount; ++id) {
        places.At(id)->Reset(id);
        places.At(id)->SetShown(!gasGiant || SlotTypeOf(id) != GroundSlot);
    }
}

BuildingSlot* BuildingSlots::Slot(int slotID) const {
    return GameVariables.planetSelected && GameVariables.planetSelected->HasSlots() ? places.At(slotID) : nullptr;
}

bool BuildingSlots::Select(int slotID) {
    if (!Slot(slotID))
        return false;
    // Written only after the lookup succeeds, so a refused choice leaves the earlier selection and
    // its slot type as they were.
    buildingSlotSelected = quint8(slotID);
    GameVariables.slotTypeSelected = SlotTypeOf(slotID);
    return true;
}

void BuildingSlots::UpdateBuildingSlot(const BuildingSlotPacket& data) {
    BuildingSlot* slot = Slot(data.slotID);
    if (!slot)
        return;
    slot->Apply(data);
    if (slot == Selected())
        Menu::instance->slotResources.Fill(data);
    Menu::instance->buildingStats.Refresh();
}

} // namespace Tessaryne
