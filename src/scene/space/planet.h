#pragma once

#include "engine/space/model.h"
#include "scene/space/movers.h"
#include "scene/space/surface.h"

namespace engine {
class Light;
class Particles;
} // namespace engine

namespace Tessaryne {

/// A star, planet, moon or asteroid of the 3D view.
class Planet : public engine::Node {
public:
    /// A copy of a template is named after it with "(Clone)"; a moon that is part of its planet's template is not.
    explicit Planet(const QString& templateName, bool clone = true);

    /// A sun or the black hole.
    bool IsStar() const { return Name().contains("Sun") || Name() == "BlackHole(Clone)"; }
    bool IsGasGiant() const;
    /// Whether anything can be built on it.
    bool HasSlots() const;

    /// A tap glides to the body; two taps on the viewed body open it.
    void PlanetClicked();
    void SetLights(bool on);
    void SetInvaded(bool invaded);
    /// Lays the globe on its back, so that a camera above sees its face and not its pole.
    void FaceUpwards(bool upwards) { figure.local.rotation = engine::Euler({upwards ? 90.0f : 0, 0, 0}); }
    void HandlePlanetQualitySettings();
    /// Thins or removes a sun's flames, as the sun-quality setting asks.
    void HandleStarQualitySettings();

    void RenderAtSelectedQuality(bool useTerraformingStats, bool renderEvenIfAlreadyCorrectRes);
    void RenderAtResolution(int res, bool useTerraformingStats, bool renderEvenIfAlreadyCorrectRes);
    void GeneratePlanetTexture(bool useTerraformingStats);
    /// The size that the surface is painted at.
    int Resolution() const { return resolution_; }

    qint32 primaryKey = 0;
    QString planetName, ownerName;
    quint8 planetType = 0, orbitID = 0;
    bool isMoon = false, creationPreview = false, cities = false;
    engine::Ref<Planet> myMoon, myPlanet;

    quint8 specialtySlotCount = 0;
    qint16 secondsTillComplete = 0;
    bool destroyingPlanet = false;
    qint32 lastPiratedSeconds = 0;
    bool collectableSpawned = false;

    // What terraforming has made of the body.
    qint16 seed = 0, planetAge = 0, waterLevel = 0;
    float temperature = 0;
    qint32 pollution = 0;
    quint8 tempEffectOnProduction = 0;
    /// The clouds and the air of the look that the server keeps; they reach the materials when it sends them back.
    QColor planetCloudColor, planetAtmoColor;

    // From the template.
    float radius = 0;
    Orbit orbit{this, "orbit"};
    /// The parent of the globe, its air and its rings.
    engine::Node& figure = Add<engine::Node>("Figure");
    engine::Ref<engine::Model> planetRenderer, atmoRenderer;
    /// A gas giant's rings, if it has them.
    engine::Ref<engine::Model> rings;
    /// A ring of rocks.
    engine::Ref<engine::Node> asteroids;
    engine::Ref<engine::Light> light;
    engine::Ref<engine::Particles> surfaceParticles, coronaParticles, massEjectionParticles;
    QColor cityColor = Qt::black;
    /// None for a body whose surface is not generated.
    std::optional<SurfaceLook> planetSurfaceGraph;
    const std::shared_ptr<engine::Texture> surface = std::make_shared<engine::Texture>();

protected:
    void OnUpdate() override;

private:
    void TapViewedBody();

    engine::Ref<engine::Node> invadedEffect_;
    int resolution_ = 0;
};

} // namespace Tessaryne
