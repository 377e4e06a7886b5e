/*
 * Builds repeatable noise by hashing the corners of a unit grid, with no stored state. Gradient
 * gives one layer; Fractal and Ridges sum it over octaves, each with the next seed, so that
 * octaves differ in pattern as well as scale. With no octaves, both sums are 0.
 */
#include "engine/space/noise.h"

namespace engine::noise {
namespace {

/// Doubles the frequency and turns the axes, so that the octaves' grids do not line up.
QVector3D NextOctave(QVector3D p) {
    return QVector3D(1.6f * p.y() + 1.2f * p.z(), -1.6f * p.x() + 0.72f * p.y() - 0.96f * p.z(),
                     -1.2f * p.x() - 0.96f * p.y() + 1.28f * p.z());
}

} // namespace

float Gradient(QVector3D point, quint32 seed) {
    // The cast rounds towards zero, so negatives step down: -0.5 lies in cell -1. A whole -2 lands
    // in cell -3 at fraction 1, where the blend yields the same corner.
    const auto floor = [](float value) { return int(value) - (value < 0); };
    const int cellX = floor(point.x()), cellY = floor(point.y()), cellZ = floor(point.z());
    const float x = point.x() - float(cellX), y = point.y() - float(cellY), z = point.z() - float(cellZ);
    const auto corner = [&](int i, int j, int k) {
        const quint32 h = Hash(cellX + i, cellY + j, cellZ + k, seed);
        return float(qint8(h)) * (x - float(i)) + float(qint8(h >> 8)) * (y - float(j)) +
               float(qint8(h >> 16)) * (z - float(k));
    };
    // The curve is flat at both ends, so slopes match across cell borders.
    const auto blend = [](float a, float b, float t) { return a + (b - a) * t * t * t * (t * (t * 6 - 15) + 10); };
    const auto face = [&](int k) {
        return blend(blend(corner(0, 0, k), corner(1, 0, k), x), blend(corner(0, 1, k), corner(1, 1, k), x), y);
    };
    return blend(face(0), face(1), z) / 80;
}

float Fractal(QVector3D point, int octaves, quint32 seed, float gain) {
    float sum = 0;
    // The sum is not scaled back: three octaves at gain 0.5 weigh 1.75 together.
    for (float weight = 1; octaves > 0; --octaves, weight *= gain, point = NextOctave(point))
        sum += weight * Gradient(point, seed++);
    return sum;
}

float Ridges(QVector3D point, int octaves, quint32 seed) {
    float sum = 0;
    for (float weight = 0.5f; octaves > 0; --octaves, weight /= 2, point = NextOctave(point)) {
        // Highest where the noise crosses zero, and 0 once it is 0.625 or more from it.
        const float crest = std::max(0.0f, 1 - 1.6f * std::abs(Gradient(point, seed++)));
        sum += weight * crest * crest;
    }
    return sum;
}

} // namespace engine::noise
