/*
 * Paints the pictures named in a JSON list and saves them as JPEG files under the assets
 * directory, one thread pool task per picture, with a plain star field for subjects that
 * PaintDeepSky doesn't know.
 */
#include "sky_subjects.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThreadPool>
#include <iostream>

/// Usage: paint-backgrounds LOADING.JSON ASSETS
int main(int argc, char** argv) {
    QFile list(argc == 3 ? argv[1] : "");
    if (!list.open(QIODevice::ReadOnly)) {
        std::cerr << "Usage: paint-backgrounds LOADING.JSON ASSETS\n";
        return EXIT_FAILURE;
    }
    std::atomic<bool> failed = false;
    for (const QJsonValue& entry : QJsonDocument::fromJson(list.readAll())["pictures"].toArray()) {
        const QFileInfo file(QDir(argv[2]).filePath(entry["path"].toString() + ".jpg"));
        file.dir().mkpath(".");
        // The name and path are copied because file ends with this turn of the loop.
        QThreadPool::globalInstance()->start([&failed, subject = file.baseName(), path = file.filePath()] {
            QImage picture = backgrounds::PaintDeepSky(subject);
            if (picture.isNull())
                picture = backgrounds::StarField(1);
            if (!picture.save(path, nullptr, 92)) {
                std::cerr << "Could not make " << path.toStdString() << '\n';
                failed = true;
            }
        });
    }
    // Tasks write to failed by reference, so they must finish before it is read.
    QThreadPool::globalInstance()->waitForDone();
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
