#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QVector3D>

namespace icons {

/// Blends towards white for a positive amount, and towards the blue of the shadows for a negative one.
QColor Shade(const QColor& color, float amount);

/// Paints shapes and solids in the one light that gives all icons their style.
class Canvas : public QPainter {
public:
    explicit Canvas(QImage& image);

    void Bevelled(const QColor& color, const QPainterPath& shape);
    void Line(const QBrush& brush, double width, const QPainterPath& path);
    void Tube(const QColor& color, double width, const QPainterPath& path);
    void Ball(const QColor& color, const QPainterPath& outline);
    void Glow(QColor color, QPointF centre, double radius);

    // `foot` is the middle of a solid's underside.
    void Box(const QColor& color, QVector3D foot, QVector3D size, float taper);
    void Windows(QVector3D foot, QVector3D size);
    void Roof(const QColor& color, QVector3D foot, QVector3D size);
    void Cylinder(const QColor& color, QVector3D foot, double radius, double height, double topRadius);
    void Dome(const QColor& color, QVector3D foot, double radius);

private:
    void Face(const QColor& color, float light, std::initializer_list<QVector3D> corners);
    void Outlined(const QColor& color, const QBrush& brush, const QPainterPath& shape);
};

} // namespace icons
