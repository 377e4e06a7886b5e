/*
 * Loads a galaxy from its JSON entry into a `GalaxyPlan` and draws it as a flat map of glow,
 * lanes, stars and icons, choosing which names have room. The glow is set up once; the rest is
 * rebuilt in `OnLateUpdate`, but only when the camera's distance differs from `drawnAt_`. Lanes
 * hold places in the list of stars, and the selection and labels hold pointers into it, so its
 * order and storage must stay put after loading. `Layer` gathers the quads of one picture into one
 * mesh.
 */
#include "scene/space/galaxy_map.h"

#include "catalogue/corporation.h"
#include "catalogue/custom_colors.h"
#include "catalogue/game_variables.h"
#include "catalogue/names.h"
#include "engine/space/camera.h"
#include "engine/space/noise.h"
#include "engine/storage/assets.h"
#include "scene/space/starlane_manager.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRectF>
#include <numbers>

namespace Tessaryne {

using namespace engine;

namespace {

/// The stars of a galaxy lie within this many of the map's units, which are this many world units each.
constexpr float galaxyRadius = 4800, mapScale = 0.056f;
constexpr float glowRadius = galaxyRadius * 1.25f;
// These two are not picture files: `Layer` gives them the glow material, while any other key names
// an icon.
const QString starLayer = "stars", laneLayer = "lanes";

void PaintGlow(float arms, float twist, const QColor& color, const Texture::Band& band) {
    for (int y = band.top; y < band.bottom; ++y) {
        for (int x = 0; x < band.size.width(); ++x) {
            // Turns a pixel into a point in galaxy radii with y upwards, so the square runs from
            // -1.25 to 1.25 each way.
            const QVector2D p =
                (QVector2D(float(x), float(band.size.height() - y)) / float(band.size.width()) * 2 - QVector2D(1, 1)) *
                glowRadius / galaxyRadius;
            const float radius = p.length(), grain = noise::Fractal({p * 6, arms}, 6, 7, 0.6f);
            // The crests follow logarithmic spirals. `arms` must be whole, or the wave would break
            // where the angle jumps from pi to -pi; the 0.08 keeps the logarithm finite at the
            // centre.
            const float arm =
                0.5f + 0.5f * std::cos(arms * (std::atan2(p.y(), p.x()) + twist * std::log(radius + 0.08f)));
            const float disc = noise::Smooth(1.22f, 0.6f, radius) *
                               (0.07f + 0.3f * arm * arm * noise::Smooth(0, 0.3f, radius)) * (1 + 0.6f * grain);
            const QVector3D light = Channels(color).toVector3D() * disc + QVector3D(0.42f, 0.33f, 0.22f) *
                                                                              std::exp(-radius * radius * 22) *
                                                                              (1 + 0.2f * grain);
            // The sum of disc and core can leave the range 0 to 1, and without the clamp it would
            // not fit a byte.
            const auto byte = [](float value) { return quint8(std::clamp(value, 0.0f, 1.0f) * 255); };
            // Opaque out to 0.9 galaxy radii and gone at 1.24. `AddGlow` relies on both: its solid
            // middle ends at 0.75, and the square reaches 1.25.
            band.At(0, x, y) = {byte(light.x()), byte(light.y()), byte(light.z()),
                                byte(noise::Smooth(1.24f, 0.9f, radius))};
        }
    }
}

/// Part of the glow's square between circles of `inner` and `outer` of its half width, with the square's uv. An inner
/// circle of 0 gives a disc.
std::shared_ptr<Mesh> GlowRing(float inner, float outer) {
    // The middle and the rim must share this count, so that their edges meet without a gap. With
    // 64 sides, the middle of a side lies at 0.9988 of the radius, still outside the picture's end
    // at 0.992.
    constexpr int segments = 64;
    auto mesh = std::make_shared<Mesh>();
    const auto add = [&](QVector2D point) {
        mesh->vertices.push_back(
            {QVector3D(point), QVector3D::normal(up, right), {(point.x() + 1) / 2, (1 - point.y()) / 2}});
    };
    for (int i = 0; i < segments; ++i) {
        const float angle = float(i) * 2 * std::numbers::pi_v<float> / segments;
        const QVector2D direction(std::cos(angle), std::sin(angle));
        add(direction * outer);
        if (inner > 0)
            add(direction * inner);
    }
    for (quint32 i = 0; i < segments; ++i) {
        if (inner > 0) {
            // Outer points have even places and inner ones odd; the remainder joins the last
            // segment to the first.
            const quint32 a = 2 * i, b = 2 * ((i + 1) % segments);
            mesh->indices.insert(mesh->indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        } else if (i >= 1 && i + 1 < segments) {
            mesh->indices.insert(mesh->indices.end(), {0, i, i + 1});
        }
    }
    return mesh;
}

} // namespace

// The ranges are tested from the highest down, so the order of the tests matters. From
// `starterSystemID` on, `Corporation::instance` must exist for any star but home. Id 1000 is the
// first of the last list, and an id that its list does not hold gives an empty name.
QString StarName(qint16 id) {
    if (id >= starterSystemID)
        return id == homeSystemID ? "Sol" : Corporation::instance->starterStarName;
    if (id >= firstPartySystemID)
        return partySystemNames.value(id - firstPartySystemID);
    return id < 1000 ? milkyWayNames().value(id) : tessaryneNames().value(id - 1000);
}

// `colorID` is a place in `colors`, so the order of that list carries meaning. An id past its end,
// or a star map id above 2000, leaves the colour as it is.
void Star::SetStarColor(quint8 colorID) {
    using namespace CustomColors;
    constexpr std::array colors{unexploredColor, uninhabitedColor, habitedColor, habitedByMeColor, invadedColor};
    if (starMapID <= 2000 && colorID < colors.size())
        color = colors[colorID];
}

GalaxyPlan GalaxyPlan::Load(GalaxyID id) {
    const QJsonValue map = assets::Json("StarMaps/maps.json")[id];
    GalaxyPlan plan{.name = map["name"].toString(),
                    .planets = map["planets"].toInt(),
                    .uninhabited = map["uninhabited"].toInt(),
                    .lanesFile = map["lanes"].toString(),
                    .arms = float(map["arms"].toDouble()),
                    .twist = float(map["twist"].toDouble()),
                    .color = QColor::fromString(map["color"].toString())};
    const auto add = [&](int starMapID, int x, int y, const QColor& color) {
        plan.stars.push_back({qint16(starMapID), QVector2D(float(x), float(y)), StarName(qint16(starMapID)), color});
    };
    // Ids follow the order in which stars are read: with a `firstID` of 1000, the third becomes
    // 1002.
    const int firstID = map["firstID"].toInt();
    if (map["positions"].isString())
        for (const QString& line : assets::Lines("StarMaps/" + map["positions"].toString()))
            add(firstID + plan.starCount++, line.section(' ', 0, 0).toInt(), line.section(' ', 1).toInt(),
                CustomColors::unexploredColor);
    for (const QJsonValue& place : map["stars"].toArray())
        add(firstID + plan.starCount++, place[0].toInt(), place[1].toInt(), CustomColors::alienOrangeColor.lighter());
    // Home goes last and is not counted in `starCount`, so it does not shift the places that the
    // lanes refer to.
    if (const QJsonValue home = map["home"]; home.isArray())
        add(home[0].toInt(), home[1].toInt(), home[2].toInt(), CustomColors::habitedByMeColor);
    return plan;
}

GalaxyMap::GalaxyMap(GalaxyID id) : Node("GalaxyMap"), galaxyID(id), plan_(GalaxyPlan::Load(id)) {
    local.scale = Uniform(mapScale);
    if (!plan_.lanesFile.isEmpty()) {
        StarlaneManager::RunTools();
        lanes_ = StarlaneManager::Lanes(
            StarlaneManager::LoadNeighboringStars(assets::Text("StarMaps/" + plan_.lanesFile), plan_.starCount));
    }
    AddGlow();
}

void GalaxyMap::AddGlow() {
    auto glow = std::make_shared<Texture>();
    glow->Paint([arms = plan_.arms, twist = plan_.twist,
                 color = plan_.color](const auto& band) { PaintGlow(arms, twist, color, band); },
                1, {{128, 128}, {1024, 1024}});
    // The picture is opaque well inside the galaxy's edge. That middle is drawn opaque, so that the sky behind it is
    // never shaded, and only the rim, where the galaxy fades out, is blended. The rim's outer edge holds the circle
    // beyond which the picture is empty.
    constexpr float solid = 0.75f * galaxyRadius / glowRadius;
    const float size = plan_.starCount > 5 ? glowRadius : glowRadius / 2;
    for (const Material::Blend blend : {Material::Blend::Opaque, Material::Blend::Blended}) {
        auto material = std::make_shared<Material>("Sprite", blend, Material::Sides::Both);
        material->Set("tint", QColor(Qt::white)).SetTexture("picture", glow);
        const bool opaque = blend == Material::Blend::Opaque;
        // Blended things are drawn from far to near, so the glow lies a little behind all else.
        Add<Model>(opaque ? GlowRing(0, solid) : GlowRing(solid, 1), material, size).local.position.setZ(20);
    }
}

// A layer is made at its first use and then kept; a redraw only empties and refills its mesh.
// Icons lie at -1, nearer the camera than the glowing layers at 0.
Mesh& GalaxyMap::Layer(const QString& picture) {
    auto& mesh = layers_[picture];
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
        const bool glows = picture == starLayer || picture == laneLayer;
        Add<Model>(mesh, glows ? GlowMaterial() : SpriteMaterial("Icons/Map/" + picture))
            .local.position.setZ(glows ? 0 : -1);
    }
    return *mesh;
}

// Gives null for an unknown id. The pointer leads into `plan_.stars` itself, so changes made
// through it are what the map draws.
Star* GalaxyMap::Edit(qint16 starMapID) {
    const auto star = std::ranges::find(plan_.stars, starMapID, &Star::starMapID);
    Redraw();
    return star == plan_.stars.end() ? nullptr : &*star;
}

void GalaxyMap::Select(qint16 starMapID) {
    // An unknown id leaves the selection as it was.
    if (const Star* star = Edit(starMapID))
        selected_ = star;
}

const Star* GalaxyMap::FindByName(const QString& name) const {
    const auto star = std::ranges::find_if(
        plan_.stars, [&](const Star& star) { return star.starName.compare(name, Qt::CaseInsensitive) == 0; });
    // An empty name finds nothing, even if some star has no name.
    return name.isEmpty() || star == plan_.stars.end() ? nullptr : &*star;
}

const Star* GalaxyMap::Pick(QVector2D pixel) const {
    const Ray ray = GameVariables.cam->RayThrough(pixel);
    // Follows the ray to the plane z = 0: from z -140 with a direction of z 0.7, that is 200 along
    // it. The ray must not run level with the plane.
    const QVector2D point =
        WorldPose().ToLocal(ray.origin - ray.direction * ray.origin.z() / ray.direction.z()).toVector2D();
    const auto distance = [&](const Star& star) { return star.position.distanceToPoint(point); };
    const auto nearest = std::ranges::min_element(plan_.stars, {}, distance);
    return nearest != plan_.stars.end() && distance(*nearest) < iconSize_ * 1.3f ? &*nearest : nullptr;
}

void GalaxyMap::OnLateUpdate() {
    const float distance = std::max(-GameVariables.cam->local.position.z(), 1.0f);
    // The sizes depend on the distance alone, so moving sideways needs no new drawing. The
    // distance is stored before the drawing, since `DrawLanes` reads it from `drawnAt_`.
    if (std::exchange(drawnAt_, distance) == distance)
        return;
    // Stars shrink on the screen as the view draws back, but more slowly than the map does.
    iconSize_ = 74 * std::pow(distance / 140, distance > 140 ? 0.4f : 0.6f) * (plan_.starCount > 5 ? 1.0f : 2.2f);
    for (const auto& [picture, mesh] : layers_)
        mesh->Clear();
    DrawLanes();
    DrawStars();
    ChooseLabels(distance);
    ++drawings_;
}

void GalaxyMap::DrawLanes() {
    for (const auto& [a, b] : lanes_) {
        const QVector3D from(plan_.stars[size_t(a)].position), to(plan_.stars[size_t(b)].position);
        // Grows with the distance, so that a lane keeps its width on the screen: 5.6 map units to
        // each side at 140.
        const QVector3D side = QVector3D::normal(to - from, forward) * drawnAt_ * 0.04f;
        const QVector4D color(0.5f, 0.65f, 1, 0.26f);
        Layer(laneLayer).AddQuad({from - side, {}, {0.5f, 0}, color}, {to - side, {}, {0.5f, 0}, color},
                                 {to + side, {}, {0.5f, 1}, color}, {from + side, {}, {0.5f, 1}, color});
    }
}

void GalaxyMap::DrawStars() {
    for (const Star& star : plan_.stars) {
        const auto draw = [&](const QString& layer, float size, QVector4D color = {1, 1, 1, 1}, QVector2D offset = {}) {
            // `size` and `offset` count in icons. With more than five stars, an icon at a distance
            // of 140 is 74 map units, so a size of 1.7 reaches 63 to each side.
            const float half = size * iconSize_ / 2;
            Layer(layer).AddSprite(QVector3D(star.position + offset * iconSize_), right * half, up * half, color);
        };
        const float size = star.starMapID >= starterSystemID ? 1.7f : 1;
        draw(starLayer, 1.7f * size, Channels(star.color) * QVector4D(1, 1, 1, 1.7f));
        draw(starLayer, 0.45f * size, {1, 1, 1, 2});
        if (GameVariables.allianceColorsEnabled && star.allianceColor.alpha() != 0)
            draw("outline", 2.1f, Channels(star.allianceColor));
        if (star.linkedToStarter != 0) {
            const QColor color = star.linkedToStarter == 1   ? CustomColors::dailyEntryWormholeColor
                                 : star.linkedToStarter == 2 ? CustomColors::hubEntryColor
                                                             : QColor(Qt::white);
            draw("ring", 2.9f, Channels(color));
        }
        if (star.secondsLeft > 0)
            draw("exploring", 0.9f, {1, 1, 1, 1}, {0, 1.1f});
        if (star.hasSelectedFleetIcon)
            draw("fleet", 0.9f, {1, 1, 1, 1}, {0, 1.1f});
        if (star.enemyFTLD)
            draw("disruptor", 0.8f, {1, 1, 1, 1}, {-1, 0.3f});
        if (star.pirateKingIcon)
            draw("pirate-king", 0.9f, {1, 1, 1, 1}, {1, 0.4f});
        // Compares addresses, so the loop must go over the stars by reference and not over copies.
        if (&star == selected_)
            draw("selected", 1.5f * size);
    }
}

void GalaxyMap::ChooseLabels(float distance) {
    // A name is about 11 canvas units wide for each letter, and 26 high.
    const float unit = distance * 1.155f / 1080 / mapScale;
    std::vector<const Star*> wanted;
    for (const Star& star : plan_.stars)
        wanted.push_back(&star);
    // The selected star comes first, so its name always finds room. The sort is stable, so stars
    // of equal rank keep the order of the plan and do not trade places between drawings.
    std::ranges::stable_sort(wanted, {}, [this](const Star* star) {
        return star == selected_                               ? 0
               : star->color == CustomColors::habitedByMeColor ? 1
               : star->color != CustomColors::unexploredColor  ? 2
                                                               : 3;
    });
    // From afar, names keep more room between them, or they would bury the galaxy.
    const float margin = 4 + std::max(0.0f, distance - 140) * 0.14f;
    std::vector<QRectF> taken;
    labelled_.clear();
    for (const Star* star : wanted) {
        // At a distance of 140 a unit is 2.67 map units and the margin is 4, so a name of five
        // letters takes about 158 by 75.
        QRectF box(0, 0, (float(star->starName.size()) * 11 + margin) * unit, (24 + margin) * unit);
        box.moveCenter(star->position.toPointF());
        // A name that would overlap one already placed is left out whole; it gets another chance
        // at the next drawing.
        if (std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(box); })) {
            taken.push_back(box);
            labelled_.push_back(star);
        }
    }
}

} // namespace Tessaryne
