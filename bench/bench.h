#pragma once

#include "rig/journey.h"
#include "rig/memory.h"

#include <benchmark/benchmark.h>

namespace standin {
class Session;
struct System;
} // namespace standin

/// Defines a measurement, which runs once and gives its figures to `Report`.
#define MEASURE(Name)                                                                                                  \
    void Name(benchmark::State& state);                                                                                \
    [[maybe_unused]] const bool registered##Name = ::Tessaryne::RegisterMeasurement(#Name, Name);                      \
    void Name([[maybe_unused]] benchmark::State& state)

namespace Tessaryne {

/// The real client at 1280 × 720, with a stopwatch.
class Bench : public Journey {
public:
    static constexpr QSize size{1280, 720};

    /// Steps one frame and draws it.
    void DrawFrame();
    /// Waits until no texture is being painted.
    void FinishPainting();
    /// The median seconds that a drawn frame takes.
    double FrameSeconds();
    /// The same for frames that are also put on screen, as every frame is after a change. Qt draws a still screen
    /// without putting it on screen, which costs less than any frame that shows something new.
    double ShownFrameSeconds();
    /// The same with only the sky behind the interface; `shown` as above.
    double SkyFrameSeconds(bool shown = false);
    /// The heap in MiB at one state that comes round again: a new 3D view and fresh 2D caches, the given system with
    /// its first body selected, every picture painted, and what waits only for the script engine's collector gone.
    /// At any other moment it holds what happens to be on view, such as the finer pictures of the body selected last.
    double HeapAtHome(standin::Session& session, const standin::System& home);

private:
    double MedianFrameSeconds(bool shown);
    void TestBody() override {}
};

bool RegisterMeasurement(const char* name, void (*measure)(benchmark::State&));
double SecondsFor(const std::function<void()>& work);
/// Processor time of this thread, which other work on a busy machine does not stretch.
double ThreadSeconds();
/// The rise of readings taken at even steps, such as the heap after every so many rounds, over all the steps: that of
/// the straight line fitted through them, since single readings scatter more than what is kept for good.
struct Rise {
    double rise = 0;
    /// The standard error of `rise`, which says how far it can be trusted.
    double error = 0;
    /// The span between the readings most above and below the line.
    double scatter = 0;

    /// Needs three readings or more.
    static Rise Through(const std::vector<double>& readings);
};

/// Shows a figure beside the most that it should be.
void Report(benchmark::State& state, const QString& what, double figure, double target);

} // namespace Tessaryne
