/*
 * Carries the state of research, either as one full table or as single updates. The table sends no
 * ids: the position of an entry in lines picks its id from researchWireOrder, and that id decides
 * whether a second count follows.
 */
#pragma once

#include "core/messages/message.h"

namespace Tessaryne {

/// The id of each line of a `ResearchScreenPacket`.
inline constexpr std::array<quint8, 54> researchWireOrder{
    0,   1,   2,   3,   4,   5,   6,   13,  10,  11,  12,  16,  7,   8,   9,   19,  20,  21,
    22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  14,  15,  17,  18,  100, 101, 102,
    103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 150, 151, 152, 153, 154, 155, 156, 157};

/// Whether a research line limits two kinds of building.
constexpr bool HasSecondCount(quint8 line) {
    // Ids 3 to 6, 14, 15, 21, 22 and 27 give true. A change here alters the layout of
    // ResearchScreenPacket.
    return (line >= 3 && line <= 6) || line == 14 || line == 15 || line == 21 || line == 22 || line == 27;
}

// The largest qint16, which marks a line without a second count. SendSingleResearch sends count2
// every time, so there this value crosses the wire.
inline constexpr qint16 noSecondCount = 32767;

struct ResearchLineState {
    quint8 tier = 0;
    qint16 count = 0, count2 = noSecondCount;
};

struct ResearchScreenPacket {
    std::array<ResearchLineState, researchWireOrder.size()> lines{};

    MESSAGE_NAME(ResearchScreenPacket)
    void Fields(auto& io) {
        for (size_t i = 0; i < lines.size(); ++i) {
            io(lines[i].tier, lines[i].count);
            // The test takes the id, not the index. Index 14 is id 9 and has no second count,
            // while index 29 is id 14 and has one; testing i would misread everything after the
            // first mismatch.
            if (HasSecondCount(researchWireOrder[i]))
                io(lines[i].count2);
        }
    }
};

struct SendSingleResearch {
    quint8 researchUpgradeID = 0, tier = 0;
    qint16 count = 0, count2 = noSecondCount;
    MESSAGE(SendSingleResearch, researchUpgradeID, tier, count, count2)
};

struct SendOneTimeResearch {
    quint8 researchID = 0;
    bool complete = false;
    MESSAGE(SendOneTimeResearch, researchID, complete)
};

struct ComputersMaxPacket {
    qint16 computersBuiltCount = 0, computersMaxCount = 0, totalUpgradesCount = 0;
    MESSAGE(ComputersMaxPacket, computersBuiltCount, computersMaxCount, totalUpgradesCount)
};

} // namespace Tessaryne
