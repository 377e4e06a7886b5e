/*
 * Paints planet surfaces into memory and compares them texel by texel, then builds bodies in the
 * game's own scene. The surface tests take a look from the recipes with LookOf, paint it through
 * Map and measure with Changed or Difference, without a fixture. The Bodies tests work in the
 * menu's scene, and the one on flames changes the global GameVariables before it has the sun read
 * them again.
 */
#include "rig/game_test.h"

#include "catalogue/game_variables.h"
#include "catalogue/planet_types.h"
#include "engine/space/effects.h"
#include "engine/storage/assets.h"
#include "scene/space/body_recipes.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "scene/space/zoom_distance.h"
#include "screens/framework/menu.h"

namespace Tessaryne {
namespace {

using Texel = engine::Texture::Texel;

/// The colour map of a look, or some rows of it.
struct Map {
    // The arrays hold the rows from 0 to bottom even when painting starts at top, so a texel keeps
    // the index y * width + x that it has in the whole map.
    explicit Map(const SurfaceLook& look, QSize size = {128, 64}, int top = 0, int bottom = 64)
        : colors(size_t(size.width() * bottom)), detail(colors) {
        PaintSurface(look, {size, top, bottom, {colors.data(), detail.data()}});
    }
    // colors has to be declared first: detail is made as a copy of it to get the same size, and
    // members are set up in the order of their declaration.
    std::vector<Texel> colors, detail;
};

int Difference(Texel a, Texel b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// The share of the map that plainly differs.
double Changed(const Map& a, const Map& b) {
    int count = 0;
    // A sum of 24 over the three channels still counts as the same: 8 off in each passes, 9 in one
    // of them does not. b needs at least as many texels as a.
    for (size_t i = 0; i < a.colors.size(); ++i)
        count += Difference(a.colors[i], b.colors[i]) > 24;
    return count / double(a.colors.size());
}

SurfaceLook LookOf(const QString& name) {
    return BodyRecipe(engine::assets::Json("Bodies/bodies.json").object(), name).look;
}

TEST(Surface, AnswersToEveryInput) {
    SurfaceLook base = LookOf("Amerald");
    base.starDistance = 0.5f;
    base.meteorImpacts = true;
    const Map before(base);
    EXPECT_EQ(Changed(before, Map(base)), 0);

    std::map<std::string, SurfaceLook> looks;
    // Each look starts as a fresh copy of base, so one field alone makes the difference. A name
    // used twice would overwrite the earlier look.
    const auto vary = [&](const std::string& name) -> SurfaceLook& { return looks[name] = base; };
    vary("seed").seed += 1;
    vary("hot").starDistance = 0.35f;
    vary("cold").starDistance = 0.6f;
    vary("age").planetAge = 0.9f;
    vary("sea").seaLevel = 0.5f;
    vary("pollution").pollution = 0.3f;
    vary("tiling").terrainTiling += 1;
    vary("height").terrainHeight = 0.6f;
    vary("variation").terrainHeightVariation = 0.9f;
    vary("breakup tiling").breakupTextureTiling += 1;
    vary("breakup strength").breakupStrength = 0.7f;
    vary("craters").meteorImpacts = false;
    vary("crater tiling").meteorImpactTiling += 1;
    vary("meteor activity").meteorActivity = 0.2f;
    vary("crevasses").crevasses = true;
    // Terrain leaves out type 0 and breakup leaves out type 1, wrapping to 0 on its last step. A
    // type equal to the base's own would repaint the same map and fail.
    for (int step = 1; step < SurfaceLook::noiseTypes; ++step) {
        vary("terrain " + std::to_string(step)).terrainType = float(step);
        vary("breakup " + std::to_string(step)).breakupTextureType = float((1 + step) % SurfaceLook::noiseTypes);
    }
    int index = 0;
    for (const auto color : {&SurfaceLook::land1, &SurfaceLook::land2, &SurfaceLook::water1, &SurfaceLook::water2,
                             &SurfaceLook::foliage1, &SurfaceLook::foliage2, &SurfaceLook::ice})
        vary("colour " + std::to_string(index++)).*color = Qt::magenta;
    // Of the 128 * 64 = 8192 texels, at least 246 must plainly differ.
    for (const auto& [name, look] : looks)
        EXPECT_GT(Changed(before, Map(look)), 0.03) << name;
}

TEST(Surface, HasNoSeamAtAnySize) {
    for (const char* name : {"Amerald", "Bistar", "Ogma", "Earth", "Helium3Moon"}) {
        for (const int width : {128, 4096}) {
            // The step across the date line is no larger than the steps beside it.
            const int top = width / 8, bottom = top + 32;
            // Both sizes compare 32 rows: 16 to 47 at width 128, and 512 to 543 at width 4096.
            const Map map(LookOf(name), {width, width / 2}, top, bottom);
            const auto at = [&](int x, int y) { return map.colors[size_t(y) * size_t(width) + size_t(x)]; };
            const auto step = [&](int from, int to) {
                int sum = 0;
                for (int y = top; y < bottom; ++y)
                    sum += Difference(at(from, y), at(to, y));
                return sum;
            };
            // The 32 gives each row one unit of slack, for stretches where the neighbours hardly
            // differ.
            EXPECT_LE(step(width - 1, 0), step(0, 1) + step(width - 2, width - 1) + 32) << name << width;
        }
    }
}

TEST(Surface, TakesWildInputsAsTheEndsOfTheirRanges) {
    SurfaceLook wild = LookOf("Amerald"), tame = wild;
    // Too large a number has to paint like the upper end, and NaN like the low values set in tame.
    wild.terrainTiling = wild.terrainType = 1e30f;
    wild.terrainHeight = wild.breakupTextureTiling = NAN;
    tame.terrainTiling = SurfaceLook::maxTiling;
    tame.terrainType = SurfaceLook::noiseTypes - 1;
    tame.terrainHeight = 0;
    tame.breakupTextureTiling = 1;
    EXPECT_EQ(Changed(Map(wild), Map(tame)), 0);
}

using Bodies = GameTest;

TEST_F(Bodies, FitInsideTheirOrbitsAndCameraLimitsAndHavePictures) {
    // The quint8 wraps from 255 to 0, which ends the loop after every type but 0.
    for (quint8 type = 1; type != 0; ++type) {
        EXPECT_FALSE(engine::assets::Find("Icons/Planets/" + QString::number(type)).isEmpty());
        const bool homeMoon = type > firstHomeType + 1 && type % 2 == 1;
        Planet& body = menu().Add<Planet>(homeMoon ? HomeMoonTemplate(type) : PlanetTemplate(type), !homeMoon);
        const float air = body.radius * 1.05f;
        // Other types that also get the Amerald body skip the orbit check, but not the camera's.
        if (type == 1 || body.Name() != "Amerald(Clone)") {
            EXPECT_LT(air, GetDistanceFromCenterOfPlanet(type)) << int(type);
        }
        // The limit is a negative number, so its sign is turned before it is compared with a
        // radius.
        EXPECT_LT(air, -ZoomDistance::GetZoomDistance(body.Name()).zoomInLimit) << int(type);
        body.Remove();
    }
}

TEST_F(Bodies, ASunsFlamesFollowTheQualitySetting) {
    Planet& sun = *menu().solarSystem.currentStar;
    const auto flames = [&](quint8 quality) {
        GameVariables.sunQuality = quality;
        sun.HandleStarQualitySettings();
        Advance(5);
        std::vector<int> most;
        // A system that is hidden or has no particles after the five seconds counts as 0, whatever
        // its maximum says.
        for (const engine::Particles* system : {sun.surfaceParticles, sun.coronaParticles, sun.massEjectionParticles})
            most.push_back(system->Shown() && !system->particles.empty() ? system->maximum : 0);
        return most;
    };
    EXPECT_THAT(flames(1), testing::ElementsAre(40, 40, 25));
    EXPECT_THAT(flames(3), testing::ElementsAre(40, 40, 25));
    EXPECT_THAT(flames(2), testing::ElementsAre(0, 0, 0));
    // Coming straight after quality 2, this also shows that flames return once they were off.
    EXPECT_THAT(flames(0), testing::ElementsAre(80, 80, 50));
}

} // namespace
} // namespace Tessaryne
