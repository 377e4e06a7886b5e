#pragma once

#include <QColor>
#include <QSettings>

namespace engine {

/// Values kept between runs. Each change replaces the file in one step, so a crash leaves the earlier one whole.
/// A value that is damaged or out of range reads as its default.
class Preferences {
public:
    explicit Preferences(const QString& file);

    bool Has(const QString& key) const { return store_.contains(key); }
    void Delete(const QString& key);

    QString Text(const QString& key, const QString& fallback = {}) const;
    int Int(const QString& key, int fallback, int lowest, int highest) const;
    float Float(const QString& key, float fallback, float lowest, float highest) const;
    /// Stored as the integer 1 or 0.
    bool Flag(const QString& key, bool fallback) const { return Int(key, fallback, 0, 1); }
    QColor Color(const QString& key, const QColor& fallback) const;
    QStringList List(const QString& key) const;

    void SetText(const QString& key, const QString& value);
    void SetInt(const QString& key, int value) { SetText(key, QString::number(value)); }
    void SetFloat(const QString& key, float value) { SetText(key, QString::number(value)); }
    void SetFlag(const QString& key, bool value) { SetInt(key, value); }
    void SetColor(const QString& key, const QColor& value) { SetText(key, value.name(QColor::HexArgb)); }
    void SetList(const QString& key, const QStringList& values);

private:
    QSettings store_;
};

/// The running world's preferences.
Preferences& Prefs();

} // namespace engine
