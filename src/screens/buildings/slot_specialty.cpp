/*
 * Fills and shows the dialog for rolling a slot specialty. The texts are built from the selected
 * planet on each opening, because its type decides what can be rolled. The roll itself goes
 * through BuildingSlots::Order(), which supplies the slot number and sends nothing without a
 * selected slot or the action guard's consent.
 */
#include "screens/buildings/slot_specialty.h"

#include "catalogue/building_kinds.h"
#include "catalogue/text.h"
#include "requests/buildings.h"
#include "scene/space/planet.h"
#include "screens/buildings/building_slots.h"
#include "screens/framework/menu.h"

namespace Tessaryne {

void SlotSpecialtyPanel::OpenAddSlotSpecialtyPanel() {
    UpdateSpecialtySlotPanel();
    Show();
}

void SlotSpecialtyPanel::UpdateSpecialtySlotPanel() {
    const Planet* planet = GameVariables.planetSelected;
    if (!planet)
        return;
    possibleSpecialtiesText.SetText(BuildPossibleSpecialtiesString(planet->planetType));
    specialtySlotCostText.SetText("Slot Specialies Planet-Wide: " + Format(planet->specialtySlotCount) +
                                  "\n\nSlot Specialty Re-Roll Cost:\n10000 CR");
}

void SlotSpecialtyPanel::AddSpecialtySlot() {
    Menu::instance->buildingSlots.Order(PacketHandling::AddSpecialtySlot);
}

} // namespace Tessaryne
