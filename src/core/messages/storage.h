#pragma once

#include "core/messages/message.h"

namespace Tessaryne {

struct StorageSpacePacket {
    qint32 used = 0, max = 0, usedBazaar = 0;
    MESSAGE(StorageSpacePacket, used, max, usedBazaar)
};

struct MaterialPacket {
    quint8 resourceID = 0;
    float count = 0;
    MESSAGE(MaterialPacket, resourceID, count)
};

/// The resource of each amount of a `MaterialsPacket`. Incomes follow the same order and end before the four items.
inline constexpr std::array<quint8, 76> materialsWireOrder{
    1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,
    20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  54,  55,  31,  32,  33,  34,  35,  36,
    37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  100, 101,
    102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 254, 150, 151, 152, 153};

struct MaterialsPacket {
    std::array<float, materialsWireOrder.size()> amounts{};
    MESSAGE(MaterialsPacket, amounts)
};

struct IncomeMaterialsPacket {
    /// The whole corporation's figures, not the viewed planet's.
    bool global = false;
    float revenue = 0, wages = 0, upkeep = 0, militaryBudget = 0;
    std::array<float, materialsWireOrder.size() - 4> incomes{};
    MESSAGE(IncomeMaterialsPacket, global, revenue, wages, upkeep, militaryBudget, incomes)
};

} // namespace Tessaryne
