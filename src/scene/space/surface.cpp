#include "scene/space/surface.h"

#include "engine/space/mesh.h"
#include "engine/space/node.h"
#include "engine/space/noise.h"

#include <bit>

namespace Tessaryne {

using namespace engine;
using noise::Fractal;
using noise::Smooth;

namespace {

struct Sample {
    QVector3D color;
    float height = 0, water = 0, cloud = 0, cities = 0;
};

QVector3D Rgb(const QColor& color) {
    return Channels(color).toVector3D();
}

QVector3D Mix(QVector3D a, QVector3D b, float t) {
    return a + (b - a) * t;
}

Sample Gas(const SurfaceLook& look, QVector3D p, int octaves) {
    const auto seed = quint32(look.seed);
    const float latitude = p.y() + 0.04f * Fractal(p * QVector3D(4, 9, 4), octaves - 2, seed);
    const QVector3D bands = Mix(Rgb(look.land1), Rgb(look.land2),
                                Smooth(-0.6f, 0.6f, Fractal({0.5f, latitude * 7, 0.5f}, 4, seed + 20, 0.6f)));
    return {Mix(bands, Rgb(look.ice), Smooth(0.2f, 0.9f, Fractal({3.5f, latitude * 11, 0.5f}, 2, seed + 30)))};
}

Sample Ground(const SurfaceLook& look, QVector3D p, int octaves) {
    const auto seed = quint32(look.seed);
    const float height = Fractal(p * look.terrainTiling * 0.75f, octaves, seed, 0.6f - 0.12f * look.planetAge) -
                         (look.seaLevel - 0.45f) * 2.4f;
    const float damp = Fractal(p * 2.7f, octaves - 2, seed + 20, 0.6f);
    Sample sample{.height = std::max(height, 0.0f), .water = Smooth(0.01f, -0.01f, height)};

    QVector3D land = Mix(Rgb(look.land1), Rgb(look.land2), Smooth(-0.6f, 0.6f, damp + height - 0.5f));
    if (look.foliage1.isValid())
        land = Mix(land, Mix(Rgb(look.foliage1), Rgb(look.foliage2), Smooth(0, 0.7f, damp)),
                   Smooth(-0.3f, 0.2f, damp - height * 0.4f) * (1 - look.pollution));
    sample.color = Mix(land, Mix(Rgb(look.water1), Rgb(look.water2), Smooth(0, -0.3f, height)), sample.water);

    const float ice =
        Smooth(0, 0.05f, std::abs(p.y()) + 0.12f * damp + 0.15f * sample.height - (2.4f - 3 * look.starDistance));
    sample.color = Mix(sample.color, Rgb(look.ice), ice);
    sample.water *= 1 - ice;
    sample.cloud = Smooth(0.05f, 0.75f,
                          Fractal(p * QVector3D(2.6f, 5, 2.6f) + Uniform(damp * 0.3f), octaves - 1, seed + 40, 0.58f));
    if (height > 0 && ice == 0)
        sample.cities = Smooth(0.35f, 0, height) * Smooth(0.2f, 0.9f, Fractal(p * 40, 3, seed + 60, 0.8f));
    return sample;
}

quint8 Byte(float value) {
    return quint8(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
}

} // namespace

void PaintSurface(const SurfaceLook& look, const Texture::Band& band) {
    const int width = band.size.width();
    const int octaves = std::min(int(std::bit_width(unsigned(width))) - 4, 8);
    const auto sampleRow = [&](int y) {
        std::vector<Sample> row(static_cast<size_t>(width));
        for (int x = 0; x < width; ++x) {
            const QVector3D p =
                MapDirection((float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(band.size.height()));
            row[size_t(x)] = look.gas ? Gas(look, p, octaves) : Ground(look, p, octaves);
        }
        return row;
    };

    const float steepness = float(width) * 0.006f;
    std::vector<Sample> row = sampleRow(band.top);
    for (int y = band.top; y < band.bottom; ++y) {
        std::vector<Sample> below = sampleRow(y + 1);
        for (int x = 0; x < width; ++x) {
            const Sample& here = row[size_t(x)];
            const auto slope = [&](const Sample& next) { return Byte(0.5f + (next.height - here.height) * steepness); };
            band.At(0, x, y) = {Byte(here.color.x()), Byte(here.color.y()), Byte(here.color.z()), Byte(here.water)};
            band.At(1, x, y) = {slope(row[size_t((x + 1) % width)]), slope(below[size_t(x)]), Byte(here.cloud),
                                Byte(here.cities)};
        }
        row = std::move(below);
    }
}

} // namespace Tessaryne
