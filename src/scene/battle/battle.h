#pragma once

#include "core/messages/ships.h"
#include "engine/space/node.h"

#include <array>

namespace engine {
class Model;
}

namespace Tessaryne {

class Ability;
class BattleShip;

/// The battle view: both sides' ships in their slots above the selected planet, the health, energy and marks the
/// server reports, the attack visuals, and the picking of an own ship and the target of an ability.
/// Slots 0 to 11 are the attackers on the right, 100 to 115 the defenders on the left.
class Battle : public engine::Node {
public:
    Battle();
    static inline engine::Ref<Battle> instance;

    static constexpr int leftLayer = 12, rightLayer = 13;
    static constexpr quint8 leftSlots = 16, rightSlots = 12, leftBase = 100;

    /// A routine to run on the battle view. A ship without hull is not shown; with `battleJustStarted` the ships
    /// warp in one by one over a second.
    engine::Routine SpawnShip(Ship ship, bool spawnOnLeft, bool greenHPBar, bool battleJustStarted);
    static QVector3D GetPosForSlot(quint8 slotID);
    /// None for an empty slot; an id of neither side is logged.
    BattleShip* GetShip(quint8 slotID) const;
    /// All the ships on view, defenders first.
    std::vector<BattleShip*> Ships() const;
    /// The shown ship nearest on screen to `pixel` (from the window's bottom left) whose outline comes within
    /// `reach` pixels of it, or none: a fingertip is wider than the point that it reports, and ships are small.
    BattleShip* ShipNear(QVector2D pixel, float reach) const;
    void DestroyShips();

    void EnterBattleScene();
    void MoveBattleSceneToPlanet();
    void CameraToBattle();
    void ExitBattleScene();

    void DisableAllDamageNumbers();
    void DisableEffects();

    void ShipSelected(BattleShip& ship);
    void UnselectAllShips();
    void UseAbility(quint8 slotID);
    void UpdateEnergyBar(qint16 energy, qint16 maxEnergy);
    void UpdateHealth(quint8 slotID, qint32 newShield, qint32 maxShield, qint32 newArmor, qint32 newHP);
    void PlayEffect(quint8 slotID, quint8 effectID);
    void PlayPrismGelEffect(bool left);
    void StopPrismGelEffect(bool left);
    void PlayVictorySound();
    void PlayDefeatSound();

    void AttackEffect(quint8 attackerShipSlot, quint8 victimShipSlot, quint8 effectID);
    /// A new pool entry for a pooled effect id; none for any other.
    Ability* CreateNewProjectile(quint8 effectID);
    /// The most entries a pool holds, far above what a battle fires at once, so that a flood of fire cannot use up
    /// the memory.
    static constexpr size_t largestPool = 256;
    /// Where a shot leaves the attacker and where it hits the victim.
    struct Shot {
        QVector3D from, to;
    };
    /// Picks a weapon point of the attacker and a point of the victim for the projectile, which is fired from there.
    Shot Aim(BattleShip& attackingShip, BattleShip& victimShip, Ability* ability);
    void StopBeamEffect(BattleShip& ship);
    void PlayRepairEffect(BattleShip& repairingShip, BattleShip& repairedShip);
    void PlayShieldEffect(BattleShip& shieldingShip, BattleShip& shieldedShip);
    void DestroyExcessBullets();
    void DisableAllBullets();
    /// The entries of every pool, for the pools' own checks.
    size_t PoolSize(quint8 effectID) const;

    /// Shows or hides the missiles' trails, those in flight and those fired after.
    void ToggleTrails();
    bool trailsOn = true;

    BattleShip* shipSelected() const;
    engine::Ref<BattleShip> selected;

    /// The camera hangs here while a battle is on view.
    engine::Node& anchor = Add<engine::Node>("Anchor");
    engine::Node& leftSide = Add<engine::Node>("LeftSide");
    engine::Node& rightSide = Add<engine::Node>("RightSide");
    /// Wrecks' fires and debris, each kept where its ship burnt until it has faded or the view is left.
    engine::Node& wreckage = Add<engine::Node>("Wreckage");
    engine::Node& projectiles = Add<engine::Node>("Projectiles");
    engine::Node& leftPrismGelEffect;
    engine::Node& rightPrismGelEffect;

private:
    /// A hidden entry of the pool, a new one, or once the pool is full the one after the last taken.
    Ability* PoolEntry(quint8 effectID);
    void Place(BattleShip& ship);
    engine::Routine WarningEffect(quint8 slotID, quint8 kind);

    std::array<engine::Ref<BattleShip>, leftSlots> leftShipsArray_;
    std::array<engine::Ref<BattleShip>, rightSlots> rightShipsArray_;
    /// Machine gun, beam cannon, seeker missile, disruption cannon, railgun, EMP, nuke and lightning beam.
    std::array<std::vector<Ability*>, 8> pools_;
    /// Where each pool's next search starts, so that heavy fire does not scan the whole pool each shot.
    std::array<size_t, 8> nextEntry_{};
    /// The entries of each pool that are shown, which each entry counts for itself.
    std::array<int, 8> shownEntries_{};
    /// Counts the clearings of the slots, so that a spawn that waited across one gives up.
    unsigned generation_ = 0;
};

} // namespace Tessaryne
