#include "scene/space/scenery.h"

#include "engine/core/world.h"
#include "engine/space/effects.h"
#include "engine/space/noise.h"
#include "scene/space/movers.h"

namespace Tessaryne {

using namespace engine;

namespace {

struct SkyLook {
    const char* name;
    QColor near, far;
    /// Middle grey leaves the colours as they are.
    QVector3D tint{0.5f, 0.5f, 0.5f};
};

SkyLook LookOf(quint8 skyboxID) {
    const SkyLook blue{"Blue", 0x2456b8, 0x141c5c};
    const SkyLook tealGrey{"TealGrey", 0x2a8a8c, 0x39424e};
    const std::map<quint8, SkyLook> skies{
        {2, {"Fire", 0xb8401a, 0x4c0f14}},
        {3, {"Multicolor", 0x1d8c9c, 0x7c2470}},
        {4, {"Orange", 0xb8742a, 0x4a2614}},
        {5, {"Pink", 0xb8487f, 0x3c1858}},
        {6, {"Skittles", 0x5a9c2c, 0x8c2450}},
        {7, tealGrey},
        {8, {tealGrey.name, tealGrey.near, tealGrey.far, {0.64f, 0.65f, 0.52f}}},
        {9, {blue.name, blue.near, blue.far, {0.44f, 0.91f, 0.44f}}},
        {10, {"MilkyWay", 0x8c8078, 0x20263e}},
    };
    return skies.contains(skyboxID) ? skies.at(skyboxID) : blue;
}

void PaintNebula(const SkyLook& look, const Texture::Band& band) {
    const auto seed = quint32(qChecksum(look.name));
    for (int y = band.top; y < band.bottom; ++y) {
        for (int x = 0; x < band.size.width(); ++x) {
            const QVector3D p = MapDirection((float(x) + 0.5f) / float(band.size.width()),
                                             (float(y) + 0.5f) / float(band.size.height()));
            const float broad = noise::Fractal(p * 1.5f, 3, seed);
            const float wisps = noise::Fractal(p * 3.2f + Uniform(broad * 0.6f), 6, seed + 10, 0.58f);
            const float offPlane = p.y() + 0.45f * p.x() + 0.25f * broad;
            const float density = std::exp(-5 * offPlane * offPlane) * noise::Smooth(-0.9f, 1.2f, wisps);
            const QVector4D color =
                Channels(look.near) * density * density * 0.6f + Channels(look.far) * (0.16f + density * 0.55f);
            const auto byte = [](float value) { return quint8(std::min(value, 1.0f) * 255); };
            band.At(0, x, y) = {byte(color.x()), byte(color.y()), byte(color.z()), 255};
        }
    }
}

std::shared_ptr<Mesh> StarField() {
    auto mesh = std::make_shared<Mesh>();
    Random random(11);
    for (int i = 0; i < 3500; ++i) {
        const QVector3D direction = random.Direction();
        const QQuaternion facing = LookRotation(direction);
        const float brightness = std::pow(random.Value(), 5.0f), warmth = random.Range(-0.2f, 0.2f);
        const float size = 0.0024f + 0.003f * brightness;
        mesh->AddSprite(direction, facing * right * size, facing * up * size,
                        {1 + warmth, 1, 1 - warmth, 0.55f + 1.6f * brightness});
    }
    return mesh;
}

} // namespace

Sky::Sky() : Node("Sky") {
    instance = this;
    auto material = std::make_shared<Material>("Sky", Material::Blend::Opaque, Material::Sides::Back);
    material->SetTexture("nebula", nebula_).Set("tint", QVector3D());
    dome_ = &Add<Model>(SphereMesh(32), material, 100);
    dome_->backdrop = true;
    Add<Model>(StarField(), GlowMaterial(), 7000).backdrop = true;
}

void Sky::SetSkyboxID(quint8 skyboxID) {
    const SkyLook look = LookOf(skyboxID);
    dome_->material->Set("tint", look.tint * 2);
    if (std::exchange(name_, look.name) != look.name)
        nebula_->Paint([look](const auto& band) { PaintNebula(look, band); }, 1, {{128, 64}, {2048, 1024}});
}

void AddAsteroidBelt(Node& parent) {
    auto mesh = std::make_shared<Mesh>();
    Random random(5);
    for (int i = 0; i < 400; ++i) {
        const QVector3D centre = MapDirection(random.Value(), 0.5f) * random.Range(150, 200) + up * random.Range(-4, 4);
        const QVector3D size = Uniform(0.6f) + random.InCube(0.3f);
        mesh->AddGrid(4, 2, [&](float u, float v) {
            return Vertex{centre + MapDirection(u, v) * size, MapDirection(u, v)};
        });
    }
    parent.Add<Model>(mesh, LitMaterial(0x8a8078, 0)).Add<Rotation>(0.3f);
}

void AddOrbitRings(Node& parent, const std::vector<float>& radii) {
    auto mesh = std::make_shared<Mesh>();
    for (const float radius : radii)
        mesh->AddGrid(160, 1, [radius](float u, float v) {
            return Vertex{MapDirection(u, 0.5f) * (radius + v - 0.5f), up, {0.5f, v}};
        });
    parent.Add<Model>(mesh, GlowMaterial(QColor(110, 150, 230, 70)));
}

void AddCrateModel(Node& parent) {
    auto mesh = std::make_shared<Mesh>();
    for (const QVector3D side : {right, -right, up, -up, forward, -forward}) {
        const QQuaternion facing = LookRotation(-side);
        const QVector3D across = facing * right, upward = facing * up;
        mesh->AddSprite(side, across, upward, {0.3f, 0.33f, 0.4f, 1});
        mesh->AddSprite(side * 1.02f, across * 0.78f, upward * 0.78f, {0.85f, 0.6f, 0.12f, 1});
        mesh->AddSprite(side * 1.04f, across * 0.5f, upward * 0.12f, {0.4f, 0.9f, 1, 0});
    }
    parent.Add<Model>(mesh, LitMaterial(), 1.8f);
    parent.Add<Model>(QuadMesh(), GlowMaterial(QColor(255, 200, 80, 150)), 8).billboard = true;
}

Node& AddInvasionEffect(Node& parent, float radius) {
    auto& flashes = parent.Add<Particles>(GlowMaterial(), [radius] {
        return Particles::Particle{Rnd().Direction() * radius * 1.04f, {}, 0.8f, radius * 0.08f, radius * 0.3f};
    });
    flashes.color = QColor(255, 140, 60);
    flashes.rate = 24;
    flashes.fadeIn = 0.1f;
    return flashes;
}

} // namespace Tessaryne
