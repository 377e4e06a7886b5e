#include "bench.h"

#include "requests/chat.h"
#include "screens/framework/menu.h"
#include "screens/social/chat.h"

namespace Tessaryne {
namespace {

/// A line of every channel in turn, each different, so that none is taken for a repeat.
MessagePacket Line(int number) {
    static const std::array<quint8, 5> types{0, 1, 2, 5, 7};
    const quint8 type = types[size_t(number) % types.size()];
    return {"Pilot " + QString::number(number % 40), "Line " + QString::number(number) + " of a long evening",
            "Halcyon Ventures", type};
}

/// The median processor seconds that one line takes to be filed and drawn into the chat, over the 500 lines up to
/// the given one.
double SecondsForLineAt(Bench& bench, int& received, int upTo) {
    std::vector<double> times;
    while (received < upTo) {
        const MessagePacket line = Line(++received);
        if (upTo - received < 500) {
            const double before = ThreadSeconds();
            PacketHandling::HandleMessagePacket(line);
            times.push_back(ThreadSeconds() - before);
        } else {
            PacketHandling::HandleMessagePacket(line);
        }
        // The view takes in the rows every so often, as a stream of lines lets it.
        if (received % 50 == 0)
            bench.DrawFrame();
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

MEASURE(Chat) {
    Bench bench;
    bench.LogIn(Bench::size);
    bench.FinishPainting();
    int received = 0;
    const double atThousand = SecondsForLineAt(bench, received, 1000);
    const double memoryAtThousand = ResidentMiB();
    SecondsForLineAt(bench, received, 10'000);
    const double memoryAtTenThousand = ResidentMiB();
    const double atHundredThousand = SecondsForLineAt(bench, received, 100'000);
    const double memoryAtHundredThousand = ResidentMiB();

    Report(state, "Milliseconds for the 1,000th line, filed and drawn", atThousand * 1e3, 2);
    Report(state, "The 100,000th line, in 1,000th lines", atHundredThousand / atThousand, 1.1);
    Report(state, "MiB gained from the 1,000th line to the 10,000th", memoryAtTenThousand - memoryAtThousand, 2);
    Report(state, "MiB gained from the 10,000th line to the 100,000th", memoryAtHundredThousand - memoryAtTenThousand,
           2);
    Report(state, "Lines on view after 100,000", Menu::instance->chat.chatMessageParent.Size(), 301);
}

} // namespace
} // namespace Tessaryne
