#pragma once

#include <QString>

namespace Tessaryne::CustomDebug {

/// A line for developers. It is dropped unless debug mode or the development switch is on.
void Log(const QString& messageText);

} // namespace Tessaryne::CustomDebug
