/*
 * Turns a planet's figures into colours, mostly by a search through upper bounds. Band does that
 * search, and its callers hand it the bounds along with the colour for whatever lies above the
 * last one. Gain or loss goes by sign alone, and blocked sunlight by a table of tens.
 */
#include "catalogue/color_bands.h"

namespace Tessaryne {
namespace {

/// Each band reaches up to its bound, and includes it.
QString Band(float value, std::initializer_list<std::pair<float, const char*>> bands, const char* above) {
    // The first bound that fits wins, so the bounds have to ascend. A temperature of 10 still gets
    // the first colour, 10.5 the second.
    for (const auto& [bound, color] : bands)
        if (value <= bound)
            return color;
    return above;
}

} // namespace

QString GetTempColor(float temp) {
    // Strictly below zero, so exactly 0 falls into the first band.
    if (temp < 0)
        return "157ab0";
    return Band(temp, {{10, "15b07f"}, {30, "15b022"}, {50, "87b015"}, {80, "adb015"}, {100, "b08c15"}}, "b02c15");
}

QString GetWaterLevelColor(float waterLevel) {
    // The colours run to blue and back again: 3000 and 20000 both give adb015.
    return Band(waterLevel,
                {{1000, "b02c15"},
                 {2000, "b08c15"},
                 {4000, "adb015"},
                 {6000, "87b015"},
                 {9000, "15b022"},
                 {12000, "15b07f"},
                 {16000, "157ab0"},
                 {18000, "87b015"},
                 {22000, "adb015"},
                 {25000, "b08c15"}},
                "b02c15");
}

QString GetDrinkableWaterLevelColor(float waterLevel) {
    return Band(
        waterLevel,
        {{1000, "b02c15"}, {2000, "b08c15"}, {4000, "adb015"}, {7000, "87b015"}, {10000, "15b022"}, {14000, "15b07f"}},
        "157ab0");
}

QString GetPollutionColor(float pollutionLevel) {
    return Band(pollutionLevel,
                {{25000, "ffffff"},
                 {50000, "cccccc"},
                 {100000, "adadad"},
                 {250000, "828282"},
                 {500000, "636363"},
                 {750000, "3b3b3b"}},
                "212121");
}

QString GetHabitabilityColor(quint8 habitability) {
    return Band(habitability, {{34, "b02c15"}, {54, "b08c15"}, {74, "adb015"}, {84, "87b015"}}, "15b022");
}

QString GetPercentGainLossColor(qint16 percent, bool reversed) {
    // Zero counts as a gain in both directions. A percent of 5 with `reversed` becomes -5 and so
    // red.
    return qint16(reversed ? -percent : percent) < 0 ? "b02c15" : "15b022";
}

QString GetSunlightBlockedColor(quint8 sunlightBlocked) {
    constexpr std::array byTens{"fff200", "dbd000", "bfb600", "a69e00", "948d00",
                                "757000", "615d00", "524e00", "3b3800", "2b2900"};
    // 37 gives index 3. From 100 on the index would pass the end, so it is held at the last entry.
    return byTens[std::min<size_t>(sunlightBlocked / 10, byTens.size() - 1)];
}

} // namespace Tessaryne
