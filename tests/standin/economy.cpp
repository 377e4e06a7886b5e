/*
 * Keeps a corporation's money and stocks in the session's Treasury and answers requests about
 * them. Handlers that trade or dump goods change the Treasury first and then send the new value,
 * so the client shows what is held here. Incomes, statistics and production limits are made up on
 * the spot or constant, and are not booked to the Treasury.
 */
#include "standin/economy.h"

#include "catalogue/materials.h"
#include "requests/economy.h"
#include "requests/storage.h"
#include "standin/world.h"

namespace standin {
namespace {

namespace Code = PacketHandling::Code;

constexpr BranchLevels branches{24, 0.62f, 17, 0.35f, 21, 0.81f, 18, 0.14f};
constexpr quint16 corpLevel = 20;
constexpr qint32 highestBuyPrice = 11, lowestSellPrice = 14;

void InstallCorporation(Session& session) {
    session.OnEnterGame([&] {
        session.Send(session.State<Treasury>().record);
        session.Send(SendByteShort{2, corpLevel});
        SendMoney(session);
        SendStocks(session);
    });
    session.On<SendByteByteByte>(Code::setTrackerResourceID, [&](auto& request) {
        // The id is copied into the timer's function, because the request may be gone when it
        // runs. Credits and time crystals are kept in the money packet rather than among the
        // stocks, hence the two branches.
        session.After(0.3, [&session, id = request.myByte3] {
            if (id == Materials::Credits || id == Materials::TimeCrystal)
                SendMoney(session);
            else
                ChangeStock(session, id, 2.5f);
        });
    });
    session.On(Code::requestMoney, [&] { SendMoney(session); });
    session.On(Code::requestCorpLevel, [&] { session.Send(CorpLevel{corpLevel, branches}); });
    session.On(Code::requestCorpStatsUpdates, [&] {
        session.Send(CorporationStats());
        SendIncome(session, true);
    });
    session.On(Code::requestMoreData, [&] { session.Send(MoreDataPacket{8'412'900, 130, 5127}); });
    session.On<SendByteInt>(Code::requestIncomePacket, [&](auto&) { SendIncome(session, false); });
}

void InstallStorage(Session& session) {
    session.On(Code::storageScreenOpen, [&] { SendStocks(session); });
    session.On<SendByteByte>(Code::requestBazaarBestPrices, [&](auto&) {
        session.Send(SendByteIntInt{0, highestBuyPrice, lowestSellPrice});
    });
    session.On<StartBuySellPacket>([&](const StartBuySellPacket& order) {
        ChangeStock(session, order.resourceID, float(order.buying ? order.amount : -order.amount));
        // Buying 100 costs 1400 credits and selling 100 brings in 1100, so trading back and forth
        // loses money.
        session.State<Treasury>().money.credits += order.amount * (order.buying ? -lowestSellPrice : highestBuyPrice);
        SendMoney(session);
        session.Send(SendByte{3});
    });
    session.On<SendByteByteFloat>(Code::dumpResource, [&](auto& request) {
        ChangeStock(session, request.myByte2, -request.myFloat);
        session.Send(SendByte{39});
    });
    session.On(Code::requestProductionLimits, [&] {
        // The limits repeat in threes: 5000, 10,000 and 15,000.
        for (quint8 group = 0; group < 10; ++group)
            session.Send(SendByteByteInt{0, group, 5000 * (1 + group % 3)});
    });
    session.On<SendByteByteInt>(Code::applyProductionLimit, [&](auto& request) {
        // Only echoed; a later request for the limits gives the usual ones again.
        session.Send(SendByteByteInt{0, request.myByte2, request.myInt1});
    });
}

// The corporation's name must be known before the first solar system says who owns what.
const Feature corporation(InstallCorporation, 40), storage(InstallStorage);

} // namespace

// Stocks are computed from the ids, so each session starts alike. Ids from PlanetBuster up get 1
// to 7 pieces; below it, an id of 1 would get 1019.25. Research points are set after the loop,
// which would otherwise overwrite them.
Treasury::Treasury() : record{corpName, "Vesper", 0, 20, true, true, false} {
    for (const quint8 id : materialsWireOrder)
        stocks[id] =
            id >= Materials::PlanetBuster ? float(id % 7 + 1) : float(id * 7919 % 2300) + 0.25f * float(id % 4);
    stocks[Materials::ResearchPoints] = 5200;
}

void ChangeStock(Session& session, quint8 id, float change) {
    // The array has 256 entries, so any quint8 is a valid index.
    float& stock = session.State<Treasury>().stocks[id];
    stock = std::max(0.0f, stock + change);
    session.Send(MaterialPacket{id, stock});
}

void SendMoney(Session& session) {
    session.Send(session.State<Treasury>().money);
}

void SendStocks(Session& session) {
    MaterialsPacket packet;
    float used = 0;
    // Amounts are placed by their position in materialsWireOrder, not by id, and added up on the
    // way for the storage space.
    for (size_t i = 0; i < materialsWireOrder.size(); ++i)
        used += packet.amounts[i] = session.State<Treasury>().stocks[materialsWireOrder[i]];
    session.Send(packet);
    session.Send(StorageSpacePacket{qint32(used), 140'000, 1200});
}

void SendIncome(Session& session, bool global) {
    const Body* body = session.State<View>().Selected();
    // A viewed planet counts in full if anyone owns it; with no owner or nothing selected, all
    // incomes are zero.
    const float scale = global ? 2.6f : body && body->owner != "None" ? 1 : 0;
    IncomeMaterialsPacket packet{global, 182 * scale, -62.77f * scale, -21 * scale, 119.23f * scale};
    // Fills every third entry, or every fifth for a planet, with gains and losses: a planet's
    // entry 5 gets (185 % 23 - 6) * 0.13, or -0.65.
    for (size_t i = 0; i < packet.incomes.size(); i += global ? 3 : 5)
        packet.incomes[i] = (float(i * 37 % 23) - 6) * 0.13f * scale;
    session.Send(packet);
}

CorpWideStats CorporationStats() {
    return {corpName, corpLevel, "Outer Reach Compact",
            branches, 3,         102.5f,
            2140,     2600,      212.4f,
            260,      14.2f,     8,
            96.5f,    24,        18,
            42.5f,    6.25f,     131,
            9};
}

} // namespace standin
