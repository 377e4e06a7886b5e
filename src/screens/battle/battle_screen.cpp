#include "screens/battle/battle_screen.h"

#include "catalogue/custom_colors.h"
#include "catalogue/game_variables.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/shell/custom_debug.h"
#include "engine/core/geometry.h"
#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "engine/text/markup.h"
#include "requests/battles.h"
#include "scene/audio/button_audio.h"
#include "scene/audio/music_handler.h"
#include "scene/battle/battle.h"
#include "scene/battle/battle_ship.h"
#include "scene/battle/ship_object.h"
#include "scene/feedback/fade_out.h"
#include "scene/space/touch_handler.h"
#include "screens/battle/battle_management.h"
#include "screens/framework/ability_guide.h"
#include "screens/framework/menu.h"
#include "screens/guide/guide.h"
#include "screens/social/chat.h"

#include <algorithm>

namespace Tessaryne {

using namespace engine;

namespace {

constexpr int abilitySlots = 6;
/// A number shows for two seconds and gathers the changes of a quarter second; what comes within its first, steady
/// second adds to it. It stays whole until its last quarter second and then fades quickly, so that it is never left
/// faint over a bright sun or fire.
constexpr double numberSeconds = 2, numberSteady = 1, numberFade = 0.25, numberPeriod = 0.25;
/// In heights of a number: how far a number rises over its life, and how far each number of its ship stands above
/// the one before it.
constexpr float numberRise = 0.55f, numberStep = 1.15f;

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

/// The room kept between crowded plates, as a part of a plate's height.
constexpr double plateGap = 0.08;
/// The room that plates keep between them where the field holds them all so, as a part of a plate's height: enough
/// that each reads as a plate of its own. Where the field is too full for it, they keep less, down to the least.
constexpr double plateRoom = 0.2;
/// How far a plate may move before the plates are spaced again, as a part of that room: under half of it, so that
/// two plates that move towards each other in between never meet.
constexpr double spacingSlack = 0.25;

/// The window's width over its height. Plates are spaced in parts of the window's height, across as well as down,
/// so that the room between them is the same both ways.
double Aspect() {
    const QSizeF screen = World::Current().input.screen;
    return screen.height() > 0 && screen.width() > 0 ? screen.width() / screen.height() : 1;
}

/// A shift by whole pixels of the window, so that a plate's text keeps the place within a pixel that it has over its
/// ship.
QPointF WholePixels(QPointF shift) {
    const QSizeF screen = World::Current().input.screen;
    return {std::round(shift.x() * screen.width()) / screen.width(),
            std::round(shift.y() * screen.height()) / screen.height()};
}

/// A plate takes part in the spacing once its layout has drawn it and while its ship is on view.
bool Spaced(const BattleHPBar& status) {
    return status.pin.Shown() && status.pin.InSight() && !status.pin.Footprint().isEmpty();
}

/// Where the plate stands with a shift, in parts of the window's height from its top left. It rises from the point
/// that it hangs on, centred across it.
QRectF PlateBox(const ui::Pin& pin, QPointF shift, double aspect) {
    const QSizeF size(pin.Footprint().width() * aspect, pin.Footprint().height());
    const QPointF foot((pin.Point().x() + shift.x()) * aspect, pin.Point().y() + shift.y());
    return {foot.x() - size.width() / 2, foot.y() - size.height(), size.width(), size.height()};
}

/// Where the battle's lines stand, in parts of the window's height from its top left, across as well as down; none
/// while no line shows.
QRectF LinesBand(double aspect) {
    const BattleLines& lines = Menu::instance->battleLines;
    if (lines.battleMsgHolder.Empty() || lines.band.Bounds().isEmpty())
        return {};
    const QRectF band = lines.band.Bounds();
    return {band.x() * aspect, band.y(), band.width() * aspect, band.height()};
}

/// Where the battle's banner stands, in parts of the window's height from its top left; none while it does not show.
QRectF BannerBox(double aspect) {
    const BattleStatusBanner& status = Menu::instance->battleStatus;
    if (!status.Visible() || status.band.Bounds().isEmpty())
        return {};
    const QRectF band = status.band.Bounds();
    return {band.x() * aspect, band.y(), band.width() * aspect, band.height()};
}

/// Whether two boxes come closer than `gap` to each other.
bool Near(const QRectF& a, const QRectF& b, double gap) {
    return a.left() < b.right() + gap && b.left() < a.right() + gap && a.top() < b.bottom() + gap &&
           b.top() < a.bottom() + gap;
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
    ring.Follow(&followed, {0, 1.25f, 0});
    const QColor hull = followed.enemyShip ? CustomColors::redHPBarColor : CustomColors::greenHPBarColor;
    hullBar.SetColor(hull);
    // The figure in a lighter tone of the bar's hue where the bar's is too deep to read on the plate.
    hullText.SetColor(markup::Readable(hull));
    marks.Clear();
    shownMarks = 0;
    pin.SetShift({});
    spacedInSight = false;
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
    ring.SetShown(figures.selected && !figures.Exploded());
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
        number->side = 0;
        number->pin.SetShift({});
        number->pin.SetOpacity(1);
        number->pin.SetLift(0);
        number->pin.Follow(&ship, {0, 1.25f, 0});
    }
    // The colour tells loss from repair; energy keeps its sign, since its colour is one. A deep one is drawn in a
    // lighter tone of its hue, which reads on the number's dark backing over any fire or sun.
    number->text.SetText(Format(energy ? number->value : std::abs(number->value), "#,##0"));
    number->text.SetColor(markup::Readable(energy               ? CustomColors::energyColor
                                           : number->value >= 0 ? CustomColors::greenHPBarColor
                                                                : CustomColors::redHPBarColor));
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
        number.pin.SetLift(lift > from ? lift : from - std::min(from - lift, FrameTime() * 8));
        number.pin.SetOpacity(float(std::clamp((numberSeconds - age) / numberFade, 0.0, 1.0)));
    }
}

void BattleScreen::OnPoll() {
    for (BattleHPBar& status : statuses.Rows())
        status.pin.Project();
    for (DamageNumber& number : damageNumbers.Rows())
        number.pin.Project();
    SpacePlates();
}

bool BattleScreen::PlatesMoved() const {
    const double aspect = Aspect();
    if (plateField.Bounds() != spacedField_ || LinesBand(aspect) != spacedLines_ || BannerBox(aspect) != spacedBanner_)
        return true;
    for (const BattleHPBar& status : statuses.Rows()) {
        const bool inSight = Spaced(status);
        if (inSight != status.spacedInSight)
            return true;
        if (!inSight)
            continue;
        const double slack = spacingSlack * plateGap * status.pin.Footprint().height();
        const QSizeF grown = status.pin.Footprint() - status.spacedFootprint;
        if (std::abs(grown.width()) * aspect > slack || std::abs(grown.height()) > slack)
            return true;
        const QPointF moved = status.pin.Point() - status.spacedAt;
        if (std::abs(moved.x()) * aspect > slack || std::abs(moved.y()) > slack)
            return true;
    }
    return false;
}

void BattleScreen::SpacePlates() {
    const bool respace = PlatesMoved();
    if (!respace && std::ranges::none_of(damageNumbers.Rows(), [](const DamageNumber& n) {
            return n.side == 0 || n.pin.Footprint() != n.spacedFootprint;
        }))
        return;
    // This pass's own lists, gone at its end: the plates on view, and the places that the numbers' stacks take.
    struct Plate {
        BattleHPBar* status;
        QRectF box;
    };
    std::vector<Plate> plates;
    std::vector<QRectF> stacks, near;
    std::vector<double> acrossSteps, downSteps;
    plates.reserve(size_t(statuses.Size()));
    stacks.reserve(size_t(damageNumbers.Size()) + 1);
    const double aspect = Aspect();
    const QRectF field(plateField.Bounds().x() * aspect, plateField.Bounds().y(), plateField.Bounds().width() * aspect,
                       plateField.Bounds().height());
    // The battle's lines are read over the ships: no plate stands in their box, and the numbers keep out of it too.
    const QRectF lines = LinesBand(aspect);
    // The banner keeps off the plates itself; the numbers keep out of it.
    const QRectF banner = BannerBox(aspect);
    if (respace) {
        spacedField_ = plateField.Bounds();
        spacedLines_ = lines;
        spacedBanner_ = banner;
    }
    double gap = 0;
    for (BattleHPBar& status : statuses.Rows()) {
        if (respace) {
            status.spacedInSight = Spaced(status);
            status.spacedAt = status.pin.Point();
            status.spacedFootprint = status.pin.Footprint();
            if (!status.spacedInSight)
                status.pin.SetShift({});
        }
        if (Spaced(status)) {
            plates.push_back({&status, PlateBox(status.pin, respace ? QPointF() : status.pin.Shift(), aspect)});
            gap = std::max(gap, plateGap * plates.back().box.height());
        }
    }
    if (respace) {
        // The nearest ship keeps its plate over it; each farther one takes the nearest place, inside the field where
        // there is one, where it keeps its room from every plate placed before it and from the battle's lines. The
        // places tried stand beside a plate near it, beside the lines, or at an edge of the field. The plates keep
        // the full room where the field holds them all so, and less where it is crowded, down to the least.
        std::ranges::sort(plates, std::greater{}, [](const Plate& plate) { return plate.status->pin.Unit(); });
        std::vector<QRectF> at(plates.size());
        for (const double share : {plateRoom, (plateRoom + plateGap) / 2, plateGap}) {
            const double apart = gap * share / plateGap;
            const bool last = share == plateGap;
            bool fits = true;
            for (size_t i = 0; i < plates.size() && (fits || last); ++i) {
                const QRectF& box = plates[i].box;
                const std::span placed(at.begin(), i);
                const auto clearAt = [&](QPointF step) {
                    const QRectF moved = box.translated(step);
                    return (lines.isEmpty() || !Near(moved, lines, apart)) &&
                           std::ranges::none_of(placed, [&](const QRectF& other) { return Near(moved, other, apart); });
                };
                if (clearAt({}) && field.contains(box)) {
                    at[i] = box;
                    continue;
                }
                acrossSteps.assign({0, field.left() - box.left(), field.right() - box.right()});
                downSteps.assign({0, field.top() - box.top(), field.bottom() - box.bottom()});
                if (!lines.isEmpty()) {
                    acrossSteps.insert(acrossSteps.end(),
                                       {lines.right() + apart - box.left(), lines.left() - apart - box.right()});
                    downSteps.insert(downSteps.end(),
                                     {lines.bottom() + apart - box.top(), lines.top() - apart - box.bottom()});
                }
                for (const QRectF& other : placed) {
                    if (std::abs(other.center().x() - box.center().x()) > 3 * box.width() ||
                        std::abs(other.center().y() - box.center().y()) > 6 * box.height())
                        continue;
                    acrossSteps.insert(acrossSteps.end(),
                                       {other.right() + apart - box.left(), other.left() - apart - box.right()});
                    downSteps.insert(downSteps.end(),
                                     {other.bottom() + apart - box.top(), other.top() - apart - box.bottom()});
                }
                QPointF best;
                double bestCost = std::numeric_limits<double>::infinity();
                for (const double across : acrossSteps)
                    for (const double down : downSteps) {
                        const QPointF step(across, down);
                        // A step across costs more than one down, which keeps the plates in columns over their ships.
                        const double cost =
                            std::hypot(2 * across, down) + (field.contains(box.translated(step)) ? 0 : 4);
                        if (cost < bestCost && clearAt(step))
                            best = step, bestCost = cost;
                    }
                // Where no place beside what is near is clear, the nearest clear place anywhere in the field.
                const bool inField = bestCost < 4;
                double nearest = std::numeric_limits<double>::infinity();
                for (double y = field.top(); !inField && y + box.height() <= field.bottom(); y += box.height() / 4)
                    for (double x = field.left(); x + box.width() <= field.right(); x += box.width() / 4) {
                        const QPointF step(x - box.left(), y - box.top());
                        const double cost = std::hypot(2 * step.x(), step.y());
                        if (cost < nearest && clearAt(step))
                            best = step, nearest = cost;
                    }
                at[i] = box.translated(best);
                fits = inField || nearest < std::numeric_limits<double>::infinity();
            }
            if (fits || last)
                break;
        }
        for (size_t i = 0; i < plates.size(); ++i) {
            const QPointF step = at[i].topLeft() - plates[i].box.topLeft();
            plates[i].box = at[i];
            plates[i].status->pin.SetShift(WholePixels({step.x() / aspect, step.y()}));
        }
    }
    // Each ship's numbers stand together beside its plate, where they cover no plate and no numbers placed before
    // them: at the plate's middle on the side away from the middle of the view where that is clear, else at the
    // nearest clear place beside, above or below it. Until the plates move, a stack keeps its place by its plate.
    const auto stackedHeight = [](int count) { return 1 + float(count - 1) * numberStep + numberRise; };
    // A ship's numbers in sight, taken at its oldest, which stands lowest.
    struct Stack {
        DamageNumber* lowest;
        // The numbers of a ship whose plate is gone, as a wreck's last loss, stand beside the point that the plate
        // stood on.
        QRectF plate;
        int count = 0;
        double width = 0, height = 0;
        bool place = false;
    };
    std::vector<Stack> ships;
    std::vector<const BattleShip*> seen;
    for (DamageNumber& lowest : damageNumbers.Rows()) {
        const BattleShip* ship = lowest.ship.Get();
        if (std::ranges::find(seen, ship) != seen.end())
            continue;
        seen.push_back(ship);
        const bool inSight = lowest.pin.InSight();
        const auto own = std::ranges::find(plates, ship, [](const Plate& p) { return p.status->ship.Get(); });
        Stack stack{&lowest, own != plates.end()
                                 ? own->box
                                 : QRectF(lowest.pin.Point().x() * aspect, lowest.pin.Point().y(), 0, 0)};
        stack.place = respace;
        for (DamageNumber& number : damageNumbers.Rows()) {
            if (number.ship.Get() != ship)
                continue;
            if (!inSight) {
                number.pin.SetShift({});
                continue;
            }
            ++stack.count;
            const QSizeF size = !number.pin.Footprint().isEmpty()
                                    ? QSizeF(number.pin.Footprint().width() * aspect, number.pin.Footprint().height())
                                : own != plates.end() ? QSizeF(stack.plate.width() / 2, stack.plate.height() / 3)
                                                      : QSizeF(0.1, 0.04);
            stack.width = std::max(stack.width, size.width());
            stack.height = std::max(stack.height, size.height());
            stack.place = stack.place || number.side == 0 || number.pin.Footprint() != number.spacedFootprint;
        }
        if (inSight)
            ships.push_back(stack);
    }
    // The stacks that keep their places are laid first, so that a stack placed anew keeps clear of every one of them,
    // not only of those whose ships come before its own.
    std::stable_partition(ships.begin(), ships.end(), [](const Stack& stack) { return !stack.place; });
    // The lines and the banner stand before them all.
    if (!lines.isEmpty())
        stacks.push_back(lines);
    if (!banner.isEmpty())
        stacks.push_back(banner);
    for (const Stack& stack : ships) {
        DamageNumber& lowest = *stack.lowest;
        const BattleShip* ship = lowest.ship.Get();
        const QRectF& plate = stack.plate;
        const double width = stack.width, height = stack.height;
        const bool place = stack.place;
        const double tall = height * stackedHeight(stack.count);
        // The stack's box from its left edge and the middle of its lowest number.
        const auto stackAt = [&](QPointF beside) {
            return QRectF(plate.center().x() + beside.x(), plate.center().y() + beside.y() + height / 2 - tall, width,
                          tall);
        };
        QPointF beside = lowest.besidePlate;
        if (place) {
            const int away = lowest.pin.Point().x() > 0.5 ? 1 : -1;
            const QPointF before = lowest.side != 0 ? lowest.besidePlate : QPointF(qQNaN(), qQNaN());
            // What lies near enough to matter, the ship's own plate among it.
            const QRectF reach = plate.adjusted(-3 * (width + gap), -2 * tall - plate.height(), 3 * (width + gap),
                                                2 * tall + plate.height());
            const auto nearBy = [&](const QRectF& box) { return box.intersects(reach); };
            near.clear();
            for (const Plate& other : plates)
                if (nearBy(other.box))
                    near.push_back(other.box);
            for (const QRectF& other : stacks)
                if (nearBy(other))
                    near.push_back(other);
            // The places tried: against the plate's sides or those of what is near, level with the plate's middle,
            // its top or its foot, or against what is near above and below.
            const double half = plate.width() / 2;
            acrossSteps.assign({half + gap, -half - gap - width});
            downSteps.assign({0, plate.top() - plate.center().y() + tall - height / 2,
                              plate.bottom() - plate.center().y() - height / 2,
                              plate.top() - gap - plate.center().y() - height / 2,
                              plate.bottom() + gap + tall - plate.center().y() - height / 2});
            for (const QRectF& other : near) {
                acrossSteps.insert(acrossSteps.end(), {other.right() + gap - plate.center().x(),
                                                       other.left() - gap - width - plate.center().x()});
                downSteps.insert(downSteps.end(), {other.bottom() + gap + tall - plate.center().y() - height / 2,
                                                   other.top() - gap - plate.center().y() - height / 2});
            }
            if (!std::isnan(before.x())) {
                acrossSteps.push_back(before.x());
                downSteps.push_back(before.y());
            }
            double bestCost = std::numeric_limits<double>::infinity();
            for (const double across : acrossSteps)
                for (const double down : downSteps) {
                    const QRectF box = stackAt({across, down});
                    if (box.intersects(plate.adjusted(-gap / 2, 0, gap / 2, 0)))
                        continue;
                    double covered = field.contains(box) ? 0 : 1;
                    const auto cover = [&](const QRectF& other) {
                        covered += OverlapArea(box, other.adjusted(-gap / 2, -gap / 2, gap / 2, gap / 2));
                    };
                    // A place against something near can reach past what was gathered as near: there, every
                    // plate and stack counts.
                    if (reach.contains(box)) {
                        std::ranges::for_each(near, cover);
                    } else {
                        for (const Plate& other : plates)
                            cover(other.box);
                        std::ranges::for_each(stacks, cover);
                    }
                    // Nearness to the plate's side and middle; a clear place beats any that covers something, and
                    // the place held before wins a tie with a new one.
                    const double apart = std::max({0.0, plate.left() - box.right(), box.left() - plate.right()}) +
                                         std::max({0.0, plate.top() - box.bottom(), box.top() - plate.bottom()});
                    const double cost = apart + 0.5 * std::abs(down) +
                                        ((box.center().x() - plate.center().x()) * away < 0 ? 0.01 * height : 0) +
                                        (covered > 0 ? 100 + 1000 * covered : 0) +
                                        (QPointF(across, down) == before ? -0.001 * height : 0);
                    if (cost < bestCost)
                        beside = {across, down}, bestCost = cost;
                }
        }
        stacks.push_back(stackAt(beside));
        for (DamageNumber& number : damageNumbers.Rows()) {
            if (number.ship.Get() != ship)
                continue;
            if (place) {
                number.besidePlate = beside;
                number.side = beside.x() + width / 2 >= 0 ? 1 : -1;
                number.spacedFootprint = number.pin.Footprint();
            }
            // Across: from the point to the number's left edge, which on the left of the plate keeps the numbers'
            // right edges in line; down: to the middle of the lowest number.
            const double left =
                number.side > 0
                    ? stacks.back().left()
                    : stacks.back().right() -
                          (number.pin.Footprint().isEmpty() ? width : number.pin.Footprint().width() * aspect);
            number.pin.SetShift(WholePixels(
                {left / aspect - number.pin.Point().x(), plate.center().y() + beside.y() - number.pin.Point().y()}));
        }
    }
}

} // namespace Tessaryne
