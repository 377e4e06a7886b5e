/*
 * Times the planet view, the arrival of a new solar system, the painting of a planet's surface
 * while frames go on, and the painting code by itself. The first three share one session and are
 * told as ratios of frame times, so the arrival has to come before the surface work on the planet
 * it selects.
 */
#include "bench.h"

#include "catalogue/game_variables.h"
#include "engine/view/window.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "screens/framework/menu.h"
#include "standin/world.h"

#include <ctime>

namespace Tessaryne {
namespace {

MEASURE(PlanetView) {
    Bench bench;
    bench.LogIn(Bench::size);
    const double frame = bench.FrameSeconds();
    Report(state, "A planet-view frame, in frames of the sky alone", frame / bench.SkyFrameSeconds(), 2);

    const standin::System home = standin::HomeSystem();
    const qint32 earth = home.bodies[2].key;
    const double arrival = SecondsFor([&] {
        standin::ShowSystem(bench.Server(), home, earth);
        // Draws until the planet exists and its surface has at least one layer. The planet is
        // looked up afresh after each frame and is null at first, which the condition tests before
        // it reads the surface.
        for (const Planet* body = nullptr; !body || body->surface->Layers().empty();) {
            bench.DrawFrame();
            body = Menu::instance->solarSystem.GetPlanetByPrimaryKey(earth);
        }
    });
    Report(state, "A new system on screen, in planet-view frames", arrival / frame, 10);

    // The new system's finished pictures are drawn first, so that only the new surface's work is measured.
    bench.FrameSeconds();
    GameVariables.planetSelected->GeneratePlanetTexture(false);
    double longest = 0;
    do
        longest = std::max(longest, SecondsFor([&] { bench.DrawFrame(); }));
    while (bench.window->Painting());
    Report(state, "The longest frame while a surface is generated, in planet-view frames", longest / frame, 3);
}

/// Processor time, which does not depend on how many workers are free.
double SecondsPerPixel(const SurfaceLook& look, int width) {
    // The picture is twice as wide as high: 4096 gives 2048 rows and 256 gives 128. Dividing by
    // the pixel count lets the two be compared, and a ratio near 1 means that a pixel costs the
    // same at either size.
    const QSize size(width, width / 2);
    std::vector<engine::Texture::Texel> colors(size_t(size.width() * size.height())), detail = colors;
    const std::clock_t start = std::clock();
    PaintSurface(look, {size, 0, size.height(), {colors.data(), detail.data()}});
    return double(std::clock() - start) / CLOCKS_PER_SEC / double(colors.size());
}

MEASURE(SurfaceGeneration) {
    const SurfaceLook look;
    Report(state, "Time for a pixel of a surface 4096 wide, in that of one 256 wide",
           SecondsPerPixel(look, 4096) / SecondsPerPixel(look, 256), 1.1);
}

} // namespace
} // namespace Tessaryne
