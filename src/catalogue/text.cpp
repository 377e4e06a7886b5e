/*
 * Formats countdowns and strips alliance tags from names.
 */
#include "catalogue/text.h"

namespace Tessaryne {

QString SecondsToTimeString(double secondsRemaining) {
    // Rounds to the millisecond before cutting to seconds, so 59.9996 shows as "01:00" but 59.9 as
    // "00:59". Negative times count as 0.
    const qint64 seconds = std::max<qint64>(0, engine::Truncate<qint64>(secondsRemaining * 1000 + 0.5)) / 1000;
    const qint64 hours = seconds / 3600;
    if (hours >= 24)
        return Format(hours / 24) + "d " + Format(hours % 24) + "h";
    const QString minutes = Format(seconds / 60 % 60, "00") + ":" + Format(seconds % 60, "00");
    return hours > 0 ? Format(hours) + ":" + minutes : minutes;
}

QString TrimAllianceTag(const QString& nameWithTag) {
    const qsizetype bracket = nameWithTag.indexOf('[');
    return bracket > 0 ? nameWithTag.first(bracket - 1) : nameWithTag;
}

} // namespace Tessaryne
