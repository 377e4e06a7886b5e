#pragma once

#include "core/messages/ships.h"
#include "engine/space/model.h"

#include <bitset>

namespace Tessaryne {

class Battle;
class CurvedBeam;
class LightningBeam;
class ShipObject;

/// The marks that the server's status effects put on a ship in battle, drawn over its status bar.
enum class ShipMark : quint8 {
    Stunned,
    DefenseDown,
    Disrupted,
    FocusFireRed,
    FocusFireYellow,
    DrawFire,
    Onslaught,
    Brace,
    Retreat,
    Count
};

/// A ship in one battle slot: the ship model with the figures the server last reported, the marks of its status
/// effects, and the beams it casts. The status bar and the numbers over it are the battle screen's.
class BattleShip : public engine::Node {
public:
    BattleShip(Battle& battle, const Ship& ship, quint8 slotID, bool greenHPBar);

    /// Each change is counted for the next damage number unless `quietly`.
    void UpdateShield(qint32 value, bool quietly = false);
    void UpdateArmor(qint32 value, bool quietly = false);
    void UpdateHP(qint32 value, bool quietly = false);
    void UpdateEnergy(qint16 value, qint16 maximum);
    qint16 Energy() const;
    qint16 MaxEnergy() const;
    void EnergyLost(qint16 amount);
    /// Once only: the hull burns out, the wreck darkens and leaves debris, and the slot empties 5 seconds later.
    void Explode();
    bool Exploded() const { return exploded_; }
    /// Whether the slot no longer holds the ship: an exploded ship is disposed of once its wreck has burnt out.
    bool Disposed() const { return disposed_; }
    void CancelSelfDestroy();
    void DestroyAndDisposeOfShip();
    /// What a tap does: aims the chosen ability at the ship, or picks an own ship.
    void ShipClicked();
    void ShowSelected(bool on);

    void SetMark(ShipMark mark, bool on) { marks.set(size_t(mark), on); }
    bool HasMark(ShipMark mark) const { return marks.test(size_t(mark)); }
    void PlayStunEffect();
    void StopStunEffect();
    void PlayWarningEffect(quint8 warningID);
    /// Brightens the shield bubble for a moment where a shot lands on it.
    void FlareShield();

    /// Where shots leave and land, in world space, picked at random.
    QVector3D RandomWeaponPoint();
    QVector3D RandomHitPoint();
    QVector3D Centre() const;
    /// Takes away the damage counted since the last call.
    qint32 TakeChange();

    Battle& battle;
    const quint8 slotID;
    const bool enemyShip;
    std::bitset<size_t(ShipMark::Count)> marks;
    bool selected = false;
    /// The lightning beams the ship casts now, and its repair or shield beam.
    std::vector<engine::Ref<LightningBeam>> activeAbilityList;
    engine::Ref<CurvedBeam> currentBeamEffect;
    ShipObject& model;

protected:
    void OnRemoved() override;

private:
    engine::RoutineHandle disposal_, shieldFlare_;
    QColor shieldRest_;
    bool exploded_ = false;
    bool disposed_ = false;
};

} // namespace Tessaryne
