/*
 * Rebuilds the space scene and its labels when the server sends a star system. Both handlers
 * follow the same path: BeginSystem clears the old system and puts up the new star, the handler
 * spawns planets and moons, and FinishSystem settles the selection and the camera. The order
 * matters, since FinishSystem looks the selected planet up among the bodies just spawned.
 */
#include "requests/solar_system.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/planet_types.h"
#include "catalogue/text.h"
#include "scene/space/planet.h"
#include "scene/space/scenery.h"
#include "scene/space/solar_system.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/progression/planet_creation.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne::PacketHandling {
namespace {

// The first match wins: 500 is below 1000 and gives the Milky Way, and the test for 2000 needs no
// lower bound because smaller ids have already returned. An id that fits no range and is not
// starterSystemID gives nullopt.
std::optional<QString> GalaxyName(qint16 id) {
    if (id < 1000 || (id >= homeSystemID && id <= 30004))
        return "Milky Way Galaxy";
    if (id <= 2000)
        return "Tessaryne Galaxy";
    if (id >= 20001 && id <= 20005)
        return "Alien Homeworld";
    return id == starterSystemID ? std::optional<QString>("Starter System") : std::nullopt;
}

SolarSystem& BeginSystem(const QString& starName, qint16 starMapID, quint8 starType, quint8 skybox) {
    PresistantManager::LoginDone();
    Menu& menu = *Menu::instance;
    SolarSystem& system = menu.solarSystem;
    if (menu.corpHub.Shown()) {
        menu.corpHub.CloseShipDeckScreen();
        menu.ToggleOnMainButtons();
    }
    Corporation::instance->viewingStarName = starName;
    menu.starMap.CloseSystemsScreen();
    if (menu.planetCreation.Shown())
        menu.planetCreation.ExitPlanetCreationMode();
    system.Show();
    // The old bodies have to go before SpawnStar, or the new star would be cleared away with them.
    system.DestroyOldSystem();
    system.currentStarMapID = starMapID;
    system.starName = starName;
    system.SpawnStar(starType);
    Sky::instance->SetSkyboxID(skybox);
    menu.mainView.solarSystemText.SetText("Star: " + Yellow(literal(starName)));
    return system;
}

// With neither an overview nor a selected planet, the star is selected instead. That includes an
// overview asked for while the camera is still moving.
void FinishSystem(qint32 selectedPlanet, bool goToSolarSystemView) {
    Menu& menu = *Menu::instance;
    const bool selected = menu.solarSystem.GetPlanetByPrimaryKey(selectedPlanet);
    if (selected)
        menu.solarSystem.SelectPlanet(selectedPlanet);
    // The overview is refused while the camera glides.
    if (goToSolarSystemView && menu.camera.doneLerping) {
        menu.camera.ZoomToSolarSystem();
    } else if (!selected) {
        menu.mainView.SetTopBarToViewingStar();
        menu.solarSystem.SelectStar();
    }
    menu.statusBar.loadingSolarSystemMsg.Hide();
}

void Describe(Planet& body, const QString& name, const QString& owner, bool cities) {
    body.planetName = name;
    body.ownerName = owner;
    body.cities = cities;
    body.SetLights(cities);
}

} // namespace

void HandleSolarSystem(const SolarSystemPacket& data) {
    SolarSystem& system = BeginSystem(data.systemName, data.starmapID, data.starType, data.skybox);
    // An id without a galaxy name keeps the name that was set before.
    system.galaxyName = GalaxyName(data.starmapID).value_or(system.galaxyName);
    for (quint8 slot = 0; slot < orbitSlotCount; ++slot) {
        // Type 0 is an empty orbit. Its moon is skipped with it, because a moon is spawned around
        // a planet.
        const quint8 type = data.planetTypeArray[slot];
        Planet* planet = type ? system.SpawnPlanet(type, slot, data.planetPKArray[slot]) : nullptr;
        if (!planet)
            continue;
        // Asteroids are named from their type, not from the packet.
        Describe(*planet, NotAnAsteroid(type) ? data.planetNameArray[slot] : AsteroidName(type),
                 data.planetOwnerNameArray[slot], data.planetCitiesArray[slot]);
        if (const quint8 moonType = data.moonTypeArray[slot])
            Describe(system.SpawnMoon(moonType, *planet, data.moonPKArray[slot]), data.moonNameArray[slot],
                     data.moonOwnerNameArray[slot], data.moonCitiesArray[slot]);
    }
    FinishSystem(data.selectedPlanet, data.goToSolarSystemView);
}

void HandleHomeSystemPacket(const HomeSystemPacket& data) {
    constexpr quint8 orangeSun = 0, milkyWaySky = 10;
    // The orbit slot of each body of the message. A moon follows its planet.
    constexpr int moon = -1;
    constexpr std::array orbits{0, 1, 3, moon, 5, moon, 8, moon, 11, moon, 14, moon, 17, moon, 20, moon};

    SolarSystem& system = BeginSystem("Sol", homeSystemID, orangeSun, milkyWaySky);
    system.galaxyName = "Milky Way";
    Planet* body = nullptr;
    for (size_t i = 0; i < orbits.size(); ++i) {
        // Counts planets and moons alike: entry 3 has type firstHomeType + 3, although it is a
        // moon and has no slot of its own.
        const auto type = quint8(firstHomeType + i);
        const HomeBody& entry = data.bodies[i];
        // When a moon is spawned, body still points to the entry before it, which therefore has to
        // be its planet. The table must start with a planet, because body is null until then.
        body = orbits[i] == moon ? &system.SpawnHomeSystemMoon(*body, entry.primaryKey)
                                 : system.SpawnPlanet(type, quint8(orbits[i]), entry.primaryKey);
        body->planetName = GetPlanetNameFromType(type);
        // The message tells just whether the player owns the body, so the owner is the player's
        // own corporation or noOwner.
        body->ownerName = entry.owned ? Corporation::instance->corpName : noOwner;
    }
    FinishSystem(data.selectedPlanet, data.goToSolarSystemView);
}

} // namespace Tessaryne::PacketHandling
