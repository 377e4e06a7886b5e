/*
 * Rebuilds the meshes of particles and lines so that they face the camera. Particles age and move
 * in OnUpdate, while FaceCamera only turns their present state into sprites. Lines keep no state
 * beyond their points and width, and get a new strip at each call.
 */
#include "engine/space/effects.h"

#include "engine/core/world.h"

namespace engine {

Particles::Particles(std::shared_ptr<Material> material, std::function<Particle()> spawn)
    : Model(std::make_shared<Mesh>(), std::move(material)), spawn_(std::move(spawn)) {}

void Particles::Play() {
    particles.clear();
    emitting_ = true;
}

void Particles::Burst(int count) {
    // Particles above the maximum are dropped, not made up for later.
    for (; count > 0 && std::ssize(particles) < maximum; --count)
        particles.push_back(spawn_());
}

void Particles::OnUpdate() {
    const float seconds = FrameTime();
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.position += particle.velocity * seconds;
    }
    // Expired particles go before new ones are made, which frees their places under the maximum in
    // the same frame.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) {
        float whole = 0;
        // Carries the fraction over to the next frame. At a rate of 10 and 60 frames a second each
        // frame owes about 0.17, so one particle appears about every sixth frame.
        owed_ = std::modf(owed_ + rate * seconds, &whole);
        Burst(int(whole));
    }
}

void Particles::FaceCamera(const Pose& camera) {
    mesh->Clear();
    const QVector3D across = camera.rotation * right;
    const QVector3D upward = camera.rotation * up;
    for (const Particle& particle : particles) {
        const float progress = particle.age / particle.life;
        // With a fadeIn of 0.2 the strength is 0.5 at progress 0.1, 1 at 0.2 and 0.5 again at 0.6.
        const float strength = progress < fadeIn ? progress / fadeIn : (1 - progress) / (1 - fadeIn);
        const float half = std::lerp(particle.startSize, particle.endSize, progress) / 2;
        mesh->AddSprite(particle.position, across * half, upward * half,
                        Channels(color) * QVector4D(1, 1, 1, strength));
    }
}

Line::Line(const QColor& color, float width) : Line(GlowMaterial(color), width) {}

Line::Line(std::shared_ptr<Material> material, float width)
    : Model(std::make_shared<Mesh>(), std::move(material)), width(width) {}

void Line::FaceCamera(const Pose& camera) {
    mesh->Clear();
    const int last = int(points.size()) - 1;
    if (last < 1)
        return;
    mesh->AddGrid(last, 1, [&](float u, float v) {
        // The grid has one column fewer than there are points, so u lands on a point and rounding
        // recovers its index.
        const int i = qRound(u * float(last));
        // Takes the direction from both neighbours, which bends the strip evenly at a corner; an
        // end uses its only neighbour.
        const QVector3D along = points[size_t(std::min(i + 1, last))] - points[size_t(std::max(i - 1, 0))];
        const QVector3D side = QVector3D::normal(along, camera.position - points[size_t(i)]);
        // u stays in the middle, so a glow fades across the strip but not along it.
        return Vertex{points[size_t(i)] + side * width * (v - 0.5f), {}, {0.5f, v}};
    });
}

} // namespace engine
