/*
 * Paints a list of features once into two images, one of colours and one of heights, and reads
 * both back by direction. `At` has them drawn on the first call, then blends the four nearest
 * texels of each. Features are painted in list order, so a later one covers an earlier.
 */
#include "scene/space/chart.h"

#include <QJsonObject>
#include <QPainter>
#include <QtMath>

namespace Tessaryne {
namespace {

constexpr int columns = 540, rows = 270;

/// Heights are greys around this one.
QColor Level(double height) {
    // Maps -1 to black, 0 to mid grey and 1 to white, which `At` turns back; eight bits keep a
    // height to within about 0.004.
    const auto grey = float(0.5 + height / 2);
    return QColor::fromRgbF(grey, grey, grey);
}

QPolygonF Outline(const QJsonObject& feature) {
    const QJsonArray numbers = feature["outline"].toArray();
    QPolygonF outline;
    for (int i = 0; i + 1 < numbers.size(); i += 2)
        outline << QPointF(numbers[i].toDouble(), numbers[i + 1].toDouble());
    return outline;
}

void Fill(QPainter& painter, const QJsonObject& feature, QColor color) {
    painter.setBrush(color);
    painter.drawPolygon(Outline(feature));
    const QJsonArray oval = feature["oval"].toArray();
    if (oval.isEmpty())
        return;
    QRadialGradient fade({0, 0}, 1);
    fade.setColorAt(0.55, color);
    color.setAlpha(0);
    fade.setColorAt(1, color);
    // One that goes all the way round is a band; any other may cross the date line.
    const int laps = oval[2].toDouble() < 180 ? 1 : 0;
    // An oval centred at 170 with a reach of 30 runs on to 200; its copy at -190 fills -180 to
    // -160.
    for (int lap = -laps; lap <= laps; ++lap) {
        painter.save();
        painter.translate(oval[0].toDouble() + 360 * lap, oval[1].toDouble());
        painter.scale(oval[2].toDouble(), oval[3].toDouble());
        painter.fillRect(QRectF(-1, -1, 2, 2), fade);
        painter.restore();
    }
}

QVector4D Blend(const QImage& map, float x, float y) {
    const int left = qFloor(x), top = qFloor(y);
    const auto at = [&](int i, int j) {
        // Columns wrap round the date line, while rows stop at the poles. The left column can be
        // -1; adding `columns` makes that 539, where `%` alone would keep the sign.
        const QRgb texel = reinterpret_cast<const QRgb*>(
            map.constScanLine(std::clamp(top + j, 0, rows - 1)))[(left + i + columns) % columns];
        return QVector4D(float(qRed(texel)), float(qGreen(texel)), float(qBlue(texel)), float(qAlpha(texel)));
    };
    const float u = x - float(left), v = y - float(top);
    return ((at(0, 0) * (1 - u) + at(1, 0) * u) * (1 - v) + (at(0, 1) * (1 - u) + at(1, 1) * u) * v) / 255;
}

} // namespace

void Chart::Draw() const {
    colors_ = heights_ = QImage(columns, rows, QImage::Format_ARGB32_Premultiplied);
    colors_.fill(Qt::transparent);
    heights_.fill(Level(0));
    QPainter colors(&colors_), heights(&heights_);
    for (QPainter* painter : {&colors, &heights}) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        // The negative height turns y upwards, so features are painted straight in degrees.
        painter->setWindow(-180, 90, 360, -180);
    }
    // Land stands on a shelf, which makes shallows along its coasts.
    for (const auto& [width, share] : {std::pair{5.0, 0.15}, {2.5, 0.35}})
        for (const QJsonValue entry : features_)
            if (const double height = entry["height"].toDouble(); height > 0) {
                // The pen straddles the outline, so half its width shows past the coast: land of
                // height 0.4 gets 0.06 out to 2.5 degrees, then 0.14 over that out to 1.25.
                heights.setPen(QPen(Level(height * share), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                heights.drawPolygon(Outline(entry.toObject()));
            }
    heights.setPen(Qt::NoPen);
    for (const QJsonValue entry : features_) {
        const QJsonObject feature = entry.toObject();
        if (feature.contains("color"))
            Fill(colors, feature, QColor::fromString(feature["color"].toString()));
        if (feature.contains("height"))
            Fill(heights, feature, Level(feature["height"].toDouble()));
    }
}

Chart::Reading Chart::At(QVector3D direction) const {
    std::call_once(drawn_, [this] { Draw(); });
    const float longitude = qRadiansToDegrees(std::atan2(direction.x(), -direction.z()));
    const float latitude = qRadiansToDegrees(std::atan2(direction.y(), std::hypot(direction.x(), direction.z())));
    // The direction (1, 0, 0) has longitude 90 and latitude 0, which gives x 404.5 and y 134.5.
    // The half comes off because a texel's centre lies half a texel in.
    const float x = (longitude + 180) / 360 * columns - 0.5f, y = (90 - latitude) / 180 * rows - 0.5f;
    return {Blend(colors_, x, y), Blend(heights_, x, y).x() * 2 - 1};
}

} // namespace Tessaryne
