#pragma once

#include <QColor>
#include <QString>

/// Ship modules. Tiers count from 1, qualities from 0 (Normal) to 4 (Legendary). Unknown ids give empty texts.
namespace Tessaryne {

QString GetModuleNameFromID(quint8 moduleID);
QString GetModuleDescFromID(quint8 moduleID, quint8 tier, quint8 quality);
qint16 GetModuleUpkeepFromID(quint8 moduleID);
QString GetModuleTierBonus(quint8 moduleID, quint8 tier);

QString GetModuleQualityTag(quint8 quality);
QColor GetModuleQualityColor(quint8 quality);
QString GetQualityUpgradeText(bool weaponModule, quint8 quality);

/// The coloured "(+n)" that a tier or a quality adds to a figure.
QString GetTierBonus(qint16 baseDamage, quint8 tier, float multiplier);
QString GetQualityBonus(qint16 baseDamage, quint8 quality, float multiplier);

} // namespace Tessaryne
