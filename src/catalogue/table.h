#pragma once

#include <QString>
#include <map>

namespace Tessaryne {

/// Fixed data by one-byte id.
template <class T> using Table = std::map<quint8, T>;

template <class T> T Lookup(const Table<T>& table, quint8 id, const std::type_identity_t<T>& otherwise = {}) {
    const auto entry = table.find(id);
    return entry == table.end() ? otherwise : entry->second;
}

} // namespace Tessaryne
