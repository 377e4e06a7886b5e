/*
 * Runs the registered measurements and supplies what they measure with: frames stepped and drawn
 * by hand, clocks, a heap reading taken in a repeatable state, and a line fitted through a series
 * of readings. Frame timings share one median, which first waits for texture painting to end so
 * that it is not timed. A measurement passes its figures to `Report`, which prints each beside its
 * limit and counts the misses without stopping the run.
 */
#include "bench.h"

#include "engine/view/window.h"
#include "scene/space/scenery.h"
#include "standin/server.h"
#include "standin/world.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QTest>
#include <ctime>
#include <iostream>
#include <numeric>

namespace Tessaryne {
namespace {

// Does not go below a model that it hides, and passes over what is hidden already, so `hidden`
// lists just what the caller has to show again.
void HideModels(engine::Object& parent, std::vector<engine::Ref<engine::Object>>& hidden) {
    for (engine::Object* child : parent.Children()) {
        if (!child->Shown() || child == Sky::instance.Get())
            continue;
        if (dynamic_cast<engine::Model*>(child)) {
            child->Hide();
            hidden.push_back(child);
        } else {
            HideModels(*child, hidden);
        }
    }
}

} // namespace

void Bench::DrawFrame() {
    Step();
    // Sent rather than posted, so the window handles the redraw before this returns and a
    // stopwatch around the call covers it.
    QEvent redraw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window.get(), &redraw);
}

void Bench::FinishPainting() {
    // Each poll steps the client, so its frames go on during the wait, which gives up after four
    // minutes.
    if (!QTest::qWaitFor([this] { return Step(), !window->Painting(); }, 240'000))
        throw std::runtime_error("The textures were never finished.");
}

double Bench::HeapAtHome(standin::Session& session, const standin::System& home) {
    // The 3D view keeps more the longer it lives, and the 2D renderer keeps what the most it drew at once needed, so
    // a reading would depend on all that came before it. Both start afresh, as after a change of scene.
    window->RenewViews();
    DrawFrame();
    DrawFrame();
    standin::ShowSystem(session, home, home.bodies.front().key);
    Advance(0.05);
    DrawFrame();
    FinishPainting();
    Advance(1);
    DrawFrame();
    // Collected after the last change of system, so that script objects which that change let go
    // of do not count.
    window->engine()->collectGarbage();
    Advance(1.0 / 60);
    DrawFrame();
    return HeapMiB();
}

double Bench::FrameSeconds() {
    return MedianFrameSeconds(false);
}

double Bench::ShownFrameSeconds() {
    return MedianFrameSeconds(true);
}

double Bench::MedianFrameSeconds(bool shown) {
    FinishPainting();
    std::vector<double> times;
    for (int i = 0; i < 41; ++i) {
        if (shown)
            window->update();
        times.push_back(SecondsFor([this] { DrawFrame(); }));
    }
    std::ranges::sort(times);
    // Of 41 sorted times this is the 21st, with 20 on either side, so a few slow frames barely
    // move it.
    return times[times.size() / 2];
}

double Bench::SkyFrameSeconds(bool shown) {
    std::vector<engine::Ref<engine::Object>> hidden;
    HideModels(world.Root(), hidden);
    const double seconds = MedianFrameSeconds(shown);
    for (engine::Object* model : hidden)
        if (model)
            model->Show();
    return seconds;
}

// The result is there to initialise a static, which gets the measurement registered before `main`
// runs.
bool RegisterMeasurement(const char* name, void (*measure)(benchmark::State&)) {
    const auto once = [measure](benchmark::State& state) {
        while (state.KeepRunning())
            measure(state);
    };
    return benchmark::RegisterBenchmark(name, once)->Iterations(1)->Unit(benchmark::kSecond);
}

double SecondsFor(const std::function<void()>& work) {
    QElapsedTimer watch;
    watch.start();
    work();
    return double(watch.nsecsElapsed()) / 1e9;
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

Rise Rise::Through(const std::vector<double>& readings) {
    const auto n = double(readings.size());
    const double middle = (n - 1) / 2, mean = std::accumulate(readings.begin(), readings.end(), 0.0) / n;
    double spread = 0, together = 0;
    for (size_t i = 0; i < readings.size(); ++i) {
        spread += (double(i) - middle) * (double(i) - middle);
        together += (double(i) - middle) * (readings[i] - mean);
    }
    // Readings of 10, 12, 14 and 16 have their middle at 1.5 and mean 13, so the slope is 10 / 5 =
    // 2 and the rise over four steps 8.
    const double slope = together / spread;
    double squares = 0, low = 0, high = 0;
    for (size_t i = 0; i < readings.size(); ++i) {
        const double off = readings[i] - mean - slope * (double(i) - middle);
        squares += off * off;
        low = std::min(low, off);
        high = std::max(high, off);
    }
    // The fit uses up two degrees of freedom, hence n - 2, which two readings would make zero.
    return {slope * n, std::sqrt(squares / (n - 2) / spread) * n, high - low};
}

void Report(benchmark::State& state, const QString& what, double figure, double target) {
    std::cout << QString::asprintf("  %-72s %8.2f  (at most %g)%s\n", qPrintable(what), figure, target,
                                   figure <= target ? "" : "  MISSED")
                     .toStdString();
    state.counters["missed"] += figure > target;
}

} // namespace Tessaryne

int main(int argc, char** argv) {
    // Takes the benchmark flags out of the arguments before Qt reads the rest.
    benchmark::Initialize(&argc, argv);
    view::PrepareGraphics();
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
