/*
 * Turns or carries host nodes a little on each update; the two orbiting movers do nothing without
 * a centre, and the two spinning ones rest while the camera does not see their node.
 */
#include "scene/space/movers.h"

#include "engine/core/world.h"
#include "engine/space/camera.h"

namespace Tessaryne {

using namespace engine;

namespace {

bool IsRendered(const Node& node) {
    // The world scale's x serves as the body's extent, which fits a node of unit size; with no
    // main camera nothing counts as seen.
    const Pose pose = node.WorldPose();
    return Camera::main && Camera::main->Sees(pose.position, pose.scale.x());
}

} // namespace

void Orbit::OnUpdate() {
    if (orbitTransform)
        Host().RotateAround(orbitTransform->Position(), up, orbitSpeed * FrameTime());
}

OrbitTumble::OrbitTumble(Node* centre)
    : orbitTransform_(centre), orbitSpeed_(Rnd().Range(-10.1f, 10.1f)), rotationVector_(Rnd().InCube(1.1f)),
      tumbleVector_(Rnd().InCube(1.1f)) {}

void OrbitTumble::OnUpdate() {
    if (!orbitTransform_)
        return;
    Host().RotateAround(orbitTransform_->Position(), rotationVector_, orbitSpeed_ * FrameTime());
    Host().Rotate(tumbleVector_);
}

void Rotation::OnUpdate() {
    if (IsRendered(Host()))
        Host().Rotate(rate_ * FrameTime());
}

Tumble::Tumble() : tumbleVector_(Rnd().InCube(1.1f)) {}

void Tumble::OnUpdate() {
    if (IsRendered(Host()))
        Host().SetRotation(Euler(tumbleVector_ * 15 * FrameTime()) * Host().Rotation());
}

} // namespace Tessaryne
