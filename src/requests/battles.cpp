/*
 * Passes the server's battle messages on to the menu, through which both the battle and the
 * screens around it are reached. A ships message enters the battle scene and spawns both fleets;
 * attack, health and effect messages then act on ships by slot, and a selection message fills the
 * ability bar. Handlers that go through ActiveBattle drop their message while there is no menu,
 * whereas the rest need one to exist.
 */
#include "requests/battles.h"

#include "catalogue/game_variables.h"
#include "catalogue/ship_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/shell/custom_debug.h"
#include "engine/core/world.h"
#include "scene/battle/battle.h"
#include "scene/battle/battle_ship.h"
#include "scene/space/planet.h"
#include "screens/battle/battle_management.h"
#include "screens/battle/battle_results.h"
#include "screens/battle/battle_screen.h"
#include "screens/battle/fleet_encounter.h"
#include "screens/framework/menu.h"

namespace Tessaryne::PacketHandling {
namespace {

constexpr quint8 defending = 0, attacking = 1;
constexpr int abilitySlots = 6;

Battle* ActiveBattle() {
    // The battle is reached through the menu, so null means that there is no menu, not that no
    // fight is on.
    return Menu::instance ? &Menu::instance->battle : nullptr;
}

} // namespace

void HandleEnemiesEncountered(const EnemiesEncounteredPacket& data) {
    Menu::instance->fleetEncounter.Fill(data);
}

// A solar system is built whole within its own message, so a battle never has to wait for one.
void HandleBattleShipsPacket(const BattleShipsPacket& data) {
    Menu& menu = *Menu::instance;
    BattleScreen& screen = menu.battleScreen;
    // A status other than 0 or 1 makes the player a spectator: the ability bar and the retreat and
    // AI buttons are hidden, and the title names both sides instead of one enemy.
    const bool takesPart = data.corpStatus == defending || data.corpStatus == attacking;
    const QString enemyName = data.corpStatus == defending   ? data.attackerName
                              : data.corpStatus == attacking ? data.defenderName
                                                             : QString("");
    screen.abilityBar.SetShown(takesPart);
    screen.retreatButton.SetShown(takesPart);
    screen.aiEnabledButton.SetShown(takesPart);
    menu.fleetEncounter.CloseFleetEncounteredScreen();
    screen.EnterBattleScene(enemyName);
    Battle& battle = menu.battle;
    // The third argument tells whether the ship is on the player's side: with status 1 the
    // attackers get true and the defenders false, and for a spectator both get false.
    for (const Ship& ship : data.attackerShipsArray)
        battle.Run(battle.SpawnShip(ship, false, data.corpStatus == attacking, data.battleJustStarted));
    for (const Ship& ship : data.defenderShipsArray)
        battle.Run(battle.SpawnShip(ship, true, data.corpStatus == defending, data.battleJustStarted));
    screen.victoryText.SetText(takesPart
                                   ? "- Battle with  " + literal(enemyName) + " -"
                                   : "- " + literal(data.defenderName) + " VS " + literal(data.attackerName) + " -");
}

void HandleAttackPacket(const AttackPacket& data) {
    if (Battle* battle = ActiveBattle())
        battle->AttackEffect(data.attackerSlot, data.victimSlot, data.effectID);
}

// The function's name hides the packet type of the same name within this namespace, so the
// parameter's type has to be qualified.
void ShipHealthPacket(const Tessaryne::ShipHealthPacket& data) {
    if (Battle* battle = ActiveBattle())
        battle->UpdateHealth(data.slot, data.shield, data.maxShield, data.armor, data.hp);
}

void HandleEffect(const SendEffect& data) {
    if (Battle* battle = ActiveBattle())
        battle->PlayEffect(data.slotID, data.effectID);
}

void HandleBattleResults(const BattleResultPacket& data) {
    if (ActiveBattle())
        Menu::instance->battleResults.Fill(data);
}

void HandleBattleManagementPacket(const BattleManagementPacket& data) {
    Menu::instance->battleManagement.HandleList(data);
}

void HandleShipSelected(const ShipSelected& data) {
    Menu& menu = *Menu::instance;
    BattleScreen& screen = menu.battleScreen;
    screen.ClearAbilityBar(false);
    menu.battle.UpdateEnergyBar(data.energy, data.maxEnergy);
    BattleShip* ship = menu.battle.shipSelected();
    // Both bounds are needed: eight abilities fill slots 0 to 5 and the last two are dropped,
    // while two fill slots 0 and 1 and leave the others as ClearAbilityBar left them.
    for (size_t i = 0; i < data.abilities.size() && i < abilitySlots; ++i) {
        AbilityButton& button = *screen.Button(int(i));
        const ShipAbility& ability = data.abilities[i];
        button.ship = ship;
        button.abilityID = ability.abilityID;
        button.AbilityIconActive();
        button.abilityIcon.SetSprite(Sprites::GetAbilityIcon(ability.abilityID));
        button.timer.StartTimer(ability.cooldownSeconds);
        button.energyCostText.SetText(Format(GetAbilityEnergyCost(ability.abilityID)));
        button.targetsText.SetText(button.GetTargetingType());
    }
}

void HandleLootScreen(const LootScreenPacket& data) {
    Menu::instance->lootScreen.UpdateLootScreen(data);
}

} // namespace Tessaryne::PacketHandling
