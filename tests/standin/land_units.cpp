/*
 * Answers the client's packets about land units and plays out a scripted land battle. Two lists in
 * the session's Garrison are the only record of the units: handlers change them and then send the
 * affected list again whole, so the client is not sent single changes. An invasion goes through
 * invadePlanet, which resets the round count, then unloadOrbitingFleet, which starts the timed
 * rounds, and may end early with fullLandUnitRetreat. An even unit type takes part in the landing
 * as an attacker; an odd one counts as defensive.
 */
#include "requests/land_units.h"

#include "catalogue/ship_types.h"
#include "core/messages/planets.h"
#include "standin/world.h"

namespace standin {
namespace {

namespace Code = PacketHandling::Code;

// Indexed by unit type, which runs from 1 to 8; entry 0 only fills the gap, so a type must be
// checked before it is used as an index here or in maxArmor.
constexpr std::array<qint16, 9> maxHP{0, 15000, 15000, 20000, 20000, 9000, 9000, 30000, 30000};
constexpr std::array<qint16, 9> maxArmor{0, 2000, 2000, 4000, 4000, 500, 500, 10000, 10000};

struct Unit {
    qint32 key;
    quint8 type;
    qint16 hp, armor;
};

/// The corporation's land units: those on the viewed planet and those elsewhere, and a land battle's state.
struct Garrison {
    // The order matters as well as the keys, since sendUnitToShips names a unit by its position in
    // this list.
    std::vector<Unit> here{{501, 1, 15000, 2000}, {502, 8, 26000, 7400}, {503, 6, 9000, 500}, {504, 3, 14500, 4000}};
    std::vector<Unit> elsewhere{{601, 2, 12000, 1200}, {602, 7, 30000, 10000}, {603, 4, 20000, 3100},
                                {604, 5, 6000, 500},   {605, 8, 21000, 9000},  {606, 1, 15000, 2000},
                                {607, 6, 9000, 250},   {608, 3, 18000, 4000},  {609, 2, 15000, 2000},
                                {610, 7, 29000, 8800}, {611, 5, 9000, 500},    {612, 4, 16000, 2400}};
    // Starts above the keys of both lists, so that a newly built unit never shares a key with one
    // already there.
    qint32 nextKey = 700;
    int battleRound = 0;
    bool landing = false;
};

std::vector<StationedLandUnit> Stationed(const std::vector<Unit>& units) {
    std::vector<StationedLandUnit> stationed;
    for (const Unit& unit : units)
        stationed.push_back({unit.type, unit.hp, unit.armor, unit.key});
    return stationed;
}

void SendPlanetUnits(Session& session) {
    session.Send(LandUnitsPlanetPacket{Stationed(session.State<Garrison>().here)});
}

const std::vector<Unit> raiders{{801, 1, 15000, 2000}, {802, 3, 20000, 4000}, {803, 7, 30000, 10000},
                                {804, 5, 9000, 500},   {805, 1, 15000, 2000}, {806, 7, 30000, 10000}};

// Our side stays empty until the landing flag is set, so the same packet serves both for opening
// the screen and for showing the troops once they are down.
void SendInvasion(Session& session, bool open) {
    const Garrison& garrison = session.State<Garrison>();
    std::vector<Unit> ours;
    for (const Unit& unit : garrison.here)
        if (unit.type % 2 == 0 && garrison.landing)
            ours.push_back(unit);
    session.Send(InvadePlanet{open, corpName, "Iron Maw", Stationed(raiders), Stationed(ours)});
}

// Each round computes the losses afresh from the full starting strength times the round number, so
// neither the raiders nor the garrison are changed by a battle. It schedules itself a second
// later, and the check at the top ends the chain after six rounds or after a retreat.
void LandBattleRound(Session& session) {
    Garrison& garrison = session.State<Garrison>();
    if (!garrison.landing || garrison.battleRound >= 6)
        return;
    const int round = ++garrison.battleRound;
    LandBattleHPPacket update;
    for (size_t i = 0; i < raiders.size(); ++i) {
        const Unit& unit = raiders[i];
        // Capped at the unit's hit points so that what is left stops at zero. Raider 3 has 9000
        // and loses 2400 a round: 7200 after three rounds, then 9000 rather than 9600 in the
        // fourth.
        const auto lost = qint16(std::min<int>(unit.hp, round * (1200 + int(i) * 400)));
        update.defenders.push_back({unit.type, qint16(unit.hp - lost), qint16(std::max(0, unit.armor - round * 900)),
                                    qint16(i % 3 == 0 ? round * 310 : 0), lost});
    }
    for (const Unit& unit : garrison.here)
        if (unit.type % 2 == 0)
            update.attackers.push_back(
                {unit.type, qint16(unit.hp - round * 500), unit.armor, qint16(round * 900), qint16(round * 500)});
    session.Send(update);
    session.After(1, [&session] { LandBattleRound(session); });
}

void SendInventory(Session& session, quint8 category, qint16 page) {
    const Garrison& garrison = session.State<Garrison>();
    std::vector<std::pair<Unit, QString>> all;
    for (const Unit& unit : garrison.here)
        all.emplace_back(unit, "New Haven");
    for (const Unit& unit : garrison.elsewhere)
        all.emplace_back(unit, unit.type % 2 ? "Lantern" : "Aboard Home Guard");
    std::vector<std::pair<Unit, QString>> shown;
    // Category 0 shows everything, 1 the odd types, and any other value the even ones.
    for (const auto& entry : all)
        if (category == 0 || (category == 1) == (entry.first.type % 2 == 1))
            shown.push_back(entry);
    constexpr int perPage = 8;
    // Rounds up, with at least one page: 16 units make 2 pages and an empty list makes 1. The
    // pages follow the filter, while the counts sent with them cover all units.
    const auto pages = qint16(std::max<int>(1, (int(shown.size()) + perPage - 1) / perPage));
    const qint16 defensive = qint16(std::ranges::count_if(all, [](auto& entry) { return entry.first.type % 2 == 1; }));
    session.Send(SendLandUnitsCounts{pages, qint16(all.size()), defensive, qint16(all.size() - size_t(defensive))});
    const int first = (std::clamp<int>(page, 1, pages) - 1) * perPage;
    const int end = std::min<int>(first + perPage, int(shown.size()));
    // Only an empty selection gets here, as the page is clamped. One entry that is both first and
    // last clears the client's list.
    if (first >= end) {
        session.Send(LandUnitEntryPacket{.deleteExisting = true, .finalEntry = true});
        return;
    }
    for (int i = first; i < end; ++i) {
        const auto& [unit, place] = shown[size_t(i)];
        session.Send(LandUnitEntryPacket{i == first, unit.key, unit.type, place, 0.4f + float(unit.type) * 0.15f,
                                         maxHP[unit.type], unit.hp, maxArmor[unit.type], unit.armor, i == end - 1});
    }
}

void Remove(std::vector<Unit>& units, qint32 key) {
    std::erase_if(units, [key](const Unit& unit) { return unit.key == key; });
}

const Feature landUnits([](Session& session) {
    session.On<ClickedPlanetPacket>([&](auto&) { SendPlanetUnits(session); });
    session.On<SendByteByte>(Code::buildLandUnit, [&](auto& request) {
        Garrison& garrison = session.State<Garrison>();
        const quint8 type = request.myByte2;
        // The type check also guards the two table lookups. A refused order still gets the
        // unchanged list as its answer.
        if (type >= 1 && type <= 8 && garrison.here.size() < 12)
            garrison.here.push_back({garrison.nextKey++, type, maxHP[type], maxArmor[type]});
        SendPlanetUnits(session);
    });
    session.On<SendByteByte>(Code::sendUnitToShips, [&](auto& request) {
        Garrison& garrison = session.State<Garrison>();
        if (request.myByte2 < garrison.here.size()) {
            garrison.elsewhere.push_back(garrison.here[request.myByte2]);
            garrison.here.erase(garrison.here.begin() + request.myByte2);
        }
        SendPlanetUnits(session);
    });
    session.On<SendByteInt>(Code::deleteLandUnit, [&](auto& request) {
        Remove(session.State<Garrison>().here, request.myInt);
        SendPlanetUnits(session);
    });
    session.On<SendByteInt>(Code::deleteLandUnitRequestInventory, [&](auto& request) {
        Remove(session.State<Garrison>().here, request.myInt);
        Remove(session.State<Garrison>().elsewhere, request.myInt);
        SendInventory(session, 0, 1);
    });
    session.On<SendByteByteShort>(Code::landUnitPage,
                                  [&](auto& request) { SendInventory(session, request.myByte2, request.myShort); });
    session.On(Code::invadePlanet, [&] {
        session.State<Garrison>().battleRound = 0;
        SendInvasion(session, true);
    });
    session.On(Code::unloadOrbitingFleet, [&] {
        // Must be set before the two calls below: SendInvasion lists our units only while landing,
        // and LandBattleRound stops at once without it.
        session.State<Garrison>().landing = true;
        SendInvasion(session, false);
        session.After(0.5, [&session] { LandBattleRound(session); });
    });
    session.On(Code::fullLandUnitRetreat, [&] {
        session.State<Garrison>().landing = false;
        session.Send(SendByte{12});
    });
});

} // namespace
} // namespace standin
