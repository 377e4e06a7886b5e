#pragma once

#include "engine/space/model.h"

namespace engine {

/// Short-lived sprites, simulated in the node's own space.
class Particles : public Model {
public:
    struct Particle {
        QVector3D position;
        QVector3D velocity;
        float life = 1;
        float startSize = 1;
        float endSize = 1;
        float age = 0;
    };

    /// `spawn` makes each new particle.
    Particles(std::shared_ptr<Material> material, std::function<Particle()> spawn);

    /// Starts emitting at `rate`, from an empty sky.
    void Play();
    /// Stops emitting; particles in flight live on.
    void Stop() { emitting_ = false; }
    void Burst(int count);

    void FaceCamera(const Pose& camera) override;

    std::vector<Particle> particles;
    /// Particles a second.
    float rate = 10;
    int maximum = 100;
    QColor color = Qt::white;
    /// The part of a particle's life over which it fades in. It fades out over the rest.
    float fadeIn = 0.2f;

protected:
    void OnUpdate() override;

private:
    std::function<Particle()> spawn_;
    float owed_ = 0;
    bool emitting_ = true;
};

/// A glowing strip through points in the node's own space, always turned to the camera.
class Line : public Model {
public:
    explicit Line(const QColor& color, float width);
    Line(std::shared_ptr<Material> material, float width);
    void FaceCamera(const Pose& camera) override;

    std::vector<QVector3D> points;
    float width;
};

} // namespace engine
