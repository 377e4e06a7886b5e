/*
 * Picks a template's name from a type number, and turns the JSON entry of that name into a
 * `BodyRecipe`. The entry is first completed through `Entry`, then its look is read, and after
 * that the parts that lean on the look, such as a rock's shape, which takes its seed. Reading
 * leaves a field alone where the entry has no value, so defaults are set beforehand.
 */
#include "scene/space/body_recipes.h"

#include "catalogue/planet_types.h"
#include "engine/core/random.h"
#include "engine/space/noise.h"
#include "scene/space/chart.h"

#include <QDebug>
#include <QJsonArray>

namespace Tessaryne {

using namespace engine;

namespace {

bool IsMoonClass(quint8 type) {
    return (type >= 193 && type <= 200) || type == 239;
}

// Follows `like` to its end first, then lays the entry's own keys over the result. A key replaces
// the inherited value whole, so a list is not merged item by item. An unknown name warns and adds
// nothing. A chain of `like` must not lead back to itself.
QJsonObject Entry(const QJsonObject& recipes, const QString& name) {
    if (!recipes.contains(name))
        qWarning() << "No recipe for the body" << name;
    const QJsonObject own = recipes[name].toObject();
    QJsonObject entry = own.contains("like") ? Entry(recipes, own["like"].toString()) : QJsonObject();
    for (const QString& key : own.keys())
        entry[key] = own[key];
    return entry;
}

void Read(const QJsonValue& value, float& number) {
    number = float(value.toDouble(number));
}

void Read(const QJsonValue& value, QColor& color) {
    if (value.isString())
        color = QColor::fromString(value.toString());
}

/// Reads a list into the fields; those that it does not reach keep their values.
void ReadList(const QJsonValue& list, auto&... fields) {
    // The comma fold runs from left to right, so the fields take the list in order; past its end
    // the list yields undefined, which `Read` passes over.
    int index = 0;
    (Read(list[index++], fields), ...);
}

SurfaceLook ReadLook(const QJsonObject& entry, int seed) {
    SurfaceLook look{.seed = entry["seed"].toInt(seed)};
    ReadList(entry["climate"], look.starDistance, look.seaLevel, look.planetAge);
    ReadList(entry["terrain"], look.terrainType, look.terrainTiling, look.terrainHeight, look.terrainHeightVariation);
    ReadList(entry["breakup"], look.breakupTextureType, look.breakupTextureTiling, look.breakupStrength);
    ReadList(entry["craters"], look.meteorImpactTiling, look.meteorActivity);
    look.meteorImpacts = entry["craters"].isArray();
    look.crevasses = entry["crevasses"].toBool();
    ReadList(entry["land"], look.land1, look.land2);
    ReadList(entry["water"], look.water1, look.water2);
    // Foliage takes the land's colours unless told otherwise, so this must follow the reading of
    // `land`.
    look.foliage1 = look.land1;
    look.foliage2 = look.land2;
    ReadList(entry["foliage"], look.foliage1, look.foliage2);
    Read(entry["ice"], look.ice);
    look.gas = entry["gas"].toBool();
    look.fixed = entry.contains("chart") || entry.contains("shape");
    Read(entry["seaGlow"], look.seaGlow);
    look.cloudCover = float(entry["cloudCover"].toDouble(entry.contains("clouds") ? 0.5 : 0));
    if (entry.contains("chart"))
        look.chart = std::make_shared<Chart>(entry["chart"].toArray());
    return look;
}

/// Spreads the colours evenly, and scores them with fine grooves.
QImage PaintRings(const QJsonArray& colors) {
    QImage strip(1, 256, QImage::Format_RGBA8888);
    for (int y = 0; y < strip.height(); ++y) {
        // Taking the middle of each row keeps `across` below 1 and the index inside the list: with
        // four colours, row 64 gives 0.252 and so the second, the last row 0.998 and the fourth.
        const float across = (float(y) + 0.5f) / float(strip.height());
        QColor color = QColor::fromString(colors[int(across * float(colors.size()))].toString());
        const float groove = noise::Fractal({0.3f, across * 40, 0.6f}, 2, 1, 0.8f);
        color.setAlphaF(color.alphaF() * std::clamp(0.85f + 0.35f * groove, 0.0f, 1.0f) *
                        noise::Smooth(0.5f, 0.48f, std::abs(across - 0.5f)));
        strip.setPixelColor(0, y, color);
    }
    return strip;
}

} // namespace

// The single types are tested first, because 211 and 217 to 219 also lie within 209 to 238. A type
// that fits no case gets `Amerald`.
QString PlanetTemplate(quint8 type) {
    if (type == creationPhaseType)
        return "Phase1Creation";
    if (type == 211 || type == 217)
        return "SmallAsteroid";
    if (type == 218 || type == 219)
        return type == 218 ? "MediumAsteroid" : "LargeAsteroid";
    if (type >= 209 && type <= 238)
        return AsteroidName(type).replace("Comet", "Asteroid").remove(' ');
    const bool homePlanet = type == 241 || (type >= firstHomeType && type % 2 == 0);
    if ((type >= 2 && type <= 31) || IsMoonClass(type) || homePlanet)
        return GetPlanetNameFromType(type).remove(' ');
    return "Amerald";
}

QString MoonTemplate(quint8 type) {
    return IsMoonClass(type) || type == creationPhaseType ? PlanetTemplate(type) : "Helium3Moon";
}

QString StarTemplate(quint8 type) {
    constexpr std::array suns{"OrangeSun",   "BlueSun", "BrownSun", "GreenSun",       "PinkSun",  "PurpleSun",
                              "SuperRedSun", "TealSun", "WhiteSun", "YellowGreenSun", "YellowSun"};
    return type < suns.size() ? suns[type] : type == 255 ? "BlackHole" : "RedSun";
}

QString HomeMoonTemplate(quint8 type) {
    const QString name = GetPlanetNameFromType(type);
    return name == "Luna" ? "Moon" : "Moon" + name;
}

RockShape::RockShape(QVector3D stretch, float lumps, int facets, quint32 seed)
    : stretch_(stretch), lumps_(lumps), seed_(seed) {
    Random random(seed);
    for (; facets > 0; --facets) {
        const QVector3D outward = random.Direction();
        // The length of `outward * stretch` is how far the ellipsoid extends that way, and the cut
        // lies at 62 to 82 percent of it. With a stretch of 1 and a draw of 0.7, the facet has
        // length 1.43, for a plane 0.7 from the centre.
        facets_.push_back(outward / ((outward * stretch).length() * random.Range(0.62f, 0.82f)));
    }
}

// Starts from the ellipsoid, whose distance along the vector is 1 over the length of `direction /
// stretch_`, then takes away dents, cuts and a fine roughness. Each axis of the stretch must be
// above 0, and none above 1 if the rock is to fit its sphere.
float RockShape::Reach(QVector3D direction) const {
    const float dent = noise::Smooth(0.9f, -0.9f, noise::Fractal(direction * 1.3f, 3, seed_, 0.45f));
    float reach = (1 - lumps_ * dent) / (direction / stretch_).length();
    // A product above 1 means that the point is past the plane, and dividing by it brings the
    // point back onto the plane.
    for (const QVector3D facet : facets_)
        reach /= std::max(1.0f, QVector3D::dotProduct(direction * reach, facet));
    return reach * (1 - 0.04f * std::abs(noise::Gradient(direction * 5, seed_)));
}

// Tilts the outward vector against the slope of `Reach`, measured along each axis between points a
// step to either side. Where the reach is even, the normal is the direction itself.
QVector3D RockShape::Normal(QVector3D direction) const {
    constexpr float step = 0.04f;
    QVector3D slope;
    for (int axis = 0; axis < 3; ++axis) {
        QVector3D offset;
        offset[axis] = step;
        slope[axis] =
            (Reach((direction + offset).normalized()) - Reach((direction - offset).normalized())) / (2 * step);
    }
    return (direction * Reach(direction) - slope).normalized();
}

BodyRecipe::BodyRecipe(const QJsonObject& recipes, const QString& name) {
    const QJsonObject entry = Entry(recipes, name);
    // The checksum of a name is the same in every run, so a body without a `seed` keeps its looks.
    look = ReadLook(entry, qChecksum(name.toLatin1()));
    Read(entry["radius"], radius);
    ReadList(entry["tilt"], tilt[0], tilt[1], tilt[2]);
    // `BuildWorld` uses these two without testing that they are valid, so they need valid
    // defaults; the other colours stay invalid unless the entry sets them.
    clouds = QColor(255, 255, 255, 0);
    cities = Qt::black;
    for (const auto& [key, color] : {std::pair{"clouds", &clouds},
                                     {"atmosphere", &atmosphere},
                                     {"cities", &cities},
                                     {"rockRing", &rockRing},
                                     {"crystals", &crystals},
                                     {"tail", &tail},
                                     {"core", &core},
                                     {"flame", &flame}})
        Read(entry[key], *color);
    if (entry.contains("shape")) {
        QVector3D stretch;
        float lumps = 0, facets = 0;
        ReadList(entry["shape"], stretch[0], stretch[1], stretch[2], lumps, facets);
        shape.emplace(stretch, lumps, int(facets), quint32(look.seed));
    }
    if (entry.contains("rings")) {
        rings = PaintRings(entry["rings"].toArray());
        ReadList(entry["ringSpan"], ringsInner, ringsOuter);
    }
}

} // namespace Tessaryne
