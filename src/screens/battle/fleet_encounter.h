/*
 * Declares the screen that compares two fleets and offers the fight, its labels, rows and buttons
 * being bound to their handlers where they are declared.
 */
#pragma once

#include "core/messages/battle.h"
#include "engine/ui/screen.h"
#include "screens/rows/text_pair.h"

namespace Tessaryne {

/// The fleets met at the selected planet, side by side with their combat power, and the offer to fight.
class FleetEncounterScreen : public ui::Screen {
public:
    FleetEncounterScreen();

    void OpenFleetEncounteredScreen();
    void FightClicked();
    void CloseFleetEncounteredScreen();
    // Replaces the whole content with the packet's and then shows the screen, so it needs no
    // earlier clearing.
    void Fill(const EnemiesEncounteredPacket& data);

    // Both line-ups share this limit: of a fleet of 15 ships the first 12 are shown.
    static constexpr int fleetSlots = 12;

    ui::Label planetText{this, "planetText"};
    ui::Label attackerNameText{this, "attackerNameText"};
    ui::Label attackerCombatPowerText{this, "attackerCombatPowerText"};
    ui::Label orbitalDefensePowerText{this, "orbitalDefensePowerText"};
    // Filled to the attacker's share of the combined combat power, from 0 to 1.
    ui::Image powerFillBar{this, "powerFillBar"};
    ui::Label defenderNameText{this, "defenderNameText"};
    ui::Label defenderCombatPowerText{this, "defenderCombatPowerText"};
    TextPairs attackerFleetSlotsText{this, "attackerFleetSlotsText", fleetSlots};
    TextPairs defenderFleetSlotsText{this, "defenderFleetSlotsText", fleetSlots};
    ui::Button fight{this, "fight", [this] { FightClicked(); }};
    ui::Button close{this, "close", [this] { CloseFleetEncounteredScreen(); }};
};

} // namespace Tessaryne
