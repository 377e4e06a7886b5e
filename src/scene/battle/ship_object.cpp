#include "scene/battle/ship_object.h"

#include "catalogue/custom_colors.h"
#include "catalogue/game_variables.h"
#include "catalogue/ship_models.h"
#include "catalogue/sprites.h"
#include "core/shell/custom_debug.h"
#include "core/shell/wait.h"
#include "engine/core/world.h"
#include "scene/battle/hologram.h"
#include "scene/battle/ship_hull.h"
#include "scene/space/movers.h"
#include "scene/space/planet.h"

#include <numbers>

namespace Tessaryne {

using namespace engine;

namespace {

/// The hull shader of each ship quality, plainest first.
constexpr std::array<const char*, 3> shipShaders{"ShipLow", "Ship", "ShipHigh"};
constexpr quint8 defaultShipQuality = 1;

const char* ShipShader() {
    const quint8 quality = GameVariables.shipQuality;
    return shipShaders[quality < shipShaders.size() ? quality : defaultShipQuality];
}

QColor GlowOf(const ShipHull& hull) {
    return hull.alien ? QColor(255, 140, 50) : QColor(140, 215, 255);
}

float LengthOf(const ShipHull& hull) {
    return std::max({hull.Size().x(), hull.Size().z(), 0.1f});
}

std::shared_ptr<Material> Paint(const ShipHull& hull, const QColor& primary, const QColor& secondary) {
    auto material = std::make_shared<Material>(ShipShader());
    material->Set("primaryColor", primary).Set("secondaryColor", secondary).Set("glowColor", GlowOf(hull));
    return material;
}

/// A flat ring about the ship, for markers seen from any side.
Model& AddHalo(Node& parent, const ShipHull& hull, const QColor& color, float height, float size) {
    auto& halo = parent.Add<Model>(RingMesh(0.82f, 1, 48), GlowMaterial(color), LengthOf(hull) * size);
    halo.local.position = {hull.Centre().x(), height, hull.Centre().z()};
    halo.Hide();
    return halo;
}

} // namespace

ShipObject::ShipObject(quint8 type)
    : Node(GetShipModelEntry(type).model + "(Clone)"), shipType(type), hull(HullOf(GetShipModelEntry(type).model)),
      bobAnimation(Add<Node>("Bob")), hpBar(Add<BattleHPBar>()) {
    const ShipModelEntry entry = GetShipModelEntry(type);
    const float length = LengthOf(hull);
    collider = hull.Size() / 2;
    shipModel = &bobAnimation.Add<Model>(hull.mesh, Paint(hull, entry.primary, entry.secondary));

    for (const HullPoint& point : hull.engines) {
        const float size = point.size;
        auto& flame = bobAnimation.Add<Particles>(GlowMaterial(GlowOf(hull)), [size] {
            return Particles::Particle{Rnd().InCube(size * 0.2f),
                                       {0, 0, size * Rnd().Range(5, 8)},
                                       Rnd().Range(0.15f, 0.3f),
                                       size * 2.6f,
                                       size * 0.6f};
        });
        flame.local = {point.position, LookRotation(point.facing)};
        flame.rate = 40;
        flame.maximum = 16;
        engines.push_back(&flame);
    }
    for (const auto& [points, nodes] :
         {std::pair{&hull.weapons, &weaponPointsArray}, std::pair{&hull.hits, &hitPointsArray}}) {
        for (const HullPoint& point : *points) {
            auto& node = bobAnimation.Add<Node>("Point");
            node.local = {point.position, LookRotation(point.facing)};
            nodes->push_back(&node);
        }
    }

    auto shieldMaterial = std::make_shared<Material>("Shield", Material::Blend::Blended, Material::Sides::Both);
    shieldMaterial->Set("tint", QColor(90, 170, 255)).Set("time", 0.0f);
    auto& shield = bobAnimation.Add<Model>(SphereMesh(32), shieldMaterial);
    shield.local = {hull.Centre(), {}, hull.Size() * 0.62f + Uniform(length * 0.08f)};
    shield.Hide();
    shieldEffect = &shield;

    stunEffect = &AddHalo(bobAnimation, hull, QColor(120, 200, 255), hull.high.y() + length * 0.05f, 0.5f);
    selectedEffect = &AddHalo(*this, hull, CustomColors::yellowMainColor, hull.low.y() - length * 0.05f, 0.65f);
    auto& warning = bobAnimation.Add<Model>(QuadMesh(), SpriteMaterial(Sprites::empWarning), length * 0.18f);
    warning.billboard = true;
    warning.local.position = {hull.Centre().x(), hull.high.y() + length * 0.3f, hull.Centre().z()};
    warning.Hide();
    warningEffect = &warning;

    auto& explosion = Add<Particles>(GlowMaterial(QColor(255, 150, 60), 0.3f), [length] {
        return Particles::Particle{Rnd().InCube(length * 0.15f), Rnd().Direction() * length * Rnd().Range(0.2f, 0.9f),
                                   Rnd().Range(0.6f, 1.6f), length * 0.25f, length * 0.7f};
    });
    explosion.local.position = hull.Centre();
    explosion.rate = 0;
    explosion.maximum = 90;
    explosion.Hide();
    explosionEffect = &explosion;

    auto& debris = Add<Node>("Debris");
    for (int i = 0; i < 7; ++i) {
        auto& chunk = debris.Add<Model>(SphereMesh(6), LitMaterial(QColor(40, 38, 36), 0.05f), length * 0.05f);
        chunk.local.position = hull.Centre() + Rnd().InCube(length * 0.35f);
        chunk.local.scale *= QVector3D(Rnd().Range(0.5f, 1.5f), Rnd().Range(0.3f, 1), Rnd().Range(0.5f, 1.5f));
        chunk.Add<Tumble>();
    }
    debris.Hide();
    debrisEffect = &debris;

    hpBar.local.position = {hull.Centre().x(), hull.high.y() + length * 0.2f, hull.Centre().z()};
    hpBar.Hide();
    bobPhase_ = Rnd().Range(0, 6.28f);
}

void ShipObject::OnStart() {
    SetStartingColor();
}

void ShipObject::OnUpdate() {
    if (!bobbing)
        return;
    const float length = LengthOf(hull);
    bobAnimation.local.position.setY(std::sin(float(Now() * 1.2 + bobPhase_)) * length * 0.015f);
}

void ShipObject::SetColor(const QColor& primaryColor, const QColor& secondaryColor) {
    if (!shipModel)
        return CustomDebug::Log("SetColor: the ship has no model");
    shipModel->material = Paint(hull, primaryColor, secondaryColor);
}

void ShipObject::SetStartingColor() {
    using namespace CustomColors;
    static const Table<std::pair<QColor, QColor>> presets{
        {1, {greyColor, yellowMainColor}}, {2, {alienGreyColor, alienOrangeColor}}, {3, {UNWhiteColor, UNBlueColor}}};
    if (presets.contains(startingColor))
        SetColor(presets.at(startingColor).first, presets.at(startingColor).second);
}

void ShipObject::HandleEngineSetting() {
    if (GameVariables.enginesEnabled)
        return;
    for (const Ref<Particles>& flame : engines)
        if (flame)
            flame->Remove();
    engines.clear();
}

void ShipObject::SpawnHologram(quint8 hologramID) {
    if (Hologram::Exists(hologramID))
        myHologram = &bobAnimation.Add<Hologram>(hologramID);
    if (myHologram)
        HologramPositions::PositionHologramOnShip(*myHologram, shipType, hologramID);
}

void ShipObject::DestroyAndDisposeOfShip() {
    if (myHologram)
        myHologram->DestroySelf();
    Remove();
}

void ShipObject::DestroySelf(float waitTime) {
    destroySelfCoroutine_ = After(Seconds(waitTime), [this] { DestroyAndDisposeOfShip(); });
}

void ShipObject::CancelSelfDestroy() {
    if (explosionEffect)
        explosionEffect->Stop();
    destroySelfCoroutine_.Stop();
}

bool ShipObject::Exploded() const {
    return explosionEffect && explosionEffect->Shown();
}

void ShipObject::Explode() {
    if (!explosionEffect || Exploded())
        return;
    StopStunEffect();
    ShowSelected(false);
    for (const Ref<Particles>& flame : engines)
        if (flame)
            flame->Remove();
    engines.clear();
    hpBar.Hide();
    if (shieldEffect)
        shieldEffect->Hide();
    SetColor(Qt::black, Qt::black);
    if (GameVariables.planetSelected && debrisEffect) {
        debrisEffect->SetParent(GameVariables.planetSelected);
        debrisEffect->Show();
        GameVariables.planetSelected->After(Wait::thirtySeconds, [debris = debrisEffect] {
            if (debris)
                debris->Remove();
        });
    }
    explosionEffect->Show();
    explosionEffect->Burst(explosionEffect->maximum);
    DestroySelf(5);
}

void ShipObject::PlayWarpIn() {
    Run([](ShipObject* ship) -> Routine {
        const float length = LengthOf(ship->hull);
        const double start = Now();
        constexpr double span = 0.6;
        for (double t = 0; t < 1; t = (Now() - start) / span) {
            const float rest = float((1 - t) * (1 - t));
            ship->bobAnimation.local.position.setZ(-rest * length * 30);
            ship->bobAnimation.local.scale = {1, 1, 1 + rest * 6};
            co_await nextFrame;
        }
        ship->bobAnimation.local.position.setZ(0);
        ship->bobAnimation.local.scale = {1, 1, 1};
        if (ship->explosionEffect) {
            // The flash of arrival, without the wreck's fire.
            ship->explosionEffect->color = QColor(150, 210, 255);
            ship->explosionEffect->Show();
            ship->explosionEffect->Burst(12);
            co_await Wait::oneSecond;
            ship->explosionEffect->Hide();
            ship->explosionEffect->color = Qt::white;
        }
    }(this));
}

void ShipObject::EnableHPBar(bool greenHPBar) {
    hpBar.Show();
    enemyShip = !greenHPBar;
    hpBar.hullColor = greenHPBar ? CustomColors::greenHPBarColor : CustomColors::redHPBarColor;
}

void ShipObject::DisableHPBar() {
    hpBar.Hide();
}

void ShipObject::ShowBar(StatusBar& bar, qint32 current, qint32 maximum) {
    bar.text = QString::number(current);
    bar.fill = current == 0 || maximum <= 0 ? 0 : float(current) / float(maximum);
}

void ShipObject::UpdateShield(qint32 newShield, bool addToChangeSinceTick) {
    if (addToChangeSinceTick)
        hpChangeSinceTick += newShield - currentShield;
    currentShield = std::clamp(newShield, 0, std::max(0, maxShield));
    if (shieldEffect)
        shieldEffect->SetShown(currentShield > 0);
    ShowBar(hpBar.shieldBar, currentShield, maxShield);
}

void ShipObject::UpdateArmor(qint32 newArmor, bool addToChangeSinceTick) {
    if (addToChangeSinceTick)
        hpChangeSinceTick += newArmor - currentArmor;
    currentArmor = std::clamp(newArmor, 0, std::max(0, maxArmor));
    ShowBar(hpBar.armorBar, currentArmor, maxArmor);
}

void ShipObject::UpdateHP(qint32 newHP, bool addToChangeSinceTick) {
    if (addToChangeSinceTick)
        hpChangeSinceTick += newHP - currentHP;
    currentHP = std::clamp(newHP, 0, std::max(0, maxHP));
    ShowBar(hpBar.hullBar, currentHP, maxHP);
}

void ShipObject::UpdateEnergy(qint16 newEnergy, qint16 newMaxEnergy) {
    energy = newEnergy;
    maxEnergy = newMaxEnergy;
    ShowBar(hpBar.energyBar, energy, maxEnergy);
}

void ShipObject::PlayStunEffect() {
    // Owned by the ship, so it ends with the ship; a stop during the wait cancels it.
    stunRoutine_.Stop();
    stunRoutine_ = After(Wait::oneSecond, [this] {
        if (stunEffect)
            stunEffect->Show();
    });
}

void ShipObject::StopStunEffect() {
    stunRoutine_.Stop();
    if (stunEffect)
        stunEffect->Hide();
}

void ShipObject::PlayWarningEffect(quint8 warningID) {
    if (!warningEffect)
        return;
    if (warningID == 1 || warningID == 2)
        warningEffect->material = SpriteMaterial(warningID == 2 ? Sprites::nukeWarning : Sprites::empWarning);
    warningEffect->Show();
    warningRoutine_.Stop();
    warningRoutine_ = After(Wait::threeSeconds, [this] {
        if (warningEffect)
            warningEffect->Hide();
    });
}

void ShipObject::ShowSelected(bool selected) {
    if (selectedEffect)
        selectedEffect->SetShown(selected);
}

Node& ShipObject::GetRandomWeaponPoint() {
    std::vector<Node*> points;
    for (const Ref<Node>& point : weaponPointsArray)
        if (point)
            points.push_back(point);
    return points.empty() ? *this : *Rnd().Pick(points);
}

Node& ShipObject::GetRandomHitPoint() {
    std::vector<Node*> points;
    for (const Ref<Node>& point : hitPointsArray)
        if (point)
            points.push_back(point);
    return points.empty() ? *this : *Rnd().Pick(points);
}

ShipObject& CreateShipModel(Object& parent, quint8 shipType) {
    return parent.Add<ShipObject>(shipType);
}

} // namespace Tessaryne
