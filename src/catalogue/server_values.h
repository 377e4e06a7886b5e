#pragma once

#include <QString>
#include <vector>

namespace Tessaryne {

/// The bytes under a key of assets/Data/server_values.txt, where "#" starts a comment. There are always `count`:
/// those that are missing or out of range are reported and read as 0.
std::vector<quint8> ServerValues(const QString& key, size_t count);

} // namespace Tessaryne
