#pragma once

#include <QVector3D>
#include <algorithm>
#include <cmath>

/// Repeatable noise in three dimensions. Sampled on a sphere, it has no seam.
namespace engine::noise {

inline quint32 Hash(int x, int y, int z, quint32 seed) {
    quint32 h = seed * 0x9e3779b1u + quint32(x) * 0x8da6b343u + quint32(y) * 0xd8163841u + quint32(z) * 0xcb1ab31fu;
    h = (h ^ (h >> 15)) * 0x2c1b3c6du;
    h = (h ^ (h >> 12)) * 0x297a2d39u;
    return h ^ (h >> 15);
}

/// 0 below `low`, 1 above `high`, and a smooth curve between them.
inline float Smooth(float low, float high, float value) {
    const float t = std::clamp((value - low) / (high - low), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// Smooth hills and hollows about one unit across, roughly from -1 to 1.
float Gradient(QVector3D point, quint32 seed);
/// Octaves of `Gradient`, each twice as fine as the last and weaker by `gain`.
float Fractal(QVector3D point, int octaves, quint32 seed, float gain = 0.5f);
/// Sharp crests, from 0 to 1.
float Ridges(QVector3D point, int octaves, quint32 seed);

} // namespace engine::noise
