#pragma once

#include <QString>

/// Raids keep their names and descriptions secret until the corporation's campaign has come far enough.
namespace Tessaryne {

QString GetRaidNameFromID(quint8 raidID);
QString GetRaidDesc(quint8 raidID);
/// False while the raid's description says that the campaign has not come far enough for it.
bool RaidUnlocked(quint8 raidID);

} // namespace Tessaryne
