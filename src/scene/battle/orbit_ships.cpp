/*
 * Keeps the menu's two orbit slots in step with the fleet report for a planet. Each report passes
 * through Refresh once per slot, which keeps, replaces or drops the model there, and a new model
 * is built as a child of the selected planet with an Orbit that carries it round. The first slot
 * holds the planet's own ship and the second an attacker, whose place is copied from the first.
 */
#include "scene/battle/orbit_ships.h"

#include "catalogue/game_variables.h"
#include "catalogue/planet_types.h"
#include "core/messages/planets.h"
#include "core/shell/custom_debug.h"
#include "scene/battle/ship_object.h"
#include "scene/space/movers.h"
#include "scene/space/planet.h"
#include "screens/battle/battle_screen.h"
#include "screens/framework/menu.h"

namespace Tessaryne {

using namespace engine;

namespace {

constexpr int defendingLayer = 12, attackingLayer = 13;
/// Degrees a second round the planet.
constexpr float orbitSpeed = 4;

/// Keeps the model of a slot while it still matches the report; otherwise replaces or removes it.
void Refresh(Ref<ShipObject>& slot, quint8 shipType, qint32 planetID, bool attacker, const QColor& primary,
             const QColor& secondary) {
    // Type 0 means no ship. A slot holding type 5 is kept on a report of 5 for the same planet,
    // replaced on 7, and emptied on 0. The colours count only when a model is built.
    if (slot && (slot->shipType != shipType || slot->planetID != planetID || shipType == 0)) {
        slot->DestroyAndDisposeOfShip();
        slot = nullptr;
    }
    // Creation gives null without a selected planet; the slot then stays empty and the next report
    // tries again.
    if (!slot && shipType != 0)
        slot = CreateShipInOrbit(shipType, planetID, attacker, primary, secondary);
    if (slot && attacker)
        slot->enemyShip = true;
}

} // namespace

ShipObject* CreateShipInOrbit(quint8 shipType, qint32 planetID, bool attacker, const QColor& primaryColor,
                              const QColor& secondaryColor) {
    Planet* planet = GameVariables.planetSelected;
    if (!planet)
        return nullptr;
    ShipObject& ship = CreateShipModel(*planet, shipType);
    ship.local.scale = Uniform(ship.Name() == "Citadel(Clone)" ? 1 : 2);
    ship.HandleEngineSetting();
    ship.bobbing = false;
    ship.SetColor(primaryColor, secondaryColor);
    ship.planetID = planetID;
    auto& orbit = ship.Add<Orbit>();
    orbit.orbitTransform = planet;
    orbit.orbitSpeed = orbitSpeed;
    if (!attacker) {
        // Flying round the planet the way the orbit carries it.
        ship.local.position = {GetDistanceFromCenterOfPlanet(planet->planetType), 0, 0};
        ship.local.rotation = Euler({0, 180, 0});
        ship.layer = defendingLayer;
    } else if (Menu::instance && Menu::instance->orbitShip1) {
        // The attacker starts from where the first ship is now, not from the orbit's starting
        // point, so that the two fly side by side.
        ship.local.position = Menu::instance->orbitShip1->local.position;
        ship.local.rotation = Menu::instance->orbitShip1->local.rotation;
        ship.Translate({-0.3f, 0, 0.9f});
        ship.layer = attackingLayer;
    } else {
        CustomDebug::Log("Menu.instance.orbitShip1 == null");
        ship.layer = attackingLayer;
    }
    return &ship;
}

void ShowShipsInOrbit(const PlanetFleetDataPacket& data) {
    Menu& menu = *Menu::instance;
    // The first slot must be refreshed before the second, because a new attacker reads its
    // position and rotation from orbitShip1.
    Refresh(menu.orbitShip1, data.shipTypeInOrbit1, data.primaryKey, false, data.orbit1Primary, data.orbit1Secondary);
    Refresh(menu.orbitShip2, data.shipTypeInOrbit2, data.primaryKey, true, data.orbit2Primary, data.orbit2Secondary);
    // A battle on view has the planet's ships among its own.
    if (menu.battleScreen.Shown())
        for (ShipObject* ship : {menu.orbitShip1.Get(), menu.orbitShip2.Get()})
            if (ship)
                ship->Hide();
}

} // namespace Tessaryne
