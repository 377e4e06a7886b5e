#pragma once

#include "engine/space/texture.h"

#include <QColor>

namespace Tessaryne {

/// The inputs of the surface generator.
struct SurfaceLook {
    bool gas = false;
    int seed = 0;
    /// From 0, molten, to 1, frozen.
    float starDistance = 0.5f;
    float seaLevel = 0.5f;
    float planetAge = 0.5f;
    float pollution = 0;
    float terrainTiling = 2;
    QColor land1, land2, water1, water2, foliage1, foliage2, ice = Qt::white;
};

/// Paints a body's two maps. The first holds colour, with water in alpha; the second holds the slope east and
/// south, cloud and city lights.
void PaintSurface(const SurfaceLook& look, const engine::Texture::Band& band);

} // namespace Tessaryne
