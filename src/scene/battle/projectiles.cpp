/*
 * Draws and sounds the attacks of a battle: streams of bullets, homing missiles, lightning, and
 * the beams of healers. A table gives the look for each effect id, and the attack visuals are
 * built once from such a look, then fired again and again. Firing resets what the last shot left
 * behind, and timed steps or frame updates carry the shot to its end, where it hides for reuse or
 * removes itself. The visuals are only shown here: no damage is worked out. Most parts draw with
 * shared glow materials, which must therefore not be changed.
 */
#include "scene/battle/projectiles.h"

#include "catalogue/game_variables.h"
#include "core/shell/my_math.h"
#include "engine/core/world.h"
#include "scene/battle/battle.h"
#include "scene/battle/battle_ship.h"
#include "scene/feedback/lifetimes.h"

namespace Tessaryne {

using namespace engine;

namespace {

// clang-format off
const std::array<WeaponLook, 8> looks{{
    {1, {255, 236, 160}, {255, 150, 40},  30, 16, 0.09f, "MachineGun", "BulletHit"},
    {2, {170, 250, 255}, {40, 190, 255},   7, 11, 0.34f, "BeamCannon", "BeamHit"},
    {3, {255, 210, 150}, {255, 110, 30},   0, 5.5f, 0.22f, "MissileLaunch", "MissileBurst"},
    {4, {235, 170, 255}, {160, 60, 255},   5, 6.5f, 0.22f, "Disruptor", "DisruptorHit"},
    {5, {235, 245, 255}, {120, 170, 255}, 90, 42, 0.07f, "Railgun", "RailHit"},
    {6, {200, 240, 255}, {60, 160, 255},   0, 4.5f, 0.3f, "EmpLaunch", "EmpBurst"},
    {7, {255, 240, 200}, {255, 70, 30},    0, 3.2f, 0.42f, "NukeLaunch", "NukeBlast"},
    {8, {230, 240, 255}, {110, 140, 255},  0, 0, 0.12f, "Lightning", ""},
}};
// clang-format on

QString SoundPath(const QString& clip) {
    return "Sounds/Battle/" + clip;
}

/// Pooled projectiles share the glows of one colour, which none of them changes, and are batched by them, so that
/// full pools give the renderer a few models instead of thousands.
const std::shared_ptr<Material>& SharedGlow(const QColor& tint = Qt::white) {
    // Keyed by colour with its alpha, and kept for the rest of the program. A map's entries stay
    // put as others are added, so the returned reference remains valid.
    static std::map<QRgb, std::shared_ptr<Material>> glows;
    auto& glow = glows[tint.rgba()];
    if (!glow)
        glow = GlowMaterial(tint);
    return glow;
}

} // namespace

// Entry n of the table stands at index n - 1, so the table must stay in id order: 240 is read as 5
// and gives looks[4], while 0 and 9 give null. The pointer leads into a constant table, which is
// why an Ability can hold its look by reference.
const WeaponLook* LookOf(quint8 effectID) {
    if (effectID == 240)
        effectID = 5;
    return effectID >= 1 && effectID <= looks.size() ? &looks[effectID - 1] : nullptr;
}

// Counts one up or down per call, so the pool's count holds only if this runs once for each real
// change of the flag.
void Ability::OnShownFlagChanged() {
    if (shownInPool)
        *shownInPool += Shown() ? 1 : -1;
}

// An entry removed while shown has to be counted out here. Clearing the pointer afterwards keeps a
// later change of the flag from counting it a second time.
void Ability::OnRemoved() {
    if (shownInPool && Shown())
        --*shownInPool;
    shownInPool = nullptr;
}

void Ability::PlaySound(const QString& clip, float volume) {
    if (GameVariables.combatSoundsEnabled && !clip.isEmpty())
        sound_.Play(SoundPath(clip), volume * GameVariables.EffectsVolume());
}

// Takes the steps by value, since the routine outlives the call and needs its own copy. Steps with
// equal times keep the order they were given in.
Routine Ability::Steps(std::vector<Step> steps) {
    std::ranges::stable_sort(steps, {}, &Step::first);
    const double firedAt = Now();
    for (const auto& [seconds, action] : steps) {
        // Each wait is measured from the moment of firing, so delays don't add up: if a step due
        // at 0.5 runs at 0.52, the one due at 1 waits 0.48 seconds.
        co_await Seconds(firedAt + seconds - Now());
        action();
    }
}

void Ability::PlayShot(std::vector<Step> steps) {
    shot_.Stop();
    shot_ = Run(Steps(std::move(steps)));
}

Bullet::Bullet(const WeaponLook& look)
    : Ability(look),
      stream_(Add<Particles>(SharedGlow(),
                             [this] {
                                 // Fire stores the shot's length as the impact's z, and a particle
                                 // lives just long enough to cover it: 8 units at speed 16 take
                                 // 0.5 seconds. A spread of 0.035 then puts it at most 0.28 off on
                                 // each axis. impact_ is bound after stream_, so this may run only
                                 // once the constructor is past both.
                                 const float length = impact_.local.position.z();
                                 const float spread = this->look.effectID == 5 ? 0 : 0.035f;
                                 return Particles::Particle{
                                     {},
                                     QVector3D(Rnd().Range(-spread, spread), Rnd().Range(-spread, spread), 1) *
                                         this->look.speed,
                                     std::max(length / this->look.speed, 0.05f),
                                     this->look.size,
                                     this->look.effectID == 4 ? this->look.size * 2.4f : this->look.size};
                             })),
      impact_(Add<Particles>(
          SharedGlow(),
          [this] {
              const QVector3D way = Rnd().Direction();
              return Particles::Particle{way * 0.05f, way * 0.9f, 0.28f, this->look.size * 1.5f, this->look.size * 4};
          })),
      muzzle_(Add<Model>(QuadMesh(), SharedGlow(look.glow), look.size * 3)) {
    stream_.color = look.core;
    stream_.maximum = 200;
    stream_.fadeIn = 0.02f;
    impact_.color = look.glow;
    impact_.maximum = 80;
    impact_.fadeIn = 0.05f;
    muzzle_.billboard = true;
    for (Model* part : std::initializer_list<Model*>{&stream_, &impact_, &muzzle_})
        part->batched = true;
    // The flash at the gun goes out on its own after each shot.
    muzzle_.Add<DisableAfterSeconds>(0.12f);
}

void Bullet::Fire(QVector3D from, QVector3D to) {
    Show();
    PlaceFacing(from, to);
    const float length = from.distanceToPoint(to);
    impact_.local.position = {0, 0, length};
    const double travel = length / look.speed;
    stream_.rate = look.rate;
    stream_.Play();
    impact_.rate = 0;
    // A pooled bullet can be fired again while its last impact is still glowing; those particles
    // would jump to the new hit point.
    impact_.particles.clear();
    muzzle_.Show();
    PlaySound(look.fireSound);
    // A machine gun shot over 8 units travels 0.5 seconds: the impact starts at 0.5, the stream
    // stops at 1, the impact stops at 1.5 and the bullet ends at 2. On long shots the travel time
    // exceeds 1 and the stream stops before the first hit, which is why the steps are sorted by
    // time.
    PlayShot({{travel,
               [this] {
                   impact_.rate = look.rate * 0.66f;
                   impact_.Burst(3);
                   if (MyMath::ChanceSuccess(66))
                       PlaySound(look.hitSound, 0.12f);
               }},
              {1, [this] { stream_.Stop(); }},
              {1 + travel, [this] { impact_.rate = 0; }},
              {2, [this] { EndOfLife(); }}});
}

Missile::Missile(const WeaponLook& look)
    : Ability(look), body_(Add<Model>(QuadMesh(), SharedGlow(look.core), look.size)),
      exhaust_(Add<Particles>(
          SharedGlow(),
          [this] {
              return Particles::Particle{{}, Rnd().Direction() * 0.15f, 0.25f, this->look.size * 1.2f, 0.02f};
          })),
      trail_(Add<Line>(SharedGlow(look.glow), look.size * 0.45f)),
      explosion_(Add<Particles>(
          SharedGlow(),
          [this] {
              const QVector3D way = Rnd().Direction();
              const float reach = this->look.effectID == 7 ? 3.2f : this->look.effectID == 6 ? 2.2f : 1.3f;
              return Particles::Particle{way * 0.05f, way * Rnd().Range(0.3f, reach), Rnd().Range(0.3f, 0.8f),
                                         this->look.size * 1.5f, this->look.size * 5};
          })),
      flash_(Add<BurstLight>(look.glow, look.effectID == 7 ? 3.6f : 2, look.effectID == 7 ? 0.8f : 0.4f)) {
    body_.billboard = true;
    for (Model* part : std::initializer_list<Model*>{&body_, &exhaust_, &trail_, &explosion_})
        part->batched = true;
    exhaust_.color = look.glow;
    exhaust_.rate = 40;
    explosion_.color = look.glow;
    explosion_.rate = 0;
    explosion_.maximum = 160;
    flyOutward = look.effectID == 3;
    // At speed 3.2 the nuke covers 12.8 units in four seconds, against 9.6 in the usual three.
    if (look.effectID == 7)
        timeoutSeconds = 4;
}

// Undoes everything the last flight left: the exploded flag, the hidden body and exhaust, the
// burst, the flash and the trail. The aim point serves until the first update finds the target,
// and stays in use if the target is gone or has exploded.
void Missile::Fire(QVector3D from, BattleShip& target, QVector3D aim) {
    Show();
    exploded_ = false;
    target_ = &target;
    aim_ = aim;
    PlaceFacing(from, aim);
    body_.Show();
    exhaust_.Show();
    exhaust_.Play();
    explosion_.Hide();
    flash_.Hide();
    trail_.points.clear();
    ShowTrail(target.battle.trailsOn);
    PlaySound(look.fireSound);
    if (flyOutward) {
        const float side = MyMath::ChanceSuccess(50) ? -1.0f : 1.0f;
        // The drift goes up and to one side with no forward part, at about 1.17 units a second. It
        // lasts 0.3 to 0.6 seconds, the random delay times 0.6, before OnUpdate begins to steer.
        velocity_ = Rotated(LookRotation(aim - from), QVector3D(side * 0.6f, 1, 0));
        turnAt_ = Now() + Rnd().Range(moveOutwardDelayMin, moveOutwardDelayMax) * 0.6;
    } else {
        velocity_ = (aim - from).normalized() * look.speed;
        turnAt_ = Now();
    }
    // The timeout is the only end of a flight. A hit does not shorten it, which leaves the burst
    // time to play out.
    PlayShot({{timeoutSeconds, [this] { EndOfLife(); }}});
}

void Missile::ShowTrail(bool shown) {
    trail_.SetShown(shown);
}

bool Missile::TrailShown() const {
    return trail_.Shown();
}

void Missile::OnUpdate() {
    const float seconds = FrameTime();
    std::vector<QVector3D>& trail = trail_.points;
    if (exploded_) {
        // New points go in at the front, so the trail is eaten from the missile's end, two points
        // a frame; a trail of 14 is gone after seven frames.
        if (!trail.empty())
            trail.erase(trail.begin(), trail.begin() + std::min<std::ptrdiff_t>(2, std::ssize(trail)));
        return;
    }
    if (target_ && !target_->Exploded())
        aim_ = target_->body.Position();
    // The flight is worked out in world space from the pose above, which is found once: a full battle has hundreds
    // of missiles in flight.
    const Pose above = ParentPose();
    const Pose before = above * local;
    QVector3D position = before.position;
    if (Now() >= turnAt_) {
        const QVector3D wanted = (aim_ - position).normalized() * look.speed;
        // Closes part of the gap to the wanted velocity, about a twelfth in a frame of 1/60
        // second, which bends the path into a curve. The cap at 1 keeps a frame longer than 0.2
        // seconds from overshooting.
        velocity_ += (wanted - velocity_) * std::min(1.0f, seconds * 5);
    }
    // The trail is kept in the missile's own space, so it is carried back as the missile moves on.
    position += velocity_ * seconds;
    local.position = above.ToLocal(position);
    // A zero velocity has no direction to face, so the last rotation stays.
    if (!velocity_.isNull())
        local.rotation = (above.rotation.conjugated() * LookRotation(velocity_)).normalized();
    // Must be taken after position and rotation are both updated, since the points go from the old
    // pose through world space into this one.
    const Pose after = above * local;
    for (QVector3D& point : trail)
        point = after.ToLocal(before.ToWorld(point));
    // A point every tenth of a unit, so that the trail's length does not hang on the frame rate.
    if (trail.empty() || trail.front().lengthSquared() > 0.01f)
        trail.insert(trail.begin(), QVector3D());
    else
        trail.front() = QVector3D();
    if (trail.size() > 14)
        trail.pop_back();
    if (position.distanceToPoint(aim_) < 0.3f)
        Explode();
}

// Only the first call in a flight has an effect; Fire arms it again. The missile itself stays
// shown, as the burst and flash are its children.
void Missile::Explode() {
    if (std::exchange(exploded_, true))
        return;
    body_.Hide();
    exhaust_.Hide();
    explosion_.Show();
    explosion_.particles.clear();
    explosion_.Burst(look.effectID == 7 ? 140 : 60);
    flash_.Flash();
    PlaySound(look.hitSound, look.effectID == 7 ? 0.3f : 0.18f);
}

LightningBeam::LightningBeam(const WeaponLook& look)
    : Ability(look), outer_(Add<Line>(SharedGlow(look.glow), 0.22f)), inner_(Add<Line>(SharedGlow(look.core), 0.06f)),
      muzzle_(Add<Model>(QuadMesh(), SharedGlow(look.glow), 0.6f)),
      impact_(Add<Model>(QuadMesh(), SharedGlow(look.core), 0.9f)) {
    muzzle_.billboard = true;
    impact_.billboard = true;
    for (Model* part : std::initializer_list<Model*>{&outer_, &inner_, &muzzle_, &impact_})
        part->batched = true;
}

// Turning comes first, because the line and the impact are laid out along the beam's own z axis.
// The path is redrawn at once instead of keeping its old length until the next flicker.
void LightningBeam::MoveBeamEndToTarget(QVector3D aim) {
    LookAt(aim);
    beamLength = Position().distanceToPoint(aim);
    impact_.local.position = {0, 0, beamLength};
    Oscillate();
}

float LightningBeam::GetRandomNoise() const {
    return Rnd().Range(-Amplitude, Amplitude);
}

// The two ends stay fixed and only the joints between them are thrown off the axis. With 9 points
// and a length of 8, the joints stand at z 1 to 7. Each line draws its own noise, so the inner one
// does not follow the outer.
void LightningBeam::Oscillate() {
    for (Line* line : {&outer_, &inner_}) {
        std::vector<QVector3D>& path = line->points;
        path.assign({{}});
        // Fewer than two points would divide by zero or less below.
        const int count = std::max<int>(points, 2);
        for (int i = 1; i < count - 1; ++i)
            path.emplace_back(GetRandomNoise(), GetRandomNoise(), beamLength / float(count - 1) * float(i));
        path.emplace_back(0, 0, beamLength);
    }
    impact_.local.scale = Uniform(Rnd().Range(0.6f, 1.1f));
}

// Stops the flicker of an earlier cast, then redraws every 0.05 seconds while visible. No step
// ends the beam, so whoever spawned it has to hide or remove it.
void LightningBeam::Spawned() {
    oscillation_.Stop();
    PlaySound(look.fireSound, 0.2f);
    oscillation_ = Repeat(0, OscillateTime, [this] {
        if (Visible())
            Oscillate();
    });
}

CurvedBeam::CurvedBeam(bool shield)
    : Node(shield ? "ShieldBeam" : "RepairBeam"),
      line_(Add<Line>(shield ? QColor(90, 180, 255) : QColor(90, 255, 140), 0.16f)),
      startEffect_(Add<Model>(QuadMesh(), GlowMaterial(shield ? QColor(140, 210, 255) : QColor(160, 255, 190)), 0.6f)),
      hitEffect_(Add<Model>(QuadMesh(), GlowMaterial(shield ? QColor(140, 210, 255) : QColor(160, 255, 190)), 1.2f)),
      sparkles_(Add<Particles>(GlowMaterial(), [] {
          const QVector3D way = Rnd().Direction();
          return Particles::Particle{way * 0.3f, way * 0.25f + QVector3D(0, 0.3f, 0), 0.8f, 0.12f, 0.02f};
      })) {
    startEffect_.billboard = true;
    hitEffect_.billboard = true;
    sparkles_.color = shield ? QColor(150, 210, 255) : QColor(150, 255, 170);
    sparkles_.rate = 14;
}

void CurvedBeam::AimAtTarget(QVector3D startPoint, QVector3D endPoint) {
    const Pose pose = WorldPose();
    const QVector3D start = pose.ToLocal(startPoint), end = pose.ToLocal(endPoint);
    startEffect_.local.position = start;
    hitEffect_.local.position = end;
    sparkles_.local.position = end;
    // The bend is worked out in world space so that the beam sags along world y whatever the
    // node's rotation. From (0, 0, 0) to (12, 0, 0) it lies at (6, -2, 0).
    curvePoint = (startPoint + endPoint) / 2 + QVector3D(0, -1, 0) * startPoint.distanceToPoint(endPoint) / 6;
    const QVector3D bend = pose.ToLocal(curvePoint);
    line_.points.clear();
    // Samples a quadratic Bézier curve at 17 points. It meets both ends exactly but only leans
    // towards the bend: in the example above its middle is at y -1, not -2.
    for (int i = 0; i <= 16; ++i) {
        const float t = float(i) / 16;
        line_.points.push_back((1 - t) * (1 - t) * start + 2 * (1 - t) * t * bend + t * t * end);
    }
}

// Has a material of its own, not a shared glow, because fading changes the tint. It starts hidden
// and waits for Flash.
BurstLight::BurstLight(const QColor& color, float size, float duration)
    : Model(QuadMesh(), GlowMaterial(color), size), duration(duration), color_(color) {
    billboard = true;
    Hide();
}

void BurstLight::Flash() {
    if (!GameVariables.secondaryLightsEnabled) {
        Hide();
        return;
    }
    Show();
    startedAt_ = Now();
    // The last flash may have left the tint dimmed.
    material->Set("tint", color_);
}

void BurstLight::OnUpdate() {
    const double age = Now() - startedAt_;
    // The start time is negative until the first Flash, so a light shown by any other way hides
    // again at once.
    if (startedAt_ < 0 || age >= duration) {
        Hide();
        return;
    }
    // Full strength for the first half, then a straight fade: with a duration of 0.8, alpha is 1
    // until 0.4 and 0.5 at 0.6.
    if (fadeOut && age > duration / 2) {
        QColor dimmed = color_;
        dimmed.setAlphaF(float(1 - (age - duration / 2) / (duration / 2)));
        material->Set("tint", dimmed);
    }
}

} // namespace Tessaryne
