/*
 * Answers the screens for managing planets: terraforming, a planet's look, consumables, the list
 * of owned planets and the creation of new ones. Most figures are canned or computed from a body's
 * key or its place in the list, so the same request gives the same answer. What the player does
 * change, namely looks, distribution and sort order, is kept in the session's Estates and read
 * back when a screen is next sent. The terraforming and look handlers work on the body selected in
 * the session's View and stay silent when there is none.
 */
#include "requests/planet_management.h"

#include "catalogue/materials.h"
#include "standin/world.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace standin {
namespace {

namespace Code = PacketHandling::Code;

/// The looks that players have saved, and what their planets are given.
struct Estates {
    // By the key of the body; one without an entry gets the default from LookOf.
    std::map<qint32, ExtremeCustomSettings> looks;
    // The order of the planets-owned list, once one is chosen.
    std::optional<quint8> sortMode;
    std::map<quint8, bool> distributed{{Materials::Fruit, true}, {Materials::Beer, true}};
};

// The default look is the same for every body except for one number taken from the key: key 1000
// gives 37000 % 30000, which is 7000. The terraforming screen uses the same formula, so keep the
// two alike.
ExtremeCustomSettings LookOf(Session& session, qint32 key) {
    auto& looks = session.State<Estates>().looks;
    if (looks.contains(key))
        return looks.at(key);
    return {2,
            3,
            0.55f,
            0.45f,
            1,
            4,
            0.35f,
            true,
            3,
            false,
            QColor(92, 128, 64),
            QColor(122, 104, 84),
            QColor(32, 84, 150),
            QColor(12, 40, 96),
            QColor(58, 120, 52),
            QColor(96, 140, 60),
            QColor(235, 240, 250),
            QColor(255, 255, 255, 150),
            QColor(120, 170, 255),
            qint16(key * 37 % 30000),
            false};
}

void SendConsumables(Session& session) {
    using namespace Materials;
    // This map is const and holds only the consumables that were set at some time, so the loop
    // checks for an entry before calling at, which throws when there is none.
    const auto& distributed = session.State<Estates>().distributed;
    int level = 1;
    for (const quint8 id :
         {Fruit, Meat, Bread, Beer, Wine, HabSuit, Medicine, Jewelery, Handheld, Android, ExoticFurniture, Stimulant}) {
        const bool on = distributed.contains(id) && distributed.at(id);
        // Counts the consumables switched on, starting from 1. Fruit and Beer alone give level 3,
        // and with four or more on the level sent stays at 5.
        level += on;
        session.Send(SendConsumablesPacket{id, id != Android && id != ExoticFurniture, on});
    }
    session.Send(SendByteByte{0, quint8(std::min(level, 5))});
}

// The index is the planet's place among the owned ones, and makes the rows differ: population is
// 1240 for the first and 940 for the second, and only the second has warnings.
OwnedPlanet Row(const Body& body, int index) {
    OwnedPlanet row{body.key,
                    "Vesper",
                    body.name,
                    body.type,
                    2.4f + float(index),
                    quint8(6 - index),
                    quint8(index),
                    "Home Guard",
                    qint16(1240 - 300 * index),
                    quint8(index == 0 ? 108 : 0)};
    row.warnings[0] = index == 1;
    row.warnings[3] = index == 1;
    const std::array<quint8, 8> buildings{1, 3, 50, 4, 101, 102, 100, 12};
    for (size_t slot = 0; slot < buildings.size(); ++slot)
        row.buildingList[slot] = {buildings[slot],
                                  quint8(1 + slot % 3),
                                  slot == 4,
                                  slot == 4,
                                  false,
                                  quint8(slot == 4 ? 7 : 0),
                                  quint8(index == 1 && slot == 2 ? 4 : 0)};
    for (size_t slot = buildings.size(); slot < row.buildingList.size(); ++slot)
        row.buildingList[slot].tier = 0;
    // Has to follow the loop above, which covers this entry as well and would set its tier back to
    // 0.
    row.buildingList[12] = {200, 1};
    return row;
}

const Feature terraforming([](Session& session) {
    session.On(Code::requestTerraformingScreen, [&] {
        const Body* body = session.State<View>().Selected();
        if (!body)
            return;
        // These two types have no terraforming screen here; the client gets a one-byte answer
        // instead.
        if (body->type == 12 || body->type == 3)
            return session.Send(SendByte{33});
        session.Send(PlanetTerraforming{body->orbit, 92,    11.5f, 16.25f, 0.04f, qint16(body->key * 37 % 30000),
                                        4200,        14800, 25,    11200,  58000, -120,
                                        0.02f,       0,     4,     -2,     6,     0,
                                        3,           96,    88});
    });
    session.On(Code::requestExtremeCustomSettings, [&] {
        if (const Body* body = session.State<View>().Selected())
            session.Send(LookOf(session, body->key));
    });
    session.On<ExtremeCustomSettings>([&](const ExtremeCustomSettings& look) {
        if (const Body* body = session.State<View>().Selected()) {
            // Stored before it is echoed, so a later requestExtremeCustomSettings for this body
            // returns the player's look and not the default.
            session.State<Estates>().looks[body->key] = look;
            session.Send(look);
        }
    });
});

const Feature consumables([](Session& session) {
    session.On(Code::requestConsumablesScreen, [&] { SendConsumables(session); });
    session.On<SendByteBool>([&](auto& order) {
        // The buildings feature listens for this packet type too, so bytes outside the range of
        // consumables are ignored here without a reply.
        if (order.myByte >= Materials::Fruit && order.myByte <= Materials::ExoticFurniture) {
            session.State<Estates>().distributed[order.myByte] = order.myBool;
            SendConsumables(session);
        }
    });
    session.On(Code::applyConsumablesToAllPlanets, [&] {
        session.Send(SendByteByteString{1, 2, "Distribution applied to all planets."});
    });
});

const Feature planetsOwned([](Session& session) {
    // Rows are built in the system's order before any sorting, so a planet keeps its figures in
    // every order. While no sort mode has been chosen, the empty optional equals neither 0 nor 2
    // and the rows stay as built.
    session.On<SendByteByte>(Code::requestPlanetsOwnedList, [&](auto& request) {
        std::vector<OwnedPlanet> rows;
        for (const Body& body : StarterSystem().bodies)
            if (body.owner == corpName)
                rows.push_back(Row(body, int(rows.size())));
        // By name, or by population from the most; the other orders are left as they come.
        if (const std::optional<quint8> mode = session.State<Estates>().sortMode; mode == 0)
            std::ranges::sort(rows, {}, &OwnedPlanet::planetname);
        else if (mode == 2)
            std::ranges::sort(rows, std::greater{}, &OwnedPlanet::population);
        // The second page repeats the first, as another system's would.
        if (request.myByte2 == 2)
            std::ranges::reverse(rows);
        session.Send(PlanetsOwnedScreen{2, rows});
    });
    // Sends nothing by itself; the new order shows when the list is requested again.
    session.On<SendByteByte>(Code::planetsOwnedSortMode,
                             [&](auto& request) { session.State<Estates>().sortMode = request.myByte2; });
    session.On<SendByteInt>(Code::goToPlanetByPrimaryKey, [&](auto& request) {
        ShowSystem(session, StarterSystem(), request.myInt);
        SendPlanetData(session);
    });
    // The note is only echoed, not kept in the session.
    session.On<SendByteString>(Code::setPlanetNote, [&](auto& request) {
        session.Send(SendByteString{4, request.myString});
    });
    session.On<SendByteByte>(Code::openBuildingStatsScreen, [&](auto& request) {
        session.Send(SendByteByte{4, request.myByte2});
    });
});

const Feature creation([](Session& session) {
    // Refused whatever the request contains, so the client's handling of a failure can be seen.
    session.On<SendByteByte>(Code::createPlanet, [&](auto&) {
        session.Send(SendByteByteString{1, 3, "Not enough asteroid mass for that body."});
    });
});

} // namespace
} // namespace standin
