/*
 * Turns the player's battle actions into small coded messages and declares the handlers for battle
 * messages that arrive. Each inline function packs its arguments into one message struct and hands
 * it to Send; none keeps state or returns a result. The struct type is part of a request's
 * meaning, since the same number occurs under more than one of them, so a code must travel in the
 * struct named above it in Code.
 */
#pragma once

#include "core/messages/battle.h"
#include "core/messages/economy.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
// SendByte
inline constexpr quint8 retreatFromFleetBattle = 35, exitBattle = 47, unpauseBattle = 79, toggleAIEnabled = 88,
                        specialButtonViewBattle = 95, openBattleManagement = 103, closeBattleManagement = 104;
// SendByteInt
inline constexpr quint8 fleetEncountered = 6, fightClicked = 7, observeBattle = 47;
// SendByteByte
inline constexpr quint8 viewBattle = 19, requestAbilities = 20;
// SendByteBool
inline constexpr quint8 autoViewDefenseBattles = 23, showNPCBattles = 24, showAllyNPCBattles = 25;
// SendByteByteByte
inline constexpr quint8 useAbility = 0;
} // namespace Code

inline void OpenFleetEncounteredScreen(qint32 primaryKey) {
    Send(SendByteInt{Code::fleetEncountered, primaryKey});
}
inline void FightClicked(qint32 primaryKey) {
    Send(SendByteInt{Code::fightClicked, primaryKey});
}
inline void RetreatFromFleetBattle() {
    Send(SendByte{Code::retreatFromFleetBattle});
}
/// The server pauses a battle while its guide is read.
inline void UnpauseBattle() {
    Send(SendByte{Code::unpauseBattle});
}
inline void ToggleAIEnabled() {
    // Sends no wanted state, unlike the switches below that pass `on`. The picture on the AI
    // button is changed by the SendByte commands 40 and 41, not here.
    Send(SendByte{Code::toggleAIEnabled});
}
inline void ExitBattle() {
    Send(SendByte{Code::exitBattle});
}
inline void ViewBattle(quint8 battleID) {
    Send(SendByteByte{Code::viewBattle, battleID});
}
inline void SpecialButtonViewBattle() {
    Send(SendByte{Code::specialButtonViewBattle});
}
inline void ObserveBattle(qint32 planetID) {
    // Uses the number 47, as exitBattle does. Only the SendByteInt struct with its planet ID tells
    // the two requests apart.
    Send(SendByteInt{Code::observeBattle, planetID});
}
inline void OpenBattleManagementScreen() {
    Send(SendByte{Code::openBattleManagement});
}
inline void CloseBattleManagementScreen() {
    Send(SendByte{Code::closeBattleManagement});
}
inline void ToggleAutoViewDefenseBattles(bool on) {
    Send(SendByteBool{Code::autoViewDefenseBattles, on});
}
inline void ToggleShowNPCBattles(bool on) {
    Send(SendByteBool{Code::showNPCBattles, on});
}
inline void ToggleShowAllyNPCBattles(bool on) {
    Send(SendByteBool{Code::showAllyNPCBattles, on});
}
inline void RequestAbilities(quint8 slotID) {
    Send(SendByteByte{Code::requestAbilities, slotID});
}
/// `abilityIndex` is the button of the ability bar that was pressed.
inline void UseAbility(quint8 abilityIndex, quint8 slotID) {
    // The code goes first, then the ability, then the slot: UseAbility(2, 5) sends 0, 2, 5. Both
    // arguments are quint8, so a swapped pair still compiles.
    Send(SendByteByteByte{Code::useAbility, abilityIndex, slotID});
}

void HandleEnemiesEncountered(const EnemiesEncounteredPacket& data);
void HandleBattleShipsPacket(const BattleShipsPacket& data);
void HandleAttackPacket(const AttackPacket& data);
// The function has the same name as its message type, so the type must be written with its
// namespace; inside PacketHandling the bare name would find the function.
void ShipHealthPacket(const Tessaryne::ShipHealthPacket& data);
void HandleEffect(const SendEffect& data);
void HandleBattleResults(const BattleResultPacket& data);
void HandleBattleManagementPacket(const BattleManagementPacket& data);
void HandleShipSelected(const ShipSelected& data);
void HandleLootScreen(const LootScreenPacket& data);

} // namespace Tessaryne::PacketHandling
