#pragma once

#include "engine/space/effects.h"

#include <QColor>

namespace Tessaryne {

class Hologram;
struct ShipHull;

/// A 3D ship, assembled from its type's hull recipe, with its engines' flames; its hull holds the points that
/// shots leave and strike. The battle's ships, the ships in orbit round a planet and the ship preview all show one.
/// It is named after its model with "(Clone)", as the camera's distances expect.
class ShipObject : public engine::Node {
public:
    explicit ShipObject(quint8 shipType);

    /// Paints the hull at the quality of the settings. A quality out of range reads as the default.
    void SetColor(const QColor& primaryColor, const QColor& secondaryColor);
    /// The preset of `startingColor`, if it names one.
    void SetStartingColor();
    /// Takes the engine flames away when the settings switch them off.
    void HandleEngineSetting();
    /// Puts the flames out, as on a wreck.
    void StopEngines();
    /// Fits an emblem, placed for this type. Other ids fit nothing but place an emblem already worn.
    void SpawnHologram(quint8 hologramID);
    /// Removes the ship with its emblem. A reference to it reads as none afterwards.
    void DestroyAndDisposeOfShip();
    /// A tap on a ship in orbit opens its fleet: the attacker's, or the one of the top bar. While a ship's figures
    /// show or the view is not free, nothing happens.
    void ShipClicked();

    quint8 shipType = 0;
    /// The other side's: in orbit, the attacker.
    bool enemyShip = false;
    qint32 planetID = 0;
    /// A colour preset applied at start: 0 none, 1 the corporation's, 2 the aliens', 3 the union's.
    quint8 startingColor = 0;

    const ShipHull& hull;
    /// The parent of the hull and everything on it; it bobs, and carries the emblem.
    engine::Node& bobAnimation;
    /// Bobs gently while set.
    bool bobbing = true;
    engine::Ref<engine::Model> shipModel;
    std::vector<engine::Ref<engine::Particles>> engines;
    engine::Ref<Hologram> myHologram;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float bobPhase_ = 0;
};

/// Makes a ship of the type under `parent`.
ShipObject& CreateShipModel(engine::Object& parent, quint8 shipType);

} // namespace Tessaryne
