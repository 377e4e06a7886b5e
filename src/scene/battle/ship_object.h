#pragma once

#include "engine/space/effects.h"

#include <QColor>

namespace Tessaryne {

class Hologram;
struct ShipHull;

/// One bar of a ship's floating status: how full it is and the figure it shows.
struct StatusBar {
    float fill = 1;
    QString text;
};

/// The four bars that float over a ship in battle. Its node is where the bars stand.
class BattleHPBar : public engine::Node {
public:
    BattleHPBar() : Node("HPBar") {}

    StatusBar hullBar, armorBar, shieldBar, energyBar;
    QColor hullColor;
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

    /// Shows the stun marker a second later, unless it is stopped or the ship is gone first.
    void PlayStunEffect();
    void StopStunEffect();
    /// Shows the EMP (1) or nuke (2) warning for 3 seconds.
    void PlayWarningEffect(quint8 warningID);
    void ShowSelected(bool selected);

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

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowBar(StatusBar& bar, qint32 current, qint32 maximum);

    engine::RoutineHandle destroySelfCoroutine_, stunRoutine_, warningRoutine_;
    double bobPhase_ = 0;
};

/// Makes a ship of the type under `parent`.
ShipObject& CreateShipModel(engine::Object& parent, quint8 shipType);

} // namespace Tessaryne
