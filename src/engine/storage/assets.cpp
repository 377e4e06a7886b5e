/*
 * Turns resource paths into files under one assets folder and reads them as text, lines, JSON or
 * keyed sections. The parsing readers all go through Text, so a missing file reaches them as an
 * empty string after its warning. Nothing but the folder is cached, so each call reads the disk
 * again.
 */
#include "engine/storage/assets.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <QCoreApplication>

namespace engine::assets {

QString Folder() {
    // Worked out once, at the first call, which must come after the application object exists.
    static const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../assets");
    return folder;
}

QString Find(const QString& path) {
    // The order decides when names clash: a .png hides an .ogg of the same path.
    for (const char* extension : {".png", ".jpg", ".svg", ".ogg"})
        if (const QString file = Folder() + '/' + path + extension; QFile::exists(file))
            return file;
    qWarning() << "Missing asset" << path;
    return {};
}

QString Text(const QString& file) {
    QFile source(Folder() + '/' + file);
    if (source.open(QIODevice::ReadOnly))
        return QString::fromUtf8(source.readAll());
    qWarning() << "Missing asset" << file;
    return {};
}

QStringList Lines(const QString& file) {
    // A "\r\n" ending splits twice, and the empty piece between is skipped.
    static const QRegularExpression breaks("[\r\n]");
    return Text(file).split(breaks, Qt::SkipEmptyParts);
}

QJsonDocument Json(const QString& file) {
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(Text(file).toUtf8(), &error);
    if (document.isNull())
        qWarning() << "Broken asset" << file << error.errorString() << "at byte" << error.offset;
    return document;
}

QHash<QString, QString> Sections(const QString& file) {
    QHash<QString, QString> sections;
    QString key;
    for (const QString& line : Text(file).remove('\r').split('\n')) {
        // Text before the first key is dropped, and a repeated key adds to its earlier section. A
        // body line wrapped in brackets would start a new section.
        if (line.startsWith('[') && line.endsWith(']'))
            key = line.sliced(1, line.size() - 2);
        else if (!key.isEmpty())
            sections[key] += line + '\n';
    }
    for (QString& text : sections)
        text = text.trimmed();
    return sections;
}

} // namespace engine::assets
