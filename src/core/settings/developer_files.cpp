/*
 * Works out where a developer file lies and writes text to it. The folder comes from the
 * configuration, or from a platform default when that is empty. The write goes through QSaveFile,
 * so a failed attempt leaves the previous file untouched.
 */
#include "core/settings/developer_files.h"

#include "core/settings/configuration.h"
#include "core/shell/game_logic.h"
#include "engine/text/markup.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace Tessaryne {

QString DeveloperFile(const QString& name) {
#ifdef Q_OS_WIN
    const QString usual = "C:/ServerLogs/";
#else
    const QString usual =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tessaryne/ServerLogs";
#endif
    return QDir(config.developerFolder.isEmpty() ? usual : config.developerFolder).filePath(name);
}

bool WriteDeveloperFile(const QString& name, const QString& text) {
    QSaveFile file(DeveloperFile(name));
    // QSaveFile doesn't create folders, so the parent folder has to exist before the file is
    // opened.
    QFileInfo(file.fileName()).dir().mkpath(".");
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit())
        return true;
    GameLogic::SmallNotification("Error",
                                 markup::literal("Could not write " + file.fileName() + ": " + file.errorString()), 10);
    return false;
}

} // namespace Tessaryne
