/*
 * Carries the star map: the state of the stars of a galaxy, details of one star, and the selected
 * fleet's fuel. StarState has no message id and is sent as the entries of StarMapPacket's list.
 */
#pragma once

#include "core/messages/message.h"

namespace Tessaryne {

// The default colour is transparent, with alpha 0, so a star left at its defaults counts as held
// by no alliance.
struct StarState {
    qint16 starMapID = 0;
    quint8 status = 0;
    /// Alpha 0 means that no alliance holds the star.
    QColor allianceColor = Qt::transparent;
    bool enemyFTLD = false;

    void Fields(auto& io) {
        io(starMapID, status);
        // Takes Rgba because the alpha has a meaning here; this splits the fields into three calls
        // whose order is the wire order.
        io.Rgba(allianceColor);
        io(enemyFTLD);
    }
};

struct StarMapPacket {
    quint8 galaxyID = 0;
    std::vector<StarState> stars;

    MESSAGE_NAME(StarMapPacket)
    void Fields(auto& io) {
        io(galaxyID);
        // The qint16 is part of the wire format and has to match at the other end.
        io.template List<qint16>(stars);
    }
};

struct StarMapInfoPacket {
    bool explored = false;
    qint16 starMapID = 0, secondsLeft = 0;
    quint8 totalPlanets = 0, habitedPlanets = 0, planetsIOwn = 0, status = 0;
    bool currentlyViewed = false;
    quint8 asteroidCount = 0;
    bool hasSelectedFleet = false;
    quint8 wormholeLinked = 0;
    MESSAGE(StarMapInfoPacket, explored, starMapID, secondsLeft, totalPlanets, habitedPlanets, planetsIOwn, status,
            currentlyViewed, asteroidCount, hasSelectedFleet, wormholeLinked)
};

struct SelectedFleetStarmapPacket {
    QString selectedFleetName;
    float antimatterFuelPercent = 0;
    MESSAGE(SelectedFleetStarmapPacket, selectedFleetName, antimatterFuelPercent)
};

struct StarmapPlanetCountPacket {
    qint16 starMapPlanetCount = 0, starMapUninhabitedPlanetCount = 0, asteroids = 0;
    MESSAGE(StarmapPlanetCountPacket, starMapPlanetCount, starMapUninhabitedPlanetCount, asteroids)
};

} // namespace Tessaryne
