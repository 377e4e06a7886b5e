/*
 * Puts a ship on show: the hull mesh with its own paint, a flame at each engine point, and an
 * optional emblem, all under a node that bobs. The constructor paints the type's own colours, and
 * OnStart then lays a preset over them if one was chosen. Hull and mesh are shared between ships
 * of a model, while each ship has its own material. Taps are passed on to the menu's fleet
 * buttons.
 */
#include "scene/battle/ship_object.h"

#include "catalogue/custom_colors.h"
#include "catalogue/game_variables.h"
#include "catalogue/ship_models.h"
#include "core/shell/custom_debug.h"
#include "engine/core/world.h"
#include "scene/battle/hologram.h"
#include "scene/battle/ship_hull.h"
#include "scene/space/touch_handler.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/military/production.h"
#include "screens/ships/ship_stats.h"

namespace Tessaryne {

using namespace engine;

namespace {

/// The hull shader of each ship quality, plainest first.
constexpr std::array<const char*, 3> shipShaders{"ShipLow", "Ship", "ShipHigh"};
constexpr quint8 defaultShipQuality = 1;

// Settings 0 to 2 pick their own shader; 3 or more falls back to the middle one.
const char* ShipShader() {
    const quint8 quality = GameVariables.shipQuality;
    return shipShaders[quality < shipShaders.size() ? quality : defaultShipQuality];
}

QColor GlowOf(const ShipHull& hull) {
    return hull.alien ? QColor(255, 140, 50) : QColor(140, 215, 255);
}

// The floor of 0.1 keeps a length for a hull without vertices, whose size is zero.
float LengthOf(const ShipHull& hull) {
    return std::max({hull.Size().x(), hull.Size().z(), 0.1f});
}

// Makes a new material on each call, so recolouring one ship leaves others with the same mesh
// alone. The quality is read here, so a changed setting reaches a ship only when it is next
// painted.
std::shared_ptr<Material> Paint(const ShipHull& hull, const QColor& primary, const QColor& secondary) {
    auto material = std::make_shared<Material>(ShipShader());
    material->Set("primaryColor", primary).Set("secondaryColor", secondary).Set("glowColor", GlowOf(hull));
    return material;
}

} // namespace

ShipObject::ShipObject(quint8 type)
    : Node(GetShipModelEntry(type).model + "(Clone)"), shipType(type), hull(HullOf(GetShipModelEntry(type).model)),
      bobAnimation(Add<Node>("Bob")) {
    const ShipModelEntry entry = GetShipModelEntry(type);
    collider = hull.Size() / 2;
    shipModel = &bobAnimation.Add<Model>(hull.mesh, Paint(hull, entry.primary, entry.secondary));

    for (const HullPoint& point : hull.engines) {
        // Copied so that the spawning function can hold it by value and outlive this loop.
        const float size = point.size;
        auto& flame = bobAnimation.Add<Particles>(GlowMaterial(GlowOf(hull)), [size] {
            return Particles::Particle{Rnd().InCube(size * 0.2f),
                                       {0, 0, size * Rnd().Range(5, 8)},
                                       Rnd().Range(0.15f, 0.3f),
                                       size * 2.6f,
                                       size * 0.6f};
        });
        // Turns the flame's z axis to the way the nozzle faces; the particles' motion is given
        // along that axis.
        flame.local = {point.position, LookRotation(point.facing)};
        flame.rate = 40;
        flame.maximum = 16;
        engines.push_back(&flame);
    }
    // A random start within one full turn of the sine keeps ships from bobbing in step.
    bobPhase_ = Rnd().Range(0, 6.28f);
}

// The preset waits until now because `startingColor` is still 0 while the constructor runs.
void ShipObject::OnStart() {
    SetStartingColor();
}

void ShipObject::OnUpdate() {
    if (!bobbing)
        return;
    const float length = LengthOf(hull);
    // Sets the height outright, so no drift builds up. A ship of length 2 moves 0.03 up and down;
    // one whose bobbing is switched off stays at its last height.
    bobAnimation.local.position.setY(std::sin(float(Now() * 1.2) + bobPhase_) * length * 0.015f);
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

// Works one way only: switching the setting on again does not bring back flames already removed.
void ShipObject::HandleEngineSetting() {
    if (!GameVariables.enginesEnabled)
        StopEngines();
}

void ShipObject::StopEngines() {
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

void ShipObject::ShipClicked() {
    Menu* menu = Menu::instance;
    if (!menu || menu->shipStats.Shown() || menu->productionStats.Shown() ||
        menu->touchHandler.touchMode != TouchMode::Planet)
        return;
    // Runs the same action as the button itself, so a tap on the ship and one on the button cannot
    // differ.
    const ui::Button& opener = enemyShip ? menu->mainView.viewAttackingFleet : menu->mainView.viewFleetInOrbit;
    if (opener.action)
        opener.action();
}

ShipObject& CreateShipModel(Object& parent, quint8 shipType) {
    return parent.Add<ShipObject>(shipType);
}

} // namespace Tessaryne
