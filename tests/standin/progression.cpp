#include "catalogue/server_values.h"
#include "requests/missions.h"
#include "requests/research.h"

#include "standin/economy.h"
#include "standin/world.h"

namespace standin {
namespace {

namespace Code = PacketHandling::Code;

/// The tiers that the corporation has reached, by research line.
struct Progress {
    std::map<quint8, quint8> tiers{{0, 3}, {1, 4}, {3, 2}, {17, 1}, {101, 2}, {103, 1}, {150, 1}, {155, 4}};
};

qint16 CountOf(quint8 line) {
    return qint16((line * 7 + 3) % 11);
}

const Feature research([](Session& session) {
    session.On(Code::requestResearchScreen, [&] {
        const Progress& progress = session.State<Progress>();
        ResearchScreenPacket screen;
        for (size_t i = 0; i < screen.lines.size(); ++i) {
            const quint8 line = researchWireOrder[i];
            const quint8 tier = progress.tiers.contains(line) ? progress.tiers.at(line) : 1;
            screen.lines[i] = {tier, CountOf(line), HasSecondCount(line) ? qint16(CountOf(line) / 2) : noSecondCount};
        }
        session.Send(screen);
        session.Send(SendOneTimeResearch{0, true});
        session.Send(SendOneTimeResearch{1, false});
        session.Send(ComputersMaxPacket{4, 9, qint16(progress.tiers.size() + 46)});
    });
    session.On<SendByteByte>(Code::researchUpgrade, [&](auto& request) {
        auto& tiers = session.State<Progress>().tiers;
        const quint8 line = request.myByte2;
        const quint8 tier = tiers[line] = quint8((tiers.contains(line) ? tiers[line] : 1) + 1);
        session.Send(SendSingleResearch{line, tier, CountOf(line), qint16(CountOf(line) / 2)});
        session.Send(SendByte{28});
    });
});

const Feature missions([](Session& session) {
    session.On(Code::requestMissions, [&] {
        MissionsCompletePacket done{.daily1 = false, .piratesToGo = 3};
        std::fill_n(done.tutorials1To19.begin(), 14, true);
        done.tutorials21To33[3] = true;
        session.Send(done);
    });
    session.OnEnterGame([&] { session.Send(BoosterTimerUpdate{0, 5400, 0, 86400, false}); });
    const std::vector<quint8> boosters = ServerValues("boosters", 4);
    for (size_t i = 0; i < boosters.size(); ++i)
        session.On(boosters[i], [&session, i] {
            BoosterTimerUpdate update{0, 5400, 0, 86400, false};
            (i == 0 ? update.growthSeconds : i == 1 ? update.productionSeconds : update.researchSeconds) = 7200;
            if (i == 3)
                update.coolingDown = true;
            session.Send(update);
            session.Send(SendByte{3});
        });
});

} // namespace
} // namespace standin
