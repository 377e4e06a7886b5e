#include "bench.h"

#include "core/shell/scenes.h"
#include "engine/view/window.h"
#include "rig/wild_traffic.h"
#include "screens/framework/menu.h"
#include "standin/server.h"
#include "standin/world.h"

#include <QScopeGuard>
#include <QThread>
#include <cstdlib>
#include <map>

namespace Tessaryne {
namespace {

/// Warnings by their text. Wild text warns once for each font that cannot shape its scripts, hundreds of times.
std::map<QString, int> warnings;

void CountWarning(QtMsgType type, const QMessageLogContext&, const QString& line) {
    if (type != QtInfoMsg && type != QtDebugMsg)
        ++warnings[line];
}

/// A careless or hostile server's traffic, drawn as it comes: well-formed messages of every type, filled with
/// extreme values and any text, between solar systems, battles, scene changes and the player's clicks. What the
/// client keeps of what it has drawn, such as fonts, letters and textures, must not grow with the messages.
/// `TRAFFIC_MESSAGES` and `TRAFFIC_SEED` play a longer run or another sequence. With `TRAFFIC_END_AT_READING` set,
/// the process ends at once after the last reading, tearing nothing down, so that a heap profiler's record of what
/// was never freed is what that reading held; two such runs of different lengths, compared, show what the longer kept.
MEASURE(TrafficMemory) {
    const auto setting = [](const char* name, int otherwise) {
        bool given = false;
        const int value = qEnvironmentVariableIntValue(name, &given);
        return given ? value : otherwise;
    };
    // Whole thousands, as the heap is read after each, and three readings at the least.
    const int count = std::max(setting("TRAFFIC_MESSAGES", 12'000), 3'000) / 1'000 * 1'000;
    Bench bench;
    bench.LogIn(Bench::size);
    bench.FinishPainting();
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(CountWarning);
    const auto restore = qScopeGuard([before] { qInstallMessageHandler(before); });
    WildTraffic traffic;
    traffic.random.seed(unsigned(setting("TRAFFIC_SEED", 1)));
    traffic.Refocus();
    const standin::System home = standin::StarterSystem();
    const auto showHome = [&](standin::Session& session) {
        standin::ShowSystem(session, home, home.bodies[size_t(traffic.Roll(int(home.bodies.size())))].key);
    };
    int sent = 0, outside = 0;
    const auto play = [&](int more) {
        for (const int end = sent + more; sent < end;) {
            standin::Session* session = bench.server.Latest();
            if (!session)
                throw std::runtime_error("The client hung up on well-formed messages.");
            const int roll = traffic.Roll(100);
            if (roll < 3)
                showHome(*session);
            else if (roll < 5)
                session->Send(traffic.Battle());
            else if (roll < 10 && InGameScene())
                traffic.Meddle(bench.world);
            else if (roll < 12)
                traffic.Refocus();
            const int batch = std::min(1 + traffic.Roll(24), end - sent);
            for (int i = 0; i < batch; ++i)
                session->Write(traffic.AnyMessage());
            sent += batch;
            // Mostly a frame, now and then a pause of up to two seconds.
            if (traffic.Roll(20) == 0)
                bench.Advance(0.05 * traffic.Roll(40));
            bench.DrawFrame();
            // The server may order the login scene; a while later it lets the player back in.
            if (InGameScene()) {
                outside = 0;
            } else if (++outside > 20) {
                session->Send(SceneChangePacket{GameScene});
                showHome(*session);
            }
        }
    };
    // The heap is read at one state that comes round again: a game just begun, with no battle and no screen, the
    // home system with its first body selected, every picture painted, and what waits only for the script engine's
    // collector gone. The game before it is left through the login scene, which lets go of what belongs to a game,
    // such as the rows of its lists; what stays is what the client keeps from one game to the next. Read at any
    // moment of a game, the heap holds what happens to be on view and the largest lists of that game.
    const auto reading = [&] {
        standin::Session& session = *bench.server.Latest();
        session.Send(SceneChangePacket{LoginScene});
        bench.Advance(0.5);
        session.Send(SceneChangePacket{GameScene});
        session.Send(SendByte{43});
        bench.Advance(0.5);
        Menu::instance->CloseAllScreens();
        return bench.HeapAtHome(session, home);
    };
    constexpr int warmUp = 2'000, each = 1'000;
    QElapsedTimer clock;
    clock.start();
    play(warmUp);
    const double warm = reading();
    std::printf("  %d messages: %.1f MiB, %.0f resident, after %.0f s\n", sent, warm, ResidentMiB(),
                double(clock.nsecsElapsed()) / 1e9);
    std::fflush(stdout);
    std::vector<double> heaps;
    while (sent < warmUp + count) {
        play(each);
        heaps.push_back(reading());
        std::printf("  %d messages: %.1f MiB, %.0f resident, after %.0f s\n", sent, heaps.back(), ResidentMiB(),
                    double(clock.nsecsElapsed()) / 1e9);
        std::fflush(stdout);
    }
    if (qEnvironmentVariableIsSet("TRAFFIC_END_AT_READING")) {
        // Gives a profiler's writer time to pass on what it has buffered.
        QThread::sleep(2);
        std::_Exit(0);
    }
    const Rise kept = Rise::Through(heaps);
    Report(state, "MiB of heap after 2,000 random messages, each frame drawn", warm, 300);
    Report(state, QString::asprintf("MiB of heap kept by %d more: the rise of a reading after every 1,000", count),
           kept.rise, 10 * count / 12'000.0);
    Report(state, "MiB that the figure may be off by: the standard error of that rise", kept.error, 5);
    Report(state, "MiB between the most and least of those readings, the rise taken out", kept.scatter, 30);
    Report(state, "MiB kept for every 1,000 messages, by that rise", kept.rise * each / count, 1);
    Report(state, "MiB from the reading after the warm-up to the last", heaps.back() - warm, 10);
    // Wild text in many scripts warns once for each font that cannot shape one of them; those are told as one.
    int fonts = 0;
    std::vector<std::pair<int, QString>> others;
    for (const auto& [line, times] : warnings)
        if (line.contains("OpenType support missing"))
            fonts += times;
        else
            others.emplace_back(-times, line);
    std::ranges::sort(others);
    std::printf("  Warnings: %d of fonts that cannot shape a script, %zu others, the most frequent:\n", fonts,
                others.size());
    for (size_t i = 0; i < std::min<size_t>(others.size(), 8); ++i)
        std::printf("    %5d  %s\n", -others[i].first, qPrintable(others[i].second.left(110)));
}

} // namespace
} // namespace Tessaryne
