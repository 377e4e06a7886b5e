/*
 * Serves the planet view: a body's data, its building slots, and the orders that colonize, rename
 * or build. Orders apply to the body selected in the session's View. The first time a slot is
 * sent, the body gets a full set of canned slots, and later orders change that stored set. A
 * building order sends back only its own slot through SendSlot, while a change to the body itself
 * goes through ChangeBody, which sends the whole planet again.
 */
#include "catalogue/building_kinds.h"
#include "catalogue/planet_types.h"
#include "requests/buildings.h"
#include "requests/planet_view.h"
#include "standin/economy.h"
#include "standin/world.h"

namespace standin {
namespace {

namespace Code = PacketHandling::Code;

using Slots = std::array<BuildingSlotPacket, buildingSlotCount>;

// The values follow from the slot number, the owner and the key, without chance, so a body looks
// the same in every session.
Slots CannedSlots(const Body& body) {
    constexpr std::array<quint8, buildingSlotCount> colony{1, 3,   101, 102, 0,   2, 4, 200, 140, 50, 100,
                                                           0, 220, 223, 0,   227, 0, 0, 240, 0,   0,  241};
    Slots all;
    for (quint8 id = 0; id < buildingSlotCount; ++id) {
        // A body without an owner has a building in slot 8 only; the other slots are empty.
        BuildingSlotPacket& slot = all[id] = {id, body.owner != "None" || id == 8 ? colony[id] : quint8(0)};
        slot.planetid = body.key;
        slot.hasPower = slot.enoughWorkers = slot.hasResources = slot.hasResearch = slot.hasSpecialty = true;
        slot.hasWater = slot.active = true;
        slot.water = quint8(id < 12 ? 35 + id * 5 : 0);
        slot.sun = quint8(id < 12 ? 95 - id * 4 : 100);
        // Slots from 12 on get only the deposits from index 21. About a third are left out so that
        // slots differ: slot 0 skips deposit 1, while its deposit 0 becomes 555 and 422.
        for (size_t i = id < 12 ? 0 : 21; i < slot.deposits.size(); ++i)
            if ((i + id) % 3 != 1)
                slot.deposits[i] = {qint16((i + 3) * (id + 5) * 37 % 900), qint16((i + 1) * (id + 2) * 211 % 4000)};
        if (slot.buildingID == 0 || id == 8)
            continue;
        // Evaluated from left to right to give tiers 1 to 4: for slot 5, 15 / 2 is 7, 7 % 4 is 3,
        // and the tier is 4.
        slot.tier = quint8(1 + id * 3 / 2 % 4);
        slot.addon1 = id % 2 == 0;
        slot.addon2 = id % 3 == 0;
        slot.powerUsed = qint16(20 + id * 5);
        slot.workersNeeded = quint8(5 + id % 4 * 5);
    }
    all[1].slotSpecialty = 253;
    all[5].slotSpecialty = 250;
    // On a colony, slot 3 shows a shortage of resources and slot 13 a running timer. Both depend
    // on there being a building, so an unowned body shows neither.
    all[3].hasResources = all[3].buildingID == 0;
    all[13].secondsRemaining = all[13].buildingID ? 4210 : 0;
    return all;
}

/// The slots of each body that has been looked at.
struct Colonies {
    std::map<qint32, Slots> byKey;
};

void SendSlot(
    Session& session, quint8 slotID, const std::function<void(BuildingSlotPacket&)>& change = [](auto&) {}) {
    const Body* body = session.State<View>().Selected();
    if (!body || slotID >= buildingSlotCount)
        return;
    // try_emplace keeps an existing set, so earlier orders survive. The canned slots reflect the
    // owner at the time of the first look, and later changes of owner do not rebuild them.
    BuildingSlotPacket& slot =
        session.State<Colonies>().byKey.try_emplace(body->key, CannedSlots(*body)).first->second[slotID];
    // Works on the stored slot itself, so the change lasts beyond this reply. Ownership is worked
    // out anew after it, since the body may have been colonized or abandoned since.
    change(slot);
    slot.owned = body->owner == corpName;
    session.Send(slot);
}

void SendPlanet(Session& session) {
    SendPlanetData(session);
    // An asteroid has nothing to build on.
    const Body* body = session.State<View>().Selected();
    // The body is tested in the condition, so with nothing selected no slots are sent, but the
    // income and the text still are.
    for (quint8 id = 0; body && NotAnAsteroid(body->type) && id < buildingSlotCount; ++id)
        SendSlot(session, id);
    SendIncome(session, false);
    session.Send(SendByteString{5, "Surveyed by the Vesper expedition.\nFirst settled by " + corpName + "."});
}

void ChangeBody(Session& session, const std::function<void(Body&)>& change) {
    if (Body* body = session.State<View>().Selected())
        change(*body);
    session.Send(SendByte{1});
    SendPlanet(session);
}

// Picks the first of the player's bodies that is not selected, so with two of them each step swaps
// between them. With no other body there is no reply.
void StepOwnPlanet(Session& session) {
    const View& view = session.State<View>();
    for (const Body& body : view.system.bodies)
        if (body.owner == corpName && body.key != view.selected)
            return session.Send(SendByteInt{1, body.key});
}

void Tell(Session& session, const QString& text) {
    session.Send(SendByteByteString{1, 2, text});
}

void InstallPlanets(Session& session) {
    for (const quint8 code : {Code::requestPlanetInfo, Code::requestPlanetData})
        session.On(code, [&] { SendPlanet(session); });
    for (const quint8 code : {Code::nextPlanetLeft, Code::nextPlanetRight})
        session.On(code, [&] { StepOwnPlanet(session); });
    session.On<ColonizePlanetPacket>([&](auto& request) {
        ChangeBody(session, [&](Body& body) {
            body.name = request.newPlanetName;
            body.owner = corpName;
        });
    });
    session.On<SendByteIntString>(Code::renamePlanet, [&](auto& request) {
        ChangeBody(session, [&](Body& body) { body.name = request.myString; });
    });
    session.On(Code::abandonPlanet, [&] { ChangeBody(session, [](Body& body) { body.owner = "None"; }); });
    session.On(Code::destroyPlanet, [&] { Tell(session, "The stand-in server destroys no planets."); });
    session.On(Code::pirateViewedPlanet, [&] { Tell(session, "Your fleet must be in orbit to pirate a planet."); });
}

void InstallBuildings(Session& session) {
    // For orders whose second byte is the slot number. The change is captured by value because the
    // packet arrives long after this parameter is gone; being a plain function pointer, it accepts
    // only lambdas without captures.
    const auto onSlot = [&](quint8 code, void (*change)(BuildingSlotPacket&)) {
        session.On<SendByteByte>(code,
                                 [&session, change](auto& request) { SendSlot(session, request.myByte2, change); });
    };
    onSlot(Code::openBuildingStats, [](auto&) {});
    // Slots below 12 and those above take different specialties, here 252 and 26.
    onSlot(Code::addSpecialtySlot, [](auto& slot) { slot.slotSpecialty = slot.slotID < 12 ? 252 : 26; });
    onSlot(Code::refillSlotResources, [](auto& slot) { slot.deposits[0].surface = 2000; });
    onSlot(Code::demolishBuilding, [](auto& slot) {
        slot.buildingMode = demolitionMode;
        slot.secondsRemaining = 120;
    });
    onSlot(Code::skipBuildingWait, [](auto& slot) {
        slot.secondsRemaining = 0;
        slot.buildingMode = 0;
    });
    session.On<SendByteByte>(Code::moveBuilding,
                             [&](auto&) { Tell(session, "The stand-in server moves no buildings."); });
    session.On<BuildBuildingPacket>([&](auto& order) {
        SendSlot(session, order.slot, [&](auto& slot) {
            slot.buildingID = order.buildingid;
            slot.tier = 1;
            slot.secondsRemaining = 300;
        });
    });
    session.On<BuildUpgradePacket>([&](auto& order) {
        // Adds 1 below the highest tier and 0 at it, so a further upgrade just sends the slot
        // again.
        SendSlot(session, order.slot, [](auto& slot) { slot.tier += slot.tier < highestBuildingTier; });
    });
    session.On<BuildAddonPacket>([&](auto& order) {
        // Any number other than 1 or 2 sets the third addon.
        SendSlot(session, order.slot, [&](auto& slot) {
            (order.addon == 1 ? slot.addon1 : order.addon == 2 ? slot.addon2 : slot.addon3) = true;
        });
    });
    session.On<BuildingModePacket>([&](auto& order) {
        SendSlot(session, order.slot, [&](auto& slot) { slot.buildingMode = order.buildingMode; });
    });
    session.On<SendByteBool>([&](auto& order) {
        // Codes from 22 on are other switches.
        if (order.myByte < 22)
            SendSlot(session, order.myByte, [&](auto& slot) { slot.active = order.myBool; });
    });
}

const Feature planets(InstallPlanets), buildings(InstallBuildings);

} // namespace
} // namespace standin
