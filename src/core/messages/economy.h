/*
 * Defines the messages for a corporation's money, levels and totals, and for its buildings. Branch
 * levels and deposits are types of their own, without an id, that travel inside larger messages.
 * The building orders name a slot but no planet, while BuildingSlotPacket, which describes a slot,
 * names both.
 */
#pragma once

#include "core/messages/message.h"

namespace Tessaryne {

struct MoneyPacket {
    // A double holds whole credits exactly up to 2 to the power of 53, about nine quadrillion, far
    // beyond a qint32.
    double credits = 0;
    qint32 timecrystals = 0;
    qint16 honorariums = 0;
    qint32 nextHonorariumIn = 0;
    float militaryBudget = 0;
    MESSAGE(MoneyPacket, credits, timecrystals, honorariums, nextHonorariumIn, militaryBudget)
};

struct CorpDataPacket {
    QString corpname, starterstarname;
    quint8 incomeVisibility = 0;
    qint16 campaignID = 0;
    bool viewDefenseBattles = false, displayNPCAttacks = false, displayAllyNPCAttacks = false;
    MESSAGE(CorpDataPacket, corpname, starterstarname, incomeVisibility, campaignID, viewDefenseBattles,
            displayNPCAttacks, displayAllyNPCAttacks)
};

/// The four branch levels, each with its progress from 0 to 1.
struct BranchLevels {
    quint16 economyLevel = 0;
    // A fraction despite the name: a quarter is 0.25, not 25.
    float economyPercent = 0;
    quint16 militaryLevel = 0;
    float militaryPercent = 0;
    quint16 wealthLevel = 0;
    float wealthPercent = 0;
    quint16 researchLevel = 0;
    float researchPercent = 0;
    // CorpWideStats and CorpLevel both embed these fields, so a change here alters the layout of
    // both messages.
    WIRE_FIELDS(economyLevel, economyPercent, militaryLevel, militaryPercent, wealthLevel, wealthPercent, researchLevel,
                researchPercent)
};

struct CorpWideStats {
    QString corpName;
    quint16 totalLevel = 0;
    QString allianceName;
    BranchLevels branches;
    qint16 planetsColonized = 0;
    float efficiency = 0;
    qint32 electricityUsedTotal = 0, electricityMaxTotal = 0;
    float workersTotal = 0, workersMaxTotal = 0, unemployed = 0, jobOpenings = 0, touristsTotal = 0;
    qint16 numberOfLandUnits = 0, numberOfShips = 0;
    float totalShipUpkeep = 0, totalLandUnitUpkeep = 0;
    qint32 piratesDefeated = 0, pvpBattlesWon = 0;
    MESSAGE(CorpWideStats, corpName, totalLevel, allianceName, branches, planetsColonized, efficiency,
            electricityUsedTotal, electricityMaxTotal, workersTotal, workersMaxTotal, unemployed, jobOpenings,
            touristsTotal, numberOfLandUnits, numberOfShips, totalShipUpkeep, totalLandUnitUpkeep, piratesDefeated,
            pvpBattlesWon)
};

struct MoreDataPacket {
    // Sixty-four bits, so the sum can pass 2147483647, the limit of a qint32.
    qint64 creditsSpent = 0;
    qint32 crystalsSpent = 0, minutesOnline = 0;
    MESSAGE(MoreDataPacket, creditsSpent, crystalsSpent, minutesOnline)
};

// Carries the same totalLevel and branches as CorpWideStats, without the other figures.
struct CorpLevel {
    quint16 totalLevel = 0;
    BranchLevels branches;
    MESSAGE(CorpLevel, totalLevel, branches)
};

struct LootScreenPacket {
    QString desc;
    qint32 credits = 0;
    // resourceIDs and counts run in parallel: {1, 3} with {10, 4} means 10 of resource 1 and 4 of
    // resource 3. Fill both to the same length.
    std::vector<quint8> resourceIDs;
    std::vector<qint16> counts;

    MESSAGE_NAME(LootScreenPacket)
    void Fields(auto& io) {
        io(desc, credits);
        io.Columns(resourceIDs, counts);
    }
};

struct BuildBuildingPacket {
    quint8 slot = 0, buildingid = 0;
    MESSAGE(BuildBuildingPacket, slot, buildingid)
};

struct BuildAddonPacket {
    quint8 slot = 0, addon = 0;
    MESSAGE(BuildAddonPacket, slot, addon)
};

// Names no target tier, so the receiver has to work it out from the slot.
struct BuildUpgradePacket {
    quint8 slot = 0;
    MESSAGE(BuildUpgradePacket, slot)
};

struct BuildingModePacket {
    quint8 slot = 0, buildingMode = 0;
    MESSAGE(BuildingModePacket, slot, buildingMode)
};

struct Deposit {
    qint16 surface = 0, deep = 0;
    WIRE_FIELDS(surface, deep)
};

/// The resource of each of a slot's deposits: the 16 ores, the 4 gems, quartz and the 4 gases.
inline constexpr std::array<quint8, 25> depositResources{1,  3,  5,  7,  9,  11, 13, 15, 17, 19, 21, 23, 25,
                                                         27, 29, 54, 32, 33, 34, 35, 36, 39, 40, 41, 42};

struct BuildingSlotPacket {
    quint8 slotID = 0, buildingID = 0, tier = 0;
    bool addon1 = false, addon2 = false, addon3 = false;
    /// 255 while the building is being demolished.
    quint8 buildingMode = 0;
    qint32 planetid = 0;
    bool hasPower = false, enoughWorkers = false, hasResources = false, hasResearch = false, hasSpecialty = false;
    // At most 32767 seconds, about nine hours.
    qint16 secondsRemaining = 0;
    qint32 specialInt = 0;
    // deposits[i] belongs to the resource depositResources[i]: deposits[0] is resource 1,
    // deposits[15] is 54 and deposits[20] is 36. The table is not in ascending order, so look the
    // resource up instead of computing it from the index. Its length is part of the layout, so
    // adding a resource changes the message.
    std::array<Deposit, depositResources.size()> deposits{};
    quint8 water = 0, sun = 0;
    qint16 powerUsed = 0;
    bool active = false, owned = false;
    quint8 slotSpecialty = 0, workersNeeded = 0;
    bool hasWater = false, blockaded = false;
    // This list sets the layout, so a field declared above but left out here would not travel.
    MESSAGE(BuildingSlotPacket, slotID, buildingID, tier, addon1, addon2, addon3, buildingMode, planetid, hasPower,
            enoughWorkers, hasResources, hasResearch, hasSpecialty, secondsRemaining, specialInt, deposits, water, sun,
            powerUsed, active, owned, slotSpecialty, workersNeeded, hasWater, blockaded)
};

struct SendConsumablesPacket {
    quint8 consumableID = 0;
    bool available = false, distributing = false;
    MESSAGE(SendConsumablesPacket, consumableID, available, distributing)
};

} // namespace Tessaryne
