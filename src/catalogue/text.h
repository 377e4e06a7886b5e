#pragma once

#include "catalogue/custom_colors.h"
#include "engine/text/markup.h"
#include "engine/text/numbers.h"

/// What nearly every line of the interface is made with.
namespace Tessaryne {

using engine::Format;
using markup::Colored;
using markup::literal;

inline QString Yellow(const QString& text) {
    return Colored(CustomColors::yellowColorString, text);
}

inline QString Green(const QString& text) {
    return Colored(CustomColors::greenColorString, text);
}

inline QString Red(const QString& text) {
    return Colored(CustomColors::redColorString, text);
}

inline QString Italic(const QString& text) {
    return "<i>" + text + "</i>";
}

/// The text of every countdown: "2d 5h", "1:05:09" or "05:09".
QString SecondsToTimeString(double secondsRemaining);
/// A name without the " [TAG]" of its alliance.
QString TrimAllianceTag(const QString& nameWithTag);

} // namespace Tessaryne
