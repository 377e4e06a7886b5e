/*
 * Mission progress and booster timers are written to their screens, and booster purchases are
 * guarded here. A booster's id doubles as a request code, so ids are checked once when they are
 * loaded and again before sending.
 */
#include "requests/missions.h"

#include "catalogue/server_values.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "screens/framework/menu.h"
#include "screens/progression/boosters.h"
#include "screens/progression/missions_screen.h"

namespace Tessaryne::PacketHandling {

bool IsRequestCode(quint8 code) {
    // Every `SendByte` code that the client sends for something else, by ranges.
    constexpr std::array<std::pair<quint8, quint8>, 4> taken{{{0, 25}, {33, 77}, {79, 101}, {103, 104}}};
    // Both ends of a range count as taken: 25 and 33 are refused, while 26 to 32, 78 and 102 are
    // free. A new SendByte code outside these ranges must be added to them.
    return std::ranges::any_of(taken, [code](auto range) { return code >= range.first && code <= range.second; });
}

const std::array<std::optional<quint8>, 4>& BoosterIDs() {
    // Built on the first call and kept for the life of the program, so later changes to the data
    // file have no effect until a restart.
    static const auto ids = [] {
        std::array<std::optional<quint8>, 4> ids;
        const std::vector<quint8> values = ServerValues("boosters", ids.size());
        for (size_t i = 0; i < ids.size(); ++i) {
            // A refused id leaves its place empty, so the other boosters keep their positions: 60
            // is refused, 78 is kept.
            if (!IsRequestCode(values[i]))
                ids[i] = values[i];
            else
                qWarning() << "server_values.txt: booster" << i + 1 << "has the code of another request:" << values[i];
        }
        return ids;
    }();
    return ids;
}

void BuyBooster(quint8 boosterID) {
    if (!IsRequestCode(boosterID))
        Send(SendByte{boosterID});
}

void HandleMissionsCompletePacket(const MissionsCompletePacket& data) {
    MissionsScreen& screen = Menu::instance->missions;
    // The flags are joined in row order, with the daily mission between the two tutorial runs;
    // changing this order would tick the wrong rows.
    std::vector<bool> complete(data.tutorials1To19.begin(), data.tutorials1To19.end());
    complete.push_back(data.daily1);
    complete.insert(complete.end(), data.tutorials21To33.begin(), data.tutorials21To33.end());
    // Stops at the shorter of rows and flags.
    for (int i = 0; i < screen.missionRows.Size() && size_t(i) < complete.size(); ++i)
        screen.missionRows.At(i)->tickbox.SetSprite(Sprites::GetCheckboxForBool(complete[size_t(i)]));
    screen.dailyPiratesText.SetText("Current Objective - Defeat " + Format(data.piratesToGo) + " Pirate Fleets.");
    screen.Arrived();
}

void HandleBoosterTimerUpdate(const BoosterTimerUpdate& data) {
    Boosters& boosters = Menu::instance->boosters;
    // Matched to the rows by index, so the order must be that of the rows, of which there may be
    // at most four.
    const std::array<double, 4> seconds{double(data.growthSeconds), double(data.productionSeconds),
                                        double(data.researchSeconds), double(data.pvpShieldSeconds)};
    for (int i = 0; i < boosters.rows.Size(); ++i)
        boosters.rows.At(i)->ShowTimeLeft(seconds[size_t(i)]);
    boosters.pvpShieldMinutesIcon().SetSprite(data.coolingDown ? Sprites::pvpShieldCoolingDownIcon
                                                               : Sprites::pvpShieldIcon);
}

} // namespace Tessaryne::PacketHandling
