#pragma once

#include <QStringList>

namespace Tessaryne {

/// Star names of the first galaxy, by star map id.
const QStringList& milkyWayNames();
/// Star names of the second galaxy, by star map id less 1000.
const QStringList& tessaryneNames();
/// Names of the party systems, by star map id less 20001.
inline const QStringList partySystemNames{
    "Xagobah", "Vysera", "Usla", "Tarnoquah", "Markarian", "Origin of Whispers", "The Ziggurat"};

/// Random suggestions for the names that a player must choose.
namespace NameGenerator {
QString GenerateCorpName();
QString GenerateStellarName();
QString GeneratePlanetName();
QString GenerateFleetName();
} // namespace NameGenerator

} // namespace Tessaryne
