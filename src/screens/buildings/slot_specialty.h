#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

/// Offers to roll a specialty for the selected slot, from those that the planet's type can have.
class SlotSpecialtyPanel : public ui::Screen {
public:
    SlotSpecialtyPanel() : Screen("SlotSpecialty", ui::Layer::Dialog) {}

    void OpenAddSlotSpecialtyPanel();
    void UpdateSpecialtySlotPanel();

    ui::Label possibleSpecialtiesText{this, "possibleSpecialtiesText"};
    ui::Label specialtySlotCostText{this, "specialtySlotCostText"};
    ui::Button add{this, "add", [] { AddSpecialtySlot(); }};
    ui::Button close{this, "close", [this] { Hide(); }};

private:
    static void AddSpecialtySlot();
};

} // namespace Tessaryne
