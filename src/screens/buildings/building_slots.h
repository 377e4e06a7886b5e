#pragma once

#include "catalogue/game_variables.h"
#include "engine/ui/list.h"
#include "engine/ui/screen.h"
#include "screens/buildings/building_slot.h"

namespace Tessaryne {

/// The 22 building slots around the globe. One set serves whichever body is viewed.
class BuildingSlots : public ui::Screen {
public:
    BuildingSlots();

    /// Forgets the last body's slots. A gas giant has none on the ground.
    void Reset(bool gasGiant);
    void UpdateBuildingSlot(const BuildingSlotPacket& data);

    /// None past the last slot, and while no body with slots is selected.
    BuildingSlot* Slot(int slotID) const;
    BuildingSlot* Selected() const { return Slot(buildingSlotSelected); }
    /// Makes a slot the one that the panels and orders work on. False if there is no such slot.
    bool Select(int slotID);
    /// Sends a request for the selected slot, if there is one and the action guard allows.
    template <class... Values> void Order(void (*send)(quint8 slotID, Values...), Values... values) const {
        if (Selected() && GameVariables.BeginAction())
            send(buildingSlotSelected, values...);
    }

    quint8 buildingSlotSelected = 0;
    ui::List<BuildingSlot> places{this, "slots"};
};

} // namespace Tessaryne
