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

} // namespace
} // namespace standin
