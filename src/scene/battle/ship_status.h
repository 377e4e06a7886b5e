#pragma once

#include "engine/ui/list.h"
#include "engine/ui/pin.h"
#include "engine/ui/screen.h"
#include "scene/battle/ship_object.h"

namespace Tessaryne {

/// The four bars over one ship.
struct HPBarRow : ui::Group {
    engine::Ref<ShipObject> ship;
    ui::Pin pin{this, "pin"};
    ui::Image hullBar{this, "hullBar"}, armorBar{this, "armorBar"}, shieldBar{this, "shieldBar"},
        energyBar{this, "energyBar"};
    ui::Label hullText{this, "hullText"}, armorText{this, "armorText"}, shieldText{this, "shieldText"},
        energyText{this, "energyText"};
};

/// One figure rising from a bar.
struct DamageNumberRow : ui::Group {
    DamageNumber number;
    ui::Pin pin{this, "pin"};
    ui::Label text{this, "text"};
};

/// Draws the ships' floating bars and damage numbers over the 3D view. Rows go back to their pools, to be used
/// again, when their ship or their time is gone.
class ShipStatus : public ui::Screen {
public:
    ShipStatus();

    ui::List<HPBarRow> bars{this, "bars"};
    ui::List<DamageNumberRow> numbers{this, "numbers"};

protected:
    void OnPoll() override;

private:
    void FollowBars();
    void RaiseNumbers();
};

} // namespace Tessaryne
