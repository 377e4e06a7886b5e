/*
 * Answers a session's star map, shop, special order and challenge requests with made-up figures.
 * What the player changes is kept in the session's Travel record. Stars and their systems aren't
 * stored: StatusOf and SystemOf compute them from the star's number, so the map, a star's details
 * and the opened system agree whenever they are asked for. Handlers change Travel first and send
 * afterwards, because the helpers that send read from it.
 */
#include "requests/star_map.h"

#include "catalogue/materials.h"
#include "catalogue/names.h"
#include "standin/economy.h"
#include "standin/world.h"

namespace standin {
namespace {

namespace Code = PacketHandling::Code;

// An exploring value of -1 means that no star is being explored.
struct Travel {
    qint16 fleetAt = 1010, exploring = -1;
    float fuel = 62.5f;
    std::map<qint16, quint8> explored;
    SpecialOrdersPacket orders;
    qint16 sold = 0;
};

quint8 StatusOf(const Travel& travel, qint16 star) {
    if (travel.explored.contains(star))
        return travel.explored.at(star);
    // The first matching test wins, so their order matters. Star 9 leaves 9 when divided by 71 and
    // gets 4, although 9 % 4 == 1 would give 1. The fleet's first star, 1010, leaves 3 when
    // divided by 53 and gets 3.
    return star % 53 == 3 ? 3 : star % 71 == 9 ? 4 : star % 9 == 2 ? 2 : star % 4 == 1 ? 1 : 0;
}

System SystemOf(qint16 id) {
    if (id >= 30000)
        return id == 30000 ? StarterSystem() : HomeSystem();
    const QString name = id > 20000 ? partySystemNames.value(id - 20001)
                                    : (id < 1000 ? milkyWayNames() : tessaryneNames()).value(id % 1000);
    System system{name, id, quint8(id % 13 == 12 ? 255 : id % 13), quint8(id % 10)};
    // Star 1010 gets three bodies, with keys 102000 to 102002 in orbits 1, 4 and 7. The i / 6 term
    // puts a seventh body in orbit 18 instead of 19. For stars from 0 up, keys start at 1000,
    // clear of the starter system's 101 to 110.
    for (int i = 0; i < 3 + id % 5; ++i)
        system.bodies.push_back({id * 100 + 1000 + i, quint8(i == 3 ? 220 + id % 19 : 1 + (id * 7 + i * 11) % 31),
                                 quint8(1 + i * 3 - i / 6), "Unnamed"});
    return system;
}

void SendStar(Session& session, qint16 id) {
    const Travel& travel = session.State<Travel>();
    const quint8 status = StatusOf(travel, id);
    // The body count comes from building the whole system, so it matches what goToMapStar opens.
    session.Send(StarMapInfoPacket{status != 0, id, qint16(id == travel.exploring ? 300 : 0),
                                   quint8(SystemOf(id).bodies.size()), quint8(status >= 2 ? 2 : 0), status == 3, status,
                                   true, 1, id == travel.fleetAt});
}

void SendFuel(Session& session) {
    session.Send(SelectedFleetStarmapPacket{"Home Guard", session.State<Travel>().fuel});
}

void SendGalaxy(Session& session, quint8 galaxy) {
    const Travel& travel = session.State<Travel>();
    SendFuel(session);
    if (galaxy > 1)
        return;
    const std::array alliances{QColor(240, 90, 70), QColor(70, 200, 230), QColor(190, 110, 240)};
    const auto first = qint16(galaxy * 1000);
    StarMapPacket map{galaxy};
    // Galaxy 1 covers 1000 to 1499. Only odd stars of status 2 get an alliance colour: for star
    // 11, 11 / 9 % 3 is 1, which picks the second one.
    for (qint16 id = first; id < first + 500; ++id) {
        const quint8 status = StatusOf(travel, id);
        map.stars.push_back({id, status,
                             status == 2 && id % 2 ? alliances[size_t(id / 9 % 3)] : QColor(Qt::transparent),
                             id % 83 == 2});
    }
    session.Send(map);
    session.Send(SendByteShort{4, travel.fleetAt});
    session.Send(SendByteShort{6, qint16(first + 3)});
    session.Send(SendByteShort{7, qint16(first + 56)});
    session.Send(SendByteShort{8, 120});
}

const Feature maps([](Session& session) {
    session.On<SendByteByte>(Code::starmapUpdate, [&](auto& request) { SendGalaxy(session, request.myByte2); });
    session.On(Code::milkyWayStarCount, [&] { session.Send(StarmapPlanetCountPacket{2480, 2114, 730}); });
    session.On(Code::tessaryneStarCount, [&] { session.Send(StarmapPlanetCountPacket{2612, 1875, 655}); });
    session.On<SendByteShort>(Code::mapStarClicked, [&](auto& request) { SendStar(session, request.myShort); });
    session.On<SendByteShort>(Code::goToMapStar, [&](auto& request) {
        const System system = SystemOf(request.myShort);
        session.Send(SendByte{37});
        ShowSystem(session, system, system.bodies.front().key);
    });
    session.On<SendByteShort>(Code::moveFleetToStar, [&](auto& request) {
        Travel& travel = session.State<Travel>();
        // The exchange stores the new star and yields the old one, so this message names the star
        // left behind.
        session.Send(SendByteShort{5, std::exchange(travel.fleetAt, request.myShort)});
        // Only a star of status 0 starts an exploration; arriving at another kind cancels a
        // running one. SendStar must come later, as it sends 300 for the star being explored.
        travel.exploring = StatusOf(travel, request.myShort) == 0 ? request.myShort : qint16(-1);
        travel.fuel = std::max(travel.fuel - 12.5f, 0.0f);
        SendFuel(session);
        SendStar(session, request.myShort);
    });
    session.On<SendByteShort>(Code::exploreSkip, [&](auto& request) {
        session.State<Travel>().exploring = -1;
        session.State<Travel>().explored[request.myShort] = 1;
        SendStar(session, request.myShort);
    });
    session.On(Code::refillAntimatter, [&] {
        session.State<Travel>().fuel = 100;
        SendFuel(session);
    });
});

const Feature shop([](Session& session) {
    using namespace Materials;
    // The handlers copy this lambda, since it is a local that is gone by the time they run.
    const auto offer = [&](quint8 id) {
        session.Send(NPCItemPacket{
            {id, qint16(400 - id - session.State<Travel>().sold), 90 * id, GoldBar, id == PlanetBuster ? 500 : 0}});
    };
    session.On<SendByteByte>(Code::npcShop, [&](auto& request) {
        NPCShopPacket stock{request.myByte2};
        for (const quint8 id : {PlatinumBar, MolybdenumBar, ComputerChip, SuperAlloy, Nanotubes, Diamond, AntiMatter,
                                PlanetBuster, WeaponComponent, GravityGenerator})
            stock.itemsArray.push_back({id, qint16(400 - id)});
        session.Send(stock);
    });
    session.On<SendByteByteByte>(Code::npcShopItem, [offer](auto& request) { offer(request.myByte3); });
    session.On<SendByteByteByteShort>(Code::buyNPCItem, [&, offer](auto& request) {
        // Set before offer runs, so that the reply shows the smaller stock: 30 bought of id 20
        // leaves 400 - 20 - 30 = 350.
        session.State<Travel>().sold = std::min<qint16>(request.myShort, 200);
        offer(request.myByte3);
        session.Send(SendByteString{8, "Pleasure doing business. You never saw me."});
    });
});

const Feature orders([](Session& session) {
    // This refers to the session's own packet, so orders filled or unlocked by the handlers below
    // stay so between requests.
    SpecialOrdersPacket& packet = session.State<Travel>().orders;
    constexpr std::array<quint8, 10> wanted{2, 8, 37, 45, 49, 101, 106, 33, 44, 111};
    // The index is unsigned, but 1200 - 100 * i can't wrap: it is still 300 at the last index, 9.
    for (size_t i = 0; i < wanted.size(); ++i)
        packet.specialOrdersArray[i] = {wanted[i], int(1200 - 100 * i), int(18500 + 7300 * i), i == 1, i >= 7};
    packet.secondsTillReset = 15120;
    session.On(Code::specialOrdersOpen, [&] { session.Send(packet); });
    session.On<SendByteByte>(Code::specialOrderSell, [&](auto& request) {
        // An order is filled whole from the corporation's stock, or not at all.
        SpecialOrder& order = packet.specialOrdersArray[request.myByte2 % 10];
        Treasury& treasury = session.State<Treasury>();
        if (order.orderComplete || order.orderLocked ||
            treasury.stocks[order.resourceOrdered] < float(order.orderCount))
            return session.Send(packet);
        // The credits are added before SendMoney, and the order is closed before the packet goes
        // out, so that the client sees the new state.
        ChangeStock(session, order.resourceOrdered, -float(order.orderCount));
        treasury.money.credits += order.paysCredits;
        SendMoney(session);
        order.orderComplete = true;
        session.Send(packet);
        session.Send(SendByte{3});
    });
    session.On<SendByteByte>(Code::unlockSpecialOrder, [&](auto& request) {
        // The remainder keeps the index within the ten orders: 13 means order 3.
        packet.specialOrdersArray[request.myByte2 % 10].orderLocked = false;
        session.Send(packet);
    });
});

const Feature challenges([](Session& session) {
    session.On(Code::challengeFleetScreen, [&] {
        session.Send(SendBoolArray{0, {true, true, false, true}});
        session.Send(SendByteByteShort{2, 3, 18});
    });
    session.On(Code::resetChallengeFleetLimit, [&] { session.Send(SendByteByteShort{2, 5, 0}); });
});

} // namespace
} // namespace standin
