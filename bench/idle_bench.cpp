/*
 * Measures how often the client presents frames, and how much processor time it uses, when its
 * window runs freely: in the planet view, behind the settings screen and minimised. Each state
 * runs twice, and only the second run is read, once the change has settled. The planet view comes
 * first because the other two are given as shares of it.
 */
#include "bench.h"

#include "engine/space/graphics.h"
#include "engine/view/window.h"

#include <QEventLoop>
#include <ctime>

namespace Tessaryne {
namespace {

struct Load {
    double framesPerSecond, processorShare;
};

/// Lets the window run its own frames for three seconds.
Load RunFreely(Bench& bench) {
    constexpr int seconds = 3;
    int frames = 0;
    const auto present = bench.world.present;
    bench.world.present = [&] { ++frames, present(); };
    // This clock adds up all threads of the process, so two threads busy throughout would give a
    // share of 2.
    const std::clock_t before = std::clock();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    bench.world.present = present;
    return {double(frames) / seconds, double(std::clock() - before) / CLOCKS_PER_SEC / seconds};
}

MEASURE(Idle) {
    Bench bench;
    bench.LogIn(Bench::size);
    bench.FinishPainting();
    engine::graphics.resolution = Bench::size;
    engine::graphics.fullscreen = false;
    bench.window->RunFrames();
    RunFreely(bench);
    const Load planetView = RunFreely(bench);
    Report(state, "Frames a second under a limit of 30, without vertical sync", planetView.framesPerSecond, 30.5);

    bench.Find<ui::Button>("MainView/tools/Settings/button").Click();
    RunFreely(bench);
    Report(state, "Processor time behind a still screen, in planet views",
           RunFreely(bench).processorShare / planetView.processorShare, 0.1);

    // Back to the planet view first, so that minimising is the only difference from the yardstick.
    bench.Find<ui::Button>("SettingsScreen/close").Click();
    bench.window->showMinimized();
    RunFreely(bench);
    Report(state, "Processor time while minimised, in planet views",
           RunFreely(bench).processorShare / planetView.processorShare, 0.1);
}

} // namespace
} // namespace Tessaryne
