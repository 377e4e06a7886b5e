#pragma once

#include <QString>

namespace Tessaryne {

/// A planet in its first creation phase. Its type lies among the asteroids'.
inline constexpr quint8 creationPhaseType = 212;
/// Mercury; the other bodies of the home system follow it.
inline constexpr quint8 firstHomeType = 240;

QString GetPlanetNameFromType(quint8 planetType);
QString AsteroidName(quint8 planetType);
bool NotAnAsteroid(quint8 planetType);
bool IsGasGiant(quint8 planetType);
/// How far from a body's centre ships in orbit and battles are placed.
float GetDistanceFromCenterOfPlanet(quint8 planetType);
qint16 GetBaseTempFromOrbitID(quint8 orbitID);

/// In percent, for the levels 1 to 5.
qint16 GetTourismLevelBonus(quint8 tourismLevel);
float GetFillAmountForTourismLevel(quint8 tourismLevel);

} // namespace Tessaryne
