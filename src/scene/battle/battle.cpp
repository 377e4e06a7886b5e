/*
 * Runs the battle scene beside the selected planet: two sides of ships in numbered slots, the
 * shots between them and the effects on them. EnterBattleScene clears leftovers, places the scene
 * and moves the camera. After it, SpawnShip fills the slots, and AttackEffect, PlayEffect and
 * UpdateHealth find ships by slot ID until ExitBattleScene takes the scene down. IDs below
 * `leftBase` belong to the right side. Ships are destroyed at both ends of a battle, while shots
 * come from pools that last beyond it.
 */
#include "scene/battle/battle.h"

#include "catalogue/game_variables.h"
#include "catalogue/planet_types.h"
#include "core/shell/custom_debug.h"
#include "engine/core/world.h"
#include "engine/space/camera.h"
#include "engine/space/effects.h"
#include "requests/battles.h"
#include "scene/audio/music_handler.h"
#include "scene/battle/battle_ship.h"
#include "scene/battle/projectiles.h"
#include "scene/battle/ship_object.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "scene/space/touch_handler.h"
#include "screens/battle/battle_screen.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/guide/guide.h"
#include "screens/social/chat.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne {

using namespace engine;

namespace {

// clang-format off
/// Three rows of four a side, and four flank places; the right side never fills its flanks.
constexpr std::array<QVector3D, 16> rightPositions{{
    {3.95f, -0.47f, 0}, {1.06f, -0.47f, 0}, {-1.61f, -0.48f, 0}, {-4.42f, -0.47f, 0},
    {3.95f, 1.26f, -3.08f}, {1.06f, 1.26f, -3.08f}, {-1.61f, 1.26f, -3.08f}, {-4.42f, 1.26f, -3.08f},
    {3.95f, 2.57f, -5.03f}, {1.06f, 2.57f, -5.03f}, {-1.61f, 2.57f, -5.03f}, {-4.43f, 2.57f, -5.03f},
    {-8.25f, -0.47f, 0}, {6.8f, -0.47f, -2.98f}, {-8.23f, 0.44f, -1.44f}, {6.8f, 0.44f, -1.45f},
}};
// Indexed by the slot ID less `leftBase`. The x values run opposite to those of the right side
// because the sides are turned opposite ways, so the first places of both lie across from each
// other.
constexpr std::array<QVector3D, 16> leftPositions{{
    {-3.9f, -0.47f, 0}, {-0.91f, -0.47f, 0}, {1.76f, -0.47f, 0}, {4.48f, -0.47f, 0},
    {-3.9f, 1.26f, -2.54f}, {-0.91f, 1.26f, -2.54f}, {1.76f, 1.26f, -2.54f}, {4.48f, 1.26f, -2.54f},
    {-3.9f, 2.65f, -4.84f}, {-0.91f, 2.65f, -4.84f}, {1.76f, 2.65f, -4.84f}, {4.48f, 2.64f, -4.84f},
    {-6.79f, -0.47f, -0.2f}, {8.27f, -0.47f, -0.12f}, {-6.79f, 0.44f, -1.65f}, {8.36f, 0.44f, -1.57f},
}};
// clang-format on

/// How many entries each pool keeps when a battle ends.
constexpr size_t keptEntries = 20;

// Tests the lower bound alone, so an ID past the last left slot also counts as left. Code that
// goes on to index an array has to check the upper bound too.
bool IsLeft(quint8 slotID) {
    return slotID >= Battle::leftBase;
}

BattleScreen& Screen() {
    return Menu::instance->battleScreen;
}

// Effects 1 to 8 use pools 0 to 7, so effect 3 takes pool 2. Effect 240 shares pool 4 with effect
// 5, and other effects have no pool and give -1.
int PoolIndex(quint8 effectID) {
    if (effectID == 240)
        return 4;
    return effectID >= 1 && effectID <= 8 ? effectID - 1 : -1;
}

/// A soft haze of the prism gel in front of one side.
Node& AddPrismGel(Node& side) {
    Node& gel = side.Add<Node>("PrismGel");
    auto& shimmer = gel.Add<Particles>(GlowMaterial(), [] {
        return Particles::Particle{{Rnd().Range(-7, 7), Rnd().Range(-1, 3.5f), Rnd().Range(1.2f, 2.2f)},
                                   {0, Rnd().Range(0.05f, 0.2f), 0},
                                   2.2f,
                                   1.2f,
                                   2.4f};
    });
    shimmer.color = QColor(190, 110, 255, 90);
    shimmer.rate = 30;
    shimmer.maximum = 90;
    // Stays hidden until PlayPrismGelEffect shows it.
    gel.Hide();
    return gel;
}

} // namespace

// The gels are added to the sides, and members are built in the order of their declaration, so
// both sides have to be declared ahead of the two gel members.
Battle::Battle()
    : Node("BattleScene"), leftPrismGelEffect(AddPrismGel(leftSide)), rightPrismGelEffect(AddPrismGel(rightSide)) {
    instance = this;
    // A system torn down under a battle must not take the battle with it.
    outlivesParent = true;
    // The defenders line up on the left and the attackers on the right, each facing the other.
    leftSide.layer = leftLayer;
    rightSide.layer = rightLayer;
    leftSide.local = {{-4.4f, 0, 2}, Euler({0, 90, 0}), Uniform(0.78f)};
    rightSide.local = {{4.4f, 0, 2}, Euler({0, -90, 0}), Uniform(0.78f)};
    anchor.local.position = {0, -0.4f, -0.6f};
    // Many methods return at once while the scene is hidden, so effects and health updates that
    // arrive outside a battle do nothing.
    Hide();
}

// The result is relative to the ship's side. An ID outside both tables gives the side's centre and
// no error.
QVector3D Battle::GetPosForSlot(quint8 slotID) {
    if (slotID < rightPositions.size())
        return rightPositions[slotID];
    if (slotID >= leftBase && slotID < leftBase + leftPositions.size())
        return leftPositions[slotID - leftBase];
    return {};
}

// An empty slot or a disposed ship gives null without a message; an ID outside both arrays is
// logged as well. Callers have to test the result.
BattleShip* Battle::GetShip(quint8 slotID) const {
    const Ref<BattleShip>* slot = nullptr;
    if (slotID < rightSlots)
        slot = &rightShipsArray_[slotID];
    else if (slotID >= leftBase && slotID < leftBase + leftSlots)
        slot = &leftShipsArray_[slotID - leftBase];
    if (!slot) {
        CustomDebug::Log("GetShip from invalid slotID: " + QString::number(slotID));
        return nullptr;
    }
    BattleShip* ship = *slot;
    return ship && !ship->Disposed() ? ship : nullptr;
}

// Lists the left side first, then the right. Unlike GetShip it does not leave out disposed ships,
// so a caller that minds has to test for them.
std::vector<BattleShip*> Battle::Ships() const {
    std::vector<BattleShip*> ships;
    for (const Ref<BattleShip>& ship : leftShipsArray_)
        if (ship)
            ships.push_back(ship);
    for (const Ref<BattleShip>& ship : rightShipsArray_)
        if (ship)
            ships.push_back(ship);
    return ships;
}

// Finds the ship whose outline on the screen is nearest to the pixel and no more than `reach`
// away. The outline is taken as a circle: if it measures 30 pixels, a touch 50 pixels from the
// centre is 20 away and needs a reach of at least 20, while a touch inside it counts as 0.
BattleShip* Battle::ShipNear(QVector2D pixel, float reach) const {
    const engine::Camera* camera = GameVariables.cam;
    // Written as a negation so that a NaN reach is turned away too.
    if (!camera || !(reach > 0))
        return nullptr;
    const QSizeF screen = engine::World::Current().input.screen;
    const auto onScreen = [&](QVector3D point) {
        const QVector3D seen = camera->Project(point);
        return std::pair(QVector2D(seen.x() * float(screen.width()), seen.y() * float(screen.height())), seen.z());
    };
    // A step along the camera's own up direction is not foreshortened by the camera's tilt, so
    // projecting one measures a ship's radius in pixels.
    const QVector3D up = camera->Rotation().rotatedVector({0, 1, 0});
    BattleShip* nearest = nullptr;
    float least = reach;
    for (BattleShip* ship : Ships()) {
        if (!ship->Visible() || ship->Disposed() || ship->collider.isNull())
            continue;
        const engine::Pose pose = ship->WorldPose();
        const QVector3D size = pose.scale * ship->collider;
        const float radius = std::max({size.x(), size.y(), size.z()});
        const auto [centre, depth] = onScreen(pose.position);
        // A point that is not in front of the camera has no usable place on the screen.
        if (!(depth > 0))
            continue;
        const float outline = (onScreen(pose.position + up * radius).first - centre).length();
        const float apart = std::max(0.0f, (pixel - centre).length() - outline);
        // `least` starts at `reach`, which rules out ships farther away. On a tie the later ship
        // wins, so where two outlines cover the pixel, a ship on the right beats one on the left.
        if (apart <= least) {
            least = apart;
            nearest = ship;
        }
    }
    return nearest;
}

BattleShip* Battle::shipSelected() const {
    return selected;
}

// `ship` is taken by value because the routine can pause, and a reference might then outlive the
// caller's object. A ship without HP is not spawned.
Routine Battle::SpawnShip(Ship ship, bool spawnOnLeft, bool greenHPBar, bool battleJustStarted) {
    if (ship.currentHP <= 0)
        co_return;
    // Fleet slots count from 0 on both sides, so slot 3 of the left fleet becomes `leftBase + 3`.
    if (spawnOnLeft)
        ship.fleetSlotID = quint8(ship.fleetSlotID + leftBase);
    const unsigned generation = generation_;
    // The random wait spreads the arrivals out. DestroyShips may run meanwhile, which is why the
    // generation is compared afterwards.
    if (battleJustStarted)
        co_await Seconds(Rnd().Value());
    if (generation != generation_)
        co_return;
    const quint8 slotID = ship.fleetSlotID;
    const bool valid = slotID < rightSlots || (slotID >= leftBase && slotID < leftBase + leftSlots);
    if (!valid) {
        CustomDebug::Log("SpawnShip invalid slot ID: " + QString::number(slotID));
        co_return;
    }
    Ref<BattleShip>& slot = IsLeft(slotID) ? leftShipsArray_[slotID - leftBase] : rightShipsArray_[slotID];
    // Tested after the wait, when another ship may have taken the slot. A disposed ship can be
    // replaced, a live one cannot.
    if (slot && !slot->Disposed()) {
        CustomDebug::Log("Error. Ship already spawned in slotID: " + QString::number(slotID) +
                         " ship.type: " + QString::number(ship.shipType));
        co_return;
    }
    BattleShip& spawned = (IsLeft(slotID) ? leftSide : rightSide).Add<BattleShip>(*this, ship, slotID, greenHPBar);
    spawned.local.position = GetPosForSlot(slotID);
    spawned.UpdateHP(ship.currentHP, true);
    spawned.UpdateShield(ship.currentShield, true);
    spawned.UpdateArmor(ship.currentArmor, true);
    spawned.UpdateEnergy(ship.energy, ship.maxEnergy);
    if (battleJustStarted) {
        // The warp-in: the ship streaks in from behind its line and settles into its place.
        spawned.body.local.position = {0, 0, -14};
        spawned.Add<BurstLight>(QColor(170, 210, 255), 3.5f, 0.45f).Flash();
        // The lambda captures nothing, because the routine goes on after the lambda object is
        // gone. The Ref is a parameter and so lives in the routine itself.
        spawned.Run([](Ref<BattleShip> warping) -> Routine {
            // The cube makes the ship slow down as it arrives: it starts at -14, and ten frames
            // later `left` is 0.4 and the offset about -0.9. The loop takes 17 frames, so its
            // duration depends on the frame rate.
            for (float left = 1; left > 0 && warping; left -= 0.06f) {
                warping->body.local.position = {0, 0, -14 * left * left * left};
                co_await nextFrame;
            }
            if (warping)
                warping->body.local.position = {};
        }(&spawned));
    }
    slot = &spawned;
    Screen().Track(spawned);
}

// Empties both sides, the wreckage and the selection, and does no harm when there are no ships.
// Every ship is disposed before the arrays are cleared, since the arrays are how it finds them.
void Battle::DestroyShips() {
    const auto dispose = [](auto& side) {
        for (auto slot = side.rbegin(); slot != side.rend(); ++slot)
            if (BattleShip* ship = *slot) {
                ship->CancelSelfDestroy();
                ship->DestroyAndDisposeOfShip();
            }
    };
    dispose(leftShipsArray_);
    dispose(rightShipsArray_);
    leftShipsArray_ = {};
    rightShipsArray_ = {};
    selected = nullptr;
    for (Object* wreck : wreckage.Children())
        wreck->Remove();
    // Ships still waiting to warp in belong to the battle that is being cleared.
    ++generation_;
    Screen().ForgetShips();
}

void Battle::EnterBattleScene() {
    Menu& menu = *Menu::instance;
    // Clears the slots and raises `generation_`, so the ships of the new battle have to be spawned
    // after this method, or they would go with the old ones.
    DestroyShips();
    Show();
    if (Planet* planet = GameVariables.planetSelected) {
        planet->orbit.Hide();
        // For a moon, the orbit of the planet it circles is hidden too. ExitBattleScene shows the
        // same orbits again.
        if (planet->Name().contains("Moon") && planet->myPlanet)
            planet->myPlanet->orbit.Hide();
        if (const Planet* sun = menu.solarSystem.currentStar) {
            planet->LookAt(sun->Position());
            planet->Rotate({0, 90, 0});
        }
    }
    menu.TempHideChat();
    MoveBattleSceneToPlanet();
    CameraToBattle();
    menu.touchHandler.touchMode = TouchMode::Battle;
}

void Battle::MoveBattleSceneToPlanet() {
    Planet* planet = GameVariables.planetSelected;
    if (!planet) {
        CustomDebug::Log("MoveBattleSceneToPlanet GameVariables.planetSelected == null");
        return;
    }
    // The parent is set first, because `local` below is relative to it.
    Node::SetParent(planet);
    // Types 217 to 238 use a fixed reach of 15. For the others, a distance of 12 gives a reach of
    // 42 and puts the scene at (-42, 42, 0) from the planet.
    const float reach = planet->planetType >= 217 && planet->planetType <= 238
                            ? 15
                            : 30 + GetDistanceFromCenterOfPlanet(planet->planetType);
    local = {{-reach, reach, 0}, {}, {1, 1, 1}};
    // The camera looks over the fleets and down on the planet beyond them.
    SetRotation(LookRotation((planet->Position() - Position()) * QVector3D(1, 0, 1)));
}

void Battle::CameraToBattle() {
    Menu& menu = *Menu::instance;
    // A tenth of the rate that ExitBattleScene sets again afterwards.
    menu.touchHandler.planetZoomRate = -0.01f;
    menu.touchHandler.zoomInLimit = 0;
    Node& pivot = *GameVariables.camPivot;
    // The pivot hangs from the scene's anchor, so the camera moves along with the battle and its
    // pose is given relative to it.
    pivot.SetParent(&anchor);
    pivot.local = {{}, Euler({45, 0, 0})};
    menu.camera.Reattach();
    GameVariables.cam->local = {{0, 0, -15}};
}

void Battle::ExitBattleScene() {
    Menu& menu = *Menu::instance;
    // An exception is logged and ends the clean-up at the step that threw, so the steps after it
    // are skipped. The order therefore matters when a step is added.
    try {
        PacketHandling::ExitBattle();
        if (menu.starMap.Shown())
            menu.starMap.CloseSystemsScreen();
        DisableAllDamageNumbers();
        // The battle's lines go with it; each line's time-out goes with its row.
        menu.battleLines.battleMsgHolder.Clear();
        if (MusicHandler::instance)
            MusicHandler::instance->TranstitionOutOfBattle();
        menu.battleScreen.hideBattleButton.Show();
        menu.battleScreen.battleActiveScreen.Show();
        DisableEffects();
        menu.battleScreen.mainCooldownTimer.ResetTimer();
        DestroyExcessBullets();
        DisableAllBullets();
        DestroyShips();
        GameVariables.lastClickedAbility = 255;
        menu.battleScreen.ClearAbilityBar(true);
        // Detached from the planet here; the next battle attaches the scene to whichever planet is
        // selected then.
        Node::SetParent(nullptr);
        menu.touchHandler.touchMode = TouchMode::Planet;
        menu.camera.ResetCameraToPlanet();
        menu.solarSystem.asteroids.SetShown(GameVariables.asteroidsOn);
        if (Planet* planet = GameVariables.planetSelected; planet && !planet->IsStar()) {
            planet->orbit.Show();
            if (planet->Name().contains("Moon") && planet->myPlanet)
                planet->myPlanet->orbit.Show();
        }
        Hide();
        menu.battleScreen.Hide();
        menu.touchHandler.planetZoomRate = -0.1f;
        menu.battleScreen.victoryText.SetText({});
        menu.MenuOpen(false, false, true, false);
        for (ShipObject* ship : {menu.orbitShip1.Get(), menu.orbitShip2.Get()})
            if (ship)
                ship->Show();
        menu.guide.Follow(TutorialStep::EnterOrbit, TutorialStep::EnterOrbit);
    } catch (const std::exception& failure) {
        CustomDebug::Log(QString("ExitBattleScene: ") + failure.what());
    }
}

void Battle::DisableAllDamageNumbers() {
    Screen().damageNumbers.Clear();
}

void Battle::DisableEffects() {
    leftPrismGelEffect.Hide();
    rightPrismGelEffect.Hide();
}

void Battle::ShipSelected(BattleShip& ship) {
    selected = &ship;
    PacketHandling::RequestAbilities(ship.slotID);
}

// Clears the mark on the ships themselves. The scene's own `selected` pointer stays, so
// shipSelected still returns the last ship chosen.
void Battle::UnselectAllShips() {
    if (!Visible())
        return;
    for (BattleShip* ship : Ships())
        ship->selected = false;
}

void Battle::UseAbility(quint8 slotID) {
    Screen().UnselectAllAbilities();
    PacketHandling::UseAbility(GameVariables.lastClickedAbility, slotID);
}

void Battle::UpdateEnergyBar(qint16 energy, qint16 maxEnergy) {
    Screen().energyText.SetText(QString::number(energy) + "/" + QString::number(maxEnergy));
    // Both values are integers, and without the casts 30 of 120 would give 0 instead of 0.25. A
    // maximum of 0 gives an empty bar and avoids a division by zero.
    Screen().energyBar.SetFill(maxEnergy > 0 ? float(energy) / float(maxEnergy) : 0);
}

void Battle::UpdateHealth(quint8 slotID, qint32 newShield, qint32 maxShield, qint32 newArmor, qint32 newHP) {
    if (!Visible())
        return;
    BattleShip* ship = GetShip(slotID);
    // An exploded ship takes no more updates, so a second packet with no HP left does not set off
    // another explosion.
    if (!ship || ship->Exploded())
        return;
    // Set ahead of UpdateShield, so that the new maximum is in place when the shield changes.
    ship->maxShield = maxShield;
    ship->UpdateShield(newShield);
    ship->UpdateArmor(newArmor);
    ship->UpdateHP(newHP);
    if (newHP <= 0)
        ship->Explode();
}

void Battle::PlayEffect(quint8 slotID, quint8 effectID) {
    if (!Visible())
        return;
    // These two concern a whole side, and the slot only tells which one. They come before the ship
    // lookup, so they work even if the slot is empty.
    if (effectID == 102 || effectID == 103) {
        if (effectID == 102)
            PlayPrismGelEffect(IsLeft(slotID));
        else
            StopPrismGelEffect(IsLeft(slotID));
        return;
    }
    BattleShip* ship = GetShip(slotID);
    if (!ship || ship->Exploded()) {
        CustomDebug::Log("PlayEffect: " + QString::number(effectID) +
                         ", ship == null in slotID: " + QString::number(slotID));
        return;
    }
    using enum ShipMark;
    // The flag says whether the mark is switched on or off: 243 sets Disrupted and 244 clears it.
    static const std::map<quint8, std::pair<ShipMark, bool>> marks{
        {1, {EmpWarning, true}},        {2, {NukeWarning, true}},    {7, {Stunned, false}},
        {242, {DefenseDown, false}},    {243, {Disrupted, true}},    {244, {Disrupted, false}},
        {245, {FocusFireRed, false}},   {246, {FocusFireRed, true}}, {247, {FocusFireYellow, false}},
        {248, {FocusFireYellow, true}}, {249, {DrawFire, false}},    {250, {Onslaught, false}},
        {251, {DefenseDown, true}},     {252, {Onslaught, true}},    {253, {DrawFire, true}},
        {254, {Brace, true}},           {255, {Retreat, true}},
    };
    // Unlike the marks below, these warnings end by themselves, after three seconds.
    if (effectID == 1 || effectID == 2) {
        Run(WarningEffect(slotID, effectID));
    } else if (effectID == 6) {
        ship->PlayStunEffect();
    } else if (effectID == 9) {
        // Effect 9 ends the beams that this ship is firing. They belong to a pool, so they are
        // hidden for reuse and not removed.
        for (const Ref<LightningBeam>& beam : ship->activeAbilityList)
            if (beam)
                beam->Hide();
        ship->activeAbilityList.clear();
    } else if (const auto mark = marks.find(effectID); mark != marks.end()) {
        ship->SetMark(mark->second.first, mark->second.second);
    }
}

Routine Battle::WarningEffect(quint8 slotID, quint8 kind) {
    const ShipMark mark = kind == 1 ? ShipMark::EmpWarning : ShipMark::NukeWarning;
    Ref<BattleShip> ship = GetShip(slotID);
    if (!ship)
        co_return;
    ship->SetMark(mark, true);
    co_await Seconds(3);
    // The ship may be gone after the wait, so the Ref is tested again.
    if (ship)
        ship->SetMark(mark, false);
}

void Battle::PlayPrismGelEffect(bool left) {
    if (Visible())
        (left ? leftPrismGelEffect : rightPrismGelEffect).Show();
}

void Battle::StopPrismGelEffect(bool left) {
    if (Visible())
        (left ? leftPrismGelEffect : rightPrismGelEffect).Hide();
}

// Gives a hidden entry if there is one, else a new one while the pool is below `largestPool`, else
// the next in turn, even though it is still in use. The effect must have a pool, because an index
// of -1 would reach far outside the array; AttackEffect checks this beforehand.
Ability* Battle::PoolEntry(quint8 effectID) {
    const auto index = size_t(PoolIndex(effectID));
    std::vector<Ability*>& pool = pools_[index];
    size_t& next = nextEntry_[index];
    // The count of shown entries saves a search through a pool that is fully in use.
    const bool anyFree = size_t(shownEntries_[index]) < pool.size();
    for (size_t looked = 0; anyFree && looked < pool.size(); ++looked) {
        // The search goes on from the last entry handed out. A cursor beyond the end, as can
        // happen after DestroyExcessBullets, returns to 0: at 45 in a pool of 20, 46 is too large.
        next = next + 1 < pool.size() ? next + 1 : 0;
        if (!pool[next]->Shown())
            return pool[next];
    }
    if (pool.size() < largestPool) {
        Ability* entry = CreateNewProjectile(effectID);
        if (entry) {
            // Ties the entry to its pool's counter, which PoolEntry reads to tell whether any
            // entry is free.
            entry->shownInPool = &shownEntries_[index];
            pool.push_back(entry);
        }
        return entry;
    }
    next = next + 1 < pool.size() ? next + 1 : 0;
    return pool[next];
}

size_t Battle::PoolSize(quint8 effectID) const {
    const int index = PoolIndex(effectID);
    return index < 0 ? 0 : pools_[size_t(index)].size();
}

// Gives null for an effect without a look. The class follows the look's own `effectID`, and the
// entry starts hidden, which is what marks it as free.
Ability* Battle::CreateNewProjectile(quint8 effectID) {
    const WeaponLook* look = LookOf(effectID);
    if (!look)
        return nullptr;
    Ability* entry = nullptr;
    switch (look->effectID) {
    case 3:
    case 6:
    case 7:
        entry = &projectiles.Add<Missile>(*look);
        break;
    case 8:
        entry = &projectiles.Add<LightningBeam>(*look);
        break;
    default:
        entry = &projectiles.Add<Bullet>(*look);
    }
    entry->Hide();
    return entry;
}

void Battle::ToggleTrails() {
    trailsOn = !trailsOn;
    // Hidden missiles are changed as well, so that they carry the right setting when they are used
    // again.
    for (const std::vector<Ability*>& pool : pools_)
        for (Ability* entry : pool)
            if (auto* missile = dynamic_cast<Missile*>(entry))
                missile->ShowTrail(trailsOn);
}

Battle::Shot Battle::Aim(BattleShip& attackingShip, BattleShip& victimShip, Ability* ability) {
    if (!ability)
        return {};
    if (auto* missile = dynamic_cast<Missile*>(ability))
        missile->layer = victimShip.layer == leftLayer ? 20 : 21;
    const QVector3D from = attackingShip.RandomWeaponPoint();
    return {from, victimShip.RandomHitPoint()};
}

void Battle::AttackEffect(quint8 attackerShipSlot, quint8 victimShipSlot, quint8 effectID) {
    if (!Visible() || !leftSide.Visible())
        return;
    const auto fits = [](quint8 slot) { return slot < rightSlots || (IsLeft(slot) && slot < leftBase + leftSlots); };
    // Both slots are checked before either lookup, so one message names the attacker and the
    // victim together.
    if (!fits(attackerShipSlot) || !fits(victimShipSlot)) {
        CustomDebug::Log("Ship Target Error. shipSlotAttacker: " + QString::number(attackerShipSlot) +
                         " shipSlotVictim: " + QString::number(victimShipSlot));
        return;
    }
    BattleShip* attacker = GetShip(attackerShipSlot);
    BattleShip* victim = GetShip(victimShipSlot);
    if (!attacker || !victim || attacker->Exploded())
        return;
    // These codes are separate from those of PlayEffect: 103 starts a shield beam here, but ends
    // the prism gel there.
    if (effectID == 100)
        return StopBeamEffect(*attacker);
    if (effectID == 101)
        return PlayRepairEffect(*attacker, *victim);
    if (effectID == 103)
        return PlayShieldEffect(*attacker, *victim);
    if (PoolIndex(effectID) < 0)
        return;
    Ability* entry = PoolEntry(effectID);
    // The entry's class decides how it is fired. A null entry matches none of the three casts, so
    // nothing is shown.
    if (auto* beam = dynamic_cast<LightningBeam*>(entry)) {
        // A ship fires one such beam at a time, so the earlier ones are hidden before the list is
        // replaced.
        for (const Ref<LightningBeam>& old : attacker->activeAbilityList)
            if (old)
                old->Hide();
        attacker->activeAbilityList.assign({beam});
        const Shot shot = Aim(*attacker, *victim, beam);
        // Placed before it is shown, so that a reused beam does not appear at its old position.
        beam->PlaceFacing(shot.from, shot.to);
        beam->Show();
        beam->MoveBeamEndToTarget(shot.to);
        beam->Spawned();
    } else if (auto* missile = dynamic_cast<Missile*>(entry)) {
        const Shot shot = Aim(*attacker, *victim, missile);
        missile->Fire(shot.from, *victim, shot.to);
    } else if (auto* bullet = dynamic_cast<Bullet*>(entry)) {
        const Shot shot = Aim(*attacker, *victim, bullet);
        bullet->Fire(shot.from, shot.to);
        // Only a bullet flares the shield here, and only if some shield is left. This happens as
        // the shot is fired.
        if (victim->currentShield > 0)
            victim->FlareShield();
    }
}

void Battle::StopBeamEffect(BattleShip& ship) {
    if (ship.currentBeamEffect)
        ship.currentBeamEffect->Remove();
}

void Battle::PlayRepairEffect(BattleShip& repairingShip, BattleShip& repairedShip) {
    if (!Visible())
        return;
    // `currentBeamEffect` holds a single beam. An older one has to go first, or nothing would
    // refer to it any more.
    StopBeamEffect(repairingShip);
    auto& beam = repairingShip.Add<CurvedBeam>(false);
    repairingShip.currentBeamEffect = &beam;
    beam.AimAtTarget(repairingShip.RandomWeaponPoint(), repairedShip.body.Position());
}

void Battle::PlayShieldEffect(BattleShip& shieldingShip, BattleShip& shieldedShip) {
    if (!Visible())
        return;
    // Repair and shield beams share `currentBeamEffect`, so starting either ends the other.
    StopBeamEffect(shieldingShip);
    auto& beam = shieldingShip.Add<CurvedBeam>(true);
    shieldingShip.currentBeamEffect = &beam;
    beam.AimAtTarget(shieldingShip.RandomWeaponPoint(), shieldedShip.body.Position());
}

// Trims from the back, so the entries that stay keep their indices.
void Battle::DestroyExcessBullets() {
    for (size_t pool = 0; pool + 1 < pools_.size(); ++pool)
        while (pools_[pool].size() > keptEntries) {
            pools_[pool].back()->Remove();
            pools_[pool].pop_back();
        }
}

// Hidden entries count as free, so the next battle can use them at once.
void Battle::DisableAllBullets() {
    for (const auto& pool : pools_)
        for (Ability* entry : pool)
            entry->Hide();
}

// Both result sounds follow the music volume and not the effects volume.
void Battle::PlayVictorySound() {
    Menu::instance->battleScreen.resultSound.Play("Sounds/Battle/Victory", GameVariables.musicVolume);
}

void Battle::PlayDefeatSound() {
    Menu::instance->battleScreen.resultSound.Play("Sounds/Battle/Defeat", GameVariables.musicVolume);
}

} // namespace Tessaryne
