#pragma once

#include "scene/space/surface.h"

#include <QJsonObject>
#include <QVector3D>
#include <optional>

namespace Tessaryne {

// The names of the templates in assets/Bodies. They steer logic: see `ZoomDistance` and `Planet::IsStar`.
QString PlanetTemplate(quint8 planetType);
QString MoonTemplate(quint8 moonType);
QString StarTemplate(quint8 starType);
/// The template of a moon of the home system.
QString HomeMoonTemplate(quint8 moonType);

/// The form of a body too small to be round. It fits in a sphere of radius 1.
class RockShape {
public:
    RockShape(QVector3D stretch, float lumps, int facets, quint32 seed);
    /// How far the surface is from the centre along a unit vector.
    float Reach(QVector3D direction) const;
    QVector3D Normal(QVector3D direction) const;

private:
    QVector3D stretch_;
    float lumps_;
    quint32 seed_;
    /// Each cuts the rock flat: its outward normal, divided by its distance from the centre.
    std::vector<QVector3D> facets_;
};

/// What a template is made of. Sizes other than `radius` are in radii; a colour that is not valid leaves its part out.
struct BodyRecipe {
    /// Reads the entry `name` of Bodies/bodies.json. An entry takes what it lacks from the one that it is "like".
    BodyRecipe(const QJsonObject& recipes, const QString& name);

    float radius = 0;
    /// The lean of the axis, as angles.
    QVector3D tilt;
    SurfaceLook look;
    QColor clouds, atmosphere, cities;
    std::optional<RockShape> shape;

    /// One column of colours, from the rings' inner edge to their outer.
    QImage rings;
    float ringsInner = 0, ringsOuter = 0;
    QColor rockRing, crystals, tail;

    /// A star's hottest and coolest parts.
    QColor core, flame;
};

} // namespace Tessaryne
