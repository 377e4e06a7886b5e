#pragma once

#include "core/messages/planets.h"
#include "standin/server.h"

namespace standin {

/// The corporation of every player of the stand-in.
inline const QString corpName = "Halcyon Ventures";

struct Body {
    qint32 key;
    quint8 type;
    quint8 orbit;
    QString name;
    QString owner = "None";
    /// A moon shares its planet's orbit.
    bool moon = false;
};

struct System {
    QString name;
    qint16 starMapID;
    quint8 starType, skybox;
    std::vector<Body> bodies;
};

System StarterSystem();
System HomeSystem();

/// What a session is looking at.
struct View {
    System system = StarterSystem();
    qint32 selected = 0;

    /// None while the star is selected.
    Body* Selected();
};

/// Sends a system, with a body of it selected; with none, its star.
void ShowSystem(Session& session, System system, qint32 selected);
/// Sends the figures of the selected body.
void SendPlanetData(Session& session);

} // namespace standin
