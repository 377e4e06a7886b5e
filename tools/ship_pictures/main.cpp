// Renders the picture of every ship type from the hull recipes that the game builds its models from, and a sheet
// of them all side by side.

#include "catalogue/ship_models.h"
#include "catalogue/ship_types.h"
#include "engine/space/node.h"
#include "scene/battle/ship_hull.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QPainter>
#include <QRegularExpression>

using namespace engine;
using namespace Tessaryne;

namespace {

constexpr int pictureSize = 192, oversampling = 3;
/// Towards the light, in the view's space: from the upper left and in front.
const QVector3D toLight = QVector3D(-0.45f, 0.7f, -0.55f).normalized();

QVector3D Rgb(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF()};
}

/// Draws a hull without perspective, nose to the upper right, seen from above and behind.
class Portrait {
public:
    // Keeps a reference to the hull, which must outlive the portrait. The glow is orange for alien
    // hulls and light blue for others.
    Portrait(const ShipHull& hull, QColor primary, QColor secondary)
        : hull_(hull), primary_(Rgb(primary)), secondary_(Rgb(secondary)),
          glow_(hull.alien ? QVector3D(1, 0.55f, 0.2f) : QVector3D(0.55f, 0.85f, 1)) {}

    // Turns the vertices into the view, fits them to the picture, fills the triangles against a
    // depth buffer, then adds the halo and scales down to smooth the edges.
    QImage Render() const {
        constexpr int size = pictureSize * oversampling;
        // The right-hand rotation acts first: the hull is turned by 125 degrees, then tilted by
        // 38.
        const QQuaternion view = Euler({38, 0, 0}) * Euler({0, 125, 0});
        std::vector<QVector3D> points, normals;
        // The bounds start inside out, so that the first vertex replaces them whatever its
        // position.
        QVector3D low(1e9f, 1e9f, 0), high(-1e9f, -1e9f, 0);
        for (const Vertex& vertex : hull_.mesh->vertices) {
            const QVector3D p = view * (vertex.position - hull_.Centre());
            points.push_back(p);
            normals.push_back(view * vertex.normal);
            low = {std::min(low.x(), p.x()), std::min(low.y(), p.y()), 0};
            high = {std::max(high.x(), p.x()), std::max(high.y(), p.y()), 0};
        }
        // The longer side fills 86 percent of the picture, about 495 of 576 pixels, which leaves
        // the halo room. A hull 4 units across gets about 124 pixels per unit.
        const float scale = 0.86f * float(size) / std::max(high.x() - low.x(), high.y() - low.y());
        const QVector3D middle = (low + high) / 2;
        // Flips y, because image rows run downwards. Depth keeps its own scale, as it is only
        // compared with other depths.
        for (QVector3D& p : points)
            p = {(p.x() - middle.x()) * scale + size / 2.0f, (middle.y() - p.y()) * scale + size / 2.0f, p.z()};

        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        // Holds the smallest z drawn so far at each pixel. The starting value stands for an empty
        // pixel, which any part of the hull beats.
        std::vector<float> depth(size_t(size * size), 1e9f);
        const auto& indices = hull_.mesh->indices;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const quint32 a = indices[i], b = indices[i + 1], c = indices[i + 2];
            const QVector3D &pa = points[a], &pb = points[b], &pc = points[c];
            // Twice the triangle's area, with a sign that depends on its winding. Dividing the
            // weights by it cancels the sign, so both windings are drawn and the depth test alone
            // decides what shows. Slivers seen edge-on are skipped because they would divide by
            // nearly 0.
            const float area = (pb.x() - pa.x()) * (pc.y() - pa.y()) - (pc.x() - pa.x()) * (pb.y() - pa.y());
            if (std::abs(area) < 1e-6f)
                continue;
            // The triangle's bounding box, cut to the picture so that no index leaves the depth
            // buffer.
            const int x0 = std::max(0, int(std::min({pa.x(), pb.x(), pc.x()})));
            const int x1 = std::min(size - 1, int(std::max({pa.x(), pb.x(), pc.x()})) + 1);
            const int y0 = std::max(0, int(std::min({pa.y(), pb.y(), pc.y()})));
            const int y1 = std::min(size - 1, int(std::max({pa.y(), pb.y(), pc.y()})) + 1);
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                    // Each weight is the share of the area opposite its corner, and the three add
                    // up to 1. For corners (0, 0), (4, 0) and (0, 4), the area is 16 and the
                    // centre of the first pixel, (0.5, 0.5), gets 0.75, 0.125 and 0.125.
                    const float wa = ((pb.x() - px) * (pc.y() - py) - (pc.x() - px) * (pb.y() - py)) / area;
                    const float wb = ((pc.x() - px) * (pa.y() - py) - (pa.x() - px) * (pc.y() - py)) / area;
                    const float wc = 1 - wa - wb;
                    // A weight of exactly 0 counts as inside, so neighbouring triangles leave no
                    // gap along a shared edge.
                    if (wa < 0 || wb < 0 || wc < 0)
                        continue;
                    // Without perspective, depth changes evenly over a triangle, so a plain
                    // weighted mean is exact.
                    const float z = wa * pa.z() + wb * pb.z() + wc * pc.z();
                    float& nearest = depth[size_t(y) * size_t(size) + size_t(x)];
                    if (z >= nearest)
                        continue;
                    nearest = z;
                    const QVector4D paint = wa * hull_.mesh->vertices[a].color + wb * hull_.mesh->vertices[b].color +
                                            wc * hull_.mesh->vertices[c].color;
                    // Mixing shortens the normals, and Shade expects unit length.
                    const QVector3D normal = (wa * normals[a] + wb * normals[b] + wc * normals[c]).normalized();
                    picture.setPixelColor(x, y, Shade(paint, normal));
                }
            }
        }
        return Outline(picture).scaled(pictureSize, pictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

private:
    // The vertex colour is a set of controls rather than a colour: x goes from the primary to the
    // secondary colour, y scales the brightness and z is the share of glow.
    QColor Shade(QVector4D paint, QVector3D normal) const {
        const float facing = std::max(0.0f, QVector3D::dotProduct(normal, toLight));
        // Halfway between the light and the viewer, who looks from negative z. A normal along it
        // mirrors the light straight into the eye, and the high power keeps that glint small.
        const QVector3D half = (toLight + QVector3D(0, 0, -1)).normalized();
        const float glint = std::pow(std::max(0.0f, QVector3D::dotProduct(normal, half)), 24.0f) * 0.35f;
        // Brightens the outline: nothing where the surface faces the viewer, 0.18 where it is seen
        // edge-on.
        const float rim = std::pow(1 - std::abs(normal.z()), 3.0f) * 0.18f;
        const QVector3D base = (primary_ + (secondary_ - primary_) * paint.x()) * paint.y();
        // Faces turned from the light keep 0.42 of their colour, and those facing it reach 1.22.
        QVector3D color = base * (0.42f + 0.8f * std::pow(facing, 0.8f)) + QVector3D(1, 1, 1) * glint +
                          QVector3D(0.6f, 0.75f, 1) * rim;
        // Glow replaces the lighting instead of adding to it, so a full glow looks the same from
        // each side. Its 1.2 can pass 1, as the orange's red does, so the channels are clamped
        // below.
        color = color * (1 - paint.z()) + glow_ * paint.z() * 1.2f;
        const auto channel = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
        return QColor::fromRgbF(channel(color.x()), channel(color.y()), channel(color.z()));
    }

    /// A faint halo keeps dark hulls apart from dark panels.
    static QImage Outline(const QImage& picture) {
        QImage halo(picture.size(), QImage::Format_ARGB32_Premultiplied);
        halo.fill(Qt::transparent);
        QPainter painter(&halo);
        QImage mask = picture.convertToFormat(QImage::Format_Alpha8);
        QImage light(picture.size(), QImage::Format_ARGB32_Premultiplied);
        light.fill(QColor(150, 185, 230));
        QPainter tint(&light);
        // Keeps the flat tint only where the hull is opaque, which leaves a silhouette in one
        // colour.
        tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        tint.drawImage(0, 0, mask);
        tint.end();
        painter.setOpacity(0.16);
        // Two pixels of the finished picture, which is 6 here. The silhouette is stamped at
        // offsets of -6, -3, 0, 3 and 6 both ways, 25 times. One stamp gives an alpha of 0.16 and
        // two overlapping ones 1 - 0.84 * 0.84, about 0.29, so the halo is densest beside the hull
        // and fades outwards.
        const int reach = oversampling * 2;
        for (int dy = -reach; dy <= reach; dy += oversampling)
            for (int dx = -reach; dx <= reach; dx += oversampling)
                painter.drawImage(dx, dy, light);
        painter.setOpacity(1);
        painter.drawImage(0, 0, picture);
        return halo;
    }

    // A reference rather than a copy, so a portrait must not outlast the hull it was made from.
    const ShipHull& hull_;
    QVector3D primary_, secondary_, glow_;
};

/// Every picture on one page, under its name, to look the line-up over.
void SaveSheet(const std::vector<std::pair<quint8, QImage>>& pictures, const QString& file) {
    constexpr int columns = 7, cell = pictureSize + 8, caption = 22;
    // Rounds up, so a last row that isn't full still gets its space: 7 pictures need 1 row and 8
    // need 2.
    const int rows = int(pictures.size() + columns - 1) / columns;
    QImage sheet(columns * cell, rows * (cell + caption), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(13, 19, 32));
    QPainter painter(&sheet);
    painter.setPen(QColor(225, 230, 240));
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Fills the rows from the left. Picture 8, counted from 0, lands in column 1 of row 1, at
        // x = 200 and y = 222.
        const int x = int(i % columns) * cell, y = int(i / columns) * (cell + caption);
        painter.drawImage(x + 4, y + 4, pictures[i].second);
        // Takes markup tags out of the name, as drawText would print them as they are.
        const QString name = GetShipNameFromByte(pictures[i].first, false).remove(QRegularExpression("<[^>]*>"));
        // The caption starts 4 pixels above the cell's end, right where the picture stops.
        painter.drawText(QRect(x, y + cell - 4, cell, caption), Qt::AlignCenter,
                         QString::number(pictures[i].first) + " " + (name.isEmpty() ? "Orbital defence" : name));
    }
    // The painter must let go of the sheet before it is saved.
    painter.end();
    sheet.save(file);
}

} // namespace

int main(int count, char** arguments) {
    // The sheet's captions need fonts, and so an application, though never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(count, arguments);
    // Read after the application is made, because Qt may take its own options out of the arguments
    // and lower the count.
    QFile source(count >= 3 ? arguments[1] : "");
    if (!source.open(QIODevice::ReadOnly) || !QDir().mkpath(arguments[2])) {
        qCritical() << "Usage: ship-pictures RECIPES FOLDER [SHEET]";
        return 1;
    }
    // Invalid JSON gives an empty object, and each model is then reported as having no recipe.
    const QJsonObject recipes = QJsonDocument::fromJson(source.readAll()).object();
    bool failed = false;
    std::vector<std::pair<quint8, QImage>> pictures;
    for (const auto& [type, entry] : ShipModels()) {
        // One missing recipe doesn't stop the run: the other ships are still drawn, and the exit
        // code tells of the failure.
        if (!recipes.contains(entry.model)) {
            qCritical() << "No recipe of" << entry.model;
            failed = true;
            continue;
        }
        const ShipHull hull = BuildShipHull(recipes.value(entry.model).toObject());
        const QImage picture = Portrait(hull, entry.primary, entry.secondary).Render();
        if (!picture.save(QDir(arguments[2]).filePath(QString::number(type) + ".png"))) {
            qCritical() << "Cannot save the picture of" << entry.model;
            failed = true;
        }
        // A picture that could not be saved still goes on the sheet.
        pictures.emplace_back(type, picture);
    }
    if (count >= 4)
        SaveSheet(pictures, arguments[3]);
    return failed;
}
