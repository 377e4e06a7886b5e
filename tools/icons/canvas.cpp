/*
 * Paints shaded shapes and simple solids on a grid of 64 by 64 units, whatever the size of the
 * image. Points of a solid go through Project to the picture, and its flat sides through Face,
 * which fills and edges them. The light on a surface is a single signed number that Shade turns
 * into a colour. Nothing is sorted by depth, so later calls cover earlier ones.
 */
#include "canvas.h"

namespace icons {
namespace {

constexpr int gridSize = 64;
constexpr float topLight = 0.25f, leftLight = -0.08f, rightLight = -0.42f;

// A step along x goes right and half as far down, along y left and half as far down, and along z
// straight up: (10, 0, 0) lands at (42, 49).
QPointF Project(QVector3D point) {
    return {32 + point.x() - point.y(), 44 + (point.x() + point.y()) / 2 - point.z()};
}

QPainterPath Projected(std::initializer_list<QVector3D> corners) {
    QPolygonF polygon;
    for (QVector3D corner : corners)
        polygon << Project(corner);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QLinearGradient Slope(const QColor& color, const QRectF& bounds, float from, float to) {
    const QPointF lean(bounds.width() / 4, 0);
    QLinearGradient gradient(bounds.topLeft() + lean, bounds.bottomRight() - lean);
    // Shade has a different target on either side of 0, so the middle stop leads the gradient past
    // the plain colour: from 0.24 to -0.3 it sits at -0.03.
    gradient.setStops({{0, Shade(color, from)}, {0.5, Shade(color, (from + to) / 2)}, {1, Shade(color, to)}});
    return gradient;
}

/// The bounds of a level circle, seen from above at the solids' angle.
QRectF Level(QPointF centre, double radius) {
    return {centre.x() - radius, centre.y() - radius / 2, 2 * radius, radius};
}

} // namespace

QColor Shade(const QColor& color, float amount) {
    const QColor target = amount > 0 ? QColor(255, 253, 245) : QColor(10, 12, 38);
    // An amount of 1 or -1 gives the target itself, so amounts must stay between the two. A red of
    // 200 at -0.42 becomes 200 - 190 * 0.42, about 120.
    const auto mix = [amount](float from, float to) { return from + (to - from) * std::abs(amount); };
    return QColor::fromRgbF(mix(color.redF(), target.redF()), mix(color.greenF(), target.greenF()),
                            mix(color.blueF(), target.blueF()), color.alphaF());
}

Canvas::Canvas(QImage& image) : QPainter(&image) {
    setRenderHint(Antialiasing);
    scale(double(image.width()) / gridSize, double(image.height()) / gridSize);
}

void Canvas::Line(const QBrush& brush, double width, const QPainterPath& path) {
    strokePath(path, QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::Outlined(const QColor& color, const QBrush& brush, const QPainterPath& shape) {
    fillPath(shape, brush);
    Line(Shade(color, -0.68f), 0.6, shape);
}

void Canvas::Bevelled(const QColor& color, const QPainterPath& shape) {
    fillPath(shape, Slope(color, shape.boundingRect(), 0.24f, -0.3f));
    save();
    setClipPath(shape);
    // The sliver between the shape and a shifted copy of it is its lit or its shaded rim.
    for (const auto& [shift, light] : {std::pair{-1.0, -0.42f}, {0.8, 0.55f}}) {
        QPainterPath rim = shape;
        // Where the two overlap, the odd-even fill rule leaves a hole. The copy moved up and left
        // bares the dark rim at the lower right; the other bares the light rim at the upper left.
        rim.addPath(shape.translated(shift * 0.8, shift * 1.2));
        fillPath(rim, Shade(color, light));
    }
    // The clip has to end here, or it would cut away the outer half of the outline.
    restore();
    Line(Shade(color, -0.72f), 0.7, shape);
}

void Canvas::Tube(const QColor& color, double width, const QPainterPath& path) {
    Line(Shade(color, -0.7f), width + 1, path);
    Line(Shade(color, -0.22f), width, path);
    // For a width of 10 the last two strokes are 6.6 and 2.2 wide, and their shifts are small
    // enough to keep them inside the body.
    Line(color, width * 0.66, path.translated(-width * 0.08, -width * 0.12));
    Line(Shade(color, 0.45f), width * 0.22, path.translated(-width * 0.14, -width * 0.2));
}

void Canvas::Ball(const QColor& color, const QPainterPath& outline) {
    const QRectF bounds = outline.boundingRect();
    // For a circle of radius 10 the far edge is 15.4 from this off-centre point and the gradient
    // reaches 15.6, so the darkest shade falls just there.
    QRadialGradient gradient(bounds.topLeft() + QPointF(bounds.width() * 0.34, bounds.height() * 0.28),
                             std::max(bounds.width(), bounds.height()) * 0.78);
    gradient.setStops({{0, Shade(color, 0.75f)}, {0.2, Shade(color, 0.25f)}, {0.5, color}, {1, Shade(color, -0.58f)}});
    Outlined(color, gradient, outline);
}

void Canvas::Glow(QColor color, QPointF centre, double radius) {
    QRadialGradient gradient(centre, radius);
    const float strength = color.alphaF();
    for (const auto& [place, alpha] : {std::pair{0.0, 0.9f}, {0.4, 0.5f}, {0.75, 0.13f}, {1.0, 0.0f}}) {
        color.setAlphaF(alpha * strength);
        gradient.setColorAt(place, color);
    }
    // The gradient has faded to nothing at the radius, so the corners of the square stay
    // invisible.
    fillRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), gradient);
}

void Canvas::Face(const QColor& color, float light, std::initializer_list<QVector3D> corners) {
    const QPainterPath face = Projected(corners);
    fillPath(face, Slope(color, face.boundingRect(), light + 0.12f, light - 0.12f));
    Line(Shade(color, -0.55f), 0.4, face);
}

void Canvas::Box(const QColor& color, QVector3D foot, QVector3D size, float taper) {
    const auto low = [&](float u, float v) { return foot + QVector3D(u, v, 0) * size / 2; };
    // The 2 cancels the halving and gives the full height. A taper of 1 keeps the walls upright,
    // and 0 brings them to a point.
    const auto high = [&](float u, float v) { return foot + QVector3D(u * taper, v * taper, 2) * size / 2; };
    Face(color, leftLight, {low(-1, 1), low(1, 1), high(1, 1), high(-1, 1)});
    Face(color, rightLight, {low(1, 1), low(1, -1), high(1, -1), high(1, 1)});
    Face(color, topLight, {high(-1, -1), high(1, -1), high(1, 1), high(-1, 1)});
    QPainterPath edge(Project(high(-1, 1)));
    edge.lineTo(Project(high(1, 1)));
    edge.lineTo(Project(high(1, -1)));
    Line(Shade(color, 0.62f), 0.55, edge);
}

void Canvas::Windows(QVector3D foot, QVector3D size) {
    constexpr float spacing = 4.2f;
    const QVector3D corner = foot + QVector3D(size.x(), size.y(), 0) / 2, up(0, 0, 2);
    const int floors = std::max(1, int(size.z() / spacing));
    // Both walls start at the upright edge nearest the viewer and run away from it.
    for (const QVector3D wall : {QVector3D(-size.x(), 0, 0), QVector3D(0, -size.y(), 0)}) {
        const int columns = std::max(1, int(wall.length() / 3.6f));
        // A window takes 0.56 of its column, which leaves 0.22 on both sides. A wall 16 long has 4
        // columns of 4 units.
        const QVector3D across = wall / float(columns) * 0.56f;
        for (int floor = 0; floor < floors; ++floor)
            for (int column = 0; column < columns; ++column) {
                const QVector3D at = corner + wall * (float(column) + 0.22f) / float(columns) +
                                     QVector3D(0, 0, (float(floor) + 0.5f) * size.z() / float(floors) - 1);
                // The dark window moves one column on with each floor: column 1 at the bottom,
                // then 2, then 0.
                const bool lit = (floor * 2 + column) % 3 != 1;
                fillPath(Projected({at, at + across, at + across + up, at + up}),
                         lit ? QColor(255, 226, 130) : QColor(28, 52, 92));
            }
    }
}

void Canvas::Roof(const QColor& color, QVector3D foot, QVector3D size) {
    const auto at = [&](float u, float v, float z) { return foot + QVector3D(u / 2, v / 2, z) * size; };
    // The slope behind the ridge goes first: on a roof higher than half its depth it faces away,
    // and the other two faces cover it.
    Face(color, topLight, {at(-1, -1, 0), at(1, -1, 0), at(1, 0, 1), at(-1, 0, 1)});
    Face(color, topLight / 3, {at(-1, 1, 0), at(1, 1, 0), at(1, 0, 1), at(-1, 0, 1)});
    Face(color, rightLight, {at(1, 1, 0), at(1, -1, 0), at(1, 0, 1)});
}

void Canvas::Cylinder(const QColor& color, QVector3D foot, double radius, double height, double topRadius) {
    const QRectF bottom = Level(Project(foot), radius), top = Level(Project(foot) - QPointF(0, height), topRadius);
    QPainterPath side({top.left(), top.center().y()}), lid;
    // The arc runs from the left through the front of the base to the right. The side then closes
    // straight across the top, which the lid painted afterwards hides.
    side.arcTo(bottom, 180, 180);
    side.lineTo(top.right(), top.center().y());
    side.closeSubpath();
    QLinearGradient gradient(bottom.united(top).topLeft(), bottom.united(top).topRight());
    gradient.setStops({{0, Shade(color, -0.15f)},
                       {0.25, Shade(color, 0.35f)},
                       {0.55, Shade(color, -0.08f)},
                       {1, Shade(color, -0.55f)}});
    Outlined(color, gradient, side);
    lid.addEllipse(top);
    Outlined(color, Slope(color, top, 0.42f, 0.08f), lid);
}

void Canvas::Dome(const QColor& color, QVector3D foot, double radius) {
    const QPointF centre = Project(foot);
    QPainterPath outline(centre - QPointF(radius, 0));
    outline.arcTo(Level(centre, radius), 180, 180);
    // With the front half of the base already drawn, this goes back from right to left over the
    // top.
    outline.arcTo({centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius}, 0, 180);
    Ball(color, outline);
}

} // namespace icons
