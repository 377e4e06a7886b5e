/*
 * Sets a crate at random about a planet, and on a tap reports it and takes it away.
 */
#include "scene/space/collectable.h"

#include "core/shell/scenes.h"
#include "requests/planet_view.h"
#include "scene/space/movers.h"
#include "scene/space/scenery.h"

namespace Tessaryne {

Collectable::Collectable(engine::Node& planet, qint32 planetID, quint8 collectableID)
    : Node("Crate"), planetID_(planetID), collectableID_(collectableID) {
    const auto coordinate = [&rnd = engine::Rnd()] {
        return float(rnd.Value() <= 0.5f ? rnd.Integer(-50, -30) : rnd.Integer(30, 50));
    };
    // Each axis is at least 30 from the centre, so the crate starts no nearer than about 52 units.
    local.position = {coordinate(), coordinate(), coordinate()};
    layer = Layers::crate;
    collider = engine::Uniform(5);
    AddCrateModel(*this);
    Add<OrbitTumble>(&planet);
}

void Collectable::CollectableClicked() {
    PacketHandling::CollectableClicked(collectableID_, planetID_);
    Remove();
}

} // namespace Tessaryne
