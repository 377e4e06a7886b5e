#pragma once

#include "engine/space/node.h"

namespace Tessaryne {

class ShipObject;

/// Makes a ship in planet orbit fire at another, every few seconds, while both are there.
class FireProjectile : public engine::Node {
public:
    FireProjectile(ShipObject& target, int collidesWithLayer);

    /// 1 machine gun for human ships, 2 beam cannon for alien ones.
    quint8 effectID = 1;
    float secondsDelay = 2;

protected:
    void OnShown() override;
    void OnHidden() override { firing_.Stop(); }

private:
    void Fire();

    engine::Ref<ShipObject> target_;
    int collidesWithLayer_;
    engine::RoutineHandle firing_;
};

/// Lets the two ships round the viewed planet fire at each other, or stops them when one has gone.
void HandleOrbitShipsFiring();

} // namespace Tessaryne
