/*
 * Defines the messages for the fleet list, a single fleet's screen and the quick selection, among
 * others. The fleet list comes one row per message, with flags for its start and end, while the
 * screen and the quick selection carry their ships or fleets together in one message.
 */
#pragma once

#include "core/messages/ships.h"

namespace Tessaryne {

struct FleetEntryPacket {
    // deleteExisting and finalEntry frame the list: with two fleets, the first message sets the
    // one and the second the other. As the row may be absent, an empty list can be announced too.
    bool deleteExisting = false;
    qint32 fleetID = 0;
    /// Empty when the message carries no row.
    QString fleetName;
    qint32 combatPower = 0;
    quint8 shipCount = 0;
    qint32 currentCombinedHP = 0, maxCombinedHP = 0;
    qint16 upkeepCredits = 0;
    QString orbiting;
    bool repairsNeeded = false, unmothballNeeded = false, finalEntry = false;
    MESSAGE(FleetEntryPacket, deleteExisting, fleetID, fleetName, combatPower, shipCount, currentCombinedHP,
            maxCombinedHP, upkeepCredits, orbiting, repairsNeeded, unmothballNeeded, finalEntry)
};

struct FleetScreenPacket {
    QString fleetName;
    qint32 fleetID = 0, combatPower = 0;
    quint8 crewStatus = 0;
    QString inOrbitAround, aroundStar, ownerName;
    qint32 currentShield = 0, maxShield = 0, currentArmor = 0, maxArmor = 0, currentHP = 0, maxHP = 0;
    qint16 upkeepCredits = 0, secondsLeftExploring = 0;
    bool addToQuickSelect = false;
    std::vector<Ship> shipsArray;
    qint32 leaderPrimaryKey = 0;
    QString leaderName;
    quint8 leaderLevel = 0, leaderUnspent = 0, leaderTrait = 0;
    float leaderEXPPercent = 0;
    quint8 headType = 0;

    MESSAGE_NAME(FleetScreenPacket)
    void Fields(auto& io) {
        io(fleetName, fleetID, combatPower, crewStatus, inOrbitAround, aroundStar, ownerName, currentShield, maxShield,
           currentArmor, maxArmor, currentHP, maxHP, upkeepCredits, secondsLeftExploring, addToQuickSelect);
        // Thirteen values per ship, with current before maximum, the reverse of BattleShipsPacket
        // for shield, armor and HP.
        io.List(shipsArray, [&](Ship& ship) {
            io(ship.primaryKey, ship.shipType, ship.fleetSlotID, ship.currentShield, ship.maxShield, ship.currentArmor,
               ship.maxArmor, ship.currentHP, ship.maxHP, ship.secondsRemaining, ship.isTicking, ship.repairPaid,
               ship.mothballed);
        });
        // The leader follows the ship list, so these values can be read only after all the ships.
        io(leaderPrimaryKey, leaderName, leaderLevel, leaderUnspent, leaderTrait, leaderEXPPercent, headType);
    }
};

struct QuickSelectEntry {
    qint32 primaryKey = 0;
    QString fleetName;
    bool fleetSelected = false;

    void Fields(auto& io) {
        // Goes through io.Fixed, as planetID does in BattleEntryData, and so stays out of the
        // plain call.
        io.Fixed(primaryKey);
        io(fleetName, fleetSelected);
    }
};

struct QuickSelectFleetsList {
    std::vector<QuickSelectEntry> fleets;
    MESSAGE(QuickSelectFleetsList, fleets)
};

struct SendProgramAIScreen {
    std::array<quint8, 16> abilityList{};
    MESSAGE(SendProgramAIScreen, abilityList)
};

} // namespace Tessaryne
