#pragma once

#include "engine/space/texture.h"

#include <QColor>

namespace Tessaryne {

class Chart;

/// The inputs of the surface generator. A value outside its range, or not a number, counts as the nearest end.
///
/// Cloud and air are not painted. They are the colours "cloudColor" of the surface's material, whose alpha is the
/// clouds' opacity, and "mainColor" of the atmosphere's.
struct SurfaceLook {
    /// Continents, ridges, billows, plates, mesas and stripes.
    static constexpr int noiseTypes = 6;
    static constexpr float maxTiling = 10;

    int seed = 0;

    // The climate, each from 0 to 1.
    /// Molten below 0.15, temperate at 0.5, frozen over from 0.8.
    float starDistance = 0.5f;
    /// Dry at 0, half sea at 0.45, drowned at 1.
    float seaLevel = 0.5f;
    /// Young worlds are jagged and bare; old ones are worn and overgrown.
    float planetAge = 0.5f;
    float pollution = 0;

    // The ground: a broad pattern, broken up by a finer one. Types run from 0 to `noiseTypes` - 1, tilings from 1
    // to `maxTiling`, and the rest from 0 to 1.
    float terrainType = 0, terrainTiling = 2, terrainHeight = 0.5f, terrainHeightVariation = 0.5f;
    float breakupTextureType = 1, breakupTextureTiling = 3, breakupStrength = 0.3f;
    bool meteorImpacts = false, crevasses = false;
    float meteorImpactTiling = 3, meteorActivity = 0.7f;

    /// `land2` also colours the mountains and `ice` their peaks; `water1` is the shallows.
    QColor land1, land2, water1, water2, foliage1, foliage2, ice = Qt::white;

    // What only a template sets.
    /// Bands of the land and ice colours, with storms in `water1`, in place of ground.
    bool gas = false;
    /// Terraforming leaves the look alone.
    bool fixed = false;
    /// From 0 to 1: how much the seas shine with their own light, and how much of the sky is cloud.
    float seaGlow = 0, cloudCover = 0.5f;
    std::shared_ptr<const Chart> chart;
};

/// Paints a body's two maps. The first holds colour, with an alpha that rises from a half for gloss and falls for
/// glow; the second holds the slope east and south, cloud and city lights.
void PaintSurface(const SurfaceLook& look, const engine::Texture::Band& band);

} // namespace Tessaryne
