#pragma once

#include "engine/audio/audio.h"
#include "engine/space/effects.h"

namespace Tessaryne {

class BattleShip;

/// How one weapon looks and sounds. The ids are those of the attacks the server reports.
struct WeaponLook {
    quint8 effectID;
    QColor core, glow;
    /// Bullets: particles a second, their speed and size. Missiles: the speed.
    float rate, speed, size;
    QString fireSound, hitSound;
};

/// The look of an effect id that has a pool, or none.
const WeaponLook* LookOf(quint8 effectID);

/// A flash of light that fades. Without secondary lights it never shows.
class BurstLight : public engine::Model {
public:
    BurstLight(const QColor& color, float size, float duration);
    void Flash();

    float duration;
    bool fadeOut = true;

protected:
    void OnUpdate() override;

private:
    QColor color_;
    double startedAt_ = -1;
};

/// One pooled attack visual. It is free while it is hidden, and hides itself at the end of its life.
class Ability : public engine::Node {
public:
    explicit Ability(const WeaponLook& look) : Node("Ability"), look(look) {}

    const WeaponLook& look;
    /// A pooled projectile hides at the end of its life; any other is removed.
    bool recycle = true;
    /// The count of its pool's entries that are shown, kept up to date by each, so that a pool whose every entry is
    /// in flight is not searched for a free one at each shot.
    int* shownInPool = nullptr;

protected:
    void OnShownFlagChanged() override;
    void OnRemoved() override;
    void EndOfLife() { recycle ? Hide() : Remove(); }
    void PlaySound(const QString& clip, float volume = 0.15f);
    /// What a shot does at a number of seconds after it was fired.
    using Step = std::pair<double, std::function<void()>>;
    /// Runs a shot's steps in the order of their times, in one routine. The steps of the last shot that are still to
    /// come are dropped: a full pool fires entries still in flight, and they would cut the new shot short.
    void PlayShot(std::vector<Step> steps);

    engine::AudioSource sound_;

private:
    static engine::Routine Steps(std::vector<Step> steps);

    engine::RoutineHandle shot_;
};

/// A stream of shots from a weapon point to a hit point: machine gun, beam cannon, disruption cannon, railgun.
/// It fires for a second, and about two shots in three flash where they land.
class Bullet : public Ability {
public:
    explicit Bullet(const WeaponLook& look);
    void Fire(QVector3D from, QVector3D to);

private:
    engine::Particles& stream_;
    engine::Particles& impact_;
    engine::Model& muzzle_;
};

/// A rigid body that flies to its target, leaves a trail and bursts on contact: seeker missile, EMP and nuke.
/// Whatever its flight, it ends when its time is up, and the next flight starts whole.
class Missile : public Ability {
public:
    explicit Missile(const WeaponLook& look);
    void Fire(QVector3D from, BattleShip& target, QVector3D aim);
    void Explode();
    bool Exploded() const { return exploded_; }
    void ShowTrail(bool shown);
    bool TrailShown() const;

    float timeoutSeconds = 3;
    /// Seekers first drift off to one side, then turn on their target.
    bool flyOutward = false;
    float moveOutwardDelayMin = 0.5f, moveOutwardDelayMax = 1;

protected:
    void OnUpdate() override;

private:
    engine::Model& body_;
    engine::Particles& exhaust_;
    engine::Line& trail_;
    engine::Particles& explosion_;
    BurstLight& flash_;
    engine::Ref<BattleShip> target_;
    QVector3D aim_, velocity_;
    double turnAt_ = 0;
    bool exploded_ = false;
};

/// A jagged, flickering line from the caster to its target, with a thinner one inside it. It stays until the
/// caster casts another, the server ends it, or the battle view is left.
class LightningBeam : public Ability {
public:
    explicit LightningBeam(const WeaponLook& look);
    void MoveBeamEndToTarget(QVector3D aim);
    void Spawned();
    float GetRandomNoise() const;

    quint8 points = 9;
    float Amplitude = 0.16f;
    float OscillateTime = 0.05f;
    float beamLength = 0;

private:
    void Oscillate();

    engine::Line& outer_;
    engine::Line& inner_;
    engine::Model& muzzle_;
    engine::Model& impact_;
    engine::RoutineHandle oscillation_;
};

/// The bent beam of a healer: repair or shield. It stays on its two ends as they were when it was cast.
class CurvedBeam : public engine::Node {
public:
    /// `shield` picks the shield beam's blue over the repair beam's green.
    explicit CurvedBeam(bool shield);
    void AimAtTarget(QVector3D startPoint, QVector3D endPoint);

    QVector3D curvePoint;

private:
    engine::Line& line_;
    engine::Model& startEffect_;
    engine::Model& hitEffect_;
    engine::Particles& sparkles_;
};

} // namespace Tessaryne
