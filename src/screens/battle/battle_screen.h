#pragma once

#include "engine/audio/audio.h"
#include "engine/ui/list.h"
#include "engine/ui/pin.h"
#include "engine/ui/screen.h"

namespace Tessaryne {

class BattleShip;

/// A cooldown ring that drains once a second, with the whole seconds left in its middle.
class FilledImageTimer : public ui::Group {
public:
    /// With `disableWhenZero` the timer hides when it runs out; without, its checkbox shows.
    FilledImageTimer(engine::Object* owner, QString name, bool disableWhenZero = true);

    void StartTimer(quint8 seconds);
    void ResetTimer();
    void TickSecond();

    ui::Image timerOuterRing{this, "ring"};
    ui::Label timerText{this, "text"};
    ui::Panel checkbox{this, "checkbox"};
    quint8 secondsRemaining = 0;
    qint16 msRemaining = 1000;
    bool disableWhenZero;

private:
    engine::Routine Countdown();
    engine::RoutineHandle countdown_;
};

/// One of the six buttons of the ability bar: the selected ship's ability, its cost, whom it aims at and its
/// cooldown.
struct AbilityButton : ui::Group {
    AbilityButton();
    void AbilityIconActive();
    void AbilityIconInactive();
    bool SelfTargeting() const;
    QString GetTargetingType() const;

    int index = 0;
    engine::Ref<BattleShip> ship;
    quint8 abilityID = 0;
    ui::Button button;
    ui::Image abilityIcon{this, "abilityIcon"};
    ui::Label energyCostText{this, "energyCostText"};
    ui::Label targetsText{this, "targetsText"};
    FilledImageTimer timer{this, "timer"};
    ui::Panel selectedMark{this, "selectedMark"};
};

struct MarkIcon : ui::Group {
    ui::Image icon{this, "icon"};
};

/// The floating bar of one ship: shield, armour, hull and energy, each with its figure, its marks, and whether it
/// is picked.
struct BattleHPBar : ui::Group {
    void Follow(BattleShip& ship);
    void Refresh();

    engine::Ref<BattleShip> ship;
    ui::Pin pin{this, "pin"};
    ui::Image shieldBar{this, "shieldBar"};
    ui::Image armorBar{this, "armorBar"};
    ui::Image hullBar{this, "hullBar"};
    ui::Image energyBar{this, "energyBar"};
    ui::Label hullText{this, "hullText"};
    ui::Label armorText{this, "armorText"};
    ui::Label shieldText{this, "shieldText"};
    ui::Label energyText{this, "energyText"};
    /// Where the ship itself stands, for the frame of the picked ship, which stays round the ship while its plate
    /// steps aside. It follows only while the ship is picked.
    ui::Pin ring{this, "ring"};
    ui::Panel selectedMark{this, "selectedMark"};
    /// The picture of each mark the ship carries, in the order of `ShipMark`.
    ui::List<MarkIcon> marks{this, "marks"};
    unsigned long shownMarks = 0;
    /// Where the plate stood, and how large it was, when the plates were last spaced: they are spaced again only
    /// when one of them has moved or changed enough to matter.
    QPointF spacedAt;
    QSizeF spacedFootprint;
    bool spacedInSight = false;
};

/// A number that rises beside a ship's bar and fades: red for damage taken, green for repairs, and energy's own
/// colour for energy. What the same ship takes of the same kind within the number's first second adds to it, and
/// the numbers of one ship stack, the oldest lowest, so that each stays readable. Its pin's lift is in heights of
/// the number itself, so that the screen knows how high a stack stands.
struct DamageNumber : ui::Group {
    ui::Pin pin{this, "pin"};
    ui::Label text{this, "text"};
    engine::Ref<BattleShip> ship;
    qint64 value = 0;
    bool energy = false;
    double bornAt = 0;
    /// The side of its ship's plate that the number stands on, 1 for the right and -1 for the left; 0 until the
    /// plates are spaced with it.
    int side = 0;
    /// Where the stack of its ship's numbers stands, from the middle of the plate: across to the stack's left
    /// edge, and down to the middle of its lowest number, in parts of the window's height.
    QPointF besidePlate;
    /// The number's size when it was placed: a number that grows is placed again, so that it keeps clear of its
    /// plate.
    QSizeF spacedFootprint;
};

/// The interface over the battle view: the title, the ships' bars and numbers, the selected ship's energy and
/// abilities, and the ways to retreat, hand over to the fleet's AI, hold the camera and leave.
class BattleScreen : public ui::Screen {
public:
    BattleScreen();

    /// Shows the battle view, with the music of the enemy's kind.
    void EnterBattleScene(const QString& enemyName);
    void ClickedAbilityButton(int buttonIndex);
    void UnselectAllAbilities();
    void ClearAbilityBar(bool clearEnergyBar);
    void LockBattleCamera();
    void ToggleTrails();
    void ExitBattleButtonClicked();
    /// The low-energy and cooldown warnings fade and hide themselves.
    void ShowWarning(ui::Panel& warning);

    void Track(BattleShip& ship);
    void ForgetShips();
    void ShowNumber(BattleShip& ship, qint64 change, bool energy = false);
    AbilityButton* Button(int index) const { return abilityButtons.At(index); }

    ui::Label victoryText{this, "victoryText"};
    /// The parts shown only while the battle goes on.
    ui::Panel battleActiveScreen{this, "battleActiveScreen"};
    ui::Panel abilityBar{&battleActiveScreen, "abilityBar"};
    ui::List<AbilityButton> abilityButtons{&abilityBar, "abilityButtons"};
    ui::Label energyText{&abilityBar, "energyText", "0/0"};
    ui::Image energyBar{&abilityBar, "energyBar"};
    FilledImageTimer mainCooldownTimer{&abilityBar, "mainCooldownTimer", false};
    ui::Button retreatButton;
    ui::Button aiEnabledButton;
    ui::Panel lowEnergy{this, "lowEnergy"};
    ui::Panel cooldownNotUp{this, "cooldownNotUp"};
    ui::Button battleCamLockIcon{this, "cameraLock", [this] { LockBattleCamera(); }};
    /// Shows or hides the trails of the missiles in flight and of those fired after.
    ui::Button trailsButton{this, "trails", [this] { ToggleTrails(); }};
    ui::Button hideBattleButton{this, "hideBattleButton", [this] { ExitBattleButtonClicked(); }};
    ui::Button abilityGuide;
    bool battleCameraLocked = true;
    /// Plays the victory and defeat jingles.
    engine::AudioSource resultSound;

    /// Where the ships' plates and numbers keep to: clear of the title, the controls and the ability bar.
    ui::Area plateField{this, "plateField"};
    ui::List<BattleHPBar> statuses{this, "statuses"};
    ui::List<DamageNumber> damageNumbers{this, "damageNumbers"};

protected:
    void OnLateUpdate() override;
    /// The plates are spaced where the camera's late move has left the ships.
    void OnPoll() override;

private:
    /// Where ships crowd, moves the farther ships' plates up or down clear of the nearer ones, and puts each
    /// ship's numbers beside its plate where they cover no other plate and no other ship's numbers.
    void SpacePlates();
    /// Whether a plate has come into sight, left it, moved or changed its size by enough to be spaced again.
    bool PlatesMoved() const;

    double lastTick_ = 0;
    /// The field, the battle's lines and its banner when the plates were last spaced.
    QRectF spacedField_, spacedLines_, spacedBanner_;
};

} // namespace Tessaryne
