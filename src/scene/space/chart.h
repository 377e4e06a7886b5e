#pragma once

#include <QImage>
#include <QJsonArray>
#include <QVector3D>
#include <QVector4D>
#include <mutex>

namespace Tessaryne {

/// The known geography of a body, drawn by hand in degrees of longitude and latitude. Each feature is an "outline"
/// of points or a soft "oval" (centre, then reach east and north), with a "color", a "height" from -1 to 1, or both.
class Chart {
public:
    struct Reading {
        /// Premultiplied by its alpha.
        QVector4D color;
        float height = 0;
    };

    explicit Chart(QJsonArray features) : features_(std::move(features)) {}

    /// Longitude 0 faces backwards, where a camera starts. Safe on any thread; the first call draws the chart.
    Reading At(QVector3D direction) const;

private:
    void Draw() const;

    const QJsonArray features_;
    mutable std::once_flag drawn_;
    mutable QImage colors_, heights_;
};

} // namespace Tessaryne
