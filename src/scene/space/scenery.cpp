/*
 * Builds the backdrop and decorations of space: the painted sky with its stars, rubble, orbit
 * rings, a crate and the effects of an invasion. `Sky` turns an id into a look and a tint, and
 * hands the dome's texture a painter that works out the gas pixel by pixel. The other functions
 * fill meshes in code and hang them as models under a parent that the caller passes. The sky, the
 * stars and the rubble use fixed seeds and come out alike in each run, while the sparks of an
 * invasion are random.
 */
#include "scene/space/scenery.h"

#include "engine/core/world.h"
#include "engine/space/effects.h"
#include "engine/space/noise.h"
#include "scene/space/movers.h"

namespace Tessaryne {

using namespace engine;

namespace {

/// A band of gas round the sky, in two colours that part and mingle over a dim third, crossed by lanes of dust.
struct SkyLook {
    // Also the seed of the noise and the key by which `SetSkyboxID` notices a change of look, so
    // two looks need two names, and a new name gives new clouds.
    const char* name;
    QColor first, second, deep;
    /// How closely the gas keeps to its band, how fine its clouds are, how far they swirl, and how dark the dust is.
    float narrowness, grain, swirl, dust;
    /// The slope of the band.
    float lean;
};

const SkyLook blue{"Blue", 0x2c62d0, 0x2c9cd8, 0x141c5c, 5, 3.2f, 0.5f, 0.4f, 0.45f};
const SkyLook fire{"Fire", 0xd83410, 0xffa030, 0x480c10, 2.5f, 4.2f, 1.3f, 0.9f, -0.3f};
const SkyLook multicolor{"Multicolor", 0x10b0b8, 0xd03898, 0x241858, 3, 2.6f, 0.8f, 0.5f, -0.6f};
const SkyLook orange{"Orange", 0xd88028, 0xc8a860, 0x40240f, 7, 2.2f, 0.3f, 0.7f, 0.15f};
const SkyLook pink{"Pink", 0xe05898, 0x9858e0, 0x3c1450, 3.5f, 2, 0.9f, 0.2f, 0.8f};
const SkyLook skittles{"Skittles", 0x58c828, 0xf04828, 0x38186c, 1.2f, 3.6f, 0.6f, 0.3f, 0};
const SkyLook tealGrey{"TealGrey", 0x2c9c98, 0x8894a0, 0x20303a, 2, 2.8f, 1.1f, 0.6f, -0.2f};
const SkyLook milkyWay{"MilkyWay", 0xe8cca8, 0x98acdc, 0x181c30, 34, 7, 0.1f, 1, 0.35f};

/// The sky of each id, and its tint. Middle grey leaves the colours as they are.
std::pair<SkyLook, QVector3D> LookOf(quint8 skyboxID) {
    // Ids 0, 1 and 9 share the blue sky, 7 and 8 the teal one; 8 and 9 are set apart by their
    // tint. An id past the end, such as 11, falls back to blue instead of reading beyond the
    // array.
    static const std::array skies{blue,     blue,     fire,     multicolor, orange,  pink,
                                  skittles, tealGrey, tealGrey, blue,       milkyWay};
    return {skyboxID < skies.size() ? skies[skyboxID] : blue, skyboxID == 8   ? QVector3D(0.64f, 0.65f, 0.52f)
                                                              : skyboxID == 9 ? QVector3D(0.44f, 0.91f, 0.44f)
                                                                              : Uniform(0.5f)};
}

// Works out the colour of the gas in the direction `p`. The same coarse noise, `broad`, displaces
// the fine clouds and bends the band, so one swirl value governs both.
QVector4D Nebula(const SkyLook& look, QVector3D p, quint32 seed) {
    using noise::Fractal, noise::Smooth;
    const float broad = Fractal(p * 1.6f, 3, seed);
    const QVector3D swirled = p * look.grain + Uniform(broad * look.swirl * 0.55f);
    const float wisps = Fractal(swirled, 6, seed + 10, 0.6f);
    const float offBand = p.y() + look.lean * p.x() + 0.3f * look.swirl * broad;
    // A bell curve about the sloping middle line. At 0.2 off the line a narrowness of 34 leaves
    // about 0.26 of the gas, and one of 1.2 leaves about 0.95.
    const float band = std::exp(-look.narrowness * offBand * offBand);
    // Squaring the band keeps the dust close to the middle, where there is gas to darken. A full
    // lane still lets a tenth of the density through.
    const float lanes = Smooth(-0.1f, 0.55f, Fractal(swirled * 1.3f, 5, seed + 20, 0.62f)) * band * band * look.dust;
    const float density = band * Smooth(-1.1f, 1.1f, wisps) * (1 - 0.9f * lanes);
    const float share = Smooth(-0.35f, 0.35f, noise::Gradient(p * 2.3f, seed + 30) + wisps * 0.25f);
    // The two bright colours grow with the square of the density, the dim one evenly from a floor
    // of 0.17, so the empty sky is not black. Density 1 gives 0.62 of the mix and 0.72 of the dim
    // colour, density 0.5 about 0.16 and 0.45.
    return (Channels(look.first) * (1 - share) + Channels(look.second) * share) * density * density * 0.62f +
           Channels(look.deep) * (0.17f + density * 0.55f);
}

// Writes just the rows of its own band but measures positions against the full size, so that bands
// join without a seam and a small and a large painting show the same sky.
void PaintNebula(const SkyLook& look, const Texture::Band& band) {
    const auto seed = quint32(qChecksum(look.name));
    for (int y = band.top; y < band.bottom; ++y) {
        for (int x = 0; x < band.size.width(); ++x) {
            const QVector3D p = MapDirection((float(x) + 0.5f) / float(band.size.width()),
                                             (float(y) + 0.5f) / float(band.size.height()));
            const QVector4D color = Nebula(look, p, seed);
            // Rounding at random hides the steps between dark shades.
            const float dither = float(noise::Hash(x, y, 0, seed) % 256) / 256;
            // The cast cuts off the fraction after a random part below 1 is added: 99.3 becomes
            // 100 in about three pixels of ten. The cap at 1 keeps the sum under 256, which would
            // not fit the byte.
            const auto byte = [&](float value) { return quint8(std::min(value, 1.0f) * 255 + dither); };
            band.At(0, x, y) = {byte(color.x()), byte(color.y()), byte(color.z()), 255};
        }
    }
}

/// A ring of rough stones, thickest along its middle.
std::shared_ptr<Mesh> Rubble(int count, float inner, float outer, float largest) {
    auto mesh = std::make_shared<Mesh>();
    // The fixed seed makes the stones repeatable. One more or one fewer draw in the loop changes
    // all the stones that follow.
    Random random(5);
    for (int i = 0; i < count; ++i) {
        // The mean of two draws favours the middle: between 150 and 200 most stones gather near
        // 175.
        const float distance = std::lerp(inner, outer, (random.Value() + random.Value()) / 2);
        const QVector3D centre = MapDirection(random.Value(), 0.5f) * distance + up * random.Range(-2, 2) * largest;
        // The fourth power makes big stones rare. A draw of 0.5 gives 0.34 of the largest size,
        // and only a draw near 1 comes close to all of it.
        const float size = largest * (0.3f + 0.7f * std::pow(random.Value(), 4.0f));
        const QQuaternion turn = LookRotation(random.Direction());
        const QVector4D shade(Uniform(random.Range(0.6f, 1.1f)), 1);
        mesh->AddGrid(5, 3, [&](float u, float v) {
            const QVector3D outward = MapDirection(u, v);
            // The stone's index seeds its bumps, so that each has a shape of its own. The normals
            // below stay those of the smooth ball.
            const float lump = 1 + 0.5f * noise::Gradient(outward * 1.3f + Uniform(0.4f), quint32(i));
            return Vertex{
                centre + turn * (outward * QVector3D(1, 0.7f, 0.8f)) * size * lump, turn * outward, {}, shade};
        });
    }
    return mesh;
}

/// A soft flat ring of light.
void AddGlowRing(Mesh& mesh, float inner, float outer) {
    // The texture coordinate changes only across the ring, from 0 at the inner edge to 1 at the
    // outer, so the glow is even all the way round.
    mesh.AddGrid(160, 1, [=](float u, float v) {
        return Vertex{MapDirection(u, 0.5f) * std::lerp(inner, outer, v), up, {0.5f, v}};
    });
}

Node& AddRubble(Node& parent, std::shared_ptr<Mesh> stones, QColor color, float inner, float outer, float speed) {
    Node& ring = parent.Add<Model>(std::move(stones), LitMaterial(color, 0));
    // The dust is added below as a child of the stones, so this one rotation carries both.
    ring.Add<Rotation>(speed);
    auto dust = std::make_shared<Mesh>();
    AddGlowRing(*dust, inner, outer);
    // Lowered only after the stones' material has been made from the full colour; `color` is a
    // copy, so the caller's stays as it was.
    color.setAlphaF(0.18f);
    ring.Add<Model>(dust, GlowMaterial(color));
    return ring;
}

std::shared_ptr<Mesh> StarField() {
    auto mesh = std::make_shared<Mesh>();
    Random random(11);
    for (int i = 0; i < 5000; ++i) {
        const QVector3D direction = random.Direction();
        const QQuaternion facing = LookRotation(direction);
        // The fifth power leaves most stars faint: a draw of 0.5 gives a brightness of 0.03.
        // Warmth moves red and blue in opposite ways, towards orange or towards blue.
        const float brightness = std::pow(random.Value(), 5.0f), warmth = random.Range(-0.2f, 0.2f);
        const float size = 0.002f + 0.0026f * brightness;
        mesh->AddSprite(direction, facing * right * size, facing * up * size,
                        {1 + warmth, 1, 1 - warmth, 0.45f + 1.7f * brightness});
    }
    return mesh;
}

} // namespace

Sky::Sky() : Node("Sky") {
    instance = this;
    auto material = std::make_shared<Material>("Sky", Material::Blend::Opaque, Material::Sides::Back);
    // The tint starts at zero, which keeps the dome dark while its texture is still unpainted.
    material->SetTexture("nebula", nebula_).Set("tint", QVector3D());
    dome_ = &Add<Model>(SphereMesh(32), material, 100);
    dome_->backdrop = true;
    auto stars = std::make_shared<Material>("Starlight", Material::Blend::Blended, Material::Sides::Both);
    Add<Model>(StarField(), stars, 7000).backdrop = true;
}

void Sky::SetSkyboxID(quint8 skyboxID) {
    const auto [look, tint] = LookOf(skyboxID);
    // Doubling turns middle grey, 0.5, into a factor of 1.
    dome_->material->Set("tint", tint * 2);
    // Painting is costly and is skipped while the look stays the same: going from id 7 to 8
    // changes the tint alone. The painter gets its own copy of the look, as the local one ends
    // with this call.
    if (std::exchange(name_, look.name) != look.name)
        nebula_->Paint([look = look](const auto& band) { PaintNebula(look, band); }, 1, {{128, 64}, {2048, 1024}});
}

void AddAsteroidBelt(Node& parent) {
    // Planets in their normal places begin at a distance of 280, outside this belt.
    constexpr float inner = 150, outer = 200;
    AddRubble(parent, Rubble(450, inner, outer, 1.4f), QRgb(0x8a8078), inner, outer, 0.3f);
}

Node& AddRockRing(Node& parent, const QColor& color) {
    constexpr float inner = 1.2f, outer = 1.55f;
    // Built once and shared by all rock rings; the colour belongs to the material, so rings can
    // still differ.
    static const auto stones = Rubble(320, inner, outer, 0.024f);
    return AddRubble(parent, stones, color, inner, outer, 2);
}

void AddOrbitRings(Node& parent, const std::vector<float>& radii) {
    auto mesh = std::make_shared<Mesh>();
    for (const float radius : radii)
        AddGlowRing(*mesh, radius - 0.5f, radius + 0.5f);
    parent.Add<Model>(mesh, GlowMaterial(QColor(110, 150, 230, 70)));
}

void AddCrateModel(Node& parent) {
    auto mesh = std::make_shared<Mesh>();
    // Each face is a stack of flat sprites at 1, 1.02, 1.04 and 1.06 from the centre. The steps
    // keep the layers from flickering through one another.
    for (const QVector3D side : {right, -right, up, -up, forward, -forward}) {
        const QQuaternion facing = LookRotation(-side);
        const QVector3D across = facing * right, upward = facing * up;
        mesh->AddSprite(side, across, upward, {0.3f, 0.33f, 0.4f, 1});
        mesh->AddSprite(side * 1.02f, across * 0.78f, upward * 0.78f, {0.85f, 0.6f, 0.12f, 1});
        for (const float edge : {-0.55f, 0.55f})
            mesh->AddSprite(side * 1.04f + across * edge, across * 0.08f, upward, {0.16f, 0.18f, 0.23f, 1});
        mesh->AddSprite(side * 1.04f, across * 0.34f, upward * 0.24f, {0.16f, 0.18f, 0.23f, 1});
        mesh->AddSprite(side * 1.06f, across * 0.26f, upward * 0.14f, {0.4f, 0.9f, 1, 0});
    }
    parent.Add<Model>(mesh, LitMaterial(), 1.8f);
    parent.Add<Model>(QuadMesh(), GlowMaterial(QColor(255, 200, 80, 150)), 8).billboard = true;
}

Node& AddInvasionEffect(Node& parent, float radius) {
    Node& war = parent.Add<Node>("Invasion");
    // From here on lengths are in radii of the body: 1.07 lies 7 percent above the ground.
    war.local.scale = Uniform(radius);
    const auto add = [&](QColor color, float rate, std::function<Particles::Particle(QVector3D)> spawn) {
        // `spawn` is captured by copy because the emitter goes on calling it after `add` has
        // returned.
        auto& sparks = war.Add<Particles>(GlowMaterial(), [spawn] { return spawn(Rnd().Direction()); });
        sparks.color = color;
        sparks.rate = rate;
        sparks.fadeIn = 0.1f;
    };
    // Fires, the flashes of shells, and landing craft on their way down.
    add({255, 90, 24}, 16, [](QVector3D site) { return Particles::Particle{site * 1.07f, {}, 2.5f, 0.12f, 0.32f}; });
    add({255, 236, 190}, 30, [](QVector3D site) { return Particles::Particle{site * 1.05f, {}, 0.4f, 0.08f, 0.24f}; });
    add({255, 170, 110}, 18, [](QVector3D site) {
        // Starts at 1.45 and sinks by 0.22 a second; after 2 seconds it has covered 0.44 and is at
        // 1.01, just above the ground.
        return Particles::Particle{site * 1.45f, site * -0.22f, 2, 0.05f, 0.09f};
    });
    auto cordon = std::make_shared<Mesh>();
    AddGlowRing(*cordon, 1.12f, 1.24f);
    war.Add<Model>(cordon, GlowMaterial(QColor(255, 40, 24, 220))).local.rotation = Euler({-10, 0, 8});
    return war;
}

} // namespace Tessaryne
