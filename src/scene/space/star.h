#pragma once

#include <QColor>
#include <QVector2D>

namespace Tessaryne {

inline constexpr qint16 starterSystemID = 30000, homeSystemID = 30001, firstPartySystemID = 20001;

QString StarName(qint16 starMapID);

/// One star of a star map, as the server has described it.
struct Star {
    /// 0 unexplored, 1 uninhabited, 2 inhabited, 3 inhabited by the player, 4 invaded. Only the stars of the two
    /// galaxies take a status.
    void SetStarColor(quint8 colorID);
    /// A fleet that is exploring is not shown at its star.
    void EnableSelectedFleetIcon() { hasSelectedFleetIcon = secondsLeft == 0; }

    qint16 starMapID = 0;
    /// In the units of the distance tables.
    QVector2D position;
    QString starName;
    QColor color;
    quint8 totalPlanets = 0, habitedPlanets = 0, ownedPlanets = 0, asteroidCount = 0;
    /// Of an exploration that is under way.
    qint16 secondsLeft = 0;
    QColor allianceColor = Qt::transparent;
    /// The wormhole to the starter system: 0 none, 1 the daily entry, 2 the hub's.
    quint8 linkedToStarter = 0;
    bool hasSelectedFleetIcon = false, enemyFTLD = false, pirateKingIcon = false;
};

} // namespace Tessaryne
