#pragma once

#include <QString>

namespace Tessaryne::WordFilter {

/// Whether a typed name may be sent. A refusal is explained in a notification, unless it is for a symbol.
bool SafeName(const QString& nameString);
/// The chat line with its swear words softened.
QString CleanForChat(QString message);

} // namespace Tessaryne::WordFilter
