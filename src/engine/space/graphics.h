#pragma once

#include <QSize>

namespace engine {

/// How the picture is made. The window follows this from frame to frame.
struct Graphics {
    /// How many times every texture is halved.
    int textureLimit = 0;
    /// Blends between a texture's levels of detail, which smooths surfaces seen at a slant.
    bool fineFiltering = false;

    /// Switches bloom, edge smoothing and colour grading off together.
    bool postProcessing = true;
    /// From 0, none, to 3.
    int bloom = 0;
    bool fxaa = false;
    /// Light brighter than white keeps its colour and feeds the bloom, instead of being cut off.
    bool hdr = false;

    /// The size of the window; on the full screen, of the 3D picture that is stretched over it.
    QSize resolution{1920, 1080};
    bool fullscreen = false;
    /// The device is held the other way up.
    bool upsideDown = false;

    bool operator==(const Graphics&) const = default;
};

inline Graphics graphics;

} // namespace engine
