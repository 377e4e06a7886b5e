/*
 * Builds the bodies of one solar system, moves them between their normal places and the lined-up
 * overview, and handles the selection of a body. `DestroyOldSystem` comes first, then the star,
 * then planets, then their moons, since each step uses the body made before it. Two lists are
 * kept: the shared `GameVariables.planetList` for finding and arranging planets and moons, and
 * `planetsSpawned_` for removing what hangs directly under this node.
 */
#include "scene/space/solar_system.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/planet_types.h"
#include "core/settings/settings.h"
#include "core/shell/scenes.h"
#include "engine/core/log.h"
#include "engine/space/camera.h"
#include "requests/account.h"
#include "requests/planet_view.h"
#include "scene/space/body_templates.h"
#include "scene/space/overview_screen.h"
#include "scene/space/planet.h"
#include "scene/space/scenery.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"

namespace Tessaryne {

using namespace engine;

namespace {

// Slots run from 0 to 20. The same number limits `SpawnPlanet` and sets how many orbit rings are
// drawn.
constexpr int orbitCount = 21;
constexpr float planetScale = 0.1f;

/// The bodies are fanned out on one side of the star, so that the camera arrives on their day side.
QVector3D PlanetLoc(int orbit) {
    // Steps of 0.618 of the fan, wrapped round, keep neighbours apart. Bearings stay between -65
    // and 65: orbit 0 gets -39, orbit 1 about 41 and orbit 2 about -8.
    const float bearing = (std::fmod(float(orbit) * 0.618f + 0.2f, 1.0f) - 0.5f) * 130;
    return Euler({0, bearing, 0}) * forward * (280 + 45 * float(orbit));
}

/// Neighbours stand in different rows, which leaves room for their moons and labels.
QVector3D PlanetLinedUpLoc(int orbit) {
    constexpr std::array rows{18.0f, -18.0f, 54.0f, -54.0f};
    // The row fixes z, and x is chosen so that the distance stays `radius` and the body sits on
    // its ring: orbit 0 has radius 46 and z 18, so x is about 42.3. The rows at 54 first occur at
    // orbits 2 and 3, with radii 69.2 and 80.8, so the root is never taken of a negative number.
    const float radius = 46 + 11.6f * float(orbit), z = rows[size_t(orbit) % rows.size()];
    return {std::sqrt(radius * radius - z * z), 0, z};
}

} // namespace

// `overview` is made inside `orbitHighlight`, which therefore has to be declared before it in the
// class.
SolarSystem::SolarSystem() : Node("SolarSystem"), overview(orbitHighlight.Add<OverviewScreen>()) {
    AddAsteroidBelt(asteroids);
    std::vector<float> radii;
    for (int orbit = 0; orbit < orbitCount; ++orbit)
        radii.push_back(PlanetLinedUpLoc(orbit).length());
    AddOrbitRings(orbitHighlight, radii);
    // The overview screen is switched on once here; later its parent alone is shown and hidden.
    orbitHighlight.Hide();
    overview.Show();
}

void SolarSystem::OnStart() {
    GameVariables.planetList.clear();
    PacketHandling::RequestLoginData();
}

void SolarSystem::DestroyOldSystem() {
    GameVariables.planetList.clear();
    overview.UnspawnPlanetNames();
    // The star is not in the list, so it joins for the removal; an empty reference is skipped
    // below. Moons need no entry, being children of their planets.
    planetsSpawned_.push_back(currentStar);
    for (Planet* body : std::exchange(planetsSpawned_, {}))
        if (body)
            body->Remove();
}

void SolarSystem::SpawnStar(quint8 starType) {
    // Replaces the reference to any former star, so `DestroyOldSystem` has to run before this to
    // remove that one.
    currentStar = &Add<Planet>(StarTemplate(starType));
    // With its back to the star, the camera sees the day side of what it looks at.
    if (const QVector3D away = GameVariables.camPivot->Position() - currentStar->Position(); !away.isNull())
        GameVariables.camPivot->SetRotation(LookRotation(away));
}

Planet* SolarSystem::SpawnPlanet(quint8 planetType, quint8 orbitLoc, qint32 primaryKey) {
    // Callers must be ready for null, which is the answer from slot 21 on.
    if (orbitLoc >= orbitCount)
        return nullptr;
    Planet& planet = Add<Planet>(PlanetTemplate(planetType));
    planet.local = {PlanetLoc(orbitLoc), {}, Uniform(planetScale)};
    planet.HandlePlanetQualitySettings();
    planet.planetType = planetType;
    planet.primaryKey = primaryKey;
    planet.orbitID = orbitLoc;
    planet.orbit.orbitTransform = currentStar;
    // Outer planets are slower: 0.24 for orbit 0, 0.048 for orbit 20. The 5 also keeps the divisor
    // from being zero.
    planet.orbit.orbitSpeed = 1.2f / float(orbitLoc + 5);
    // The preview stays out of `planetList`, so the overview and the search by key pass it by, but
    // it is in `planetsSpawned_` and goes with the system.
    planet.creationPreview = primaryKey == 0;
    if (planet.creationPreview)
        GameVariables.previewedCreationPlanet = &planet;
    else
        GameVariables.planetList.push_back(&planet);
    planetsSpawned_.push_back(&planet);
    return &planet;
}

Planet& SolarSystem::SpawnMoon(quint8 moonType, Planet& parentPlanet, qint32 primaryKey) {
    return AttachMoon(parentPlanet.Add<Planet>(MoonTemplate(moonType)), moonType, parentPlanet, primaryKey);
}

Planet& SolarSystem::SpawnHomeSystemMoon(Planet& parentPlanet, qint32 primaryKey) {
    // Derived from the parent, whose `planetType` must be set already, as `SpawnPlanet` does: a
    // planet of type 4 would get a moon of type 5.
    const auto type = quint8(parentPlanet.planetType + 1);
    return AttachMoon(parentPlanet.Add<Planet>(HomeMoonTemplate(type), false), type, parentPlanet, primaryKey);
}

Planet& SolarSystem::AttachMoon(Planet& moon, quint8 moonType, Planet& parentPlanet, qint32 primaryKey) {
    // In the planet's own scale: at 0.1 this is a distance of 14 in the system.
    moon.local.position = {0, 0, 140};
    moon.layer = Layers::moon;
    moon.HandlePlanetQualitySettings();
    moon.planetType = moonType;
    moon.primaryKey = primaryKey;
    moon.isMoon = true;
    moon.myPlanet = &parentPlanet;
    moon.orbit.orbitTransform = &parentPlanet;
    moon.orbit.orbitSpeed = 1.5f;
    parentPlanet.myMoon = &moon;
    GameVariables.planetList.push_back(&moon);
    return moon;
}

void SolarSystem::EnlargeAllPlanets() {
    Settings::PostProcessingOff();
    orbitHighlight.Show();
    planetsEnlarged = true;
    if (currentStar)
        currentStar->light->local.rotation = Euler({90, 0, 0});
    // Clears labels of an earlier call, which would otherwise be doubled by the loop.
    overview.UnspawnPlanetNames();
    for (Planet* body : GameVariables.planetList) {
        if (!body)
            continue;
        body->orbit.Hide();
        body->FaceUpwards(true);
        if (body->isMoon) {
            // Relative to the planet, whose new place and scale carry the moon along.
            body->local.position = {150, 0, -25};
        } else {
            body->local.position = PlanetLinedUpLoc(body->orbitID);
            // Planets go from 0.1 to 0.2, asteroids to 1, so that small rocks can still be seen.
            body->local.scale = Uniform(planetScale * (NotAnAsteroid(body->planetType) ? 2.0f : 10.0f));
        }
        overview.SpawnPlanetNames(*body);
    }
}

void SolarSystem::NormalizeAllPlanets() {
    // Both selection methods call this each time. Without the test, a plain selection would throw
    // the planets back to their starting places and switch post-processing on.
    if (!std::exchange(planetsEnlarged, false))
        return;
    Settings::PostProcessingOn();
    orbitHighlight.Hide();
    overview.UnspawnPlanetNames();
    for (Planet* body : GameVariables.planetList) {
        if (body)
            body->FaceUpwards(false);
        if (body && !body->isMoon) {
            body->orbit.Show();
            body->local.position = PlanetLoc(body->orbitID);
            body->local.scale = Uniform(planetScale);
        }
    }
}

void SolarSystem::SelectStar() {
    // Comes before the camera moves, so that it heads for the body's normal place and size.
    NormalizeAllPlanets();
    Menu::instance->MenuOpen(false, false, true, false);
    if (!currentStar)
        return Log("Menu.instance.sun == null");
    GameVariables.planetSelected = currentStar;
    Menu::instance->camera.MoveCameraToObject(*currentStar);
    Menu::instance->BodySelected();
}

void SolarSystem::SelectPlanet(qint32 viewingplanet) {
    NormalizeAllPlanets();
    Corporation::instance->viewingPlanetID = viewingplanet;
    // The server is told even if there is no star or no body with this key.
    PacketHandling::SendPlanetSelectedPacket(viewingplanet);
    if (!currentStar)
        return Log("SelectPlanet Menu.instance.sun == null");
    Planet* found = GetPlanetByPrimaryKey(viewingplanet);
    // The star has been checked above, so `planetSelected` is not null when the camera uses it.
    // `viewingPlanetID` keeps the requested key even when the star stands in.
    GameVariables.planetSelected = found ? found : currentStar.Get();
    Menu& menu = *Menu::instance;
    menu.camera.MoveCameraToObject(*GameVariables.planetSelected);
    menu.BodySelected();
}

void SolarSystem::ToggleAllPlanetsOn() {
    for (Planet* body : GameVariables.planetList)
        if (body)
            body->Show();
}

// Searches planets and moons in the order they were added. The star and the creation preview are
// not in the list and cannot be found here.
Planet* SolarSystem::GetPlanetByPrimaryKey(qint32 primaryKey) const {
    for (Planet* body : GameVariables.planetList)
        if (body && body->primaryKey == primaryKey)
            return body;
    return nullptr;
}

} // namespace Tessaryne
