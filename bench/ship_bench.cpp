/*
 * Times the building of ship hulls from their recipes, then the preview of one large ship in a
 * running session. The hulls are built before any session exists and told in milliseconds, while
 * the preview is weighed against a planet-view frame measured just before it opens.
 */
#include "bench.h"

#include "catalogue/ship_models.h"
#include "engine/storage/assets.h"
#include "scene/battle/ship_hull.h"
#include "scene/battle/ship_object.h"
#include "screens/framework/menu.h"
#include "screens/military/ship_preview.h"

namespace Tessaryne {
namespace {

MEASURE(ShipHulls) {
    const QJsonObject recipes = engine::assets::Json("Ships/hulls.json").object();
    double slowest = 0;
    for (const auto& ship : Tessaryne::ShipModels())
        slowest = std::max(slowest, SecondsFor([&] { BuildShipHull(recipes.value(ship.second.model).toObject()); }));
    Report(state, "Building the slowest hull from its recipe, in ms", slowest * 1000, 20);

    Bench bench;
    bench.LogIn(Bench::size);
    bench.FinishPainting();
    const double frame = bench.FrameSeconds();
    const double preview = SecondsFor([&] {
        Menu::instance->shipPreview.PreviewSpaceship(99, false);
        bench.DrawFrame();
    });
    // The preview's time includes one whole frame, which is taken off below. The last figure needs
    // the preview still open, as it times the frames that follow.
    bench.Settle();
    Report(state, "Previewing the Citadel, in planet-view frames", std::max(0.0, preview - frame) / frame, 3);
    Report(state, "A frame beside the Citadel, in planet-view frames", bench.FrameSeconds() / frame, 1.5);
}

} // namespace
} // namespace Tessaryne
