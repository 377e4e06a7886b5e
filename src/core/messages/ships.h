/*
 * Describes the messages about ships, their modules and their colours. Ship and module lists
 * arrive one row per message, with flags that mark where a list starts and ends, while
 * ShipStatsPacket carries one ship whole, with its modules and land units nested inside. Module
 * has Fields but no message id, so it travels inside other messages. Ship has no Fields at all, so
 * a message that uses it names the members it wants.
 */
#pragma once

#include "core/messages/message.h"

namespace Tessaryne {

struct Module {
    /// 0 means no module.
    qint32 primaryKey = 0;
    quint8 moduleID = 0, tier = 0;
    /// 0 to 5 weapons, 100 to 105 support, 150 the hologram.
    quint8 moduleSlotID = 0;
    quint8 quality = 0;
    // Left out of Fields below, so it is not sent with a module and stays 0 on one that has been
    // read.
    qint16 secondsRemaining = 0;

    // Used for the modules nested in ShipStatsPacket. A new field added here would change the
    // layout of both its slot lists and of its hologram module.
    void Fields(auto& io) { io(primaryKey, moduleID, tier, moduleSlotID, quality); }
};

/// Each message carries its own few of these fields and leaves the rest as they are.
struct Ship {
    // TradedResource, for one, sends only shipType, moduleCount and shipLevel, so the rest of its
    // Ship keeps these defaults.
    qint32 primaryKey = 0;
    quint8 shipType = 0, moduleCount = 0, shipLevel = 0, fleetSlotID = 0;
    qint16 combatPower = 0;
    qint32 currentShield = 0, maxShield = 0, currentArmor = 0, maxArmor = 0, currentHP = 0, maxHP = 0;
    bool repairPaid = false, mothballed = false;
    qint16 secondsRemaining = 0;
    bool isTicking = false;
    qint16 energy = 0, maxEnergy = 0;
    QColor primaryColor = Qt::white, secondaryColor = Qt::white;
    quint8 hologramID = 0;
    QColor hologramPrimaryColor = Qt::white, hologramSecondaryColor = Qt::white;
};

// One row of a ship list per message. A placeInList of 0 opens the list and finalEntry closes it;
// a message with shipType 0 can carry those marks without adding a row.
struct ShipEntryPacket {
    qint32 shipID = 0;
    /// 0 when the message carries no row.
    quint8 shipType = 0;
    // combatPower is a qint32 here but a qint16 in Ship and in ShipStatsPacket, so copying it to
    // either can cut off values above 32767.
    qint32 currentShield = 0, maxShield = 0, currentArmor = 0, maxArmor = 0, currentHP = 0, maxHP = 0, combatPower = 0;
    quint8 shipLevel = 0;
    qint16 currentEXP = 0, neededEXP = 0;
    quint8 weaponSlotsUsed = 0, weaponSlotsMax = 0, supportSlotsUsed = 0, supportSlotsMax = 0;
    // Both budgets are whole numbers here, while ShipStatsPacket sends them as floats. The types
    // are part of the wire format, so the two cannot be exchanged.
    qint16 upkeepBudget = 0, requiredBudgetToUnmothball = 0, secondsRemaining = 0;
    bool ticking = false;
    QString fleetName;
    bool repairPaid = false, finalEntry = false, beingBuilt = false;
    /// 0 starts a new list.
    quint8 placeInList = 0;
    bool untradable = false, mothballed = false;
    MESSAGE(ShipEntryPacket, shipID, shipType, currentShield, maxShield, currentArmor, maxArmor, currentHP, maxHP,
            combatPower, shipLevel, currentEXP, neededEXP, weaponSlotsUsed, weaponSlotsMax, supportSlotsUsed,
            supportSlotsMax, upkeepBudget, requiredBudgetToUnmothball, secondsRemaining, ticking, fleetName, repairPaid,
            finalEntry, beingBuilt, placeInList, untradable, mothballed)
};

// Nested in ShipSelected and without an id of its own. The cooldown is a quint8 and so at most 255
// seconds.
struct ShipAbility {
    quint8 abilityID = 0, cooldownSeconds = 0;
    WIRE_FIELDS(abilityID, cooldownSeconds)
};

struct ShipSelected {
    qint16 energy = 0, maxEnergy = 0;
    std::vector<ShipAbility> abilities;
    MESSAGE(ShipSelected, energy, maxEnergy, abilities)
};

struct CarriedLandUnit {
    quint8 landUnitID = 0;
    qint16 hp = 0, armor = 0;
    WIRE_FIELDS(landUnitID, hp, armor)
};

struct ShipStatsPacket {
    qint32 shipID = 0;
    QString ownerName;
    quint8 shipType = 0, crewStatus = 0;
    qint32 currentShield = 0, maxShield = 0, currentArmor = 0, maxArmor = 0, currentHP = 0, maxHP = 0;
    quint8 defense = 0;
    qint16 maxEnergy = 0;
    quint8 level = 0;
    qint16 currentEXP = 0, neededEXP = 0, combatPower = 0;
    float upkeepBudget = 0, requiredBudgetToUnmothball = 0;
    QColor primaryColor = Qt::white, secondaryColor = Qt::white;
    quint8 weaponSlotsMax = 0;
    // Each entry names its own slot through moduleSlotID, and weaponSlotsMax is a separate value
    // that nothing here compares with the length of the list.
    std::vector<Module> weaponSlotsArray;
    quint8 supportSlotsMax = 0;
    std::vector<Module> supportSlotsArray;
    // Only the slot is set, so the primaryKey stays 0, which means no module. The hologram is sent
    // even then, as it is a plain field and not a list.
    Module hologramModule = {.moduleSlotID = 150};
    std::vector<CarriedLandUnit> landUnits;
    qint16 secondsRemaining = 0;
    bool repairPaid = false, timerTicking = false, beingBuilt = false;
    QColor hologramPrimaryColor = Qt::white, hologramSecondaryColor = Qt::white;
    bool untradable = false, mothballed = false;
    MESSAGE(ShipStatsPacket, shipID, ownerName, shipType, crewStatus, currentShield, maxShield, currentArmor, maxArmor,
            currentHP, maxHP, defense, maxEnergy, level, currentEXP, neededEXP, combatPower, upkeepBudget,
            requiredBudgetToUnmothball, primaryColor, secondaryColor, weaponSlotsMax, weaponSlotsArray, supportSlotsMax,
            supportSlotsArray, hologramModule, landUnits, secondsRemaining, repairPaid, timerTicking, beingBuilt,
            hologramPrimaryColor, hologramSecondaryColor, untradable, mothballed)
};

struct SendShipColors {
    /// 1 the paint, 2 the hologram.
    quint8 type = 0;
    // The same two fields serve the paint and the hologram, so a receiver has to look at type
    // before it uses them.
    QColor primaryColor = Qt::white, secondaryColor = Qt::white;
    MESSAGE(SendShipColors, type, primaryColor, secondaryColor)
};

// One row of a module list per message, much like ShipEntryPacket, but the start is marked by
// deleteExisting instead of a place number. With moduleID 0 the message carries only the marks.
struct ModulesEntryPacket {
    bool deleteExisting = false;
    qint32 modulePrimaryKey = 0;
    /// 0 when the message carries no row.
    quint8 moduleID = 0;
    quint8 tier = 0;
    qint16 secondsRemaining = 0;
    bool ticking = false;
    quint8 quality = 0;
    bool finalEntry = false;
    MESSAGE(ModulesEntryPacket, deleteExisting, modulePrimaryKey, moduleID, tier, secondsRemaining, ticking, quality,
            finalEntry)
};

struct ModuleTypeCounts {
    /// Ballistic, thermal, explosive, electric, shields, armour, miscellaneous and holograms.
    std::array<qint16, 8> counts{};
    // Separate from the counts above and not worked out from them here.
    qint16 pageCount = 0;
    MESSAGE(ModuleTypeCounts, counts, pageCount)
};

struct UpdateModuleStatsPacket {
    quint8 moduleID = 0, tier = 0, quality = 0;
    MESSAGE(UpdateModuleStatsPacket, moduleID, tier, quality)
};

// Has the same fields as UpdateModuleStatsPacket, yet a different id, because the id is hashed
// from the struct's name. The receiver tells the two apart by that id alone.
struct ModuleGained {
    quint8 moduleID = 0, tier = 0, quality = 0;
    MESSAGE(ModuleGained, moduleID, tier, quality)
};

struct EquipModulePacket {
    quint8 moduleSlotID = 0;
    qint32 modulePrimaryKey = 0, shipPrimaryKey = 0;
    // Both keys and the slot are sent whether this is true or false, so the layout is the same for
    // fitting and for removing.
    bool removeModule = false;
    MESSAGE(EquipModulePacket, moduleSlotID, modulePrimaryKey, shipPrimaryKey, removeModule)
};

} // namespace Tessaryne
