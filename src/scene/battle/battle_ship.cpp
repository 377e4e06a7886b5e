/*
 * Builds a ship's figure in its slot, takes in new shield, armour and health values, and runs the
 * ship's end from explosion to removal. The constructor calls BuildFigure, which scales the model
 * to the slot and turns the hull's weapon and hit points into the offsets that the random point
 * methods later draw from. Updates add to a running change until TakeChange empties it. Explode
 * sets a flag that keeps the shield hidden and taps ignored, then leaves a timer to remove the
 * ship. The fire hangs on the battle's wreckage node, not on the ship, so it outlasts it.
 */
#include "scene/battle/battle_ship.h"

#include "catalogue/game_variables.h"
#include "engine/core/world.h"
#include "engine/space/effects.h"
#include "scene/battle/battle.h"
#include "scene/battle/hologram.h"
#include "scene/battle/projectiles.h"
#include "scene/battle/ship_hull.h"
#include "scene/battle/ship_object.h"
#include "scene/feedback/lifetimes.h"

namespace Tessaryne {

using namespace engine;

namespace {

// Times both the embers and the ship's disposal, so the fire stops feeding as the wreck leaves its
// slot.
constexpr double wreckSeconds = 5;

/// The larger classes stand bigger in their slots.
float SizeOf(quint8 shipType) {
    // Types 160 and up get 1.25, 150 to 159 get 1, 10 to 99 get 1.2, and the rest, 0 to 9 and 100
    // to 149, get 0.9.
    if (shipType >= 150)
        return shipType >= 160 ? 1.25f : 1.0f;
    return shipType >= 10 && shipType < 100 ? 1.2f : 0.9f;
}

/// The figures never leave 0..maximum, so a change is counted from what was shown.
qint32 Bounded(qint32 value, qint32 maximum) {
    // A negative maximum counts as 0, because std::clamp is undefined when its upper bound lies
    // below the lower one.
    return std::clamp(value, 0, std::max(0, maximum));
}

// Alpha falls from 220 to 40 in eleven steps of 0.03 seconds, ending at the alpha that BuildFigure
// gives the bubble. The routine holds its own share of the paint.
Routine FadeShield(std::shared_ptr<Material> paint) {
    for (int step = 10; step >= 0; --step) {
        paint->Set("tint", QColor(120, 200, 255, 40 + step * 18));
        co_await Seconds(0.03);
    }
}

} // namespace

BattleShip::BattleShip(Battle& battle, const Ship& ship, quint8 slotID, bool greenHPBar)
    : Node("Ship"), battle(battle), slotID(slotID), shipType(ship.shipType), enemyShip(!greenHPBar),
      maxShield(ship.maxShield), currentShield(ship.maxShield), maxArmor(ship.maxArmor), currentArmor(ship.maxArmor),
      maxHP(ship.maxHP), currentHP(ship.maxHP) {
    layer = slotID >= Battle::leftBase ? Battle::leftLayer : Battle::rightLayer;
    BuildFigure(ship);
}

void BattleShip::BuildFigure(const Ship& ship) {
    const float size = SizeOf(ship.shipType);
    body.local.scale = Uniform(size);
    // Every class stands about two units long in its slot, centred on it.
    ShipObject& model = CreateShipModel(body, ship.shipType);
    const ShipHull& hull = model.hull;
    // The longer horizontal side becomes 1.9 units: a hull 3.8 long gets a fit of 0.5. The floor
    // of 0.1 keeps an empty hull from dividing by zero.
    const float fit = 1.9f / std::max({hull.Size().x(), hull.Size().z(), 0.1f});
    model.local = {-hull.Centre() * fit, {}, Uniform(fit)};
    // Taps are the battle ship's own.
    model.collider = {};
    model.HandleEngineSetting();
    model.SetColor(ship.primaryColor, ship.secondaryColor);
    model.SpawnHologram(ship.hologramID);
    if (model.myHologram)
        model.myHologram->SetColor(ship.hologramPrimaryColor, ship.hologramSecondaryColor);
    figure = &model;
    // Half extents with the body's size worked in: the 3.8 hull at size 1.2 gives 3.8 * 0.5 / 2 *
    // 1.2 = 1.14 along its length.
    collider = hull.Size() * fit / 2 * size;
    shieldPaint_ = GlowMaterial(QColor(90, 170, 255, 40));
    shieldEffect = &Add<Model>(QuadMesh(), shieldPaint_, 1.3f * size);
    shieldEffect->billboard = true;
    shieldEffect->SetShown(ship.currentShield > 0);
    for (const auto& [from, into] : {std::pair{&hull.weapons, &weaponPoints_}, std::pair{&hull.hits, &hitPoints_}})
        for (const HullPoint& point : *from)
            into->push_back((point.position - hull.Centre()) * fit * size);
}

void BattleShip::UpdateShield(qint32 value, bool quietly) {
    if (!quietly) {
        // Must come before currentShield is overwritten, since the old figure is the base of the
        // change. Going from 80 to 50 adds -30 and also flares the bubble; a quiet update does
        // neither.
        hpChangeSinceTick += qint64(value) - currentShield;
        if (value < currentShield)
            FlareShield();
    }
    currentShield = Bounded(value, maxShield);
    if (shieldEffect)
        shieldEffect->SetShown(currentShield > 0 && !exploded_);
}

void BattleShip::UpdateArmor(qint32 value, bool quietly) {
    if (!quietly)
        hpChangeSinceTick += qint64(value) - currentArmor;
    currentArmor = Bounded(value, maxArmor);
}

void BattleShip::UpdateHP(qint32 value, bool quietly) {
    if (!quietly)
        hpChangeSinceTick += qint64(value) - currentHP;
    currentHP = Bounded(value, maxHP);
}

void BattleShip::UpdateEnergy(qint16 value, qint16 maximum) {
    energy = value;
    maxEnergy = maximum;
}

void BattleShip::EnergyLost(qint16 amount) {
    // Stops at zero: 30 energy less 50 leaves 0.
    energy = qint16(std::max(0, energy - amount));
}

void BattleShip::FlareShield() {
    if (!shieldPaint_)
        return;
    // An earlier fade is stopped first, or two routines would write the same tint in turn and the
    // bubble would flicker.
    shieldFlare_.Stop();
    shieldFlare_ = Run(FadeShield(shieldPaint_));
}

void BattleShip::PlayStunEffect() {
    // A second stun within the second restarts the wait. Keeping the handle lets SetMark cancel a
    // mark that has not appeared yet.
    stun_.Stop();
    stun_ = After(Seconds(1), [this] { marks.set(size_t(ShipMark::Stunned)); });
}

void BattleShip::Explode() {
    // Sets the flag and tests its old value in one step, so a repeated call adds no second fire or
    // disposal timer.
    if (std::exchange(exploded_, true))
        return;
    marks.reset();
    selected = false;
    if (shieldEffect)
        shieldEffect->Hide();
    for (const Ref<LightningBeam>& beam : activeAbilityList)
        if (beam)
            beam->Hide();
    activeAbilityList.clear();
    if (currentBeamEffect)
        currentBeamEffect->Remove();
    if (figure) {
        figure->StopEngines();
        figure->SetColor(QColor(34, 30, 28), QColor(24, 22, 20));
    }

    const QVector3D centre = Position();
    Node& fire = battle.wreckage.Add<Node>("Fire");
    fire.SetPosition(centre);
    auto& blast = fire.Add<Particles>(GlowMaterial(), [] {
        const QVector3D way = Rnd().Direction();
        return Particles::Particle{way * 0.1f, way * Rnd().Range(0.6f, 2.4f), Rnd().Range(0.4f, 1.1f), 0.5f, 1.6f};
    });
    blast.color = QColor(255, 150, 60);
    // With no steady rate the blast comes from the single burst alone; the debris below works the
    // same way, while the embers are fed at a rate.
    blast.rate = 0;
    blast.Burst(60);
    auto& debris = fire.Add<Particles>(GlowMaterial(QColor(255, 255, 255), 1), [] {
        const QVector3D way = Rnd().Direction();
        return Particles::Particle{way * 0.2f, way * Rnd().Range(0.05f, 0.35f), 30, 0.14f, 0.1f};
    });
    debris.color = QColor(70, 64, 60);
    debris.rate = 0;
    debris.fadeIn = 0.02f;
    debris.Burst(24);
    auto& embers = fire.Add<Particles>(GlowMaterial(), [] {
        const QVector3D way = Rnd().Direction();
        return Particles::Particle{way * 0.4f, way * 0.1f + QVector3D(0, 0.15f, 0), 1.2f, 0.14f, 0.02f};
    });
    embers.color = QColor(255, 120, 40);
    embers.rate = 12;
    fire.Add<BurstLight>(QColor(255, 190, 120), 5, 0.5f).Flash();
    // Runs on the fire itself, which owns the embers, so the captured reference cannot outlive
    // them.
    fire.After(Seconds(wreckSeconds), [&embers] { embers.Stop(); });
    // The fire goes once the last of its debris has faded, or with the battle view.
    fire.Add<DestroyAfterSeconds>(30.f);

    // The handle is kept so that CancelSelfDestroy can call the removal off.
    disposal_ = After(Seconds(wreckSeconds), [this] { DestroyAndDisposeOfShip(); });
}

void BattleShip::DestroyAndDisposeOfShip() {
    disposed_ = true;
    Remove();
}

// Repeats the flag and the beam's removal for a ship that is taken away without exploding or
// without DestroyAndDisposeOfShip.
void BattleShip::OnRemoved() {
    disposed_ = true;
    if (currentBeamEffect)
        currentBeamEffect->Remove();
}

void BattleShip::ShipClicked() {
    if (exploded_)
        return;
    // 255 stands for no chosen ability. The choice is used before it is reset below, so one choice
    // serves one tap; a tap on an exploded ship returns earlier and leaves the choice standing.
    if (GameVariables.lastClickedAbility != 255) {
        battle.UseAbility(slotID);
    } else if (!enemyShip) {
        battle.UnselectAllShips();
        battle.ShipSelected(*this);
        selected = true;
    }
    GameVariables.lastClickedAbility = 255;
}

QVector3D BattleShip::RandomWeaponPoint() const {
    const Pose pose = body.WorldPose();
    // The stored points already include the body's scale, so it is divided out before the body's
    // pose is applied; otherwise a ship of size 1.2 would have it counted twice. A hull without
    // points falls back to the body's position.
    return weaponPoints_.empty() ? pose.position : pose.ToWorld(Rnd().Pick(weaponPoints_) / body.local.scale);
}

QVector3D BattleShip::RandomHitPoint() const {
    const Pose pose = body.WorldPose();
    return hitPoints_.empty() ? pose.position : pose.ToWorld(Rnd().Pick(hitPoints_) / body.local.scale);
}

} // namespace Tessaryne
