#pragma once

#include "engine/ui/screen.h"
#include "screens/military/land_units.h"

namespace Tessaryne {

/// A land battle: the defender's units and the attacker's side by side, with the damage each has dealt and taken.
class InvasionScreen : public ui::Screen {
public:
    InvasionScreen();

    void InvadePlanetClicked();
    void UnloadOrbitingFleet();
    void FullRetreat();
    void CloseInvasionScreen();

    ui::Label invasionAttackerNameText{this, "invasionAttackerNameText"};
    ui::Label invasionDefenderNameText{this, "invasionDefenderNameText"};
    LandUnitSlots landUnitSlotsDefenderArray{this, "landUnitSlotsDefenderArray", false};
    LandUnitSlots landUnitSlotsAttackerArray{this, "landUnitSlotsAttackerArray", false};
    ui::Button unload{this, "unload", [this] { UnloadOrbitingFleet(); }};
    ui::Button retreat{this, "retreat", [this] { FullRetreat(); }};
    ui::Button close{this, "close", [this] { CloseInvasionScreen(); }};
};

} // namespace Tessaryne
