#pragma once

#include "catalogue/table.h"

#include <array>

/// Ships, their abilities and land units.
namespace Tessaryne {

/// Elite and alien names come in their colour. Empty for an unknown type.
QString GetShipNameFromByte(quint8 shipType, bool longName);
QString GetCrewStatusString(qint32 crewStatus);

/// By ship type, the corporation level needed to build it. Other types need none.
inline const Table<quint8> shipsUnlockLevelDict{{102, 15}, {103, 25}, {13, 16}, {14, 18}, {11, 20}, {30, 22},
                                                {12, 24},  {16, 26},  {15, 28}, {99, 30}, {31, 32}};

QString GetAbilityName(quint8 abilityID);
quint8 GetAbilityEnergyCost(quint8 abilityID);
/// What a ship under AI control can be set to use, in the order in which the choice cycles.
inline constexpr std::array<quint8, 9> aiAbilities{101, 103, 102, 253, 248, 252, 6, 7, 8};

QString GetLandUnitNameFromByte(quint8 landUnitType);

} // namespace Tessaryne
