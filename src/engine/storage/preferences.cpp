/*
 * Keeps settings as text in an INI file and checks them on the way out. Typed getters parse what
 * Text returns, and typed setters end in SetText, which alone writes values and syncs them at
 * once. Bad data is therefore handled at reading, and the stored value stays as it was.
 */
#include "engine/storage/preferences.h"

#include "engine/core/world.h"
#include "engine/text/numbers.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace engine {
namespace {

// Out of range means the fallback, not the nearest bound: 12 in a range of 1 to 10 with fallback 5
// gives 5. The fallback itself is not checked.
template <class T> T InRange(const QString& text, T fallback, T lowest, T highest) {
    const auto value = Parse<T>(text);
    return value && *value >= lowest && *value <= highest ? *value : fallback;
}

} // namespace

Preferences::Preferences(const QString& file) : store_(file, QSettings::IniFormat) {}

void Preferences::Delete(const QString& key) {
    store_.remove(key);
    store_.sync();
}

QString Preferences::Text(const QString& key, const QString& fallback) const {
    return store_.value(key, fallback).toString();
}

int Preferences::Int(const QString& key, int fallback, int lowest, int highest) const {
    return InRange(Text(key), fallback, lowest, highest);
}

float Preferences::Float(const QString& key, float fallback, float lowest, float highest) const {
    return InRange(Text(key), fallback, lowest, highest);
}

QColor Preferences::Color(const QString& key, const QColor& fallback) const {
    const QColor color = QColor::fromString(Text(key));
    return color.isValid() ? color : fallback;
}

QStringList Preferences::List(const QString& key) const {
    QStringList values;
    // Broken JSON gives an empty list, and an element that is not a string becomes an empty one.
    for (const QJsonValue& value : QJsonDocument::fromJson(Text(key).toUtf8()).array())
        values << value.toString();
    return values;
}

void Preferences::SetText(const QString& key, const QString& value) {
    // An unchanged value costs no write. Has is needed because a missing key also reads as empty,
    // so storing an empty text would otherwise be skipped.
    if (Has(key) && Text(key) == value)
        return;
    store_.setValue(key, value);
    store_.sync();
}

void Preferences::SetList(const QString& key, const QStringList& values) {
    // JSON keeps commas and empty entries intact within one text value.
    SetText(key, QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(values)).toJson(QJsonDocument::Compact)));
}

Preferences& Prefs() {
    return *Device().preferences;
}

} // namespace engine
