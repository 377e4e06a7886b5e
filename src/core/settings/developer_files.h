#pragma once

#include <QString>

namespace Tessaryne {

/// The path of a file in the folder that the developer tools work in.
QString DeveloperFile(const QString& name);
/// Replaces such a file. A failure is shown in a notification.
bool WriteDeveloperFile(const QString& name, const QString& text);

} // namespace Tessaryne
