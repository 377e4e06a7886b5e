/*
 * Measures what opening a screen or taking in a stock update adds to a frame, in units of an
 * ordinary planet-view frame. One logged-in session serves all the measurements, so each step
 * starts from what the one before it left on screen. The screens are opened in two rounds, and the
 * building list that ends the second is still up when the stock updates come.
 */
#include "bench.h"

#include "requests/storage.h"

namespace Tessaryne {
namespace {

MEASURE(PlanetScreens) {
    Bench bench;
    bench.LogIn(Bench::size);
    bench.FinishPainting();
    const double frame = bench.FrameSeconds();

    // What a step adds to the frame that first shows it, over a frame of the same screen that is put on screen too.
    const auto extraFrames = [&](const std::function<void()>& step) {
        const double first = SecondsFor([&] {
            step();
            bench.DrawFrame();
        });
        bench.Settle();
        return std::max(0.0, first - bench.ShownFrameSeconds()) / frame;
    };
    // The order matters: the statistics button belongs to the hub, and the building list is opened
    // from the building's own screen, so those paths are pressed without going back first.
    const std::pair<QString, QString> openers[] = {
        {"the hub", "MainView/dock/Corporation/button"}, {"the statistics", "CorpHub/buttons/Statistics/button"},
        {"the storage", "MainView/dock/Storage/button"}, {"the planet", "MainView/dock/Planet/button"},
        {"a building", "BuildingSlots/slots/4/info"},    {"the building list", "BuildingStats/build"},
    };
    for (const bool first : {true, false}) {
        for (const auto& [screen, path] : openers) {
            if (path.startsWith("MainView"))
                bench.Press(Qt::Key_Escape);
            ui::Button& button = bench.Find<ui::Button>(path);
            Report(state, "Opening " + screen + (first ? " at first" : " again") + ", in planet-view frames",
                   extraFrames([&] { button.Click(); }), first ? 5 : 1);
        }
    }

    std::vector<double> updates;
    for (const float amount : {10.0f, 2000.0f, 30.0f, 4000.0f, 50.0f}) {
        MaterialsPacket stocks;
        stocks.amounts.fill(amount);
        updates.push_back(extraFrames([&] { PacketHandling::HandleMaterialsPacket(stocks); }));
    }
    // The middle of five, index 5 / 2 = 2, so one or two stray slow frames do not move the figure.
    std::ranges::sort(updates);
    Report(state, "A full stock update under the building list, in planet-view frames", updates[updates.size() / 2],
           0.5);
}

} // namespace
} // namespace Tessaryne
