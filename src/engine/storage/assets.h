#pragma once

#include <QJsonDocument>
#include <QStringList>

/// Files delivered with the client, named by resource path. A missing one is a warning and reads as empty.
namespace engine::assets {

QString Folder();
/// The file of a picture or sound, whose resource path has no extension; empty when there is none.
QString Find(const QString& path);
QString Text(const QString& file);
/// The lines that are not empty, whatever ends them.
QStringList Lines(const QString& file);
QJsonDocument Json(const QString& file);
/// A file of texts, each under a line "[key]".
QHash<QString, QString> Sections(const QString& file);

} // namespace engine::assets
