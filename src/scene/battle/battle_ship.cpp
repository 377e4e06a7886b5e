#include "scene/battle/battle_ship.h"

#include "catalogue/game_variables.h"
#include "catalogue/ship_models.h"
#include "engine/core/world.h"
#include "engine/space/effects.h"
#include "scene/battle/battle.h"
#include "scene/battle/hologram.h"
#include "scene/battle/projectiles.h"
#include "scene/battle/ship_hull.h"
#include "scene/battle/ship_object.h"

namespace Tessaryne {

using namespace engine;

namespace {

constexpr double wreckSeconds = 5;

float LongestSide(const ShipHull& hull) {
    return std::max({hull.Size().x(), hull.Size().y(), hull.Size().z(), 0.1f});
}

/// Every class stands in its slot at a size near a fighter's, the larger ones somewhat bigger, so that the line-up
/// stays readable however the models differ.
float SlotScale(const ShipHull& hull) {
    static const float fighter = LongestSide(HullOf(GetShipModelEntry(1).model));
    const float length = LongestSide(hull);
    return 1.5f * std::pow(length / fighter, 0.35f) / length;
}

/// Lights the bubble up white and lets it fade back to its own colour.
Routine FadeShield(Ref<Model> shield, QColor rest) {
    for (int step = 8; step >= 0 && shield; --step) {
        const float flare = float(step) / 8;
        shield->material->Set("tint", QColor::fromRgbF(rest.redF() + (1 - rest.redF()) * flare * 0.6f,
                                                       rest.greenF() + (1 - rest.greenF()) * flare * 0.6f,
                                                       rest.blueF(), rest.alphaF()));
        co_await Seconds(0.03);
    }
}

} // namespace

BattleShip::BattleShip(Battle& battle, const Ship& ship, quint8 slotID, bool greenHPBar)
    : Node("Ship"), battle(battle), slotID(slotID), enemyShip(!greenHPBar),
      model(CreateShipModel(*this, ship.shipType)) {
    layer = slotID >= Battle::leftBase ? Battle::leftLayer : Battle::rightLayer;
    model.layer = layer;
    model.local.scale = Uniform(SlotScale(model.hull));
    model.slotID = slotID;
    model.maxShield = ship.maxShield;
    model.maxArmor = ship.maxArmor;
    model.maxHP = ship.maxHP;
    model.HandleEngineSetting();
    model.SetColor(ship.primaryColor, ship.secondaryColor);
    model.SpawnHologram(ship.hologramID);
    if (model.myHologram)
        model.myHologram->SetColor(ship.hologramPrimaryColor, ship.hologramSecondaryColor);
    model.EnableHPBar(greenHPBar);
}

void BattleShip::UpdateShield(qint32 value, bool quietly) {
    if (!quietly && value < model.currentShield)
        FlareShield();
    model.UpdateShield(value, !quietly);
}

void BattleShip::UpdateArmor(qint32 value, bool quietly) {
    model.UpdateArmor(value, !quietly);
}

void BattleShip::UpdateHP(qint32 value, bool quietly) {
    model.UpdateHP(value, !quietly);
}

void BattleShip::UpdateEnergy(qint16 value, qint16 maximum) {
    model.UpdateEnergy(value, maximum);
}

qint16 BattleShip::Energy() const {
    return model.energy;
}

qint16 BattleShip::MaxEnergy() const {
    return model.maxEnergy;
}

void BattleShip::PlayWarningEffect(quint8 warningID) {
    model.PlayWarningEffect(warningID);
}

QVector3D BattleShip::RandomWeaponPoint() {
    return model.GetRandomWeaponPoint().Position();
}

QVector3D BattleShip::RandomHitPoint() {
    return model.GetRandomHitPoint().Position();
}

QVector3D BattleShip::Centre() const {
    return model.WorldPose().ToWorld(model.hull.Centre());
}

qint32 BattleShip::TakeChange() {
    return std::exchange(model.hpChangeSinceTick, 0);
}

void BattleShip::EnergyLost(qint16 amount) {
    model.UpdateEnergy(qint16(std::max(0, model.energy - amount)), model.maxEnergy);
}

void BattleShip::FlareShield() {
    auto* shield = dynamic_cast<Model*>(model.shieldEffect.Get());
    if (!shield || !shield->Shown())
        return;
    if (!shieldRest_.isValid())
        shieldRest_ = shield->material->Get("tint").value<QColor>();
    shieldFlare_.Stop();
    shieldFlare_ = Run(FadeShield(shield, shieldRest_));
}

void BattleShip::PlayStunEffect() {
    model.PlayStunEffect();
    After(Seconds(1), [this] { SetMark(ShipMark::Stunned, true); });
}

void BattleShip::StopStunEffect() {
    model.StopStunEffect();
    SetMark(ShipMark::Stunned, false);
}

void BattleShip::ShowSelected(bool on) {
    selected = on;
    model.ShowSelected(on);
}

void BattleShip::Explode() {
    if (std::exchange(exploded_, true))
        return;
    marks.reset();
    ShowSelected(false);
    for (const Ref<LightningBeam>& beam : activeAbilityList)
        if (beam)
            beam->Hide();
    activeAbilityList.clear();
    if (currentBeamEffect)
        currentBeamEffect->Remove();
    model.Explode();
    // The slot keeps the wreck until the ship as a whole is disposed of, below.
    model.CancelSelfDestroy();
    // The flash and the embers stay where the ship burnt, after its wreck has gone.
    Node& fire = battle.wreckage.Add<Node>("Fire");
    fire.SetPosition(Centre());
    auto& embers = fire.Add<Particles>(GlowMaterial(), [] {
        const QVector3D way = Rnd().Direction();
        return Particles::Particle{way * 0.4f, way * 0.1f + QVector3D(0, 0.15f, 0), 1.2f, 0.14f, 0.02f};
    });
    embers.color = QColor(255, 120, 40);
    embers.rate = 14;
    fire.Add<BurstLight>(QColor(255, 190, 120), 4, 0.5f).Flash();
    fire.After(Seconds(wreckSeconds), [&embers] { embers.Stop(); });
    disposal_ = After(Seconds(wreckSeconds), [this] { DestroyAndDisposeOfShip(); });
}

void BattleShip::CancelSelfDestroy() {
    disposal_.Stop();
    model.CancelSelfDestroy();
}

void BattleShip::DestroyAndDisposeOfShip() {
    disposed_ = true;
    Remove();
}

void BattleShip::OnRemoved() {
    disposed_ = true;
    if (currentBeamEffect)
        currentBeamEffect->Remove();
}

void BattleShip::ShipClicked() {
    if (exploded_)
        return;
    if (GameVariables.lastClickedAbility != 255) {
        battle.UseAbility(slotID);
    } else if (!enemyShip) {
        battle.UnselectAllShips();
        battle.ShipSelected(*this);
        ShowSelected(true);
    }
    GameVariables.lastClickedAbility = 255;
}

} // namespace Tessaryne
