#pragma once

#include "engine/space/mesh.h"

#include <QJsonObject>
#include <memory>

namespace Tessaryne {

/// A point of a hull and the way it faces.
struct HullPoint {
    QVector3D position;
    QVector3D facing{0, 0, 1};
    /// The nozzle's radius, for an engine; the barrel's, for a gun.
    float size = 0;
};

/// A ship's body as its recipe builds it: one mesh and the points that effects start from.
/// Each vertex's colour carries, in red, how much of the secondary paint it takes; in green, how light the metal
/// is; in blue, how much it shines with its own light.
struct ShipHull {
    std::shared_ptr<engine::Mesh> mesh = std::make_shared<engine::Mesh>();
    std::vector<HullPoint> engines, weapons, hits;
    QVector3D low, high;
    bool alien = false;

    QVector3D Centre() const { return (low + high) / 2; }
    QVector3D Size() const { return high - low; }
};

/// Assembles a hull from the parts of one recipe of assets/Ships/hulls.json: hulls, wings, blades, boxes, pods,
/// rings, spikes, engines and guns. An unknown part is a warning and is left out.
ShipHull BuildShipHull(const QJsonObject& recipe);
/// The hull of a model by name, built once and shared; an unknown name gives the Falcon's.
const ShipHull& HullOf(const QString& model);

} // namespace Tessaryne
