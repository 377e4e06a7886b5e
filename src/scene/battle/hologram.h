#pragma once

#include "engine/space/model.h"

namespace Tessaryne {

struct ShipHull;

/// A cosmetic emblem that floats on a ship, in two colours of its own.
class Hologram : public engine::Node {
public:
    /// Emblems by their module id, 150 to 159 but for 153; none for any other id.
    static bool Exists(quint8 hologramID);
    /// Its template's name, "EagleWings" for 150.
    static QString TemplateName(quint8 hologramID);

    explicit Hologram(quint8 hologramID);

    void SetColor(const QColor& primaryColor, const QColor& secondaryColor);
    void DestroySelf() { Remove(); }

    const quint8 hologramID;
    engine::Model& myRenderer;
};

/// Where each emblem sits on each ship type, relative to the ship's bobbing transform.
namespace HologramPositions {

struct Placement {
    QVector3D position, rotation;
    float scale = 1;
};

/// None for an id outside the emblem groups.
std::optional<Placement> PlacementOf(quint8 shipType, quint8 hologramID);
/// Places an emblem; a hologram id outside the groups changes nothing.
void PositionHologramOnShip(engine::Node& hologram, quint8 shipID, quint8 hologramID);

} // namespace HologramPositions

/// The developer's tool for placing emblems by hand: the row of the placement table that an emblem's pose makes,
/// written to Transform.txt in the developer folder.
namespace TransformToPlaintextScript {

QString TransformText(const engine::Pose& local);
/// Only in development mode.
bool SaveTransformToFile(const engine::Node& hologram);

} // namespace TransformToPlaintextScript

} // namespace Tessaryne
