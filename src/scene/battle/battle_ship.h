#pragma once

#include "core/messages/ships.h"
#include "engine/space/model.h"

#include <bitset>

namespace engine {
class Particles;
}

namespace Tessaryne {

class Battle;
class ShipObject;
class CurvedBeam;
class LightningBeam;

/// The marks that the server's status effects put on a ship in battle, drawn over its status bar.
enum class ShipMark : quint8 {
    EmpWarning,
    NukeWarning,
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

/// A ship in one battle slot: its figures as the server last reported them, its marks, and the model, shield,
/// wreck and debris that show them. The status bar and the numbers over it are the battle screen's.
class BattleShip : public engine::Node {
public:
    /// `model` is the ship's own figure, which becomes a child of the slot.
    BattleShip(Battle& battle, const Ship& ship, quint8 slotID, bool greenHPBar);

    /// Each change is counted for the next damage number unless `quietly`.
    void UpdateShield(qint32 value, bool quietly = false);
    void UpdateArmor(qint32 value, bool quietly = false);
    void UpdateHP(qint32 value, bool quietly = false);
    void UpdateEnergy(qint16 value, qint16 maximum);
    void EnergyLost(qint16 amount);
    /// Once only: the hull burns out, the wreck darkens and leaves debris, and the slot empties 5 seconds later.
    void Explode();
    bool Exploded() const { return exploded_; }
    /// Whether the slot still holds the ship: an exploded ship is disposed of after its wreck has burnt out.
    bool Disposed() const { return disposed_; }
    void CancelSelfDestroy() { disposal_.Stop(); }
    void DestroyAndDisposeOfShip();
    /// What a tap does: aims the chosen ability at the ship, or picks an own ship.
    void ShipClicked();

    /// Ending a stun also cancels one that is still taking hold.
    void SetMark(ShipMark mark, bool on) {
        if (mark == ShipMark::Stunned && !on)
            stun_.Stop();
        marks.set(size_t(mark), on);
    }
    bool HasMark(ShipMark mark) const { return marks.test(size_t(mark)); }
    /// A stun shows a second after it lands, as the charge takes hold.
    void PlayStunEffect();
    /// Flashes the shield bubble where a shot lands on it.
    void FlareShield();

    /// Where shots leave and land, in world space, picked at random.
    QVector3D RandomWeaponPoint() const;
    QVector3D RandomHitPoint() const;
    /// Takes away the damage counted since the last call.
    qint64 TakeChange() { return std::exchange(hpChangeSinceTick, 0); }

    Battle& battle;
    const quint8 slotID;
    const quint8 shipType;
    const bool enemyShip;
    qint32 maxShield, currentShield, maxArmor, currentArmor, maxHP, currentHP;
    qint16 energy = 0, maxEnergy = 0;
    /// Wide, since a server may swing each value between the extremes of its range.
    qint64 hpChangeSinceTick = 0;
    std::bitset<size_t(ShipMark::Count)> marks;
    bool selected = false;
    /// The lightning beams the ship casts now, and its repair or shield beam.
    std::vector<engine::Ref<LightningBeam>> activeAbilityList;
    engine::Ref<CurvedBeam> currentBeamEffect;

    /// The figure and the parts that hang on it.
    engine::Node& body = Add<engine::Node>("Body");
    engine::Model* shieldEffect = nullptr;
    /// The ship's own model, in its paint and emblem.
    engine::Ref<ShipObject> figure;

protected:
    void OnRemoved() override;

private:
    void BuildFigure(const Ship& ship);

    std::vector<QVector3D> weaponPoints_, hitPoints_;
    std::shared_ptr<engine::Material> shieldPaint_;
    engine::RoutineHandle disposal_, shieldFlare_, stun_;
    bool exploded_ = false;
    bool disposed_ = false;
};

} // namespace Tessaryne
