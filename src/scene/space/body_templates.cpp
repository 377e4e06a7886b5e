/*
 * Builds the nodes, models and effects of a body from its recipe. `ApplyTemplate` fetches the
 * template, which is made once for each name and then shared, sets the size that the builders
 * read, and hands over to one of three: a sun, a black hole or a world. A world shares its
 * template's mesh with others of its kind but gets its own surface material. The builders also
 * leave pointers to some of the parts in the `Planet`.
 */
#include "scene/space/body_templates.h"

#include "core/shell/scenes.h"
#include "engine/core/world.h"
#include "engine/space/camera.h"
#include "engine/space/effects.h"
#include "engine/storage/assets.h"
#include "scene/space/planet.h"
#include "scene/space/scenery.h"

namespace Tessaryne {

using namespace engine;

namespace {

struct Template {
    BodyRecipe recipe;
    std::shared_ptr<Mesh> mesh = SphereMesh();
};

const Template& TemplateOf(const QString& name) {
    static const QJsonObject recipes = assets::Json("Bodies/bodies.json").object();
    // Entries of a map never move and none is erased here, so the references given out stay good
    // for the whole run.
    static std::map<QString, Template> templates;
    if (const auto known = templates.find(name); known != templates.end())
        return known->second;
    Template made{{recipes, name}};
    if (const auto& shape = made.recipe.shape) {
        made.mesh = std::make_shared<Mesh>();
        made.mesh->AddGrid(56, 28, [&](float u, float v) {
            const QVector3D direction = MapDirection(u, v);
            return Vertex{direction * shape->Reach(direction), shape->Normal(direction), {u, v}};
        });
    }
    return templates.emplace(name, std::move(made)).first->second;
}

std::shared_ptr<Material> FireMaterial(const char* shader, const BodyRecipe& recipe,
                                       Material::Blend blend = Material::Blend::Blended) {
    auto material = std::make_shared<Material>(
        shader, blend, blend == Material::Blend::Opaque ? Material::Sides::Front : Material::Sides::Both);
    material->Set("core", recipe.core).Set("flame", recipe.flame).Set("time", 0.0f);
    return material;
}

/// Light that stands round a sphere of the body's radius, from wherever it is seen.
void AddHalo(Planet& star, const BodyRecipe& recipe, float reach, float rays) {
    auto material = FireMaterial("Corona", recipe);
    // The shader and the scale of the quad must agree on `reach`: a reach of 3 on a star of radius
    // 2 scales the quad by 6.
    material->Set("reach", reach).Set("rays", rays);
    star.Add<Model>(QuadMesh(), material, star.radius * reach);
}

/// Flames that rise from a star. Their start, speed and sizes are in radii.
Particles& AddFlames(Planet& star, const QColor& color, float start, float speed, float size, float endSize) {
    // The emitter goes on making flames after this call, so it holds a copy of the radius; a later
    // change of the star's radius does not reach it.
    auto& flames = star.Add<Particles>(GlowMaterial(), [=, radius = star.radius] {
        const QVector3D outward = Rnd().Direction() * radius;
        return Particles::Particle{outward * start, outward * speed * Rnd().Range(0.5f, 1), Rnd().Range(3, 5),
                                   radius * size, radius * endSize};
    });
    flames.color = color;
    flames.fadeIn = 0.35f;
    return flames;
}

void BuildSun(Planet& star, const BodyRecipe& recipe) {
    star.Add<Model>(SphereMesh(), FireMaterial("Star", recipe, Material::Blend::Opaque), star.radius);
    AddHalo(star, recipe, 3, 1);
    star.surfaceParticles = &AddFlames(star, recipe.core, 1.03f, 0.01f, 0.12f, 0.3f);
    star.coronaParticles = &AddFlames(star, recipe.flame, 1.1f, 0.06f, 0.4f, 0.8f);
    star.massEjectionParticles = &AddFlames(star, recipe.flame.lighter(130), 1, 0.25f, 0.16f, 0.05f);
    star.HandleStarQualitySettings();
}

// Sets none of the three particle pointers that a sun has, so whoever uses them must allow for
// that.
void BuildBlackHole(Planet& hole, const BodyRecipe& recipe) {
    hole.Add<Model>(SphereMesh(), LitMaterial(Qt::black, 0), hole.radius);
    AddHalo(hole, recipe, 2.2f, 0);
    hole.Add<Model>(RingMesh(1.3f, 3.3f), FireMaterial("Disc", recipe), hole.radius).local.rotation =
        Euler(recipe.tilt);
}

/// Six-sided spikes that grow in clusters out of a rock.
std::shared_ptr<Mesh> CrystalMesh(const RockShape& shape, quint32 seed) {
    auto mesh = std::make_shared<Mesh>();
    // The order of the draws fixes the crystals: adding, dropping or moving one changes all that
    // follow for the same seed.
    Random random(seed);
    for (int cluster = 0; cluster < 11; ++cluster) {
        const QVector3D site = random.Direction(), foot = site * shape.Reach(site) * 0.85f;
        for (int spike = 0; spike < 4; ++spike) {
            const QQuaternion lean = LookRotation(site + random.InCube(0.55f));
            // The foot is sunk to 0.85 of the surface, and the length is capped so that no tip
            // gets past 1.25 radii. Where the surface is at 0.8, the foot is at 0.68 and a spike
            // is 0.31 to 0.57 long.
            const float length = (1.25f - foot.length()) * random.Range(0.55f, 1), girth = length * 0.16f;
            // Side 6 comes to 360 degrees, the same place as side 0, which closes the spike.
            const auto corner = [&](int side, float along, float width) {
                return foot + lean * (Euler({0, 0, 60.0f * float(side)}) * right * width + forward * length * along);
            };
            for (int side = 0; side < 6; ++side) {
                // A straight shaft for three quarters of the length, then a tip of width 0. There
                // `c` and `d` fall together, so the normal is taken from `a`, `b` and `c`.
                for (const auto& [from, to, width] : {std::tuple{0.0f, 0.75f, girth}, {0.75f, 1.0f, 0.0f}}) {
                    const QVector3D a = corner(side, from, girth), b = corner(side + 1, from, girth);
                    const QVector3D c = corner(side + 1, to, width), d = corner(side, to, width);
                    const QVector3D normal = QVector3D::normal(a, b, c);
                    const QVector4D color(Uniform(random.Range(0.7f, 1)), 0.6f);
                    mesh->AddQuad({a, normal, {}, color}, {b, normal, {}, color}, {c, normal, {}, color},
                                  {d, normal, {}, color});
                }
            }
        }
    }
    return mesh;
}

void AddCometTail(Planet& comet, QColor color) {
    auto& tail = comet.Add<Particles>(GlowMaterial(), [radius = comet.radius] {
        const QVector3D stream = QVector3D(1, 0.15f, -0.05f) + Rnd().InCube(0.13f);
        return Particles::Particle{(stream * 0.6f + Rnd().InCube(0.3f)) * radius, stream * radius * 1.3f, 4,
                                   radius * 2.2f, radius * 2.8f};
    });
    // `color` is a copy, so the shared recipe keeps its own alpha.
    color.setAlphaF(0.22f);
    tail.color = color;
    tail.rate = 7;
    tail.fadeIn = 0.12f;
}

void BuildWorld(Planet& body, const Template& made) {
    const BodyRecipe& recipe = made.recipe;
    body.planetSurfaceGraph = recipe.look;
    body.cityColor = recipe.cities;
    // The axis carries the lean and the radius: what hangs from it is sized in radii and leans
    // with the body, but turns with the spin only if it hangs from the globe.
    Node& axis = body.figure.Add<Node>("Axis");
    axis.local = {{}, Euler(recipe.tilt * QVector3D(1, 0, 1)), Uniform(body.radius)};

    auto material = std::make_shared<Material>("Planet");
    material->SetTexture("surface", body.surface, 0).SetTexture("detail", body.surface, 1);
    material->Set("cloudColor", recipe.clouds)
        .Set("cityColor", body.cityColor)
        .Set("pollution", 0.0f)
        .Set("time", 0.0f);
    Model& globe = axis.Add<Model>(made.mesh, material);
    // Takes the y part of the tilt, left out above: a tilt of (10, 40, 5) leans the axis by 10 and
    // 5 and starts the globe at 40.
    globe.local.rotation = Euler(recipe.tilt * up);
    body.planetRenderer = &globe;
    // Asks the body's own name, not the template's, so the name must be set by now.
    if (body.Name().contains("Asteroid"))
        globe.Add<Tumble>();
    else
        globe.Add<Rotation>(1.0f);

    if (recipe.atmosphere.isValid()) {
        auto air = std::make_shared<Material>("Atmosphere", Material::Blend::Blended);
        air->Set("mainColor", recipe.atmosphere).Set("power", 3.0f).Set("pollution", 0.0f);
        body.atmoRenderer = &axis.Add<Model>(SphereMesh(), air, 1.05f);
    }
    if (!recipe.rings.isNull()) {
        auto rings = std::make_shared<Material>("Rings", Material::Blend::Blended, Material::Sides::Both);
        rings->SetTexture("strip", std::make_shared<Texture>(recipe.rings));
        body.rings = &axis.Add<Model>(RingMesh(recipe.ringsInner, recipe.ringsOuter), rings);
    }
    if (recipe.rockRing.isValid())
        body.asteroids = &AddRockRing(axis, recipe.rockRing);
    // The spikes need the shape to find their feet, and hang from the globe to turn with the rock.
    if (recipe.crystals.isValid() && recipe.shape)
        globe.Add<Model>(CrystalMesh(*recipe.shape, quint32(recipe.look.seed)), LitMaterial(recipe.crystals, 0.9f));
    // Added to the body and not to the axis, so the tail does not take on the lean or the scale;
    // its sizes are multiplied by the radius instead.
    if (recipe.tail.isValid())
        AddCometTail(body, recipe.tail);
}

} // namespace

void ApplyTemplate(Planet& body, const QString& templateName) {
    const Template& made = TemplateOf(templateName);
    // The builders read `radius`, so it is set before they run.
    body.radius = made.recipe.radius;
    body.collider = Uniform(body.radius);
    body.layer = body.IsStar() ? Layers::star : Layers::planet;
    if (!body.IsStar())
        return BuildWorld(body, made);
    (templateName == "BlackHole" ? BuildBlackHole : BuildSun)(body, made.recipe);
    body.light = &body.Add<Light>();
}

} // namespace Tessaryne
