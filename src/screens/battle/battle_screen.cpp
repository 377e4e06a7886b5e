#include "screens/battle/battle_screen.h"

#include "catalogue/custom_colors.h"
#include "catalogue/game_variables.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/shell/custom_debug.h"
#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "requests/battles.h"
#include "scene/audio/button_audio.h"
#include "scene/audio/music_handler.h"
#include "scene/battle/battle.h"
#include "scene/battle/battle_ship.h"
#include "scene/battle/ship_object.h"
#include "scene/feedback/fade_out.h"
#include "scene/space/touch_handler.h"
#include "screens/framework/ability_guide.h"
#include "screens/framework/menu.h"
#include "screens/guide/guide.h"

namespace Tessaryne {

using namespace engine;

namespace {

constexpr int abilitySlots = 6;
/// A number stands for a second, fades for another, and gathers the changes of a quarter second; what comes within
/// its steady second adds to it.
constexpr double numberSeconds = 2, numberSteady = 1, numberPeriod = 0.25;
/// Layout units: how far a number rises over its life, and how far each number of its ship stands above the one
/// before it.
constexpr float numberRise = 14, numberStep = 26;

struct MarkLook {
    QString sprite;
    QColor tint;
};

/// The picture of each mark, in the order of `ShipMark`.
const std::array<MarkLook, size_t(ShipMark::Count)> markLooks{{
    {Sprites::empWarning, {}},
    {Sprites::nukeWarning, {}},
    {"Icons/Abilities/emp", {}},
    {"Icons/Modules/armorPlating", {240, 80, 63}},
    {"Icons/Modules/disruptionCannon", {}},
    {"Icons/Abilities/focusFire", {}},
    {"Icons/Abilities/focusFire", {242, 211, 24}},
    {"Icons/Abilities/drawFire", {}},
    {"Icons/Abilities/onslaught", {}},
    {"Icons/Abilities/brace", {}},
    {"Icons/Abilities/retreat", {}},
}};

float Share(qint64 part, qint64 whole) {
    return whole > 0 ? float(double(part) / double(whole)) : 0;
}

} // namespace

FilledImageTimer::FilledImageTimer(Object* owner, QString name, bool disableWhenZero)
    : Group(owner, std::move(name)), disableWhenZero(disableWhenZero) {
    timerText.Hide();
}

void FilledImageTimer::StartTimer(quint8 seconds) {
    Show();
    if (!Visible())
        return;
    countdown_.Stop();
    timerText.SetText(QString::number(seconds));
    timerOuterRing.SetFill(1);
    msRemaining = 1000;
    secondsRemaining = seconds;
    checkbox.SetShown(seconds == 0);
    timerText.SetShown(seconds > 0);
    if (seconds > 0)
        countdown_ = Run(Countdown());
}

void FilledImageTimer::ResetTimer() {
    countdown_.Stop();
    timerText.Hide();
    checkbox.Show();
    secondsRemaining = 0;
    msRemaining = 1000;
}

Routine FilledImageTimer::Countdown() {
    for (;;) {
        co_await Seconds(0.05);
        msRemaining = qint16(msRemaining - 50);
        timerOuterRing.SetFill(float(msRemaining) / 1000);
        if (msRemaining <= 0) {
            TickSecond();
            if (secondsRemaining == 0)
                co_return;
        }
    }
}

void FilledImageTimer::TickSecond() {
    if (!Visible())
        return;
    secondsRemaining = quint8(std::max(0, secondsRemaining - 1));
    msRemaining = 1000;
    timerText.SetText(QString::number(secondsRemaining));
    if (secondsRemaining > 0)
        return;
    timerOuterRing.SetFill(1);
    if (disableWhenZero) {
        Hide();
    } else {
        checkbox.Show();
        timerText.Hide();
    }
}

AbilityButton::AbilityButton()
    : button(this, "button", [this] { Menu::instance->battleScreen.ClickedAbilityButton(index); }) {
    AbilityIconInactive();
}

void AbilityButton::AbilityIconActive() {
    for (ui::Widget* part : std::initializer_list<ui::Widget*>{&abilityIcon, &energyCostText, &targetsText, &timer})
        part->Show();
    button.SetEnabled(true);
}

void AbilityButton::AbilityIconInactive() {
    for (ui::Widget* part :
         std::initializer_list<ui::Widget*>{&abilityIcon, &energyCostText, &targetsText, &timer, &selectedMark})
        part->Hide();
    button.SetEnabled(false);
    ship = nullptr;
    abilityID = 0;
}

bool AbilityButton::SelfTargeting() const {
    return std::ranges::count(std::array{102, 247, 252, 253, 254}, abilityID) > 0;
}

QString AbilityButton::GetTargetingType() const {
    if (std::ranges::count(std::array{6, 7, 8, 248}, abilityID))
        return "Enemy";
    if (abilityID == 101 || abilityID == 103)
        return "Ally";
    if (SelfTargeting())
        return "Self";
    CustomDebug::Log("Targeting Type not set: " + QString::number(abilityID));
    return "Ally";
}

void BattleHPBar::Follow(BattleShip& followed) {
    ship = &followed;
    pin.Follow(&followed, {0, 1.25f, 0});
    const QColor hull = followed.enemyShip ? CustomColors::redHPBarColor : CustomColors::greenHPBarColor;
    hullBar.SetColor(hull);
    hullText.SetColor(hull);
    marks.Clear();
    shownMarks = 0;
    Refresh();
}

void BattleHPBar::Refresh() {
    const BattleShip& figures = *ship;
    pin.SetShown(!figures.Exploded());
    shieldBar.SetFill(Share(figures.currentShield, figures.maxShield));
    armorBar.SetFill(Share(figures.currentArmor, figures.maxArmor));
    hullBar.SetFill(Share(figures.currentHP, figures.maxHP));
    energyBar.SetFill(Share(figures.energy, figures.maxEnergy));
    shieldText.SetText(Format(std::max(0, figures.currentShield), "#,##0"));
    armorText.SetText(Format(std::max(0, figures.currentArmor), "#,##0"));
    hullText.SetText(Format(std::max(0, figures.currentHP), "#,##0"));
    energyText.SetText(Format(std::max<qint16>(0, figures.energy), "#,##0"));
    selectedMark.SetShown(figures.selected);
    if (figures.marks.to_ulong() == shownMarks)
        return;
    shownMarks = figures.marks.to_ulong();
    marks.Clear();
    for (size_t mark = 0; mark < markLooks.size(); ++mark)
        if (figures.marks.test(mark)) {
            MarkIcon& icon = marks.Add();
            icon.icon.SetSprite(markLooks[mark].sprite);
            icon.icon.SetColor(markLooks[mark].tint);
        }
}

BattleScreen::BattleScreen()
    : Screen("BattleScreen", ui::Layer::Main),
      retreatButton(&battleActiveScreen, "retreatButton", [] { PacketHandling::RetreatFromFleetBattle(); }),
      aiEnabledButton(&battleActiveScreen, "aiEnabledButton",
                      [] {
                          PacketHandling::ToggleAIEnabled();
                          Menu::instance->guide.Follow(TutorialStep::DisableAI, TutorialStep::EnterOrbit);
                      }),
      abilityGuide(this, "abilityGuide", [] { Menu::instance->abilityGuideScreen.OpenAbilityGuide(); }) {
    for (int i = 0; i < abilitySlots; ++i)
        abilityButtons.Add().index = i;
    battleCameraLocked = Prefs().Flag("BattleCameraLocked", true);
    battleCamLockIcon.SetSprite(battleCameraLocked ? Sprites::cameraLockedSprite : Sprites::cameraUnLockedSprite);
    aiEnabledButton.SetSprite(Sprites::aiEnabledIcon);
    trailsButton.SetSprite("Icons/Ui/eye");
    energyBar.SetFill(0);
    for (ui::Panel* warning : {&lowEnergy, &cooldownNotUp}) {
        warning->Add<UIImageFadeOut>(1.8f);
        warning->Hide();
    }
    mainCooldownTimer.ResetTimer();
}

void BattleScreen::EnterBattleScene(const QString& enemyName) {
    Menu& menu = *Menu::instance;
    if (enemyName != "Invaders" && MusicHandler::instance)
        MusicHandler::instance->PlayBattleMusic(enemyName.contains("Alien") || enemyName.contains("Strith"));
    Show();
    menu.MenuOpen(true, false, true, false);
    menu.battle.EnterBattleScene();
    for (ShipObject* ship : {menu.orbitShip1.Get(), menu.orbitShip2.Get()})
        if (ship)
            ship->Hide();
}

void BattleScreen::ClickedAbilityButton(int buttonIndex) {
    AbilityButton* pressed = Button(buttonIndex);
    if (!pressed || !pressed->ship || pressed->ship->Exploded())
        return;
    ButtonAudio::PlayUseAbilitySound();
    UnselectAllAbilities();
    GameVariables.lastClickedAbility = quint8(buttonIndex);
    pressed->selectedMark.Show();
    if (pressed->SelfTargeting())
        pressed->ship->ShipClicked();
}

void BattleScreen::UnselectAllAbilities() {
    for (AbilityButton& button : abilityButtons.Rows())
        button.selectedMark.Hide();
}

void BattleScreen::ClearAbilityBar(bool clearEnergyBar) {
    for (AbilityButton& button : abilityButtons.Rows())
        button.AbilityIconInactive();
    if (clearEnergyBar) {
        energyText.SetText("0/0");
        energyBar.SetFill(0);
    }
}

void BattleScreen::LockBattleCamera() {
    ButtonAudio::PlayToggleSound();
    battleCameraLocked = !battleCameraLocked;
    if (battleCameraLocked)
        Menu::instance->touchHandler.StopRotating();
    battleCamLockIcon.SetSprite(battleCameraLocked ? Sprites::cameraLockedSprite : Sprites::cameraUnLockedSprite);
    Prefs().SetFlag("BattleCameraLocked", battleCameraLocked);
}

void BattleScreen::ToggleTrails() {
    ButtonAudio::PlayToggleSound();
    Battle& battle = Menu::instance->battle;
    battle.ToggleTrails();
    trailsButton.SetSprite(battle.trailsOn ? "Icons/Ui/eye" : "Icons/Ui/hide");
}

void BattleScreen::ExitBattleButtonClicked() {
    ButtonAudio::PlayActionPerformedSound();
    Menu::instance->CloseAllScreens();
}

void BattleScreen::ShowWarning(ui::Panel& warning) {
    // Showing it afresh starts its fade again.
    warning.Hide();
    warning.Show();
}

void BattleScreen::Track(BattleShip& ship) {
    statuses.Add().Follow(ship);
}

void BattleScreen::ForgetShips() {
    statuses.Clear();
    damageNumbers.Clear();
}

void BattleScreen::ShowNumber(BattleShip& ship, qint64 change, bool energy) {
    // A ship shows one number of each kind: loss, repair and energy. A change within the number's steady second
    // adds to it; a later one takes the place of the number as it fades.
    const double now = Now();
    DamageNumber* number = nullptr;
    for (int i = damageNumbers.Size() - 1; i >= 0; --i) {
        DamageNumber& shown = *damageNumbers.At(i);
        if (shown.ship != &ship || shown.energy != energy || (shown.value >= 0) != (change >= 0))
            continue;
        if (now - shown.bornAt < numberSteady)
            number = &shown;
        else
            damageNumbers.RemoveAt(i);
    }
    if (number) {
        number->value += change;
    } else {
        number = &damageNumbers.Add();
        number->ship = &ship;
        number->energy = energy;
        number->value = change;
        number->bornAt = now;
        number->pin.SetOpacity(1);
        number->pin.SetLift(0);
        number->pin.Follow(&ship, {0, 1.25f, 0});
    }
    // The colour tells loss from repair; energy keeps its sign, since its colour is one.
    number->text.SetText(Format(energy ? number->value : std::abs(number->value), "#,##0"));
    number->text.SetColor(energy               ? CustomColors::energyColor
                          : number->value >= 0 ? CustomColors::greenHPBarColor
                                               : CustomColors::redHPBarColor);
}

void BattleScreen::OnLateUpdate() {
    for (int i = statuses.Size() - 1; i >= 0; --i) {
        BattleHPBar& status = *statuses.At(i);
        if (!status.ship || status.ship->Disposed())
            statuses.RemoveAt(i);
        else
            status.Refresh();
    }
    const double now = Now();
    if (now - lastTick_ >= numberPeriod) {
        lastTick_ = now;
        for (BattleHPBar& status : statuses.Rows())
            if (const qint64 change = status.ship->TakeChange(); change != 0 && GameVariables.displayDamageNumbers)
                ShowNumber(*status.ship, change);
    }
    // The numbers of one ship stand one above the other, oldest lowest, beside its bar.
    for (int i = damageNumbers.Size() - 1; i >= 0; --i)
        if (now - damageNumbers.At(i)->bornAt >= numberSeconds || !damageNumbers.At(i)->ship)
            damageNumbers.RemoveAt(i);
    std::vector<const BattleShip*> below;
    for (DamageNumber& number : damageNumbers.Rows()) {
        const double age = now - number.bornAt;
        const auto under = std::ranges::count(below, number.ship.Get());
        below.push_back(number.ship);
        const float lift = float(under) * numberStep + float(age / numberSeconds) * numberRise;
        // A number glides to a place that opens under it.
        const float from = number.pin.Lift();
        number.pin.SetLift(lift > from ? lift : from - std::min(from - lift, FrameTime() * 200));
        number.pin.SetOpacity(
            float(age < numberSteady ? 1 : 1 - (age - numberSteady) / (numberSeconds - numberSteady)));
    }
}

} // namespace Tessaryne
