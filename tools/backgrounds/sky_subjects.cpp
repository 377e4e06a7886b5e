/*
 * Paints deep-sky pictures from formulas alone. PaintDeepSky looks up a function by subject, calls
 * it for the light at each pixel, and lays stars or small galaxies over the result with AddStars.
 * The subject functions combine shared parts: noise for clouds, Bell for soft glows, and, for the
 * dusty scenes, a signed distance that Dust turns into lit, solid shapes. Light may exceed 1 along
 * the way and is compressed only when pixels are written. Seeds are fixed or derived from the
 * name, so a subject looks the same on each run.
 */
#include "sky_subjects.h"

#include "engine/core/random.h"
#include "engine/space/noise.h"

#include <QPainter>
#include <QVector2D>
#include <map>
#include <span>

namespace backgrounds {
namespace {

using engine::noise::Smooth;
using Light = QVector3D;
/// The middle of the picture is (0, 0) and its top edge y = 0.5.
using Point = QVector2D;

Light Rgb(QRgb color) {
    return Light(float(qRed(color)), float(qGreen(color)), float(qBlue(color))) / 255;
}

Light Mix(Light a, Light b, float t) {
    return a + (b - a) * t;
}

// Gives 1 at distance 0, about 0.37 at one width and 0.02 at two. The sign of the distance doesn't
// matter, so callers can pass a plain difference.
float Bell(float distance, float width) {
    return std::exp(-distance * distance / (width * width));
}

float Clouds(Point p, float scale, quint32 seed, int octaves = 7) {
    return engine::noise::Fractal({p * scale, 0.37f}, octaves, seed, 0.56f);
}

/// Clouds that currents have drawn out into wisps.
float Wisps(Point p, float scale, quint32 seed) {
    // Two coarse noises with seeds of their own shift the point separately in x and y. Dividing by
    // scale keeps the shift in proportion to the clouds, whether they are large or fine.
    return Clouds(p + Point(Clouds(p, scale, seed + 40, 3), Clouds(p, scale, seed + 50, 3)) * (0.35f / scale), scale,
                  seed);
}

/// A tapering stroke of dust.
struct Limb {
    // The widths reach from the centre line to the edge at either end. The ends must differ,
    // because Outside divides by the squared length.
    Point from, to;
    float fromWidth, toWidth;
};

/// Negative inside the limbs.
float Outside(Point p, std::span<const Limb> limbs) {
    float sum = 0;
    for (const Limb& limb : limbs) {
        const Point along = limb.to - limb.from;
        const float t = std::clamp(Point::dotProduct(p - limb.from, along) / along.lengthSquared(), 0.0f, 1.0f);
        // Adding exponentials gives a smooth minimum of the distances, so limbs melt together
        // where they meet. On the edge of a single limb the sum is 1 and the result 0; where two
        // edges cross it is 2, giving -0.69 / 45 = -0.015, which is already inside.
        sum += std::exp(-45 * ((p - limb.from - along * t).length() - std::lerp(limb.fromWidth, limb.toWidth, t)));
    }
    // The tiny term keeps the logarithm finite far from the limbs, where the sum can underflow to
    // zero; the result then levels off near 1.5.
    return -std::log(sum + 1e-30f) / 45;
}

/// Lays dust over glowing gas, with its ragged edge lit from above.
Light Dust(Light gas, Point p, float outside, QRgb body, QRgb rim, float ragged = 0.03f) {
    const float lumps = Clouds(p, 7, 3);
    const float edge = outside + ragged * lumps;
    // Compares the clouds here with those slightly up and to the right. Where they thin out in
    // that direction the surface faces the light and turns brighter.
    const float relief = Smooth(-1.1f, 1.1f, lumps - Clouds(p + Point(0.015f, 0.03f), 7, 3, 3));
    const Light lit = Rgb(body) * (0.35f + 0.8f * relief) * (0.3f + 0.8f * Smooth(-0.12f, 0, edge)) +
                      Rgb(rim) * Bell(edge, 0.02f) * 0.55f * relief;
    // The limits run from high to low so that the dust covers the negative side of the edge. At
    // most 0.92 is covered, which lets a little gas shine through.
    return Mix(gas + Rgb(rim) * std::exp(-std::abs(edge) * 26) * 0.33f, lit, 0.92f * Smooth(0.012f, -0.02f, edge));
}

// The glow is centred on (0, 0), so callers subtract the centre they want. The wisps bend the
// distance and thus keep the glow from being a perfect disc.
Light Gas(Point p, QRgb inner, QRgb outer, float width, quint32 seed) {
    const float wisps = Wisps(p, 2.4f, seed);
    const float glow = Bell(p.length() + 0.14f * wisps, width);
    return Mix(Rgb(outer), Rgb(inner), glow) * (0.25f + 0.75f * glow) * (0.85f + 0.45f * wisps);
}

Light Pillars(Point p) {
    // Limbs that share an end point form one bent pillar, as the first two do at (-0.3, -0.05).
    // Those that start below y = -0.5 run out of the bottom of the picture.
    constexpr Limb limbs[] = {
        {{-0.42f, -0.6f}, {-0.3f, -0.05f}, 0.15f, 0.06f}, {{-0.3f, -0.05f}, {-0.2f, 0.3f}, 0.05f, 0.065f},
        {{-0.2f, 0.3f}, {-0.1f, 0.35f}, 0.05f, 0.025f},   {{-0.02f, -0.6f}, {0.08f, -0.1f}, 0.11f, 0.04f},
        {{0.08f, -0.1f}, {0.15f, 0.15f}, 0.04f, 0.028f},  {{0.3f, -0.55f}, {0.38f, -0.08f}, 0.07f, 0.022f},
        {{-0.9f, -0.55f}, {0.7f, -0.62f}, 0.16f, 0.14f}};
    return Dust(Gas(p - Point(0, 0.15f), 0x5fb0b4, 0x28485a, 0.62f, 1), p, Outside(p, limbs), 0x8a5026, 0xffe2a0);
}

Light HorseHead(Point p) {
    constexpr Limb limbs[] = {
        {{0.08f, -0.3f}, {0.1f, -0.02f}, 0.13f, 0.065f},  {{0.1f, -0.02f}, {0.04f, 0.14f}, 0.065f, 0.07f},
        {{0.02f, 0.15f}, {-0.13f, 0.1f}, 0.06f, 0.035f},  {{-0.13f, 0.1f}, {-0.17f, 0.03f}, 0.035f, 0.025f},
        {{0.05f, 0.19f}, {0.04f, 0.26f}, 0.025f, 0.004f}, {{-1, -0.62f}, {1, -0.5f}, 0.36f, 0.33f}};
    // The noise moves about eight times faster across than upwards, which draws it out into
    // upright streaks.
    const float streamers = Clouds({p.x() * 5, p.y() * 0.6f}, 3, 8, 5);
    const Light gas = Mix(Rgb(0x2a0c28), Rgb(0xe8506c), Bell(p.y() + 0.2f, 0.45f)) *
                      (0.8f + 0.25f * streamers + 0.2f * Wisps(p, 2, 4));
    return Dust(gas, p, Outside(p, limbs), 0x261420, 0xff8c96, 0.018f);
}

Light MysticMountain(Point p) {
    constexpr Limb limbs[] = {{{0.1f, -0.62f}, {0.06f, 0}, 0.36f, 0.09f},
                              {{0.06f, 0}, {0.16f, 0.33f}, 0.08f, 0.025f},
                              {{-0.25f, -0.45f}, {-0.2f, 0.04f}, 0.17f, 0.03f},
                              {{0.5f, -0.55f}, {0.42f, -0.14f}, 0.2f, 0.035f},
                              {{-0.8f, -0.6f}, {-0.55f, -0.3f}, 0.2f, 0.05f}};
    const Point fromPeak = p - Point(0.16f, 0.34f);
    // The product of a thin bell across the jet and a wide one along it leaves a narrow, slightly
    // tilted streak on both sides of the peak. It is added to the gas, so the dust can hide it.
    const float jets =
        Bell(fromPeak.y() - 0.2f * fromPeak.x() + 0.008f * Clouds(p, 20, 2, 3), 0.008f) * Bell(fromPeak.x(), 0.2f);
    return Dust(Gas(p - Point(0.1f, 0.2f), 0x4f94cc, 0x27305e, 0.6f, 5) + Rgb(0xcfe8ff) * jets * 0.6f, p,
                Outside(p, limbs), 0xa8602c, 0xffd890, 0.05f);
}

Light StarBirth(Point p) {
    // A height above a wavy slope stands in for the distance to limbs: below the slope it is
    // negative and becomes dust. Without noise the edge lies at y = -0.03 in the middle and at
    // 0.03 where x = 0.5.
    const float cliffs = p.y() + 0.03f - 0.12f * p.x() + 0.13f * Clouds({p.x(), p.y() * 0.4f}, 3.2f, 12, 3);
    return Dust(Gas(p - Point(0, 0.1f), 0x3c82d2, 0x101c4c, 0.6f, 9), p, cliffs * 0.55f, 0xb8642e, 0xffdcb0, 0.035f);
}

Light Lagoon(Point p) {
    // The distance to a slanting line, less 0.02, is negative inside the lane, where the gas is
    // dimmed to as little as a quarter.
    const float lane = std::abs(p.x() * 0.7f + p.y() - 0.08f + 0.2f * Clouds(p, 2, 15, 3)) - 0.02f;
    const Light gas = Gas(p * Point(0.7f, 1.1f), 0xf27c9c, 0x3a1230, 0.42f, 14) +
                      Rgb(0xb0f0ff) * Bell((p - Point(-0.16f, 0)).length(), 0.15f) * 0.6f;
    return gas * (0.25f + 0.75f * Smooth(-0.03f, 0.07f, lane + 0.05f * Wisps(p, 7, 16))) *
           (1 - 0.55f * Smooth(-0.3f, 1.1f, Wisps(p, 5, 17)));
}

Light Bubble(Point p) {
    const float radius = (p - Point(0.08f, 0.03f)).length() / 0.31f + 0.035f * Clouds(p, 5, 20, 5);
    // The shell brightens towards its rim, as a thin hollow ball does: 0.16 at the centre and
    // 0.855 at radius 1, where the outer falloff takes over at 0.85. With 1 in place of 1.035 the
    // division would blow up at the rim.
    const float shell = radius < 1 ? 0.16f / std::sqrt(1.035f - radius * radius) : 0.85f * Bell(radius - 1, 0.025f);
    return Gas(p - Point(-0.35f, 0.25f), 0xb8923c, 0x1c2c3c, 0.42f, 21) * (0.5f + 0.5f * Smooth(0.6f, 1.1f, radius)) +
           Rgb(0x62b4ff) * shell * (0.95f + 0.45f * Wisps(p, 8, 22)) +
           Rgb(0xffd8ff) * Bell((p - Point(-0.03f, 0.15f)).length(), 0.014f);
}

Light Helix(Point p) {
    const Point tilted(p.x() * 0.8f + p.y() * 0.25f, p.y() - p.x() * 0.2f);
    // Sampling by direction and distance, with the direction weighted more, makes streaks that run
    // outwards.
    const float spokes = engine::noise::Fractal({tilted.normalized() * 14, tilted.length() * 5}, 4, 30);
    const float wisps = Wisps(p, 5, 31), radius = tilted.length() + 0.012f * spokes + 0.02f * wisps;
    return (Rgb(0x2f8fd0) * Smooth(0.24f, 0.1f, radius) * 0.85f + Rgb(0xf0c070) * Bell(radius - 0.215f, 0.05f) * 0.8f +
            Rgb(0xe0481c) * Bell(radius - 0.3f, 0.07f) * 0.8f +
            Rgb(0x801810) * Bell(radius - 0.42f, 0.07f) * (0.4f + 0.5f * wisps)) *
               (1 + 0.25f * wisps) +
           Rgb(0xffffff) * Bell(p.length(), 0.005f);
}

Light Pinwheel(Point p) {
    p *= Point(0.85f, 1.1f);
    const float radius = p.length(), grain = Clouds(p, 16, 35, 6);
    // The factor 3 makes three arms, and as a whole number it also hides the jump of atan2 from pi
    // to -pi, where the phase changes by three full turns. The logarithm winds the arms into
    // spirals, and 0.02 keeps it finite at the centre.
    const float phase = 3 * (std::atan2(p.y(), p.x()) + 2.3f * std::log(radius + 0.02f)) + 1.3f * Clouds(p, 4, 36, 3);
    const float arms = Smooth(-0.5f, 1, std::sin(phase) + 0.6f * grain), disc = Bell(radius, 0.34f);
    const float lanes =
        Smooth(0.55f, 1.2f, std::sin(phase + 1.3f) + 0.6f * Wisps(p, 14, 37)) * Smooth(0.02f, 0.08f, radius);
    const Light stars = Mix(Rgb(0xffe0b0), Rgb(0x86aef0), Smooth(0.04f, 0.22f, radius)) *
                        (disc * (0.22f + 0.75f * arms) + std::exp(-radius * 16));
    return (stars + Rgb(0xff90c0) * Smooth(0.55f, 0.95f, Clouds(p, 45, 38, 3)) * arms * disc) * (1 - 0.6f * lanes);
}

Light MilkyWay(Point p) {
    const float across = p.y() - 0.28f * p.x(), bulge = Bell(p.x() - 0.1f, 0.35f);
    const float band = Bell(across, 0.13f + 0.09f * bulge) *
                       (0.6f + 0.5f * bulge + 0.25f * Clouds(p, 7, 42) + 0.12f * Clouds(p, 260, 43, 1));
    const float rift =
        Smooth(0.25f, 1.05f, Bell(across + 0.03f * Clouds(p, 3, 44, 2), 0.06f) * 0.8f + 0.6f * Wisps(p, 6, 45));
    // The rift multiplies the band's light and leaves more red than blue, 0.2 against 0.1, so the
    // dark lanes look brown.
    return Rgb(0x070a18) + Mix(Rgb(0x8c9cd0), Rgb(0xffd8a8), bulge * Bell(across, 0.16f)) * band *
                               Mix({1, 1, 1}, {0.2f, 0.13f, 0.1f}, rift);
}

void AddGlow(QPainter& painter, QPointF centre, QSizeF size, qreal angle, QColor color) {
    QRadialGradient fade({}, 1);
    for (const auto& [at, alpha] : {std::pair{0.0, 1.0f}, {0.15, 0.7f}, {0.45, 0.16f}, {1.0, 0.0f}})
        fade.setColorAt(at, QColor::fromRgbF(color.redF(), color.greenF(), color.blueF(), color.alphaF() * alpha));
    // The unit square is scaled first, then turned, then moved, so size holds the half-axes of an
    // ellipse in pixels. The call replaces the transform of the glow before.
    painter.setTransform(
        QTransform::fromTranslate(centre.x(), centre.y()).rotate(angle).scale(size.width(), size.height()));
    painter.fillRect(QRectF(-1, -1, 2, 2), fade);
}

void AddStars(QImage& picture, quint32 seed, int stars, int galaxies) {
    engine::Random random(seed);
    QPainter painter(&picture);
    // Light adds up where glows overlap, so the dark rims of a glow never cover what lies beneath.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i < stars + galaxies; ++i) {
        const QPointF centre(random.Value() * float(picture.width()), random.Value() * float(picture.height()));
        const QColor color =
            QColor::fromHsvF(random.Value() < 0.6f ? 0.08f : 0.6f, random.Range(0, 0.5f), 1, random.Range(0.4f, 1));
        // The high power keeps large stars rare: a draw of 0.9 gives 2.7, and only from about 0.99
        // does the size pass 11 and earn spikes.
        const qreal size = 2.2 + 12 * std::pow(random.Value(), 30);
        if (i >= stars) {
            const qreal length = 4 + 40 * std::pow(random.Value(), 12), angle = random.Range(0, 180);
            AddGlow(painter, centre, {length, length * random.Range(0.2f, 0.9f)}, angle, color);
            continue;
        }
        AddGlow(painter, centre, {size, size}, 0, color);
        // The spikes that a telescope gives its brightest stars.
        for (const int angle : {0, 90})
            if (size > 11)
                AddGlow(painter, centre, {size * 4, 1.5}, angle, color);
    }
}

} // namespace

QImage StarField(quint32 seed) {
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(0x020308);
    AddStars(picture, seed, 500, 0);
    return picture;
}

QImage PaintDeepSky(const QString& subject) {
    // The table is built once, on the first call, and C++ guards that step when several threads
    // arrive together. An unknown subject yields a null image, which the caller can test for.
    static const std::map<QString, Light (*)(Point)> subjects{{"PillarsOfCreation", Pillars},
                                                              {"HorseHeadNebula", HorseHead},
                                                              {"MysticMountain", MysticMountain},
                                                              {"StarBirth", StarBirth},
                                                              {"LagoonNebula", Lagoon},
                                                              {"BubbleNebula", Bubble},
                                                              {"HelixNebula", Helix},
                                                              {"PinwheelGalaxy", Pinwheel},
                                                              {"MilkyWay", MilkyWay},
                                                              {"DeepField", [](Point) { return Rgb(0x040409); }}};
    if (!subjects.contains(subject))
        return {};
    const auto paint = subjects.at(subject);
    QImage picture(pictureSize, QImage::Format_RGB32);
    const auto width = float(picture.width()), height = float(picture.height());
    // Bright light levels off instead of clipping: 1 becomes 208 and 2 becomes 249. Negative light
    // counts as black.
    const auto byte = [](float value) { return int(255 * std::tanh(std::max(value, 0.0f) * 1.15f)); };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Rows count downwards while y points up, hence the swapped subtraction. Dividing both
            // axes by the height keeps circles round on a wide picture.
            const Light light = paint(Point(float(x) - width / 2, height / 2 - float(y)) / height);
            picture.setPixel(x, y, qRgb(byte(light.x()), byte(light.y()), byte(light.z())));
        }
    }
    const bool deep = subject == "DeepField";
    // The checksum of the name gives the subject its own repeatable layout. DeepField has almost
    // no light of its own and gets its content from 2600 small galaxies.
    AddStars(picture, qChecksum(subject.toUtf8()), deep ? 60 : subject == "MilkyWay" ? 2500 : 600, deep ? 2600 : 0);
    return picture;
}

} // namespace backgrounds
