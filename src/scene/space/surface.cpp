/*
 * Turns a SurfaceLook into the two texel maps of a solid or gaseous body. PaintSurface walks a
 * band row by row, asks a Painter for a Sample at the direction of each texel, and packs the
 * samples into bytes; slopes come from comparing a sample with its neighbours to the east and
 * south. Painter::At goes to Gas or Ground, which layer noise read with different seed offsets. A
 * sample depends only on the look and the direction, so bands can be painted separately and still
 * join.
 */
#include "scene/space/surface.h"

#include "engine/space/mesh.h"
#include "engine/space/noise.h"
#include "scene/space/chart.h"

namespace Tessaryne {

using namespace engine;
using noise::Fractal;
using noise::Gradient;
using noise::Smooth;

namespace {

/// The same at every size, so that a coast stays where it is as the picture sharpens.
constexpr int octaves = 8;

struct Sample {
    QVector3D color;
    float height = 0, gloss = 0, glow = 0, cloud = 0, people = 0;
};

QVector3D Rgb(const QColor& color) {
    return Channels(color).toVector3D();
}

QVector3D Mix(QVector3D a, QVector3D b, float t) {
    return a + (b - a) * t;
}

/// One of the four bytes of a hash, from 0 to 1.
float Part(quint32 hash, int index) {
    return float(quint8(hash >> (8 * index))) / 255;
}

QVector3D Parts(quint32 hash) {
    return {Part(hash, 0), Part(hash, 1), Part(hash, 2)};
}

// Rounds down rather than towards zero, so -0.2 lies in cell -1 and 0.2 in cell 0. The casts in
// HashOf would put both in cell 0 without this.
QVector3D Floor(QVector3D p) {
    return {std::floor(p.x()), std::floor(p.y()), std::floor(p.z())};
}

quint32 HashOf(QVector3D cell, quint32 seed) {
    return noise::Hash(int(cell.x()), int(cell.y()), int(cell.z()), seed);
}

QVector3D Drift(QVector3D p, quint32 seed) {
    return {Gradient(p, seed), Gradient(p, seed + 1), Gradient(p, seed + 2)};
}

/// Slabs at different levels, parted by rifts.
float Plates(QVector3D p, quint32 seed) {
    const QVector3D home = Floor(p);
    float nearest = 9, second = 9, level = 0;
    for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QVector3D cell = home + QVector3D(float(dx), float(dy), float(dz));
                const quint32 hash = HashOf(cell, seed);
                const float distance = (cell + Parts(hash) - p).lengthSquared();
                // Must run before `nearest` changes, since a new nearest point pushes the old one
                // into second place. With 0.2 and 0.5 held, a distance of 0.1 leaves 0.1 and 0.2.
                second = std::min(second, std::max(distance, nearest));
                if (distance < nearest) {
                    nearest = distance;
                    level = Part(hash, 3);
                }
            }
    // Zero halfway between the two nearest points, where the rift runs and the result is -0.5.
    // Past 0.14 the slab stands at its own level, from -0.35 to 0.35, plus a gentle rise inland.
    const float inland = std::sqrt(second) - std::sqrt(nearest);
    return Smooth(0, 0.14f, inland) * (0.15f + 0.7f * level) + inland * 0.5f - 0.5f;
}

/// Each type averages about 0 and mostly stays between -0.7 and 0.7.
float Pattern(float type, QVector3D p, int depth, quint32 seed, float gain) {
    if (int(type) == 1)
        return (noise::Ridges(p, depth, seed) - 0.44f) * 2;
    const float hills = Fractal(p, depth, seed, gain);
    switch (int(type)) {
    case 2:
        return std::abs(hills) * 1.7f - 0.5f;
    case 3:
        return Plates(p * 1.6f + QVector3D(hills, hills, -hills) * 0.12f, seed) + hills * 0.3f;
    case 4:
        // Makes terraces: hills from 0.2 to 0.3 lift the result only from 0.24 to 0.26, while
        // hills from 0.075 to 0.2 climb from 0.015 to 0.24.
        return (std::floor(hills * 4) + Smooth(0.35f, 0.65f, hills * 4 - std::floor(hills * 4))) * 0.2f + hills * 0.2f;
    case 5:
        return 0.5f * std::sin((p.y() + 0.5f * p.x()) * 7 + hills * 4.5f);
    default:
        return hills;
    }
}

/// Works out one point of a surface after another.
class Painter {
public:
    // The factor of 131 keeps neighbouring seeds apart, as the offsets added to `seed` in this
    // class stop at 101.
    explicit Painter(const SurfaceLook& wanted) : look(wanted), seed(quint32(wanted.seed) * 131) {
        const auto limit = [](std::initializer_list<float*> values, float low, float high) {
            // A value that is not a number fails the comparison and becomes `low`. The types need
            // this, since Pattern casts them to int.
            for (float* value : values)
                *value = *value > low ? std::min(*value, high) : low;
        };
        limit({&look.starDistance, &look.seaLevel, &look.planetAge, &look.pollution, &look.terrainHeight,
               &look.terrainHeightVariation, &look.breakupStrength, &look.meteorActivity},
              0, 1);
        limit({&look.terrainType, &look.breakupTextureType}, 0, SurfaceLook::noiseTypes - 1);
        limit({&look.terrainTiling, &look.breakupTextureTiling, &look.meteorImpactTiling}, 1, SurfaceLook::maxTiling);
    }

    Sample At(QVector3D p) const { return look.gas ? Gas(p) : Ground(p); }

private:
    Sample Gas(QVector3D p) const {
        const QVector3D stretched = p * QVector3D(3, 8, 3);
        const float eddies = Fractal(stretched + Drift(stretched * 1.7f, seed + 50) * 0.5f, octaves - 2, seed, 0.6f);
        const float stir = eddies * look.breakupStrength;
        // The bands are noise read along a line, so without stir or a chart their colour depends
        // on latitude alone. A tiling of 2 runs that line from -4 to 4 between the poles, and a
        // higher one fits in more bands.
        const float latitude = (p.y() + 0.13f * stir) * look.terrainTiling * 2;
        QVector3D color = Mix(land1, land2, Smooth(-0.5f, 0.5f, Fractal({0.5f, latitude, 0.3f}, 4, seed + 20, 0.6f)));
        color = Mix(color, ice, Smooth(0.05f, 0.8f, Fractal({3.4f, latitude * 1.6f, 0.7f}, 2, seed + 30)));
        if (look.chart)
            color = Over(color, look.chart->At(p + QVector3D(0.5f, 1, 0.5f) * stir * 0.1f).color);
        const float storm = Smooth(0.55f, 0.8f, Gradient(p * QVector3D(7, 14, 7), seed + 40) + stir * 0.4f);
        color = Mix(color, water1, storm * std::min(1.0f, look.breakupStrength * 2));
        return {color * (1 + 0.3f * stir) * (1 - 0.25f * Smooth(0.7f, 1, std::abs(p.y())))};
    }

    Sample Ground(QVector3D p) const {
        const QVector3D drift = Drift(p * 2.1f, seed + 70);
        // Age 0 gives 0.63 and age 1 gives 0.46; the lower gain weakens the finer octaves, which
        // wears old ground smooth.
        const float gain = 0.63f - 0.17f * look.planetAge;
        const float broad =
            Pattern(look.terrainType, (p + drift * 0.16f) * (look.terrainTiling * 0.7f), octaves, seed, gain);
        const float fine =
            Pattern(look.breakupTextureType, p * (look.breakupTextureTiling * 1.8f + 1), octaves - 2, seed + 10, gain);
        const float damp = Fractal(p * 2.9f + drift * 0.3f, octaves - 1, seed + 20, 0.62f);
        const Chart::Reading known =
            look.chart
                ? look.chart->At(p + QVector3D(fine, damp, broad) * (0.012f + 0.09f * look.terrainHeightVariation))
                : Chart::Reading{};

        float ground = broad * (0.15f + 1.7f * look.terrainHeightVariation) + fine * look.breakupStrength * 0.6f +
                       known.height + (look.terrainHeight - 0.5f) * 1.2f;
        const float crack = look.crevasses ? Crevasse(p + drift * 0.1f, damp) : 0;
        const auto [bowl, ejecta] = look.meteorImpacts ? Craters(p) : std::pair(0.0f, 0.0f);
        const float tone = ground * 0.7f + damp * 0.7f + fine * look.breakupStrength;
        ground += bowl - crack * 0.4f;
        // Height above the sea, with the shore at 0. A seaLevel of 0.45 leaves the ground as it is
        // and 1 lowers it by 1.32, while 0 lifts it by 1.08 and then by 3 more, to keep basins
        // dry.
        const float height = ground - (look.seaLevel - 0.45f) * 2.4f + 3 * Smooth(0.03f, 0, look.seaLevel);

        QVector3D land = Mix(land1, land2, Smooth(-0.55f, 0.65f, tone));
        const float growth = damp - 0.35f * std::min(height, 1.0f) + 0.4f * look.planetAge - 0.6f * look.pollution;
        land = Mix(land, Mix(foliage1, foliage2, Smooth(-0.1f, 0.6f, damp + fine * 0.4f)),
                   Smooth(-0.25f, 0.15f, growth) * Fertility());
        land = Over(land, known.color) * (1 + 0.16f * fine + 0.1f * damp + ejecta) * (1 - 0.45f * crack);
        land = Mix(land, land * QVector3D(0.7f, 0.62f, 0.5f), look.pollution);

        const float sea = Smooth(0.012f, -0.012f, height), depth = Smooth(0.02f, -0.3f, height);
        const float molten = Smooth(0.2f, 0.1f, look.starDistance);
        const float glow = std::max(molten, look.seaGlow);
        QVector3D liquid = Mix(Mix(water1, water2, depth), {0.24f, 0.25f, 0.12f}, look.pollution * 0.7f);
        liquid = Mix(liquid, Mix({1, 0.7f, 0.15f}, {0.8f, 0.16f, 0.02f}, depth), molten);
        // A dark crust floats on a sea that glows.
        liquid *= 1 - glow * depth * 0.75f * Smooth(0.25f, -0.25f, fine);
        // Height stops at 0 so that the sea comes out flat in the slope map. With `glow` from 0 to
        // 1, gloss and glow split `sea` between them, which lets them share one alpha channel.
        Sample sample{Mix(land * (1 - 0.45f * molten), liquid, sea), std::max(height, 0.0f), sea * (1 - glow),
                      sea * glow};

        // A seaLevel of 0 lifts `height` by about 4 everywhere, so the lower of the two values is
        // used, or plains would count as peaks.
        const float peak = Smooth(0.45f, 1, std::min(height, ground)) * (0.3f + fine * 0.4f);
        // Ice starts where this passes 0. Before noise and peaks shift it, that is at 0.94 of the
        // way to the pole for a starDistance of 0.5, and at 0.04, close to the equator, for 0.8.
        const float chill = std::abs(p.y()) + 0.13f * damp + 0.06f * fine + peak - (2.44f - 3 * look.starDistance);
        const float frost = Smooth(0, 0.05f, chill) * (1 - sample.glow);
        // The ground shows through the ice, so a frozen world keeps its character.
        const float cover = (0.92f - 0.5f * Smooth(0, 0.7f, tone) - 0.16f * sea) * (1 - 0.7f * crack);
        sample.color = Mix(sample.color, ice * (0.96f + 0.1f * fine + ejecta * 0.3f), frost * cover);
        sample.gloss *= 1 - frost;

        if (look.cloudCover > 0) {
            const QVector3D wind = p * QVector3D(2.6f, 5, 2.6f) + drift * 1.1f;
            sample.cloud = Smooth(0, 0.7f, Fractal(wind, octaves - 1, seed + 40, 0.62f) + look.cloudCover - 0.55f);
        }
        if (height > 0.012f) {
            const float towns = Gradient(p * 9, seed + 60) + 0.8f * Gradient(p * 37, seed + 61);
            sample.people = Smooth(-0.15f, 0.9f, towns + 0.35f * Smooth(0.3f, 0, height)) * (1 - 0.7f * frost) *
                            Smooth(0.93f, 0.75f, std::abs(p.y()));
        }
        return sample;
    }

    // A product, so a starDistance of 0.3 or less, or a seaLevel of 0.02 or less, is enough on its
    // own to leave the ground without plants.
    float Fertility() const { return Smooth(0.3f, 0.43f, look.starDistance) * Smooth(0.02f, 0.2f, look.seaLevel); }

    float Crevasse(QVector3D p, float wobble) const {
        const float wide = std::abs(Gradient(p * 2.6f, seed + 80) + wobble * 0.1f);
        const float narrow = std::abs(Gradient(p * 6.5f, seed + 81) + wobble * 0.14f);
        return std::max(Smooth(0.035f, 0.004f, wide), 0.65f * Smooth(0.035f, 0, narrow));
    }

    /// How far impacts have moved the ground, and how much they have brightened it.
    std::pair<float, float> Craters(QVector3D p) const {
        float height = 0, ejecta = 0, depth = 0.85f;
        p *= 1 + look.meteorImpactTiling * 0.5f;
        for (int round = 0; round < 12; ++round, depth *= 0.82f) {
            // Turns the axes and shrinks the cells by 1.23 each round, so later craters are
            // smaller and the grids do not line up. The turn keeps proportions, so craters stay
            // round.
            p = QVector3D(0.8f * p.y() + 0.6f * p.z(), 0.8f * p.z() - 0.6f * p.y(), p.x() + 0.37f) * 1.23f;
            const QVector3D cell = Floor(p);
            const quint32 hash = HashOf(cell, seed + 90 + quint32(round));
            // Takes its byte from a changed hash, because size and place already use all four
            // bytes of the plain one. An activity of 0 skips every cell.
            if (Part(hash * 31, 2) >= look.meteorActivity)
                continue;
            // Each crater keeps within its cell, so no other cell need be looked at.
            const float reach = 0.28f + 0.22f * Part(hash, 3);
            // The centre stays at least `reach` from each face of the cell: for a reach of 0.28 it
            // falls between 0.28 and 0.72 on each axis.
            const QVector3D centre = cell + QVector3D(reach, reach, reach) + Parts(hash) * (1 - 2 * reach);
            const float r = (p - centre).length() / reach;
            if (r >= 1)
                continue;
            const float rim = r < 0.68f ? Smooth(0.45f, 0.68f, r) : Smooth(1, 0.68f, r),
                        floor = Smooth(0.68f, 0.35f, r);
            height += (rim * 0.25f - floor * 0.6f) * depth;
            ejecta += rim * 0.14f - floor * 0.13f;
        }
        return {height, ejecta};
    }

    // Expects paint whose colour is already multiplied by its alpha, since it is added as it
    // stands.
    static QVector3D Over(QVector3D color, QVector4D paint) { return color * (1 - paint.w()) + paint.toVector3D(); }

    SurfaceLook look;
    const quint32 seed;
    const QVector3D land1 = Rgb(look.land1), land2 = Rgb(look.land2), water1 = Rgb(look.water1),
                    water2 = Rgb(look.water2), foliage1 = Rgb(look.foliage1), foliage2 = Rgb(look.foliage2),
                    ice = Rgb(look.ice);
};

quint8 Byte(float value) {
    // Capped before the cast, as a float out of range has no defined result there. 0.5 becomes
    // 128, and a value that is not a number becomes 0.
    return quint8(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
}

} // namespace

void PaintSurface(const SurfaceLook& look, const Texture::Band& band) {
    const int width = band.size.width();
    const Painter painter(look);
    const auto direction = [&](int x, int y) {
        return MapDirection((float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(band.size.height()));
    };
    const auto sampleRow = [&](int y) {
        std::vector<Sample> row(static_cast<size_t>(width));
        for (int x = 0; x < width; ++x)
            row[size_t(x)] = painter.At(direction(x, y));
        return row;
    };

    // Texels on a map twice as wide lie half as far apart, so height steps are scaled by the width
    // to keep slopes alike: by 3 at 1000 texels, by 6 at 2000.
    const float steepness = float(width) * 0.003f;
    std::vector<Sample> row = sampleRow(band.top);
    for (int y = band.top; y < band.bottom; ++y) {
        // The row after the band's last one is sampled too, for its heights alone. A band that
        // starts there works out the same values, so the slopes meet without a seam.
        std::vector<Sample> below = sampleRow(y + 1);
        const float girth = std::max(direction(0, y).x(), 0.1f);
        for (int x = 0; x < width; ++x) {
            const Sample& here = row[size_t(x)];
            const auto slope = [&](const Sample& next, float step) {
                return Byte(0.5f + (next.height - here.height) * steepness / step);
            };
            // Lights are single texels, which crowd together where people are many.
            const float spark = Part(noise::Hash(x, y, 0, 7), 1);
            // Where `people` is 1, texels with a spark below 0.42 light up, and those below 0.12
            // do so fully. At 0.5 the first limit falls to 0.21, so fewer shine.
            const float lights = here.people * 0.16f + Smooth(0, 0.3f, here.people * 0.42f - spark) * 1.3f;
            band.At(0, x, y) = {Byte(here.color.x()), Byte(here.color.y()), Byte(here.color.z()),
                                Byte(0.5f + (here.gloss - here.glow) / 2)};
            // The last column takes column 0 as its eastern neighbour, since the map closes on
            // itself there.
            band.At(1, x, y) = {slope(row[size_t((x + 1) % width)], girth), slope(below[size_t(x)], 1),
                                Byte(here.cloud), Byte(lights)};
        }
        row = std::move(below);
    }
}

} // namespace Tessaryne
