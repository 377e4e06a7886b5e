/*
 * Lets the player view and rearrange fleets that live in the session's Hangar. Ships are not
 * stored inside fleets: each carries the key of its fleet and a slot, and ShipsOf gathers them
 * when a screen is built. Handlers change the Hangar and then send the affected list or screen
 * again in full, so the client need not work out any change itself. SendFleetList and
 * SendFleetScreen are also open to other features.
 */
#include "requests/fleets.h"
#include "requests/star_map.h"

#include "core/messages/planets.h"
#include "standin/ships.h"
#include "standin/world.h"

namespace standin {
namespace {

namespace Code = PacketHandling::Code;

// Key 0 marks a ship that is in no fleet, so asking for fleet 0 finds nothing instead of all the
// loose ships. The pointers lead into hangar.ships and hold only while that vector is left alone.
std::vector<const HangarShip*> ShipsOf(const Hangar& hangar, qint32 fleet) {
    std::vector<const HangarShip*> found;
    for (const HangarShip& ship : hangar.ships)
        if (ship.fleet == fleet && fleet != 0)
            found.push_back(&ship);
    return found;
}

// Maps the type to a size, at 400 points each. Types below 100 are their own size, those from 100
// start at 4 and those from 150 at 10: type 3 has 1200 points, type 103 has 2800 and type 153 has
// 5200.
qint32 HullPoints(quint8 type) {
    const qint32 size = type >= 150 ? type - 140 : type >= 100 ? 4 + type - 100 : type;
    return 400 * size;
}

// Lists the fleets flagged for quick selection and marks the selected one. It is sent again after
// a rename, an erasure or a change of the flag, as each of these alters the list.
void SendQuickSelect(Session& session) {
    const Hangar& hangar = session.State<Hangar>();
    QuickSelectFleetsList list;
    for (const HangarFleet& fleet : hangar.fleets)
        if (fleet.quickSelect)
            list.fleets.push_back({fleet.key, fleet.name, fleet.key == hangar.selectedFleet});
    session.Send(list);
}

void SendSelected(Session& session) {
    const Hangar& hangar = session.State<Hangar>();
    // The selected key may belong to no fleet, for instance after that fleet was erased. The name
    // is then "None".
    const HangarFleet* fleet = session.State<Hangar>().Fleet(hangar.selectedFleet);
    session.Send(SelectedFleetPacket{hangar.selectedFleet, fleet ? fleet->name : "None",
                                     qint16(ShipsOf(hangar, hangar.selectedFleet).size() * 210), "Vesper"});
    session.Send(SendByteInt{8, hangar.selectedFleet});
}

void SendProgram(Session& session) {
    session.Send(SendProgramAIScreen{session.State<Hangar>().program});
}

/// A fleet of someone else's, as the player may look at it and not change it.
void SendForeignFleet(Session& session, const QString& owner) {
    // Nothing here comes from the Hangar; the owner's name is the only part that varies.
    FleetScreenPacket screen{.fleetName = "Ashen Talons",
                             .fleetID = 66,
                             .combatPower = 1240,
                             .crewStatus = 60,
                             .inOrbitAround = "Tamsin",
                             .aroundStar = "Vesper",
                             .ownerName = owner,
                             .upkeepCredits = 40};
    for (quint8 slot = 0; slot < 4; ++slot)
        screen.shipsArray.push_back({.primaryKey = 600 + slot,
                                     .shipType = quint8(150 + slot),
                                     .fleetSlotID = slot,
                                     .currentShield = 300,
                                     .maxShield = 400,
                                     .currentArmor = 500,
                                     .maxArmor = 500,
                                     .currentHP = 800,
                                     .maxHP = 900,
                                     .repairPaid = true});
    session.Send(screen);
    // Follows the screen here and when the top bar opens the player's own fleet, but not when
    // SendFleetScreen merely refreshes a screen after a change.
    session.Send(SendByte{13});
}

void Install(Session& session) {
    // The handlers keep this reference after Install returns, so the session's Hangar must stay in
    // place for as long as they can be called.
    Hangar& hangar = session.State<Hangar>();
    session.On(Code::viewFleetFromTopBar, [&] {
        // Three cases: the player's own planet shows fleet 1, another owner's shows the foreign
        // fleet, and an unowned one or no selection gets no answer.
        const Body* body = session.State<View>().Selected();
        if (body && body->owner == corpName) {
            SendFleetScreen(session, 1);
            session.Send(SendByte{13});
        } else if (body && body->owner != "None") {
            SendForeignFleet(session, body->owner);
        }
    });
    session.On(Code::viewAttackingFleet, [&] { SendForeignFleet(session, "Ashen Talons"); });
    session.On<SendByteByte>(Code::viewChallengeFleet, [&](auto&) { SendForeignFleet(session, "Challenge Fleets"); });
    session.OnEnterGame([&] { SendQuickSelect(session); });
    session.On(Code::openFleetList, [&] { SendFleetList(session); });
    session.On<SendByteInt>(Code::requestFleetData, [&](auto& request) { SendFleetScreen(session, request.myInt); });
    session.On<SendByteInt>(Code::selectFleet, [&](auto& request) {
        // An unknown key leaves the selection as it was and sends nothing.
        if (hangar.Fleet(request.myInt)) {
            hangar.selectedFleet = request.myInt;
            SendSelected(session);
        }
    });
    session.On<SendByteInt>(Code::goToFleet, [&](auto& request) {
        if (const HangarFleet* fleet = hangar.Fleet(request.myInt))
            session.Send(SendByteByteString{
                1, 3, fleet->name + " is orbiting " + (fleet->orbiting.isEmpty() ? "nothing" : fleet->orbiting)});
    });
    session.On<SendByteInt>(Code::enterOrbit, [&](auto&) {
        if (HangarFleet* fleet = hangar.Fleet(hangar.selectedFleet)) {
            // Only the name is stored, so the fleet keeps it when the view moves on. With nothing
            // selected it falls back to "Vesper".
            fleet->orbiting = session.State<View>().Selected() ? session.State<View>().Selected()->name : "Vesper";
            session.Send(SendByteByteString{1, 2, fleet->name + " is entering orbit."});
        }
    });
    session.On<SendByteString>(Code::submitFleetName, [&](auto& request) {
        // The key comes from a counter that only goes up, so a new fleet does not take the key of
        // an erased one and with it any ship still pointing there. The fleet starts without ships
        // or orbit.
        hangar.fleets.push_back({hangar.nextKey++, request.myString, ""});
        session.Send(SendByte{1});
        SendFleetList(session);
    });
    session.On<SendByteIntString>(Code::renameFleet, [&](auto& request) {
        if (HangarFleet* fleet = hangar.Fleet(request.myInt)) {
            fleet->name = request.myString;
            session.Send(SendByte{1});
            // The name shows on both the fleet's screen and the quick selection, so both are sent
            // again.
            SendFleetScreen(session, fleet->key);
            SendQuickSelect(session);
        }
    });
    // Both codes share one handler, which takes its code by value because the loop variable is
    // gone when a request arrives.
    for (const quint8 code : {Code::repairFleet, Code::unmothballFleet})
        session.On<SendByteInt>(code, [&, code](auto& request) {
            // The test against 0 keeps a request for fleet 0 from repairing or waking every ship
            // outside the fleets.
            for (HangarShip& ship : hangar.ships)
                if (ship.fleet == request.myInt && ship.fleet != 0) {
                    if (code == Code::repairFleet) {
                        // Repair is immediate: the ship is marked as paid for and is whole again
                        // at once.
                        ship.repairPaid = true;
                        ship.health = 1;
                    }
                    if (code == Code::unmothballFleet)
                        ship.mothballed = false;
                }
            SendFleetList(session);
        });
    for (const quint8 code : {Code::moveFleetUpList, Code::moveFleetDownList})
        session.On<SendByteInt>(code, [&, code](auto& request) {
            // The order of this vector is the order of the list the client gets, so a move is a
            // swap with the neighbour: with keys 1, 2, 3, moving 3 up gives 1, 3, 2.
            auto& fleets = hangar.fleets;
            const auto at = std::ranges::find(fleets, request.myInt, &HangarFleet::key);
            const auto other = code == Code::moveFleetUpList ? at - 1 : at + 1;
            if (at != fleets.end() && other >= fleets.begin() && other < fleets.end())
                std::iter_swap(at, other);
            SendFleetList(session);
        });
    // The ships outlive their fleet. They are set to 0, or they would go on naming a fleet that no
    // longer exists.
    session.On<SendByteInt>(Code::eraseFleet, [&](auto& request) {
        std::erase_if(hangar.fleets, [&](const HangarFleet& fleet) { return fleet.key == request.myInt; });
        for (HangarShip& ship : hangar.ships)
            if (ship.fleet == request.myInt)
                ship.fleet = 0;
        SendFleetList(session);
        SendQuickSelect(session);
    });
    session.On<SendByteByteIntInt>(Code::addShipToFleet, [&](auto& request) {
        HangarShip* ship = hangar.Ship(request.myInt2);
        // A fleet has slots 0 to 11. An unknown ship, an unknown fleet or a higher slot changes
        // nothing and gets no reply.
        if (!ship || !hangar.Fleet(request.myInt1) || request.myByte2 >= 12)
            return;
        // Frees the slot first, so that no two ships share it. This must come before the ship is
        // placed: done afterwards, it would throw out the newcomer too. A ship from another fleet
        // needs no removal there, since it holds a single fleet key.
        for (HangarShip& other : hangar.ships)
            if (other.fleet == request.myInt1 && other.fleetSlot == request.myByte2)
                other.fleet = 0;
        ship->fleet = request.myInt1;
        ship->fleetSlot = request.myByte2;
        SendFleetScreen(session, request.myInt1);
    });
    // The ship is only released to no fleet and stays in the Hangar, ready to be added again.
    session.On<SendByteByteInt>(Code::removeShipFromFleet, [&](auto& request) {
        for (HangarShip& ship : hangar.ships)
            if (ship.fleet == request.myInt1 && ship.fleetSlot == request.myByte2)
                ship.fleet = 0;
        SendFleetScreen(session, request.myInt1);
    });
    session.On<SendByteInt>(Code::addRemoveFleetQuickSelect, [&](auto& request) {
        if (HangarFleet* fleet = hangar.Fleet(request.myInt)) {
            fleet->quickSelect = !fleet->quickSelect;
            SendFleetScreen(session, fleet->key);
            SendQuickSelect(session);
        }
    });
    session.On(Code::requestProgramAIScreen, [&] { SendProgram(session); });
    // Saves a copy of the working program, and applyAIConfig copies it back. Edits made by
    // setAIAbility touch the working one alone, so they are lost on applying unless stored first.
    session.On(Code::storeAIConfig, [&] { hangar.storedProgram = hangar.program; });
    session.On(Code::applyAIConfig, [&] {
        hangar.program = hangar.storedProgram;
        SendProgram(session);
    });
    session.On(Code::defaultAIConfig, [&] {
        // A fresh Hangar supplies the starting program. The stored one is left alone and can still
        // be applied.
        hangar.program = Hangar().program;
        SendProgram(session);
    });
    session.On<SendByteByteByte>(Code::setAIAbility, [&](auto& request) {
        // A position beyond the program is ignored, yet the program is sent anyway, which puts the
        // client back in step.
        if (request.myByte2 < hangar.program.size())
            hangar.program[request.myByte2] = request.myByte3;
        SendProgram(session);
    });
}

const Feature fleets(Install);

} // namespace

// Sends one packet for each fleet. The first tells the client to drop its old list and the last
// that the list is complete; a single fleet carries both marks.
void SendFleetList(Session& session) {
    const Hangar& hangar = session.State<Hangar>();
    // With no fleets the loop would send nothing and the old list would stay, so one bare packet
    // with both marks clears it.
    if (hangar.fleets.empty())
        return session.Send(FleetEntryPacket{.deleteExisting = true, .finalEntry = true});
    for (size_t i = 0; i < hangar.fleets.size(); ++i) {
        const HangarFleet& fleet = hangar.fleets[i];
        const auto ships = ShipsOf(hangar, fleet.key);
        qint32 hp = 0, maxHP = 0;
        for (const HangarShip* ship : ships) {
            maxHP += HullPoints(ship->type);
            // Health is a fraction from which each ship's points are worked out and cut to a whole
            // number: a type 3 ship at 0.5 adds 600 to hp and 1200 to maxHP.
            hp += qint32(float(HullPoints(ship->type)) * ship->health);
        }
        // Strength and upkeep go by the number of ships alone, 210 and 14 each, so four ships give
        // 840 and 56. One unpaid or mothballed ship is enough to flag the whole fleet.
        session.Send(
            FleetEntryPacket{i == 0, fleet.key, fleet.name, qint32(ships.size() * 210), quint8(ships.size()), hp, maxHP,
                             qint16(ships.size() * 14), fleet.orbiting,
                             std::ranges::any_of(ships, [](const HangarShip* ship) { return !ship->repairPaid; }),
                             std::ranges::any_of(ships, [](const HangarShip* ship) { return ship->mothballed; }),
                             i + 1 == hangar.fleets.size()});
    }
}

// Handlers pass on keys from requests unchecked and count on an unknown one being dropped here
// without a reply.
void SendFleetScreen(Session& session, qint32 fleetKey) {
    const Hangar& hangar = session.State<Hangar>();
    const HangarFleet* fleet = session.State<Hangar>().Fleet(fleetKey);
    if (!fleet)
        return;
    FleetScreenPacket screen{
        .fleetName = fleet->name,
        .fleetID = fleet->key,
        .combatPower = qint32(ShipsOf(hangar, fleet->key).size() * 210),
        .crewStatus = 80,
        .inOrbitAround = fleet->orbiting.isEmpty() ? "Nothing" : fleet->orbiting,
        .aroundStar = "Vesper",
        .ownerName = corpName,
        .upkeepCredits = qint16(ShipsOf(hangar, fleet->key).size() * 14),
        .secondsLeftExploring = qint16(fleet->key == 3 ? 1260 : 0),
        .addToQuickSelect = fleet->quickSelect,
    };
    // Shield and armour follow from the hull, at a half and two thirds of it. A type 3 ship has
    // 1200, 600 and 800 at most, and at health 0.5 shows 600, 300 and 400.
    for (const HangarShip* ship : ShipsOf(hangar, fleet->key)) {
        const qint32 hp = HullPoints(ship->type);
        const auto now = [&](qint32 most) { return qint32(float(most) * ship->health); };
        screen.shipsArray.push_back({.primaryKey = ship->key,
                                     .shipType = ship->type,
                                     .fleetSlotID = ship->fleetSlot,
                                     .currentShield = now(hp / 2),
                                     .maxShield = hp / 2,
                                     .currentArmor = now(hp * 2 / 3),
                                     .maxArmor = hp * 2 / 3,
                                     .currentHP = now(hp),
                                     .maxHP = hp,
                                     .repairPaid = ship->repairPaid,
                                     .mothballed = ship->mothballed,
                                     .secondsRemaining = ship->secondsRemaining,
                                     .isTicking = ship->secondsRemaining > 0});
    }
    // Fleet 1 alone has a leader; for the others these fields keep the packet's defaults.
    if (fleet->key == 1) {
        screen.leaderPrimaryKey = 77;
        screen.leaderName = "Corvin Hale";
        screen.leaderLevel = 7;
        screen.leaderUnspent = 2;
        screen.leaderTrait = 3;
        screen.leaderEXPPercent = 0.5f;
        screen.headType = 42;
    }
    session.Send(screen);
}

} // namespace standin
