/*
 * Holds a session's ships, modules and fleets in Hangar and answers the ship inventory, repair,
 * mothball, scuttle and trade requests from it. The constructor fills the hangar with a varied
 * sample, and HullOf derives a ship's figures from its type, so the list and the stats screen
 * agree. Answers change the hangar first and then resend what the client has open: Refresh for the
 * list page, Changed for a single ship and its fleet. ShipPage remembers which of these is on
 * view.
 */
#include "standin/ships.h"

#include "core/messages/social.h"
#include "requests/modules.h"
#include "requests/ships.h"
#include "standin/world.h"

namespace standin {
namespace {

namespace Code = PacketHandling::Code;

constexpr int shipsPerPage = 8;

struct ShipPage {
    int page = 1;
    /// Whether the ship last asked for was one ship rather than a page; a repair answers with what is on view.
    bool viewingOne = false;
};

struct Hull {
    qint32 shield, armor, hp;
    quint8 weaponSlots, supportSlots;
    qint16 upkeep;
};

// Maps the three type ranges to one size scale: types below 100 use their own number, 100 starts
// at 4 and 150 at 10. Type 102 has size 6, hence 2400 hp, 4 weapon slots, 3 support slots and an
// upkeep of 48. Both slot counts stop at 6.
Hull HullOf(quint8 type) {
    const qint32 size = type >= 150 ? type - 140 : type >= 100 ? 4 + type - 100 : type;
    return {
        200 * size,      260 * size, 400 * size, quint8(std::min(6, 2 + size / 3)), quint8(std::min(6, 1 + size / 3)),
        qint16(8 * size)};
}

// Drops the fraction. Health 1 gives the maximum itself and health 0 gives 0.
qint32 Scaled(qint32 value, float fraction) {
    return qint32(float(value) * fraction);
}

// Rounds up, so 18 ships make 25 / 8 = 3 pages. An empty hangar still has one page, which keeps
// the clamp in SendPage valid.
int PageCount(const Hangar& hangar) {
    return std::max(1, int(hangar.ships.size() + shipsPerPage - 1) / shipsPerPage);
}

// Sends the page count and then one packet per ship, the last marked as final. With 18 ships, page
// 3 covers indices 16 and 17, sent as places 0 and 1. A page out of range becomes the nearest
// valid one, but only in this local copy.
void SendPage(Session& session, int page) {
    Hangar& hangar = session.State<Hangar>();
    page = std::clamp(page, 1, PageCount(hangar));
    session.Send(SendByteShort{1, qint16(PageCount(hangar))});
    const size_t first = size_t(page - 1) * shipsPerPage;
    const size_t end = std::min(hangar.ships.size(), first + shipsPerPage);
    // After the clamp this happens only with no ships at all; a blank final entry still ends the
    // list.
    if (first >= end)
        return session.Send(ShipEntryPacket{.finalEntry = true});
    for (size_t i = first; i < end; ++i) {
        const HangarShip& ship = hangar.ships[i];
        const Hull hull = HullOf(ship.type);
        // Slots below 100 are weapons and 100 to 149 support. From 150 on is the hologram, which
        // counts as neither.
        const auto fitted = [&](bool weapons) {
            return quint8(std::ranges::count_if(hangar.modules, [&](const HangarModule& module) {
                return module.ship == ship.key && module.slot < 150 && (module.slot < 100) == weapons;
            }));
        };
        const HangarFleet* fleet = hangar.Fleet(ship.fleet);
        session.Send(ShipEntryPacket{
            .shipID = ship.key,
            .shipType = ship.type,
            .currentShield = Scaled(hull.shield, ship.health),
            .maxShield = hull.shield,
            .currentArmor = Scaled(hull.armor, ship.health),
            .maxArmor = hull.armor,
            .currentHP = Scaled(hull.hp, ship.health),
            .maxHP = hull.hp,
            .combatPower = qint32(hull.hp / 3 + ship.level * 40),
            .shipLevel = ship.level,
            .currentEXP = qint16(ship.level * 37 % 100),
            .neededEXP = 100,
            .weaponSlotsUsed = fitted(true),
            .weaponSlotsMax = hull.weaponSlots,
            .supportSlotsUsed = fitted(false),
            .supportSlotsMax = hull.supportSlots,
            .upkeepBudget = hull.upkeep,
            .requiredBudgetToUnmothball = qint16(hull.upkeep * 3),
            .secondsRemaining = ship.secondsRemaining,
            .ticking = ship.secondsRemaining > 0,
            .fleetName = fleet ? fleet->name : "",
            .repairPaid = ship.repairPaid,
            .finalEntry = i + 1 == end,
            .beingBuilt = ship.beingBuilt,
            .placeInList = quint8(i - first),
            .untradable = ship.untradable,
            .mothballed = ship.mothballed,
        });
    }
}

// The stored page is kept as the client asked for it. If scuttling leaves fewer pages, SendPage
// falls back to the last one.
void Refresh(Session& session) {
    SendPage(session, session.State<ShipPage>().page);
}

// The fleet screen shows the ship as well, so it is sent again when the ship belongs to a fleet.
void Changed(Session& session, qint32 shipKey) {
    Hangar& hangar = session.State<Hangar>();
    SendShipStats(session, shipKey);
    if (const HangarShip* ship = hangar.Ship(shipKey); ship && ship->fleet)
        SendFleetScreen(session, ship->fleet);
}

void Install(Session& session) {
    // The answers keep these references after Install returns. They stay valid because State holds
    // each value in the session under its own pointer and does not replace it.
    Hangar& hangar = session.State<Hangar>();
    int& page = session.State<ShipPage>().page;
    bool& viewingOne = session.State<ShipPage>().viewingOne;
    // The inventory opens again at the page that the player left, as the client's pager still shows it.
    session.On(Code::openShipInventory, [&] {
        viewingOne = false;
        SendPage(session, page);
    });
    session.On<SendByteShort>(Code::goToShipsPage, [&](auto& request) {
        viewingOne = false;
        // The page is stored before sending, so later refreshes return to it.
        SendPage(session, page = request.myShort);
    });
    session.On<SendByteInt>(Code::viewShip, [&](auto& request) {
        viewingOne = true;
        SendShipStats(session, request.myInt);
    });

    // The three codes differ only in which screen is sent afterwards. The answers copy code
    // because the loop variable does not outlive the loop.
    for (const quint8 code : {Code::repairShip, Code::repairShipFromMenu, Code::repairShipFromFleet})
        session.On<SendByteInt>(code, [&, code](auto& request) {
            // A ship whose repair is already paid gets no answer, nor does an unknown key.
            if (HangarShip* ship = hangar.Ship(request.myInt); ship && !ship->repairPaid) {
                ship->repairPaid = true;
                ship->health = 1;
                session.Send(SendByte{26});
                // The same repair code can come from the list or from a single ship's view, so
                // viewingOne decides between them.
                if (code == Code::repairShip && !viewingOne)
                    Refresh(session);
                else
                    Changed(session, ship->key);
            }
        });
    for (const quint8 code : {Code::skipShipBuildTime, Code::shipStatsSkipShipTimer, Code::fleetSkipShipTimer})
        session.On<SendByteInt>(code, [&, code](auto& request) {
            if (HangarShip* ship = hangar.Ship(request.myInt)) {
                // Clearing beingBuilt as well lets one answer finish both a construction and any
                // other wait.
                ship->secondsRemaining = 0;
                ship->beingBuilt = false;
                session.Send(SendByte{27});
                if (code == Code::skipShipBuildTime)
                    Refresh(session);
                else
                    Changed(session, ship->key);
            }
        });
    for (const quint8 code : {Code::mothballShip, Code::mothballShipFromInv})
        session.On<SendByteInt>(code, [&, code](auto& request) {
            if (HangarShip* ship = hangar.Ship(request.myInt)) {
                // One request works both ways: an active ship is mothballed and its timer cleared,
                // while a mothballed one wakes with 45 seconds to wait.
                ship->mothballed = !ship->mothballed;
                ship->secondsRemaining = ship->mothballed ? 0 : 45;
                if (code == Code::mothballShipFromInv)
                    Refresh(session);
                else
                    Changed(session, ship->key);
            }
        });
    session.On<SendByteInt>(Code::scuttleShip, [&](auto& request) {
        std::erase_if(hangar.ships, [&](const HangarShip& ship) { return ship.key == request.myInt; });
        // Modules survive their ship and become unfitted. Left alone, they would still point to a
        // key that no ship has.
        for (HangarModule& module : hangar.modules)
            if (module.ship == request.myInt)
                module.ship = 0;
        Refresh(session);
    });
    // A ship or a module offered in a trade joins the player's side; the other side stays as it was.
    session.On<SendByteInt>(Code::addShipToTrade, [&](auto& request) {
        if (const HangarShip* ship = hangar.Ship(request.myInt))
            session.Send(TradeUpdatePacket{
                {{.tradeType = 1, .tradedShip = {.shipType = ship->type, .shipLevel = ship->level}}}, {{0, 32, 120}}});
    });
    session.On<SendByteInt>(Code::addModuleToTrade, [&](auto& request) {
        if (const HangarModule* module = hangar.Module(request.myInt))
            session.Send(TradeUpdatePacket{
                {{.tradeType = 2,
                  .tradedModule = {.moduleID = module->id, .tier = module->tier, .quality = module->quality}}},
                {{0, 32, 120}}});
    });
    session.On(Code::unfleetShips, [&] {
        for (HangarShip& ship : hangar.ships)
            ship.fleet = 0;
        Refresh(session);
    });
}

const Feature ships(Install);

} // namespace

Hangar::Hangar() {
    // A young corporation: a few hulls of each line, some hurt, one building, one mothballed.
    const quint8 types[]{1, 2, 3, 4, 6, 7, 8, 9, 10, 100, 101, 102, 11, 150, 151, 152, 2, 3};
    // Braced values are evaluated left to right, so the level uses the key after its increment:
    // the first ship gets key 9000 and level 1 + 9001 % 9 = 2.
    for (const quint8 type : types)
        ships.push_back({nextKey++, type, quint8(1 + nextKey % 9)});
    // These indices follow the order of types above, so inserting a type there moves the special
    // states to other ships.
    ships[2].repairPaid = false;
    ships[2].health = 0.35f;
    ships[4].mothballed = true;
    ships[6].beingBuilt = true;
    ships[6].secondsRemaining = 1800;
    ships[11].untradable = true;
    ships[7].repairPaid = false;
    ships[7].health = 0;

    fleets = {{1, "Home Guard", "Vesper IV", true}, {2, "Ember Lance", ""}, {3, "Far Reach", "Tamsin", true}};
    // Ships 0 to 2 join fleet 1 and ships 3 to 5 join fleet 2, in slots 0, 2 and 4. Ship 4, for
    // example, gets fleet 1 + 4 / 3 = 2 and slot 4 % 3 * 2 = 2. Fleet 3 stays empty.
    for (int i = 0; i < 6; ++i) {
        ships[size_t(i)].fleet = 1 + i / 3;
        ships[size_t(i)].fleetSlot = quint8(i % 3 * 2);
    }

    const std::pair<quint8, quint8> kinds[]{{1, 2},   {2, 1},   {3, 3},   {4, 1},   {5, 2},
                                            {8, 0},   {100, 2}, {102, 1}, {104, 3}, {105, 1},
                                            {101, 1}, {103, 2}, {150, 0}, {152, 0}, {1, 4}};
    // Raises tier 0 to 1 for ids below 150, so id 8 gets tier 1 while id 150 keeps 0. Quality runs
    // through 0 to 4 and starts again.
    for (quint8 quality = 0; const auto& [id, tier] : kinds)
        modules.push_back({nextKey++, id, quint8(std::max<int>(tier, id < 150)), quint8(quality++ % 5)});
    modules[3].secondsRemaining = 600;
    // The first ship gets one module from each slot range: weapon, support and hologram.
    modules[0].ship = ships[0].key;
    modules[0].slot = 0;
    modules[6].ship = ships[0].key;
    modules[6].slot = 100;
    modules[12].ship = ships[0].key;
    modules[12].slot = 150;

    program = {101, 103, 248, 6, 8, 253, 102, 252, 7, 101, 103, 248, 6, 8, 253, 102};
    storedProgram = program;
}

// The pointer leads into the vector, so it holds only until ships are added or removed. Look the
// key up again after that.
HangarShip* Hangar::Ship(qint32 key) {
    const auto found = std::ranges::find(ships, key, &HangarShip::key);
    return found == ships.end() ? nullptr : &*found;
}

HangarModule* Hangar::Module(qint32 key) {
    const auto found = std::ranges::find(modules, key, &HangarModule::key);
    return found == modules.end() ? nullptr : &*found;
}

HangarFleet* Hangar::Fleet(qint32 key) {
    const auto found = std::ranges::find(fleets, key, &HangarFleet::key);
    return found == fleets.end() ? nullptr : &*found;
}

// An unknown key is answered with a default packet, so the client still gets a reply, for instance
// after the ship was scuttled.
void SendShipStats(Session& session, qint32 shipKey) {
    Hangar& hangar = session.State<Hangar>();
    const HangarShip* ship = hangar.Ship(shipKey);
    if (!ship)
        return session.Send(ShipStatsPacket{});
    const Hull hull = HullOf(ship->type);
    // For the first ship, type 1 at level 2, combat power is 400 / 3 + 80 = 213 and experience 74
    // of 100.
    ShipStatsPacket stats{
        .shipID = ship->key,
        .ownerName = corpName,
        .shipType = ship->type,
        .crewStatus = quint8(40 + ship->key % 60),
        .currentShield = Scaled(hull.shield, ship->health),
        .maxShield = hull.shield,
        .currentArmor = Scaled(hull.armor, ship->health),
        .maxArmor = hull.armor,
        .currentHP = Scaled(hull.hp, ship->health),
        .maxHP = hull.hp,
        .defense = quint8(5 + ship->type % 20),
        .maxEnergy = qint16(100 + 10 * ship->level),
        .level = ship->level,
        .currentEXP = qint16(ship->level * 37 % 100),
        .neededEXP = 100,
        .combatPower = qint16(hull.hp / 3 + ship->level * 40),
        .upkeepBudget = float(hull.upkeep),
        .requiredBudgetToUnmothball = float(hull.upkeep * 3),
        .primaryColor = QColor(60, 110, 190),
        .secondaryColor = QColor(220, 220, 225),
        .weaponSlotsMax = hull.weaponSlots,
        .supportSlotsMax = hull.supportSlots,
        .secondsRemaining = ship->secondsRemaining,
        .repairPaid = ship->repairPaid,
        .timerTicking = ship->secondsRemaining > 0,
        .beingBuilt = ship->beingBuilt,
        .untradable = ship->untradable,
        .mothballed = ship->mothballed,
    };
    // Sorts the ship's modules by slot range, as the counts in SendPage do. The arrays follow the
    // hangar's order rather than the slot numbers, and there is room for one hologram only.
    for (const HangarModule& module : hangar.modules) {
        if (module.ship != ship->key)
            continue;
        const Tessaryne::Module fitted{module.key, module.id, module.tier, module.slot, module.quality};
        if (module.slot >= 150)
            stats.hologramModule = fitted;
        else
            (module.slot >= 100 ? stats.supportSlotsArray : stats.weaponSlotsArray).push_back(fitted);
    }
    if (ship->type == 102)
        stats.landUnits = {{4, 16000, 3000}, {6, 6300, 450}};
    session.Send(stats);
}

} // namespace standin
