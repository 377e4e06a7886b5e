/*
 * Builds the two fixed star systems and answers requests to look at systems and their bodies. The
 * session's View ties it together: ShowSystem replaces it and sends the system, and a click on a
 * planet changes its selected key and sends that body's figures, orbiting fleets and a text. The
 * functions that send read the View, so it must be up to date before they are called.
 */
#include "standin/world.h"

#include "catalogue/planet_types.h"
#include "requests/planet_view.h"

namespace standin {
namespace {

constexpr qint16 homeSystemID = 30001;
constexpr qint32 starterPlanet = 103, earth = 202;

void SendHomeSystem(Session& session, const View& view) {
    HomeSystemPacket packet{.selectedPlanet = view.selected};
    // A body's slot follows from its type and not from its orbit, so the types here must start at
    // firstHomeType.
    for (const Body& body : view.system.bodies)
        packet.bodies.at(body.type - firstHomeType) = {body.key, body.owner == corpName};
    session.Send(packet);
}

void SendSystem(Session& session, const View& view) {
    const System& system = view.system;
    SolarSystemPacket packet{system.name, system.starMapID, system.skybox, system.starType};
    packet.selectedPlanet = view.selected;
    // Orbits are the array indices, and moons have arrays of their own. New Haven and its moon
    // Lantern can therefore both use orbit 5, but two planets in one orbit would overwrite each
    // other.
    for (const Body& body : system.bodies) {
        (body.moon ? packet.moonTypeArray : packet.planetTypeArray).at(body.orbit) = body.type;
        (body.moon ? packet.moonPKArray : packet.planetPKArray).at(body.orbit) = body.key;
        (body.moon ? packet.moonCitiesArray : packet.planetCitiesArray).at(body.orbit) = body.owner != "None";
        (body.moon ? packet.moonNameArray : packet.planetNameArray).at(body.orbit) = body.name;
        (body.moon ? packet.moonOwnerNameArray : packet.planetOwnerNameArray).at(body.orbit) = body.owner;
    }
    session.Send(packet);
}

void SendFleetsInOrbit(Session& session, const Body& body) {
    PlanetFleetDataPacket packet{body.key, "None", 0, "None"};
    // This replaces the whole packet, so the ship types and colours have to be set after it.
    if (body.owner != "None")
        packet = {body.key, body.owner == corpName ? "Home Guard" : "Ashen Talons", 1240, body.owner};
    if (body.owner != "None") {
        // The fleet in orbit shows as one of its ships.
        packet.shipTypeInOrbit1 = body.owner == corpName ? 13 : 154;
        packet.orbit1Primary = body.owner == corpName ? QColor(225, 228, 232) : QColor(77, 77, 77);
        packet.orbit1Secondary = body.owner == corpName ? QColor(40, 110, 200) : QColor(125, 0, 0);
    }
    // A pirate besieges the rival's planet, and the player may watch.
    if (body.key == 105) {
        packet.shipTypeInOrbit2 = 157;
        packet.attackingFleetID = 9050;
        packet.orbit2Primary = QColor(60, 60, 60);
        packet.orbit2Secondary = QColor(200, 40, 30);
    }
    session.Send(packet);
}

void Install(Session& session) {
    namespace Code = PacketHandling::Code;
    const auto goHome = [&] { ShowSystem(session, StarterSystem(), starterPlanet); };
    session.OnEnterGame(goHome);
    session.OnEnterGame([&] { session.Send(SelectedFleetPacket{1, "Home Guard", 1240, "Vesper"}); });
    session.On(Code::viewStarterPlanet, goHome);
    session.On(Code::goToHomeSystem, [&] { ShowSystem(session, HomeSystem(), earth); });
    session.On<ClickedPlanetPacket>([&](const ClickedPlanetPacket& request) {
        View& view = session.State<View>();
        // The key is stored even when no body has it, which selects the star; then nothing is
        // sent.
        view.selected = request.clickedPrimaryKey;
        if (const Body* body = view.Selected()) {
            SendPlanetData(session);
            SendFleetsInOrbit(session, *body);
            session.Send(SendByteString{4, body->key == starterPlanet ? "Where it all began." : "None"});
        }
    });
    session.On<SendByteByteInt>(Code::collectableClicked, [&](auto&) {
        session.Send(SendByteByteString{1, 2, "Cargo crate collected."});
    });
}

const Feature world(Install, 50);

} // namespace

// SystemOf relies on the number 30000 for this system. The moons 104 and 108 repeat the orbits of
// the planets listed before them, 5 and 12.
System StarterSystem() {
    return {"Vesper",
            30000,
            10,
            0,
            {
                {101, 4, 0, "Cinder"},
                {102, 13, 2, "Unnamed"},
                {starterPlanet, 18, 5, "New Haven", corpName},
                {104, 239, 5, "Lantern", corpName, true},
                {105, 11, 7, "Thalassa", "Redshift Combine"},
                {106, 220, 10, "Asteroid"},
                {107, 12, 12, "Brontes"},
                {108, 197, 12, "Ember", "None", true},
                {109, 213, 15, "Asteroid"},
                {110, 7, 18, "Rime"},
            }};
}

System HomeSystem() {
    System sol{"Sol", homeSystemID};
    // The counter is an int because a quint8 would wrap from 255 to 0 and the loop would never
    // end. Keys count up from 200, so earth, 202, is the body of type firstHomeType + 2. It is the
    // only one with an owner.
    for (int type = firstHomeType; type <= 255; ++type) {
        const qint32 key = 200 + type - firstHomeType;
        sol.bodies.push_back(
            {key, quint8(type), 0, GetPlanetNameFromType(quint8(type)), key == earth ? corpName : "None"});
    }
    return sol;
}

// The pointer leads into the view's own list of bodies, so it must not be kept once ShowSystem has
// replaced the view.
Body* View::Selected() {
    const auto body = std::ranges::find(system.bodies, selected, &Body::key);
    return body == system.bodies.end() ? nullptr : &*body;
}

void ShowSystem(Session& session, System system, qint32 selected) {
    View& view = session.State<View>();
    // The system has been moved from after this, so the choice of sender below reads its number
    // from the view.
    view = {std::move(system), selected};
    (view.system.starMapID == homeSystemID ? SendHomeSystem : SendSystem)(session, view);
}

void SendPlanetData(Session& session) {
    View& view = session.State<View>();
    const Body* body = view.Selected();
    if (!body)
        return;
    PlanetScreenPacket packet{body->key, view.system.name, body->name, body->type, 72};
    // An owned body gets a complete new set of figures. The assignment overwrites the whole
    // packet, so the adjustments that hold for both kinds of body follow it.
    if (body->owner != "None")
        packet = {body->key,  view.system.name,
                  body->name, body->type,
                  72,         410,
                  0,          520,
                  110,        82.4f,
                  95,         0.42f,
                  212.4f,     260,
                  76,         198.2f,
                  4,          8,
                  2,          11.5f,
                  0.1f,       10,
                  1,          26,
                  28.5f,      38.2f,
                  45,         0.31f,
                  96.5f,      120,
                  47};
    // An asteroid has no air to breathe and no water to keep.
    const bool asteroid = !NotAnAsteroid(body->type);
    if (asteroid)
        packet.habitability = 0;
    packet.waterStored = asteroid ? 0 : 640;
    packet.waterStorageMax = asteroid ? 0 : 1000;
    packet.ownerName = body->owner;
    packet.ownerActive = true;
    packet.hubMultiplier = 100;
    packet.collectable = body->key == starterPlanet;
    packet.pvpShieldSeconds = body->key == starterPlanet ? 5400 : 0;
    session.Send(packet);
    // The remainders vary the amounts by key. Body 106 leaves 1 for both 7 and 3, giving 21400 -
    // 900 = 20500 and 4100. The first amount stays between 16000 and 21400 for positive keys,
    // which fits a qint16.
    if (asteroid)
        session.Send(AsteroidMass{qint16(21400 - body->key % 7 * 900), 9300, 2650, qint16(body->key % 3 * 4100)});
}

} // namespace standin
