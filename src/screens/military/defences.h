#pragma once

#include "engine/ui/screen.h"
#include "screens/framework/cost_line.h"
#include "screens/military/land_units.h"

namespace Tessaryne {

/// One kind of land unit that the planet can build, with its price.
struct UnitOffer : ui::Group {
    quint8 unitID = 0;
    ui::Image icon{this, "icon"};
    ui::Label nameText{this, "nameText"};
    ui::Label kindText{this, "kindText"};
    CostList costs{this, "costs"};
    ui::Button build;

    UnitOffer();
};

/// The viewed planet's twelve land units, what it can build, and the way to the corporation's whole inventory.
class DefencesScreen : public ui::Screen {
public:
    DefencesScreen();

    void OpenDefencesScreen();
    void CloseDefencesScreen();
    void BuildLandUnit(int unitID);
    void SendUnitToShips(int slotID);

    LandUnitSlots landUnitSlotsArray{this, "landUnitSlotsArray", true};
    ui::List<UnitOffer> offers{this, "offers"};
    ui::Button inventory;
    ui::Button close{this, "close", [this] { CloseDefencesScreen(); }};
};

} // namespace Tessaryne
