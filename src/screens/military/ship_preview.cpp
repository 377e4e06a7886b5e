/*
 * Puts one ship model beside the selected body, turns the camera on it and later takes it away.
 * PreviewSpaceship clears the old model, builds and paints the new one, aims the camera and ends
 * in EnterPreviewMode. The paint, the emblem and the model shown are kept as fields between calls,
 * so a later preview reuses whatever colours were set last.
 */
#include "screens/military/ship_preview.h"

#include "catalogue/game_variables.h"
#include "catalogue/planet_types.h"
#include "catalogue/ship_models.h"
#include "core/shell/custom_debug.h"
#include "engine/space/camera.h"
#include "scene/battle/hologram.h"
#include "scene/battle/ship_hull.h"
#include "scene/battle/ship_object.h"
#include "scene/space/movers.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "scene/space/touch_handler.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/military/production.h"

namespace Tessaryne {

using namespace engine;

namespace {

/// A small lamp that circles the previewed ship.
void AddLightDrone(ShipObject& ship) {
    // The longer horizontal side sets the scale, with a floor of 0.1 so that a hull without size
    // still gets a lamp. A hull 4 wide and 10 long gives 10, which puts the drone 7 along x and
    // 2.5 along y from the hull's centre.
    const float length = std::max({ship.hull.Size().x(), ship.hull.Size().z(), 0.1f});
    auto& drone = ship.Add<Node>("LightDrone");
    drone.local = {ship.hull.Centre() + QVector3D(length * 0.7f, length * 0.25f, 0), {}, Uniform(0.3f)};
    auto& lamp = drone.Add<Model>(QuadMesh(), GlowMaterial(QColor(255, 236, 200)), length * 0.3f);
    lamp.billboard = true;
    auto& circling = drone.Add<Orbit>();
    circling.orbitTransform = &ship;
    circling.orbitSpeed = 30;
}

} // namespace

ShipObject* ShipPreview::PreviewSpaceship(quint8 shipType, bool openProductionStats) {
    Menu& menu = *Menu::instance;
    // A tenth of the rate that ExitSpaceshipPreview sets on the way out.
    menu.touchHandler.planetZoomRate = -0.01f;
    menu.TempHideChat();
    if (GameVariables.hidePlanetsMenuOpen)
        menu.HandleUnhidePlanets();
    if (openProductionStats) {
        menu.production.Hide();
        menu.navTabs.Hide();
        menu.production.GetShipStatsFromShipList(shipType);
        menu.productionStats.Show();
        // Overwrites the stored paint, so it must come before SetColor below. Without the stats
        // the stored colours stay as they were.
        SetShipDefaultColorsForShipType(shipType);
    }
    // Must run before previewedShip is assigned again, since that reference is how the old model
    // is found.
    DisposeOfPreview();
    // The fallback to the current star is stored, so the star stays selected after the preview.
    if (!GameVariables.planetSelected)
        GameVariables.planetSelected = menu.solarSystem.currentStar;
    Planet* body = GameVariables.planetSelected;
    // With neither a planet nor a star the caller gets null, and the menu changes above have
    // already been made.
    if (!body) {
        CustomDebug::Log("shipObj == null. shipType == " + QString::number(shipType));
        return nullptr;
    }
    ShipObject& ship = CreateShipModel(*body, shipType);
    body->orbit.Hide();
    const float distance = GetDistanceFromCenterOfPlanet(body->planetType);
    ship.local = {{-(distance + 10), -10, 0}};
    AddLightDrone(ship);
    ship.HandleEngineSetting();
    previewedShip = &ship;
    ship.SetColor(shipPrimaryColor, shipSecondaryColor);
    if (lastShipHologramID != 0) {
        ship.SpawnHologram(lastShipHologramID);
        // Spawning may leave no hologram, so it is checked before it is painted.
        if (ship.myHologram)
            ship.myHologram->SetColor(hologramPrimaryColor, hologramSecondaryColor);
    }
    menu.touchHandler.touchMode = TouchMode::Planet;
    menu.camera.ZoomToObject(ship, true);
    // Set after the zoom so that the preview starts from this fixed angle.
    GameVariables.cam->local.rotation = {};
    GameVariables.camPivot->local.rotation = Euler({21, 146, 0});
    EnterPreviewMode();
    return &ship;
}

void ShipPreview::EnterPreviewMode() {
    Menu& menu = *Menu::instance;
    menu.camera.orbitCameraSlowly = true;
    menu.ToggleOffMainButtons();
    menu.touchHandler.touchMode = TouchMode::Inspect;
}

void ShipPreview::DisposeOfPreview() {
    if (!previewedShip)
        return;
    // The camera hangs under the model it looks at; it must not go with it.
    for (Object* above = GameVariables.camPivot->Parent(); above; above = above->Parent()) {
        // The whole chain of parents is searched, because the pivot may hang several levels below
        // the ship.
        if (above == previewedShip.Get()) {
            GameVariables.camPivot->SetParent(GameVariables.planetSelected.Get());
            break;
        }
    }
    previewedShip->DestroyAndDisposeOfShip();
    // Cleared so that a second call returns at once.
    previewedShip = nullptr;
}

// Also runs when no ship was being previewed: the module stats screen calls it whenever it opens.
void ShipPreview::ExitSpaceshipPreview() {
    Menu& menu = *Menu::instance;
    menu.productionStats.Hide();
    menu.touchHandler.planetZoomRate = -0.1f;
    menu.camera.TogglePlanetMode();
    if (GameVariables.planetSelected)
        menu.camera.ZoomToObject(*GameVariables.planetSelected, true);
}

void ShipPreview::SetShipDefaultColorsForShipType(quint8 shipType) {
    const ShipModelEntry entry = GetShipModelEntry(shipType);
    shipPrimaryColor = entry.primary;
    shipSecondaryColor = entry.secondary;
}

} // namespace Tessaryne
