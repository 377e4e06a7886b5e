/*
 * Applies the server's planet and fleet messages to the planet in view and to the screens about
 * it. The handlers do not look the planet up by key but write to GameVariables.planetSelected;
 * without a selection that part is skipped while the panels are still refreshed. Menu::instance
 * has to exist before the first message is handled. Further functions select a planet by key in
 * the loaded system or render the selected one on request.
 */
#include "requests/planet_view.h"

#include "catalogue/game_variables.h"
#include "catalogue/planet_types.h"
#include "catalogue/text.h"
#include "engine/core/log.h"
#include "scene/battle/orbit_firing.h"
#include "scene/battle/orbit_ships.h"
#include "scene/space/collectable.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "screens/battle/battle_management.h"
#include "screens/buildings/slot_specialty.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/planet/planet_screen.h"

namespace Tessaryne::PacketHandling {
namespace {

void UpdatePlanet(Planet& planet, const PlanetScreenPacket& data) {
    planet.ownerName = data.ownerName;
    planet.planetName = data.planetname;
    planet.specialtySlotCount = data.slotSpecialties;
    planet.secondsTillComplete = data.secondsTillComplete;
    planet.destroyingPlanet = data.destroyingPlanet;
    planet.lastPiratedSeconds = data.lastPiratedSeconds;
    // A zero collectable leaves the flag alone. The first non-zero one sets collectableSpawned and
    // adds the object; std::exchange then returns true for later packets, so the same planet does
    // not get a second.
    if (data.collectable != 0 && !std::exchange(planet.collectableSpawned, true))
        planet.Add<Collectable>(planet, data.primaryKey, data.collectable);
}

void UpdateTopBar(MainView& view, const PlanetScreenPacket& data) {
    view.topBarPvPShieldIcon.SetShown(data.pvpShieldSeconds >= 1);
    view.topBarPvPShieldTimer.SetTimeRemaining("", data.pvpShieldSeconds, true);
    view.asteroidMassPanel.SetShown(GameVariables.planetSelected && !NotAnAsteroid(data.planetType));
    if (!GameVariables.planetSelected) {
        view.planetNameText.SetText("Planet: " + Yellow("None"));
        view.planetTypeText.SetText("Planet Type: " + Yellow("None"));
        view.ownerNameText.SetText("Owner: " + Yellow("None"));
        return;
    }
    // An asteroid shows a name made from its type instead of the packet's planetname, and has no
    // "Planet: " in front.
    view.planetNameText.SetText(NotAnAsteroid(data.planetType) ? "Planet: " + Yellow(literal(data.planetname))
                                                               : Yellow(AsteroidName(data.planetType)));
    view.planetTypeText.SetText("Planet Type: " + Yellow(GetPlanetNameFromType(data.planetType)));
    // Yellow or Red is picked as a function first and then applied to the name: red marks an owner
    // who is not active.
    view.ownerNameText.SetText("Owner: " + (data.ownerActive ? Yellow : Red)(literal(data.ownerName)));
}

} // namespace

void PlanetDataPacket(const PlanetScreenPacket& data) {
    if (GameVariables.planetSelected)
        UpdatePlanet(*GameVariables.planetSelected, data);
    // The panel is given no data, so the planet has to be updated before it.
    Menu::instance->slotSpecialty.UpdateSpecialtySlotPanel();
    Menu::instance->planetScreen.Fill(data);
    UpdateTopBar(Menu::instance->mainView, data);
}

void HandlePlanetFleetDataPacket(const PlanetFleetDataPacket& data) {
    if (GameVariables.planetSelected)
        GameVariables.planetSelected->SetInvaded(data.beingInvaded);
    MainView& view = Menu::instance->mainView;
    view.fleetInOrbitText.SetText("In Orbit: " + Yellow(literal(data.fleetInOrbit) + " "));
    view.fleetInOrbitCPText.SetText("Combat Power: " + Yellow(Format(data.fleetInOrbitCP) + " "));
    view.fleetInOrbitOwnerText.SetText("Owner: " + Yellow(literal(data.fleetInOrbitOwner) + " "));
    view.attackingFleetID = data.attackingFleetID;
    // An empty name and noOwner both mean that there is no fleet to look at.
    view.viewFleetInOrbit.SetShown(!data.fleetInOrbit.isEmpty() && data.fleetInOrbit != noOwner);
    view.viewAttackingFleet.SetShown(data.attackingFleetID != 0);
    Menu::instance->battleManagement.observe.SetShown(data.shipTypeInOrbit2 != 0);
    // The firing step below takes no data, so the ships of this packet are put in place before it.
    ShowShipsInOrbit(data);
    HandleOrbitShipsFiring();
}

void HandleSelectedFleetPacket(const SelectedFleetPacket& data) {
    GameVariables.selectedFleetID = data.fleetSelectedPK;
    Menu::instance->mainView.ShowSelectedFleet(data.fleetSelected, data.fleetSelectedCP, data.inSystem);
}

void HandleAsteroidMass(const AsteroidMass& data) {
    Menu::instance->mainView.ShowAsteroidMass(data);
}

void ShowSelectedFleetName(const QString& name) {
    Menu::instance->mainView.fleetSelectedText.SetText("Fleet Selected: " + Yellow(literal(name)));
}

void SelectPlanetByPrimaryKey(qint32 primaryKey) {
    Menu& menu = *Menu::instance;
    menu.CloseAllScreens();
    // The screens are closed by now even when the key is not in the loaded system; in that case
    // nothing is selected or opened.
    if (!menu.solarSystem.GetPlanetByPrimaryKey(primaryKey))
        return;
    menu.solarSystem.SelectPlanet(primaryKey);
    menu.planetScreen.Open();
}

// Unlike SelectPlanetByPrimaryKey, this neither tests the key first nor opens the planet screen.
void GoToPlanetInSystemByPrimaryKey(qint32 primaryKey) {
    Menu::instance->CloseAllScreens();
    Menu::instance->solarSystem.SelectPlanet(primaryKey);
}

void RenderSelectedPlanet() {
    if (GameVariables.planetSelected)
        GameVariables.planetSelected->RenderAtSelectedQuality(true, true);
    else
        engine::Log("Server render request GameVariables.planetSelected == null");
}

} // namespace Tessaryne::PacketHandling
