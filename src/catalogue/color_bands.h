#pragma once

#include <QString>

/// The colours in which a planet's figures are shown, as six hexadecimal digits without "#".
namespace Tessaryne {

QString GetTempColor(float temp);
QString GetWaterLevelColor(float waterLevel);
QString GetDrinkableWaterLevelColor(float waterLevel);
QString GetPollutionColor(float pollutionLevel);
QString GetHabitabilityColor(quint8 habitability);
/// Green for a gain and red for a loss, or the other way round.
QString GetPercentGainLossColor(qint16 percent, bool reversed);
QString GetSunlightBlockedColor(quint8 sunlightBlocked);

} // namespace Tessaryne
