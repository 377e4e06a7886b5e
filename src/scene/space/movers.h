#pragma once

#include "engine/space/node.h"

namespace Tessaryne {

/// Carries its node round a centre, about the world's up axis.
class Orbit : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Ref<engine::Node> orbitTransform;
    /// Degrees a second.
    float orbitSpeed = 0;

protected:
    void OnUpdate() override;
};

/// Carries its node round a centre on a random path, tumbling.
class OrbitTumble : public engine::Behaviour {
public:
    explicit OrbitTumble(engine::Node* centre);

protected:
    void OnUpdate() override;

private:
    engine::Ref<engine::Node> orbitTransform_;
    float orbitSpeed_;
    QVector3D rotationVector_, tumbleVector_;
};

/// Spins a node of unit size about its own axes, in degrees a second, while the camera sees it.
class Rotation : public engine::Behaviour {
public:
    explicit Rotation(float rotateY, float rotateZ = 0) : rate_(0, rotateY, rotateZ) {}

protected:
    void OnUpdate() override;

private:
    QVector3D rate_;
};

/// Turns a node of unit size at a random rate about the world's axes, while the camera sees it.
class Tumble : public engine::Behaviour {
public:
    Tumble();

protected:
    void OnUpdate() override;

private:
    QVector3D tumbleVector_;
};

} // namespace Tessaryne
