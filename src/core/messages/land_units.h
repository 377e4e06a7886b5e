/*
 * Defines the messages for land units: their counts, the list sent one row per message, the units
 * on a planet, and an invasion with its results.
 */
#pragma once

#include "core/messages/message.h"

namespace Tessaryne {

struct SendLandUnitsCounts {
    qint16 pageCount = 0, allCount = 0, defensiveCount = 0, mobileCount = 0;
    MESSAGE(SendLandUnitsCounts, pageCount, allCount, defensiveCount, mobileCount)
};

struct LandUnitEntryPacket {
    bool deleteExisting = false;
    /// 0 when the message carries no row.
    qint32 primaryKey = 0;
    quint8 landUnitType = 0;
    QString locationText;
    float upkeep = 0;
    qint16 maxHP = 0, hp = 0, maxArmor = 0, armor = 0;
    bool finalEntry = false;
    MESSAGE(LandUnitEntryPacket, deleteExisting, primaryKey, landUnitType, locationText, upkeep, maxHP, hp, maxArmor,
            armor, finalEntry)
};

// Shared by LandUnitsPlanetPacket and InvadePlanet, so a change here alters both.
struct StationedLandUnit {
    quint8 landUnitID = 0;
    qint16 hp = 0, armor = 0;
    qint32 primaryKey = 0;
    WIRE_FIELDS(landUnitID, hp, armor, primaryKey)
};

struct LandUnitsPlanetPacket {
    std::vector<StationedLandUnit> units;
    MESSAGE(LandUnitsPlanetPacket, units)
};

struct InvadePlanet {
    bool openInvasionScreen = false;
    QString attackerName, defenderName;
    // The defenders come first here although the attacker's name precedes the defender's, so the
    // two orders must not be evened out on one end alone.
    std::vector<StationedLandUnit> defenders, attackers;
    MESSAGE(InvadePlanet, openInvasionScreen, attackerName, defenderName, defenders, attackers)
};

// Has no primaryKey, unlike StationedLandUnit, so an entry cannot be matched to a unit by key.
struct FightingLandUnit {
    quint8 landUnitID = 0;
    qint16 hp = 0, armor = 0, damageDealt = 0, damageTaken = 0;
    WIRE_FIELDS(landUnitID, hp, armor, damageDealt, damageTaken)
};

struct LandBattleHPPacket {
    bool attacker = false;
    std::vector<FightingLandUnit> defenders, attackers;
    MESSAGE(LandBattleHPPacket, attacker, defenders, attackers)
};

} // namespace Tessaryne
