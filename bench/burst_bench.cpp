#include "bench.h"

#include "core/messages/account.h"
#include "engine/view/window.h"
#include "rig/wild_values.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include <optional>

namespace Tessaryne {
namespace {

/// The longest stretch between two moments, and the last of them.
double LongestGap(const std::vector<double>& moments, double from, double to) {
    double longest = 0, last = from;
    for (const double moment : moments)
        if (moment >= from && moment <= to)
            longest = std::max(longest, moment - std::exchange(last, moment));
    return std::max(longest, to - last);
}

/// A server that sends solar systems faster than anyone could look at them, while the client runs in real time as it
/// does for a player: 50 random systems in one write, and 200 more after them.
MEASURE(SystemBurst) {
    Bench bench;
    bench.LogIn(Bench::size);
    bench.FinishPainting();

    QElapsedTimer clock;
    clock.start();
    const auto now = [&] { return double(clock.nsecsElapsed()) / 1e9; };
    std::vector<double> frames, pings;
    const std::function<void()> present = bench.world.present;
    bench.world.present = [&] {
        frames.push_back(now());
        present();
    };
    standin::Session& session = bench.Server();
    session.On<Ping>([&](const Ping&) { pings.push_back(now()); });

    std::mt19937 random(7);
    std::vector<SolarSystemPacket> systems;
    for (int i = 0; i < 250; ++i) {
        systems.push_back(WildValues::Make<SolarSystemPacket>(random));
        SolarSystemPacket& system = systems.back();
        // Random names may ask for scripts that no installed font has, which Qt warns of.
        system.systemName = QString("Burst %1").arg(i);
        for (size_t slot = 0; slot < system.planetNameArray.size(); ++slot)
            for (auto* names : {&system.planetNameArray, &system.moonNameArray, &system.planetOwnerNameArray,
                                &system.moonOwnerNameArray})
                (*names)[slot] = QString("Body %1").arg(slot);
    }
    // The stand-in's timers and its writes follow the clock, as a real server's would.
    QTimer server;
    double served = now();
    QObject::connect(&server, &QTimer::timeout, [&] { bench.server.Advance(now() - std::exchange(served, now())); });
    server.start(10);
    bench.window->RunFrames();
    QEventLoop loop;

    // For comparison, the time that one system's pictures take alone.
    double alone = 0;
    {
        SolarSystemPacket one = systems.back();
        one.systemName = "Alone";
        const double sent = now();
        session.Send(one);
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (Menu::instance->mainView.solarSystemText.Plain() == "Star: Alone" && !bench.window->Painting())
                loop.quit();
        });
        watch.start(5);
        loop.exec();
        alone = now() - sent;
    }

    const double start = now();
    for (int i = 0; i < 50; ++i)
        session.Send(systems[size_t(i)]);
    session.Advance(0);
    QTimer::singleShot(0, [&] {
        for (size_t i = 50; i < systems.size(); ++i)
            session.Send(systems[i]);
    });
    QString last = "Star: " + systems.back().systemName;
    std::optional<double> shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!shown && Menu::instance->mainView.solarSystemText.Plain() == last)
            shown = now();
        if ((shown && now() > *shown + 3) || now() > start + 300)
            loop.quit();
    });
    watch.start(5);
    loop.exec();
    watch.stop();

    const double end = now();
    Report(state, "Seconds until the last of 250 systems in a burst shows", shown ? *shown - start : 999, 1);
    Report(state, "The longest gap between frames meanwhile, in seconds", LongestGap(frames, start, end), 0.5);
    Report(state, "The longest gap between pings meanwhile, in seconds", LongestGap(pings, start, end), 2.5);

    // One system in each frame, as a player flicking through them would ask for them at best, so that each is built.
    frames.clear();
    pings.clear();
    for (size_t i = 0; i < systems.size(); ++i)
        systems[i].systemName = QString("Steady %1").arg(i);
    last = "Star: " + systems.back().systemName;
    const double steady = now();
    size_t next = 0;
    double lastSent = 0;
    QTimer sender;
    QObject::connect(&sender, &QTimer::timeout, [&] {
        if (next < systems.size()) {
            session.Send(systems[next++]);
            lastSent = now();
        } else if (now() > steady + 30 ||
                   (Menu::instance->mainView.solarSystemText.Plain() == last && !bench.window->Painting()))
            loop.quit();
    });
    sender.start(16);
    loop.exec();
    bench.world.present = present;
    const double finished = now();
    Report(state, "The longest gap between frames while a system comes each frame, in seconds",
           LongestGap(frames, steady, finished), 0.5);
    Report(state, "The longest gap between pings meanwhile, in seconds", LongestGap(pings, steady, finished), 2.5);
    Report(state, "Time until the last system's pictures are painted, in that which one system alone takes",
           (finished - lastSent) / alone, 1.5);
    Report(state, "Seconds that one system's pictures take alone, for comparison", alone, 60);
}

} // namespace
} // namespace Tessaryne
