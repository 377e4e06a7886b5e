/*
 * Requests the fleets at the selected planet, shows the reply as two line-ups with a bar of
 * relative strength, and passes on the order to fight. Opening is in two steps:
 * OpenFleetEncounteredScreen sends the request and leaves the screen as it is, and Fill puts the
 * packet's data in place and shows it. FightClicked closes the screen by the same path as the
 * close button.
 */
#include "screens/battle/fleet_encounter.h"

#include "catalogue/game_variables.h"
#include "catalogue/ship_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "requests/battles.h"
#include "scene/audio/button_audio.h"
#include "scene/space/planet.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/guide/guide.h"

namespace Tessaryne {
namespace {

/// One row per ship, up to the slots there are; ships beyond them are not shown.
void FillLineUp(TextPairs& rows, const std::vector<Ship>& ships) {
    // Runs over the rows, not the ships, so that rows left from a longer fleet are cleared: with
    // 12 rows and 3 ships, rows 3 to 11 are emptied.
    for (int i = 0; i < rows.Size(); ++i) {
        if (size_t(i) < ships.size())
            rows.At(i)->SetText(GetShipNameFromByte(ships[size_t(i)].shipType, false),
                                Format(ships[size_t(i)].combatPower), Sprites::GetShipIcon(ships[size_t(i)].shipType));
        else
            rows.At(i)->ClearText();
    }
}

} // namespace

FleetEncounterScreen::FleetEncounterScreen() : Screen("FleetEncounterScreen") {
    close.wayOut = true;
    Await();
}

void FleetEncounterScreen::OpenFleetEncounteredScreen() {
    // A tap is dropped while another action is pending or the camera is still moving.
    if (GameVariables.actionDelay || !Menu::instance->camera.doneLerping)
        return;
    GameVariables.actionDelay = true;
    if (const Planet* planet = GameVariables.planetSelected)
        PacketHandling::OpenFleetEncounteredScreen(planet->primaryKey);
    Menu::instance->guide.Follow(TutorialStep::FindNPCs, TutorialStep::TapFight);
}

void FleetEncounterScreen::FightClicked() {
    const Planet* planet = GameVariables.planetSelected;
    if (!planet)
        return;
    ButtonAudio::PlayActionPerformedSound();
    PacketHandling::FightClicked(planet->primaryKey);
    CloseFleetEncounteredScreen();
    Menu::instance->guide.Follow(TutorialStep::TapFight, TutorialStep::DisableAI);
}

void FleetEncounterScreen::CloseFleetEncounteredScreen() {
    // Without this check, closing a hidden screen would still change the menu's state through
    // MenuOpen.
    if (!Shown())
        return;
    Menu::instance->MenuOpen(false, false, false, false);
    Hide();
}

void FleetEncounterScreen::Fill(const EnemiesEncounteredPacket& data) {
    planetText.SetText("Planet:\n" + literal(data.planetName));
    attackerNameText.SetText(literal(data.attackerCorpName));
    attackerCombatPowerText.SetText(Format(data.attackerCombatPower));
    orbitalDefensePowerText.SetText("Orbital Defense CP: " + Format(data.defenseCP));
    // Summing as double also makes the division below fractional, whatever number type the packet
    // uses. An attacker of 300 against a defender of 100 fills 0.75 of the bar; when both are 0
    // the bar stands at half instead of dividing by zero.
    const double total = double(data.defenderCombatPower) + double(data.attackerCombatPower);
    powerFillBar.SetFill(total > 0 ? float(data.attackerCombatPower / total) : 0.5f);
    FillLineUp(attackerFleetSlotsText, data.attackerShipsArray);
    defenderNameText.SetText(literal(data.defenderCorpName));
    defenderCombatPowerText.SetText(Format(data.defenderCombatPower));
    FillLineUp(defenderFleetSlotsText, data.defenderShipsArray);
    Arrived();
    Menu::instance->MenuOpen(true, false, false, false);
    Show();
}

} // namespace Tessaryne
