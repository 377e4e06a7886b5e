#pragma once

#include "engine/space/effects.h"

#include <QColor>

namespace Tessaryne {

class Hologram;
struct ShipHull;

/// One bar of a ship's floating status: how full it is and the figure it shows.
struct BarReading {
    float fill = 1;
    QString text;
};

/// The four bars that float over a ship in battle. Its node is where the bars stand; the status layer draws them.
class BattleHPBar : public engine::Node {
public:
    BattleHPBar() : Node("HPBar") {}

    BarReading hullBar, armorBar, shieldBar, energyBar;
    QColor hullColor;
};

/// A figure that rises from a ship's bar: damage, repair or energy. It shows for 2 seconds, fading in the second.
struct DamageNumber {
    engine::Ref<engine::Node> anchor;
    QString text;
    QColor color;
    double born = 0;
    /// Drift a second, along the bar's own axes.
    QVector3D moveDir{0, 0.35f, 0};

    static constexpr double steady = 1, fading = 1;
};

/// A 3D ship, assembled from its type's hull recipe: in battle, in orbit round a planet and in the ship preview.
/// It is named after its model with "(Clone)", as the camera's distances expect.
class ShipObject : public engine::Node {
public:
    explicit ShipObject(quint8 shipType);

    /// Paints the hull at the quality of the settings. A quality out of range reads as the default.
    void SetColor(const QColor& primaryColor, const QColor& secondaryColor);
    /// The preset of `startingColor`, if it names one.
    void SetStartingColor();
    /// Takes the engine flames away when the settings switch them off.
    void HandleEngineSetting();
    /// Fits an emblem, placed for this type. Other ids fit nothing but place an emblem already worn.
    void SpawnHologram(quint8 hologramID);
    /// Removes the ship with its emblem. A reference to it reads as none afterwards.
    void DestroyAndDisposeOfShip();
    /// Disposes of the ship after a wait, unless `CancelSelfDestroy` comes first.
    void DestroySelf(float waitTime);
    void CancelSelfDestroy();
    /// Once: the wreck turns black, bursts into flame, leaves debris at the selected planet and goes 5 s later.
    void Explode();
    bool Exploded() const;
    /// Drops in from far away along its course, with a flash.
    void PlayWarpIn();

    void EnableHPBar(bool greenHPBar);
    void DisableHPBar();
    /// With `addToChangeSinceTick`, the change counts towards the next damage number, before clamping.
    void UpdateShield(qint32 newShield, bool addToChangeSinceTick);
    void UpdateArmor(qint32 newArmor, bool addToChangeSinceTick);
    void UpdateHP(qint32 newHP, bool addToChangeSinceTick);
    void UpdateEnergy(qint16 newEnergy, qint16 newMaxEnergy);
    /// Pops the loss up at once, apart from the quarter-second damage numbers.
    void EnergyLost(qint16 energyLost);
    /// An energy figure with its sign, or the health changed since the last number, which starts counting anew.
    void SpawnDamageNumber(bool energy, qint16 energyChange);
    /// The ships whose bars show, and the numbers waiting to be drawn; the status layer takes both.
    static std::vector<engine::Ref<ShipObject>>& WithBars();
    static std::vector<DamageNumber>& NewNumbers();

    /// Shows the stun marker a second later, unless it is stopped or the ship is gone first.
    void PlayStunEffect();
    void StopStunEffect();
    /// Shows the EMP (1) or nuke (2) warning for 3 seconds.
    void PlayWarningEffect(quint8 warningID);
    void ShowSelected(bool selected);

    // Markers of the abilities at work on the ship. A marker that needs the bar is not made without it.
    void PlayRetreatEffect();
    void PlayBraceEffect();
    /// Each adds a marker; the stop removes the newest.
    void PlayDefenseDownEffect();
    void StopDefenseDownEffect();
    /// Keeps one marker.
    void PlayOnslaughtEffect();
    void StopOnslaughtEffect();
    void PlayDrawFireEffect();
    void StopDrawFireEffect();
    void StartFocusFireYellowEffect();
    void StopFocusFireYellowEffect();
    void StartFocusFireRedEffect();
    void StopFocusFireRedEffect();
    void StartDisruptedEffect();
    void StopDisruptedEffect();
    void StopAllEffects();

    /// Where a shot leaves the ship: a gun's muzzle, or the ship itself when it has no guns.
    engine::Node& GetRandomWeaponPoint();
    /// Where a shot strikes.
    engine::Node& GetRandomHitPoint();

    quint8 slotID = 0;
    quint8 shipType = 0;
    qint32 maxShield = 1000, currentShield = 1000;
    qint32 maxArmor = 1000, currentArmor = 1000;
    qint32 maxHP = 1000, currentHP = 1000;
    qint16 energy = 0, maxEnergy = 0;
    qint32 hpChangeSinceTick = 0;
    bool enemyShip = false;
    qint32 planetID = 0;
    /// A colour preset applied at start: 0 none, 1 the corporation's, 2 the aliens', 3 the union's.
    quint8 startingColor = 0;
    bool showingDamageNumbers = true;

    const ShipHull& hull;
    /// The parent of the hull and everything on it; it bobs, and carries the emblem.
    engine::Node& bobAnimation;
    /// Bobs gently while set.
    bool bobbing = true;
    engine::Ref<engine::Model> shipModel;
    BattleHPBar& hpBar;
    engine::Ref<engine::Particles> explosionEffect;
    engine::Ref<engine::Node> debrisEffect, shieldEffect, stunEffect, selectedEffect;
    engine::Ref<engine::Model> warningEffect;
    std::vector<engine::Ref<engine::Particles>> engines;
    std::vector<engine::Ref<engine::Node>> weaponPointsArray, hitPointsArray;
    engine::Ref<Hologram> myHologram;
    std::vector<engine::Ref<engine::Node>> defenseDownEffects;
    engine::Ref<engine::Node> onslaughtEffect, drawFireEffect, focusFireYellowEffect, focusFireRedEffect,
        disruptedEffect;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowBar(BarReading& bar, qint32 current, qint32 maximum);
    /// A glowing mark beside the bar, `offset` from it.
    engine::Node& AddMarker(const QColor& color, QVector3D offset, float size);
    void ShowMarker(engine::Ref<engine::Node>& marker, const QColor& color, QVector3D offset);

    engine::RoutineHandle destroySelfCoroutine_, stunRoutine_, warningRoutine_;
    double bobPhase_ = 0;
};

/// Makes a ship of the type under `parent`.
ShipObject& CreateShipModel(engine::Object& parent, quint8 shipType);

} // namespace Tessaryne
