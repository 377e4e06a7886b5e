/*
 * Gives each of two orbiting ships a child node that fires bullets at the other on a timer.
 * HandleOrbitShipsFiring looks at the menu's two orbit slots and decides whether those nodes
 * should exist; repeated calls are harmless, as it adds a node only to a ship that has none. Each
 * node then works alone, building a new bullet for a shot between random points of the two hulls.
 */
#include "scene/battle/orbit_firing.h"

#include "scene/battle/battle.h"
#include "engine/core/world.h"
#include "scene/battle/projectiles.h"
#include "scene/battle/ship_hull.h"
#include "scene/battle/ship_object.h"
#include "screens/framework/menu.h"

namespace Tessaryne {

using namespace engine;

namespace {

FireProjectile* FiringOf(ShipObject& ship) {
    return ship.Child<FireProjectile>();
}

void CreateFireProjectile(ShipObject& ship, ShipObject& target, int collidesWithLayer) {
    auto& firing = ship.Add<FireProjectile>(target, collidesWithLayer);
    // Fire reads the id at each shot, so it can be set after Add. Type 149 gets 1, type 150 gets
    // 2.
    firing.effectID = ship.shipType < 150 ? 1 : 2;
}

/// A point of the hull, picked at random, where it stands now; the ship's centre when the hull has none.
QVector3D PointOf(ShipObject& ship, const std::vector<HullPoint>& points) {
    const Pose pose = ship.bobAnimation.WorldPose();
    return pose.ToWorld(points.empty() ? ship.hull.Centre() : Rnd().Pick(points).position);
}

} // namespace

FireProjectile::FireProjectile(ShipObject& target, int collidesWithLayer)
    : Node("FireProjectile"), target_(&target), collidesWithLayer_(collidesWithLayer) {}

void FireProjectile::OnShown() {
    firing_.Stop();
    firing_ = Repeat(secondsDelay, secondsDelay, [this] {
        if (Visible())
            Fire();
    });
}

void FireProjectile::Fire() {
    auto* ship = Enclosing<ShipObject>();
    const WeaponLook* look = LookOf(effectID);
    // A shot is skipped, and the timer runs on, when the target has gone or the id has no look.
    if (!ship || !target_ || !look)
        return;
    auto& shot = ship->Add<Bullet>(*look);
    // No pool holds this bullet, so it must remove itself when done; merely hidden ones would pile
    // up under the ship.
    shot.recycle = false;
    shot.layer = collidesWithLayer_;
    shot.Fire(PointOf(*ship, ship->hull.weapons), PointOf(*target_, target_->hull.hits));
}

void HandleOrbitShipsFiring() {
    Menu& menu = *Menu::instance;
    ShipObject* first = menu.orbitShip1;
    ShipObject* second = menu.orbitShip2;
    if (first && second) {
        if (!FiringOf(*first))
            CreateFireProjectile(*first, *second, Battle::rightLayer);
        if (!FiringOf(*second))
            CreateFireProjectile(*second, *first, Battle::leftLayer);
        return;
    }
    for (ShipObject* ship : {first, second})
        if (ship)
            if (FireProjectile* firing = FiringOf(*ship))
                firing->Remove();
}

} // namespace Tessaryne
