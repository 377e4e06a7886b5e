/*
 * Carries mission progress and the seconds left on boosters.
 */
#pragma once

#include "core/messages/message.h"

namespace Tessaryne {

struct MissionsCompletePacket {
    // Entry n is tutorial n + 1, so the last entry, 18, is tutorial 19.
    std::array<bool, 19> tutorials1To19{};
    bool daily1 = false;
    quint8 piratesToGo = 0;
    // Entry n is tutorial n + 21; tutorial 20 has no entry in either array.
    std::array<bool, 13> tutorials21To33{};
    MESSAGE(MissionsCompletePacket, tutorials1To19, daily1, piratesToGo, tutorials21To33)
};

struct BoosterTimerUpdate {
    qint16 growthSeconds = 0, productionSeconds = 0, researchSeconds = 0;
    qint32 pvpShieldSeconds = 0;
    bool coolingDown = false;
    MESSAGE(BoosterTimerUpdate, growthSeconds, productionSeconds, researchSeconds, pvpShieldSeconds, coolingDown)
};

} // namespace Tessaryne
