#include "bench.h"

#include "catalogue/game_variables.h"
#include "engine/space/camera.h"

namespace Tessaryne {
namespace {

struct Panning : engine::Object {
    void OnUpdate() override { GameVariables.cam->local.position += {0.8f, 0.3f, 0}; }
};

MEASURE(StarMap) {
    Bench bench;
    bench.LogIn(Bench::size);
    bench.FinishPainting();
    const double opening = SecondsFor([&] {
        bench.Find<ui::Button>("MainView/dock/Star Map/button").Click();
        while (bench.TextOf("StarmapScreen/planetsCountText").isEmpty())
            bench.DrawFrame();
    });
    // A panning frame is always put on screen, so the sky it is weighed against is too.
    const double sky = bench.SkyFrameSeconds(true);
    bench.world.Scene().Add<Panning>();
    Report(state, "A frame while panning a full galaxy, in sky frames", bench.ShownFrameSeconds() / sky, 2);
    Report(state, "Opening a galaxy, in sky frames", opening / sky, 20);
}

} // namespace
} // namespace Tessaryne
