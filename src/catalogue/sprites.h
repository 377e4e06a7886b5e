/*
 * Offers picture paths in two forms: functions that choose one from a game id, and constants for
 * signs that need no choosing. The functions return some of these same constants, so changing a
 * constant also changes what they answer. The constants are inline, so the files that include this
 * header share one object for each.
 */
#pragma once

#include <QString>

/// The picture of each id, as a resource path. An empty path is no picture.
namespace Tessaryne::Sprites {

// Empty for a number that has no enumerator among the resources.
QString GetResourceIcon(quint8 resourceID);
/// The slot matters only when it is empty, which is building 0.
QString GetBuildingIcon(quint8 buildingID, quint8 slotID);
/// What a building's income effect gives off: a resource, a change to the planet, power or budget.
QString GetIncomeIcon(quint8 effectID);
/// What a building slot's specialty favours.
QString GetSpecialtyIcon(quint8 slotSpecialty);
// Empty for type 0 and for types above 8.
QString GetWarningSprite(quint8 warningType);
// Credits for ids above 9.
QString GetProductionLimitSprite(quint8 id);
// Never empty: a type without its own picture gets picture 1.
QString GetPlanetIcon(quint8 planetType);
// Empty when the ship type has no name.
QString GetShipIcon(quint8 shipType);
// Module 0 gives emptyIcon, and an unknown one an empty path.
QString GetModuleIcon(quint8 moduleID);
QString GetAbilityIcon(quint8 abilityID);
// An unlisted unit gets the military android.
QString GetLandUnitSprite(quint8 unitID);
// Reward types 1, 2 and 3 are a resource, a ship and a module. Another type gives emptyIcon,
// whatever the id.
QString GetChallangeFleetRewardSprite(quint8 rewardType, quint8 rewardID);
// Head type 0 gives emptyIcon, and types from 100 the female portraits.
QString GetLeaderPortrait(quint8 headType);
// An unlisted raid gets the alien homeworld.
QString GetRaidIcon(quint8 raidID);
QString GetCheckboxForBool(bool on);

inline const QString nukeWarning = "Icons/Signs/nukeWarning";
inline const QString empWarning = "Icons/Signs/empWarning";
inline const QString kickIcon = "Icons/Signs/kick";
inline const QString leaderIcon = "Icons/Signs/leader";
inline const QString planetSprite = "Icons/Signs/planet";
inline const QString electricitySprite = "Icons/Signs/electricity";
inline const QString notYetImplemented = "Icons/Signs/notYetImplemented";
inline const QString unfinishedUpgradeSprite = "Icons/Signs/unfinishedUpgrade";
inline const QString finishedUpgradeSprite = "Icons/Signs/finishedUpgrade";
inline const QString inactiveSprite = "Icons/Signs/inactive";
inline const QString noWaterSprite = "Icons/Signs/noWater";
inline const QString cameraLockedSprite = "Icons/Signs/cameraLocked";
inline const QString cameraUnLockedSprite = "Icons/Signs/cameraUnLocked";
inline const QString destroyButton = "Icons/Signs/destroyButton";
inline const QString cancelDestroyButton = "Icons/Signs/cancelDestroyButton";
inline const QString mothballIconImage = "Icons/Signs/mothball";
inline const QString unmothballIconImage = "Icons/Signs/unmothball";
inline const QString aiEnabledIcon = "Icons/Signs/aiEnabled";
inline const QString aiDisabledIcon = "Icons/Signs/aiDisabled";
inline const QString pvpShieldIcon = "Icons/Signs/pvpShield";
inline const QString pvpShieldCoolingDownIcon = "Icons/Signs/pvpShieldCoolingDown";
// This and the next lie in the folder that GetResourceIcon uses, unlike the signs around them.
inline const QString researchSprite = "Icons/Resources/ResearchPoints";
inline const QString timeCrystalSprite = "Icons/Resources/TimeCrystal";
// A real path, so a test for an empty string does not catch it.
inline const QString emptyIcon = "Icons/Signs/empty";
// GetBuildingIcon chooses among this and the next two by slot number.
inline const QString emptyLotSprite = "Icons/Signs/emptyLot";
inline const QString orbitalEmptySprite = "Icons/Signs/orbitalEmpty";
inline const QString orbitalDefEmptySprite = "Icons/Signs/orbitalDefEmpty";
inline const QString sunlightSprite = "Icons/Signs/sunlight";
inline const QString questionMarkSprite = "Icons/Signs/questionMark";
inline const QString scenerySprite = "Icons/Signs/scenery";
inline const QString checkboxTickedSprite = "Icons/Signs/checkboxTicked";
inline const QString checkboxUntickedSprite = "Icons/Signs/checkboxUnticked";
// From here to timerSprite, the order is that of warning types 1 to 8 in GetWarningSprite.
inline const QString noPowerSprite = "Icons/Signs/noPower";
inline const QString noResearchSprite = "Icons/Signs/noResearch";
inline const QString noResourcesSprite = "Icons/Signs/noResources";
inline const QString notEnoughWorkersSprite = "Icons/Signs/notEnoughWorkers";
inline const QString specialtyNeededSprite = "Icons/Signs/specialtyNeeded";
inline const QString noStorageSprite = "Icons/Signs/noStorage";
inline const QString blockadedSprite = "Icons/Signs/blockaded";
inline const QString timerSprite = "Icons/Signs/timer";

} // namespace Tessaryne::Sprites
