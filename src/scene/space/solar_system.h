#pragma once

#include "engine/space/node.h"

namespace Tessaryne {

class OverviewScreen;
class Planet;

/// Builds and shows the solar system that the server describes.
class SolarSystem : public engine::Node {
public:
    SolarSystem();

    void DestroyOldSystem();
    void SpawnStar(quint8 starType);
    /// Key 0 makes the planet-creation preview. None for a slot beyond the last.
    Planet* SpawnPlanet(quint8 planetType, quint8 orbitLoc, qint32 primaryKey);
    Planet& SpawnMoon(quint8 moonType, Planet& parentPlanet, qint32 primaryKey);
    /// The moon of a planet of the home system, from Earth outwards.
    Planet& SpawnHomeSystemMoon(Planet& parentPlanet, qint32 primaryKey);

    /// Lines the bodies up, enlarged and labelled, for the overview.
    void EnlargeAllPlanets();
    void NormalizeAllPlanets();

    /// Shows every body of the system again, whichever screen had hidden it.
    void ToggleAllPlanetsOn();

    void SelectStar();
    /// Tells the server and puts the camera on the body; on the star when no body has the key.
    void SelectPlanet(qint32 viewingplanet);
    Planet* GetPlanetByPrimaryKey(qint32 primaryKey) const;

    QString starName, galaxyName;
    qint16 currentStarMapID = 0;
    engine::Ref<Planet> currentStar;
    bool planetsEnlarged = false;

    engine::Node& asteroids = Add<engine::Node>("Belt");
    engine::Node& orbitHighlight = Add<engine::Node>("Orbits");
    OverviewScreen& overview;

protected:
    void OnStart() override;

private:
    Planet& AttachMoon(Planet& moon, quint8 moonType, Planet& parentPlanet, qint32 primaryKey);

    std::vector<engine::Ref<Planet>> planetsSpawned_;
};

} // namespace Tessaryne
