/*
 * Defines the messages around ship battles, from the encounter and the lists of coming fights to
 * the state, hits and outcome of one battle. Where a message carries Ship entries, its own form
 * picks the members that travel, so the same type has a different layout in each. The attackers'
 * ships come before the defenders'.
 */
#pragma once

#include "core/messages/ships.h"

namespace Tessaryne {

struct EnemiesEncounteredPacket {
    QString attackerCorpName, attackerFleetName;
    qint32 attackerCombatPower = 0;
    quint8 attackerCrewStatus = 0;
    std::vector<Ship> attackerShipsArray;
    QString defenderCorpName, defenderFleetName;
    qint32 defenderCombatPower = 0;
    quint8 defenderCrewStatus = 0;
    std::vector<Ship> defenderShipsArray;
    QString planetName;
    qint16 defenseCP = 0;

    MESSAGE_NAME(EnemiesEncounteredPacket)
    void Fields(auto& io) {
        // Only these two members of a ship travel here, so nothing else in Ship is filled from
        // this message.
        const auto form = [&](Ship& ship) { io(ship.shipType, ship.combatPower); };
        io(attackerCorpName, attackerFleetName, attackerCombatPower, attackerCrewStatus);
        io.List(attackerShipsArray, form);
        io(defenderCorpName, defenderFleetName, defenderCombatPower, defenderCrewStatus);
        io.List(defenderShipsArray, form);
        io(planetName, defenseCP);
    }
};

/// Unlike in a fleet, each ship's maximum values come before its current ones.
struct BattleShipsPacket {
    /// 0 the player defends, 1 attacks, more only watches.
    quint8 corpStatus = 0;
    std::vector<Ship> attackerShipsArray, defenderShipsArray;
    QString attackerName, defenderName;
    bool battleJustStarted = false;

    MESSAGE_NAME(BattleShipsPacket)
    void Fields(auto& io) {
        // Fifteen values per ship, in one form for both lists so that their layouts cannot drift
        // apart. Shield, armor and HP go maximum first, but energy goes before maxEnergy.
        const auto form = [&](Ship& ship) {
            io(ship.fleetSlotID, ship.shipType, ship.maxShield, ship.currentShield, ship.maxArmor, ship.currentArmor,
               ship.maxHP, ship.currentHP, ship.energy, ship.maxEnergy, ship.primaryColor, ship.secondaryColor,
               ship.hologramID, ship.hologramPrimaryColor, ship.hologramSecondaryColor);
        };
        io(corpStatus);
        io.List(attackerShipsArray, form);
        io.List(defenderShipsArray, form);
        io(attackerName, defenderName, battleJustStarted);
    }
};

struct AttackPacket {
    quint8 attackerSlot = 0, victimSlot = 0, effectID = 0;
    MESSAGE(AttackPacket, attackerSlot, victimSlot, effectID)
};

// Only the shield brings its maximum; those of armor and hp have to come from elsewhere, such as
// BattleShipsPacket.
struct ShipHealthPacket {
    quint8 slot = 0;
    qint32 maxShield = 0, shield = 0, armor = 0, hp = 0;
    MESSAGE(ShipHealthPacket, slot, maxShield, shield, armor, hp)
};

struct SendEffect {
    quint8 slotID = 0, effectID = 0;
    MESSAGE(SendEffect, slotID, effectID)
};

// Has no id of its own, as it travels inside BattleResultPacket.
struct ShipOutcome {
    quint8 shipType = 0;
    quint16 currentHP = 0;
    quint8 fleetSlotID = 0;
    WIRE_FIELDS(shipType, currentHP, fleetSlotID)
};

struct BattleResultPacket {
    bool victory = false;
    QString attackerName, defenderName;
    quint8 attackerCorpLevel = 0, defenderCorpLevel = 0;
    qint16 attackerEXPGained = 0, defenderEXPGained = 0;
    std::vector<ShipOutcome> attackerShipList, defenderShipList;
    MESSAGE(BattleResultPacket, victory, attackerName, defenderName, attackerCorpLevel, defenderCorpLevel,
            attackerEXPGained, defenderEXPGained, attackerShipList, defenderShipList)
};

struct BattleEntryData {
    QString allyName, fleetName;
    // Sixteen bits, so at most 32767, while EnemiesEncounteredPacket carries combat power in 32.
    qint16 combatPower = 0;
    QString enemyName, enemyFleetName;
    qint16 enemyCombatPower = 0;
    QString starName, planetName;
    qint32 planetID = 0;
    // At most 32767 seconds, a little over nine hours.
    qint16 secondsTillBattle = 0;

    void Fields(auto& io) {
        io(allyName, fleetName, combatPower, enemyName, enemyFleetName, enemyCombatPower, starName, planetName);
        // planetID goes through io.Fixed instead of the plain call, so the fields are written out
        // in three steps. Their order is the layout and must not change on one end alone.
        io.Fixed(planetID);
        io(secondsTillBattle);
    }
};

struct BattleManagementPacket {
    /// 1 active battles, 2 incoming attacks, 3 allies being attacked.
    quint8 listType = 0;
    // The entries all belong to the list that listType names, so each of the three lists needs a
    // message of its own.
    std::vector<BattleEntryData> battlesList;
    MESSAGE(BattleManagementPacket, listType, battlesList)
};

} // namespace Tessaryne
