#pragma once

#include "core/messages/fleets.h"
#include "standin/server.h"

namespace standin {

struct HangarShip {
    qint32 key;
    quint8 type;
    quint8 level = 1;
    bool repairPaid = true, mothballed = false, beingBuilt = false, untradable = false;
    qint16 secondsRemaining = 0;
    /// 0 while in no fleet.
    qint32 fleet = 0;
    quint8 fleetSlot = 0;
    float health = 1;
};

struct HangarModule {
    qint32 key;
    quint8 id, tier = 1, quality = 0;
    qint16 secondsRemaining = 0;
    /// The ship that it is fitted to, or 0.
    qint32 ship = 0;
    quint8 slot = 0;
};

struct HangarFleet {
    qint32 key;
    QString name;
    QString orbiting;
    bool quickSelect = false;
};

/// The ships, modules and fleets of a session, as plausible as a small corporation's.
struct Hangar {
    Hangar();

    HangarShip* Ship(qint32 key);
    HangarModule* Module(qint32 key);
    HangarFleet* Fleet(qint32 key);

    std::vector<HangarShip> ships;
    std::vector<HangarModule> modules;
    std::vector<HangarFleet> fleets;
    qint32 selectedFleet = 1;
    qint32 nextKey = 9000;
    std::array<quint8, 16> program{};
    std::array<quint8, 16> storedProgram{};
};

void SendShipStats(Session& session, qint32 shipKey);
void SendFleetScreen(Session& session, qint32 fleetKey);
void SendFleetList(Session& session);

} // namespace standin
