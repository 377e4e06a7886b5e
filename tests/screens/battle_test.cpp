/*
 * Plays battles by feeding in the server's packets and reading back the ships, plates, damage
 * numbers, buttons and requests that follow. Enter opens a small battle and Crowd one of 28 ships
 * for the layout tests, both with ships from Fighter. Attackers are known by their fleet slot and
 * defenders by theirs plus 100, and the health, attack and effect packets name ships that way, as
 * GetShip does. Plates and numbers follow as time advances, so the usual order is packet, Advance,
 * check. The layout tests turn pin measures into window heights before they compare boxes.
 */
#include "rig/game_test.h"

#include "catalogue/custom_colors.h"
#include "catalogue/game_variables.h"
#include "catalogue/sprites.h"
#include "core/messages/battle.h"
#include "core/messages/economy.h"
#include "core/messages/planets.h"
#include "engine/space/camera.h"
#include "engine/text/markup.h"
#include "scene/battle/battle.h"
#include "scene/battle/battle_ship.h"
#include "scene/battle/projectiles.h"
#include "scene/battle/ship_object.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "scene/space/touch_handler.h"
#include "screens/battle/battle_management.h"
#include "screens/battle/battle_screen.h"
#include "screens/framework/menu.h"
#include "screens/social/chat.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One figure sets both the hull and its maximum, so a hull of 0 makes a wreck. Shield and armour
// start at 1000, the base from which the damage tests count. Only the maximum of the energy is
// set.
Ship Fighter(quint8 slot, qint32 hull = 5000) {
    Ship ship;
    ship.fleetSlotID = slot;
    ship.shipType = 1;
    ship.maxHP = ship.currentHP = hull;
    ship.maxShield = ship.currentShield = ship.maxArmor = ship.currentArmor = 1000;
    ship.maxEnergy = 100;
    return ship;
}

class Battles : public GameTest {
protected:
    static Battle& battle() { return menu().battle; }

    /// Two attackers in slots 0 and 1 and two defenders in 100 and 101, all on view at once.
    void Enter(quint8 corpStatus = 0, bool justStarted = false,
               std::vector<Ship> defenders = {Fighter(0), Fighter(1)}) {
        Receive(BattleShipsPacket{
            corpStatus, {Fighter(0), Fighter(1)}, std::move(defenders), "Raiders", "Acme", justStarted});
        // Ships of a battle that has just started warp in, which 1.1 seconds covers; one already
        // under way needs only a short step.
        Advance(justStarted ? 1.1 : 0.05);
        // Drops what opening the battle sent, so that a test finds only its own requests.
        ForgetSent();
    }
    /// Two full fleets, all on view at once, whose plates are drawn the size that they take as a phone.
    BattleScreen& Crowd() {
        std::vector<Ship> attackers, defenders;
        for (quint8 slot = 0; slot < 16; ++slot) {
            // Attackers have slots 0 to 11 and defenders 0 to 15, the latter known as 100 to 115:
            // 28 ships in all.
            if (slot < 12)
                attackers.push_back(Fighter(slot));
            defenders.push_back(Fighter(slot));
        }
        Receive(BattleShipsPacket{0, attackers, defenders, "Raiders", "Acme", false});
        Advance(0.05);
        BattleScreen& screen = menu().battleScreen;
        EXPECT_EQ(screen.statuses.Size(), 28);
        // Only plates that exist now get this size, so it has to come after the packet and the
        // step that make them.
        for (BattleHPBar& status : screen.statuses.Rows())
            status.pin.SetFootprint({0.09, 0.09});
        return screen;
    }
    /// Boxes in parts of the window's height both ways: a plate stands on its place, its middle there.
    QRectF PlateBox(const ui::Pin& pin) const {
        // Only widths and x need the aspect. In a window twice as wide as high, a footprint of
        // 0.09 by 0.09 becomes 0.18 by 0.09, and a place at y 0.5 gives a box from 0.41 down to
        // 0.5.
        const double aspect = world.input.screen.width() / world.input.screen.height();
        const QSizeF size(pin.Footprint().width() * aspect, pin.Footprint().height());
        return {pin.Place().x() * aspect - size.width() / 2, pin.Place().y() - size.height(), size.width(),
                size.height()};
    }
    /// The layout draws a number from its place, its left edge there and its middle level with it, raised by its
    /// lift in heights of its own.
    QRectF NumberBox(const DamageNumber& number) const {
        const double aspect = world.input.screen.width() / world.input.screen.height();
        const QSizeF size(number.pin.Footprint().width() * aspect, number.pin.Footprint().height());
        // With a place at 0.5, a height of 0.03 and a lift of 1, the middle is at 0.47 and the box
        // runs from 0.455 to 0.485.
        const double middle = number.pin.Place().y() - number.pin.Lift() * size.height();
        return {number.pin.Place().x() * aspect, middle - size.height() / 2, size.width(), size.height()};
    }
    // Pairs the button's index with the slot it was aimed at, in the order sent.
    std::vector<std::pair<int, int>> AbilitiesUsed() const {
        std::vector<std::pair<int, int>> used;
        for (const SendByteByteByte& request : Sent<SendByteByteByte>())
            used.emplace_back(request.myByte2, request.myByte3);
        return used;
    }
};

TEST_F(Battles, TheViewersRoleDecidesTheTitleTheBarsAndTheControls) {
    struct Case {
        quint8 corpStatus;
        QString title;
        bool defenderEnemy, attackerEnemy;
        bool controls;
    };
    // Status 0 puts the viewer with the defenders, 1 with the attackers and 2 with neither; an
    // onlooker sees both sides as enemies and gets no controls.
    for (const Case& role :
         {Case{0, "- Battle with  Raiders -", false, true, true}, Case{1, "- Battle with  Acme -", true, false, true},
          Case{2, "- Acme VS Raiders -", true, true, false}}) {
        Enter(role.corpStatus);
        SCOPED_TRACE(role.corpStatus);
        EXPECT_EQ(TextOf("BattleScreen/victoryText"), role.title);
        EXPECT_EQ(battle().GetShip(100)->enemyShip, role.defenderEnemy);
        EXPECT_EQ(battle().GetShip(0)->enemyShip, role.attackerEnemy);
        EXPECT_EQ(Find("BattleScreen/abilityBar").Shown(), role.controls);
        EXPECT_EQ(Find("BattleScreen/retreatButton").Shown(), role.controls);
        // The battle is entered three times in a row, so a count of 4 also shows that each entry
        // replaces the ships before it.
        EXPECT_EQ(battle().Ships().size(), 4u);
    }
}

TEST_F(Battles, TheStarMapOverABattleGivesTheBattlesViewBackAsItWas) {
    Enter();
    // A distance set by hand, so that closing the map with a plain reset would lose it and fail
    // the test.
    GameVariables.cam->local.position = {0, 0, -22};
    Receive(SendByteByte{1, 1});
    ASSERT_TRUE(menu().starMap.Shown());
    Click("StarmapScreen/close");
    EXPECT_EQ(GameVariables.cam->Parent(), GameVariables.camPivot.Get());
    EXPECT_EQ(GameVariables.cam->local.position, QVector3D(0, 0, -22));
    EXPECT_EQ(menu().touchHandler.touchMode, TouchMode::Battle);
    EXPECT_TRUE(battle().Visible());
    EXPECT_FALSE(Find("MainView").Visible()) << "the main view stays away from the battle";
}

TEST_F(Battles, ALockedCameraTakesNoWheelOrDragUntilUnlocked) {
    Enter();
    ASSERT_TRUE(menu().battleScreen.battleCameraLocked);
    // Turns the wheel and presses in one step, then drags 100 pixels in the next. It reports only
    // whether the camera's own position changed; the turn is read from the pivot's rotation by the
    // checks that follow each call.
    const auto roll = [this] {
        const QVector3D before = GameVariables.cam->local.position;
        world.input.wheel = -2;
        world.input.mouse = {800, 450};
        world.input.mousePressed = world.input.mouseHeld = true;
        Step();
        world.input.mouse = {900, 450};
        Step();
        world.input.mouseHeld = false;
        return GameVariables.cam->local.position != before;
    };
    const QQuaternion facing = GameVariables.camPivot->Rotation();
    EXPECT_FALSE(roll());
    EXPECT_TRUE(qFuzzyCompare(facing, GameVariables.camPivot->Rotation()));

    Click("BattleScreen/cameraLock");
    EXPECT_TRUE(roll());
    EXPECT_FALSE(qFuzzyCompare(facing, GameVariables.camPivot->Rotation()));
}

TEST_F(Battles, SlotsTakeOnlyLiveShipsOfValidIdsOnce) {
    GameVariables.debugMessages = true;
    Ship wreck = Fighter(2, 0);
    Ship stray = Fighter(16);
    // The defenders come out as 103 twice, 102 without a hull, and 116, just past the last slot of
    // 115. The first 103 takes the slot and the second is logged and dropped; the wreck makes no
    // ship, and 116 is refused.
    Enter(0, false, {Fighter(3), Fighter(3), wreck, stray});
    ASSERT_TRUE(battle().GetShip(103));
    // The place is local to leftSide, the parent of the defenders, and not a position in the
    // world.
    EXPECT_EQ(battle().GetShip(103)->local.position, QVector3D(4.48f, -0.47f, 0));
    EXPECT_EQ(battle().GetShip(103)->Parent(), &battle().leftSide);
    EXPECT_FALSE(battle().GetShip(102));
    EXPECT_TRUE(log.contains("Error. Ship already spawned in slotID: 103 ship.type: 1"));
    EXPECT_TRUE(log.contains("SpawnShip invalid slot ID: 116"));
    // Attackers end at slot 11, so 12 is the first number in the gap below 100: the lookup must
    // give null and log it.
    EXPECT_FALSE(battle().GetShip(12));
    EXPECT_TRUE(log.contains("GetShip from invalid slotID: 12"));
}

TEST_F(Battles, ClearingTheSlotsCancelsShipsStillWaitingToWarpIn) {
    // This battle has just started, so its ships are still waiting when the next packet clears the
    // slots.
    Receive(BattleShipsPacket{0, {Fighter(0)}, {Fighter(0)}, "Raiders", "Acme", true});
    Enter(0, false, {Fighter(5)});
    // Longer than a warp-in takes: a ship left over from the first battle would by now stand in
    // slot 100.
    Advance(1.5);
    EXPECT_TRUE(battle().GetShip(105));
    EXPECT_FALSE(battle().GetShip(100));
    EXPECT_FALSE(log.join('\n').contains("already spawned"));
}

TEST_F(Battles, AHullOfZeroExplodesTheShipOnceAndEmptiesItsSlotLater) {
    Enter();
    // The last three figures are shield, armour and hull, so this is a ship with nothing left.
    Receive(ShipHealthPacket{100, 1000, 0, 0, 0});
    // Just after the explosion the ship must still be found in its slot, which is emptied only
    // later.
    BattleShip* ship = battle().GetShip(100);
    ASSERT_TRUE(ship);
    EXPECT_TRUE(ship->Exploded());
    // A second report of the same empty hull must do no more harm: one ship and one plate go,
    // which leaves 3 of each.
    Receive(ShipHealthPacket{100, 1000, 0, 0, 0});
    Advance(5.2);
    EXPECT_FALSE(battle().GetShip(100));
    EXPECT_EQ(battle().Ships().size(), 3u);
    EXPECT_EQ(menu().battleScreen.statuses.Size(), 3);
}

TEST_F(Battles, AWrecksFireGoesOnceItsDebrisHasFaded) {
    Enter();
    Receive(ShipHealthPacket{100, 1000, 0, 0, 0});
    // Something still burns at 29 seconds and nothing is left at 30.2, which puts the end of the
    // fire about 30 seconds after the explosion.
    Advance(29);
    EXPECT_EQ(battle().wreckage.Children().size(), 1u);
    Advance(1.2);
    EXPECT_TRUE(battle().wreckage.Children().empty());
}

TEST_F(Battles, AWarningFadesAndShowingItAgainStartsItsFadeAfresh) {
    Enter();
    const ui::Panel& warning = menu().battleScreen.lowEnergy;
    Receive(SendByte{17});
    // Half the opacity after 0.9 seconds means a fade of about 1.8 in all.
    Advance(0.9);
    EXPECT_NEAR(warning.Opacity(), 0.5f, 0.03f);
    Receive(SendByte{17});
    EXPECT_EQ(warning.Opacity(), 1);
    // This is 2.4 seconds after the first showing and 1.5 after the second, so the warning is
    // still there only if its fade began afresh. Another 0.4 makes 1.9 and ends it.
    Advance(1.5);
    EXPECT_TRUE(warning.Visible());
    Advance(0.4);
    EXPECT_FALSE(warning.Visible());
}

TEST_F(Battles, EachBarShowsItsFourFiguresAndTheHullTakesTheSidesColour) {
    Enter();
    // The attackers' two plates come first, so the defender in slot 100 is at index 2. The asserts
    // below guard that order, on which the rest of the test stands.
    const BattleHPBar& own = *menu().battleScreen.statuses.At(2);
    const BattleHPBar& enemy = *menu().battleScreen.statuses.At(0);
    ASSERT_EQ(own.ship, battle().GetShip(100));
    ASSERT_EQ(enemy.ship, battle().GetShip(0));
    const auto figures = [](const BattleHPBar& bar) {
        return std::vector{bar.shieldText.Text(), bar.armorText.Text(), bar.hullText.Text(), bar.energyText.Text()};
    };
    EXPECT_THAT(figures(own), ElementsAre("1,000", "1,000", "5,000", "0"));
    // The figure takes the bar's colour, lightened where it is too deep to read on the plate, as the enemy's red is.
    ASSERT_NE(markup::Readable(CustomColors::redHPBarColor), CustomColors::redHPBarColor);
    for (const auto& [bar, colour] :
         {std::pair{&own, CustomColors::greenHPBarColor}, {&enemy, CustomColors::redHPBarColor}}) {
        EXPECT_EQ(bar->hullBar.Color(), colour);
        EXPECT_EQ(bar->hullText.Color(), markup::Readable(colour));
    }

    // What the server reports shows at once; a figure driven below 0 reads 0.
    Receive(ShipHealthPacket{100, 1000, 250, -40, 3100});
    // With a first byte of 0 the second names the ship; the energy and its maximum follow.
    Receive(SendByteByteShortShort{0, 100, 60, 100});
    Advance(0.05);
    EXPECT_THAT(figures(own), ElementsAre("250", "0", "3,100", "60"));
    // Each bar is filled by figure over maximum: 250 of 1000 gives 0.25, and 60 of 100 gives 0.6.
    // Armour reported as -40 fills nothing.
    EXPECT_FLOAT_EQ(own.shieldBar.Fill(), 0.25f);
    EXPECT_FLOAT_EQ(own.armorBar.Fill(), 0);
    EXPECT_FLOAT_EQ(own.energyBar.Fill(), 0.6f);
}

TEST_F(Battles, DamageGathersIntoOneNumberOfEachKindForEachShip) {
    Enter();
    auto& numbers = menu().battleScreen.damageNumbers;
    const auto shown = [&numbers] {
        std::vector<std::pair<QString, QColor>> all;
        for (const DamageNumber& number : numbers.Rows())
            all.emplace_back(number.text.Text(), number.text.Color());
        return all;
    };
    // One quarter second's changes make one number, whose colour tells loss from repair, in a tone that reads on
    // the dark.
    const QColor loss = markup::Readable(CustomColors::redHPBarColor);
    const QColor repair = markup::Readable(CustomColors::greenHPBarColor);
    const QColor energy = markup::Readable(CustomColors::energyColor);
    ASSERT_NE(loss, CustomColors::redHPBarColor);
    // The shield falls from 1000 to 600 and the hull from 5000 to 4900: 400 and 100 make the 500
    // expected, as the parts of one report are summed.
    Receive(ShipHealthPacket{1, 1000, 600, 1000, 4900});
    // Just over the quarter second for which changes are gathered.
    Advance(0.3);
    EXPECT_THAT(shown(), ElementsAre(std::pair(QString("500"), loss)));
    // Within its first second the same kind adds to it rather than piling up.
    Receive(ShipHealthPacket{1, 1000, 300, 1000, 4900});
    Advance(0.3);
    EXPECT_THAT(shown(), ElementsAre(std::pair(QString("800"), loss)));
    // A repair is a number of its own, which stands above the loss; energy shows at once, with its sign.
    Receive(ShipHealthPacket{1, 1000, 340, 1000, 4900});
    Advance(0.3);
    // Energy spent is summed too: 7 and 5 read as -12.
    Receive(SendByteByteShort{0, 1, 7});
    Receive(SendByteByteShort{0, 1, 5});
    EXPECT_THAT(shown(), ElementsAre(std::pair(QString("800"), loss), std::pair(QString("40"), repair),
                                     std::pair(QString("-12"), energy)));
    Advance(0.3);
    // The three numbers of one ship stack in the order they came, each with a greater lift than
    // the one before.
    EXPECT_LT(numbers.At(0)->pin.Lift(), numbers.At(1)->pin.Lift());
    EXPECT_LT(numbers.At(1)->pin.Lift(), numbers.At(2)->pin.Lift());
    // Another ship's loss is its own number, standing at the foot of its own stack.
    Receive(ShipHealthPacket{100, 1000, 900, 1000, 5000});
    Advance(0.3);
    ASSERT_EQ(numbers.Size(), 4);
    EXPECT_EQ(numbers.At(3)->ship, battle().GetShip(100));
    EXPECT_LT(numbers.At(3)->pin.Lift(), numbers.At(1)->pin.Lift());

    // Past its first second a loss takes the place of the fading one, and each goes two seconds after it came.
    Receive(ShipHealthPacket{1, 1000, INT32_MIN, 1000, 4900});
    Advance(0.3);
    EXPECT_EQ(
        std::ranges::count_if(numbers.Rows(), [](auto& n) { return n.ship->slotID == 1 && n.value < 0 && !n.energy; }),
        1);
    EXPECT_EQ(numbers.At(numbers.Size() - 1)->text.Text(), "2,147,483,988")
        << "a swing to the far end is counted whole";
    // Longer than the two seconds a number lives, so every one must have gone, whichever ship it
    // belonged to.
    Advance(2.1);
    EXPECT_EQ(numbers.Size(), 0);

    // A number stays whole well into its second second, and goes quickly at its end rather than fading faint.
    Receive(ShipHealthPacket{100, 1000, 500, 1000, 5000});
    Advance(0.3);
    ASSERT_EQ(numbers.Size(), 1);
    // 1.7 seconds after the hit the number must still be fully opaque; at 2.3 it must be gone.
    Advance(1.4);
    EXPECT_EQ(numbers.At(0)->pin.Opacity(), 1);
    Advance(0.6);
    EXPECT_EQ(numbers.Size(), 0);

    GameVariables.displayDamageNumbers = false;
    // With the setting off, neither a health report nor spent energy may make a number.
    Receive(ShipHealthPacket{1, 1000, 0, 500, 4900});
    Receive(SendByteByteShort{0, 1, 7});
    Advance(0.3);
    EXPECT_EQ(numbers.Size(), 0) << "the setting turns numbers off";
    GameVariables.displayDamageNumbers = true;
}

TEST_F(Battles, CrowdedPlatesStepApartAndTheNumbersStandBesideTheirOwn) {
    BattleScreen& screen = Crowd();
    // Only ship 104 is hit, so exactly one number is on view for the checks of its place.
    Receive(ShipHealthPacket{104, 1000, 600, 1000, 4900});
    Advance(0.3);
    for (DamageNumber& number : screen.damageNumbers.Rows())
        number.pin.SetFootprint({0.03, 0.03});
    Advance(0.05);

    const double aspect = world.input.screen.width() / world.input.screen.height();
    // Starts from Point, which leaves the shift out, so that the same pin can be measured where it
    // would stand and where the layout puts it.
    const auto box = [aspect](const ui::Pin& pin, bool shifted) {
        const QPointF shift = shifted ? pin.Shift() : QPointF();
        const QPointF foot((pin.Point().x() + shift.x()) * aspect, pin.Point().y() + shift.y());
        const QSizeF size(pin.Footprint().width() * aspect, pin.Footprint().height());
        return QRectF(foot.x() - size.width() / 2, foot.y() - size.height(), size.width(), size.height());
    };
    const auto overlaps = [&](bool shifted) {
        int count = 0;
        for (int i = 0; i < screen.statuses.Size(); ++i)
            for (int j = i + 1; j < screen.statuses.Size(); ++j)
                count += box(screen.statuses.At(i)->pin, shifted).intersects(box(screen.statuses.At(j)->pin, shifted));
        return count;
    };
    ASSERT_TRUE(std::ranges::all_of(screen.statuses.Rows(), [](const BattleHPBar& s) { return s.pin.InSight(); }));
    // The fleets must really crowd before the shift, or finding no overlap afterwards would say
    // nothing about the layout.
    ASSERT_GT(overlaps(false), 10) << "the fleets crowd";
    EXPECT_EQ(overlaps(true), 0);
    // The nearest ship's plate stays over it, and every plate stays in the window.
    const BattleHPBar* nearest = nullptr;
    const QRectF window(0, 0, aspect, 1);
    for (const BattleHPBar& status : screen.statuses.Rows()) {
        EXPECT_TRUE(window.contains(box(status.pin, true))) << status.ship->slotID;
        // The plate with the greatest Unit belongs to the nearest ship, which keeps its place
        // while the others give way.
        if (!nearest || status.pin.Unit() > nearest->pin.Unit())
            nearest = &status;
    }
    EXPECT_EQ(nearest->pin.Shift(), QPointF());

    // A number stands clear of its own plate, level with its middle.
    ASSERT_EQ(screen.damageNumbers.Size(), 1);
    const DamageNumber& number = *screen.damageNumbers.At(0);
    const BattleHPBar* ownPlate = nullptr;
    for (const BattleHPBar& status : screen.statuses.Rows())
        if (status.ship == number.ship)
            ownPlate = &status;
    ASSERT_TRUE(ownPlate);
    const BattleHPBar& own = *ownPlate;
    EXPECT_NE(number.side, 0);
    const QRectF plate = box(own.pin, true);
    // The layout draws the number where the pin reports, which takes the shift in.
    const QPointF numberAt = number.pin.Place() * QTransform::fromScale(aspect, 1);
    // A number's x is its left edge. On the right it must lie past the plate's right edge; on the
    // left the number's far edge, its width of 0.03 added, must end before the plate begins.
    EXPECT_TRUE(number.side > 0 ? numberAt.x() > plate.right() : numberAt.x() + 0.03 * aspect < plate.left());
    EXPECT_NEAR(numberAt.y(), plate.center().y(), 0.002);

    // A plate that leaves the view gives its place up, and takes the part again when it comes back.
    battle().GetShip(104)->Hide();
    Advance(0.05);
    Advance(0.05);
    EXPECT_EQ(own.pin.Shift(), QPointF());
    battle().GetShip(104)->Show();
    Advance(0.05);
    Advance(0.05);
    // All 28 plates are counted again, the returned one among them, so it must have been given a
    // place clear of the others.
    EXPECT_EQ(overlaps(true), 0);
}

TEST_F(Battles, InACrowdEachShipsNumbersKeepOffTheOtherPlatesAndNumbers) {
    BattleScreen& screen = Crowd();
    const double aspect = world.input.screen.width() / world.input.screen.height();
    // Every ship loses, and four of them are repaired and lose energy too, so that their numbers stack three high.
    const auto hit = [&](qint32 shield) {
        // The shield falls from 1000 to the figure given and nothing else changes, so each ship
        // shows exactly one loss.
        for (const BattleHPBar& status : screen.statuses.Rows())
            Receive(ShipHealthPacket{status.ship->slotID, 1000, shield, 1000, 5000});
    };
    hit(400);
    Advance(0.3);
    for (quint8 slot : {100, 101, 102, 103}) {
        // From 400 to 700 is a repair of 300, and the energy packet adds a third number. Four
        // ships with two more each give the 8 on top of the 28 losses.
        Receive(ShipHealthPacket{slot, 1000, 700, 1000, 5000});
        Receive(SendByteByteShort{0, slot, 9});
    }
    Advance(0.3);
    ASSERT_EQ(screen.damageNumbers.Size(), 28 + 8);
    for (DamageNumber& number : screen.damageNumbers.Rows())
        number.pin.SetFootprint({0.045, 0.03});

    // Names every clash, so that a failure shows which ships are involved. Comparing addresses
    // takes each pair of numbers once, and numbers of the same ship are passed over because they
    // stack on purpose.
    const auto collisions = [&] {
        std::vector<QString> found;
        for (const DamageNumber& number : screen.damageNumbers.Rows()) {
            const QRectF box = NumberBox(number);
            for (const BattleHPBar& status : screen.statuses.Rows())
                if (box.intersects(PlateBox(status.pin)))
                    found.push_back(
                        QString("number of %1 on the plate of %2").arg(number.ship->slotID).arg(status.ship->slotID));
            for (const DamageNumber& other : screen.damageNumbers.Rows())
                if (&other < &number && other.ship != number.ship && box.intersects(NumberBox(other)))
                    found.push_back(QString("numbers of %1 and %2").arg(number.ship->slotID).arg(other.ship->slotID));
        }
        return found;
    };
    // As they come, and as they have risen to the end of their steady second.
    for (double wait : {0.05, 0.6}) {
        Advance(wait);
        EXPECT_THAT(collisions(), IsEmpty()) << wait;
    }
    // A ship's numbers stand together, on one side of its plate and near it, inside the window.
    const QRectF window(0, 0, aspect, 1);
    for (const DamageNumber& number : screen.damageNumbers.Rows()) {
        const QRectF box = NumberBox(number);
        EXPECT_TRUE(window.contains(box)) << int(number.ship->slotID);
        for (const BattleHPBar& status : screen.statuses.Rows())
            if (status.ship == number.ship) {
                const QRectF plate = PlateBox(status.pin);
                // The gap across plus the gap down, each 0 where the boxes overlap on that axis.
                // With plates 0.09 high, the limit below is 0.225 of the window's height.
                const double apart = std::max({0.0, plate.left() - box.right(), box.left() - plate.right()}) +
                                     std::max({0.0, plate.top() - box.bottom(), box.top() - plate.bottom()});
                // In this crowd a few stacks find room only past a neighbour's plate.
                EXPECT_LT(apart, 2.5 * plate.height()) << int(number.ship->slotID);
            }
    }
    for (const DamageNumber& number : screen.damageNumbers.Rows())
        for (const DamageNumber& other : screen.damageNumbers.Rows())
            if (other.ship == number.ship) {
                // The numbers of one ship share their x, so they form one column whatever their
                // lifts.
                EXPECT_NEAR(other.pin.Place().x(), number.pin.Place().x(), 1e-9) << int(number.ship->slotID);
            }
}

TEST_F(Battles, NoPlateOrNumberStandsOnTheBattlesLinesWhileTheyShow) {
    BattleScreen& screen = Crowd();
    const double aspect = world.input.screen.width() / world.input.screen.height();
    // Where the layout draws two lines down the left side, over the defenders.
    BattleLines& lines = menu().battleLines;
    lines.band.SetBounds({0.02, 0.42, 0.3, 0.12});
    // The same band as above with x brought to window heights, so that it can be compared with the
    // boxes of plates and numbers.
    const QRectF band(0.02 * aspect, 0.42, 0.3 * aspect, 0.12);
    const auto onLines = [&] {
        std::vector<int> slots;
        for (const BattleHPBar& status : screen.statuses.Rows())
            if (PlateBox(status.pin).intersects(band))
                slots.push_back(status.ship->slotID);
        // Adding 1000 tells numbers from plates in a failure: 104 is that ship's plate and 1104
        // its number.
        for (const DamageNumber& number : screen.damageNumbers.Rows())
            if (NumberBox(number).intersects(band))
                slots.push_back(1000 + number.ship->slotID);
        return slots;
    };
    Advance(0.05);
    // The band is set but holds no line yet, so plates may stand on it. This also shows that some
    // want to, without which the later checks would be empty.
    ASSERT_THAT(onLines(), testing::Not(IsEmpty())) << "without a line the plates keep over their ships";

    lines.CreateBattleMessage("Acme lost a Vaengr.");
    lines.CreateBattleMessage("Raiders lost a Vaengr.");
    // Every ship takes a loss, so that numbers as well as plates have to find room off the lines.
    for (const BattleHPBar& status : screen.statuses.Rows())
        Receive(ShipHealthPacket{status.ship->slotID, 1000, 400, 1000, 5000});
    Advance(0.3);
    for (DamageNumber& number : screen.damageNumbers.Rows())
        number.pin.SetFootprint({0.045, 0.03});
    for (double wait : {0.05, 0.6}) {
        Advance(wait);
        EXPECT_THAT(onLines(), IsEmpty()) << wait;
    }
    // Once the lines have gone, the plates keep over their ships again.
    Advance(3);
    ASSERT_TRUE(lines.battleMsgHolder.Empty());
    EXPECT_THAT(onLines(), testing::Not(IsEmpty()));
}

TEST_F(Battles, TrailsGoAndComeForMissilesInFlightAndThoseFiredAfter) {
    Enter();
    Receive(AttackPacket{0, 100, 3});
    // A cast to a reference throws if the entry is of another kind, so the test cannot go on with
    // the wrong object.
    auto& first = dynamic_cast<Missile&>(*battle().projectiles.Child<Ability>());
    ASSERT_TRUE(first.TrailShown());
    Click("BattleScreen/trails");
    EXPECT_FALSE(first.TrailShown());
    EXPECT_EQ(menu().battleScreen.trailsButton.Sprite(), "Icons/Ui/hide");
    // Fired while trails are off: the choice has to hold for new missiles as well as for those
    // already in the air.
    Receive(AttackPacket{1, 101, 3});
    for (const engine::Object* entry : battle().projectiles.Children())
        EXPECT_FALSE(dynamic_cast<const Missile&>(*entry).TrailShown());
    Advance(0.2);
    Click("BattleScreen/trails");
    for (const engine::Object* entry : battle().projectiles.Children())
        EXPECT_TRUE(dynamic_cast<const Missile&>(*entry).TrailShown());
}

TEST_F(Battles, StatusEffectsMarkTheirShipAndPrismGelItsSide) {
    GameVariables.debugMessages = true;
    Enter();
    // Slot 105 holds no ship, yet effect 102 must still show the gel on the defenders' side, since
    // it belongs to the side and not to a ship.
    for (const auto& [slot, effect] :
         std::vector<std::pair<quint8, quint8>>{{0, 246}, {0, 254}, {101, 251}, {105, 102}})
        Receive(SendEffect{slot, effect});
    EXPECT_TRUE(battle().GetShip(0)->HasMark(ShipMark::FocusFireRed));
    EXPECT_TRUE(battle().GetShip(0)->HasMark(ShipMark::Brace));
    EXPECT_TRUE(battle().GetShip(101)->HasMark(ShipMark::DefenseDown));
    EXPECT_TRUE(battle().leftPrismGelEffect.Shown());
    // 245 takes off the mark that 246 set. Brace stays, which is why one mark is left on the plate
    // at the end.
    Receive(SendEffect{0, 245});
    // 251 does need a ship, so for the empty slot 106 it is only logged.
    Receive(SendEffect{106, 251});
    EXPECT_FALSE(battle().GetShip(0)->HasMark(ShipMark::FocusFireRed));
    EXPECT_TRUE(log.contains("PlayEffect: 251, ship == null in slotID: 106"));
    Advance(0.1);
    EXPECT_EQ(menu().battleScreen.statuses.At(0)->marks.Size(), 1);
}

TEST_F(Battles, PoolsGrowOnlyWhileEveryEntryFliesAndAreCutWhenTheBattleEnds) {
    Enter();
    // The shots come faster than they land, so the 20 entries run out and the pool must grow,
    // though never past one entry for each of the 25 shots.
    for (int i = 0; i < 25; ++i) {
        Receive(AttackPacket{0, 100, 1});
        Advance(0.04);
    }
    const size_t grown = battle().PoolSize(1);
    EXPECT_GT(grown, 20u);
    EXPECT_LE(grown, 25u);
    // Long enough for every shot to land and its entry to come free.
    Advance(2.1);
    // More shots than the pool has entries, but spread over 4 seconds, so that landed entries can
    // serve again and the size stays as it was.
    for (int i = 0; i < 40; ++i) {
        Receive(AttackPacket{1, 101, 1});
        Advance(0.1);
    }
    EXPECT_EQ(battle().PoolSize(1), grown);
    // Weapon 240 draws on pool 5, where a single entry is enough.
    Receive(AttackPacket{0, 100, 240});
    EXPECT_EQ(battle().PoolSize(5), 1u);
    menu().CloseAllScreens();
    EXPECT_EQ(battle().PoolSize(1), 20u);
    EXPECT_THAT(SentCodes(), ElementsAre(47));

    // The entries cut while in flight, and those hidden as the view was left, are free in the next battle.
    Enter();
    // Exactly as many shots as entries. If one were still marked as flying from the last battle,
    // the pool would already have to grow here; only the shot after these may take it to 21.
    for (int i = 0; i < 20; ++i) {
        Receive(AttackPacket{0, 100, 1});
        Advance(0.04);
    }
    EXPECT_EQ(battle().PoolSize(1), 20u);
    Receive(AttackPacket{0, 100, 1});
    EXPECT_EQ(battle().PoolSize(1), 21u);
}

TEST_F(Battles, AFloodOfFireReusesFlyingEntriesOnceAPoolIsFull) {
    Enter();
    // All in one frame, as a flooding server would send them.
    const auto flood = [this](size_t shots) {
        for (size_t i = 0; i < shots; ++i)
            transport.events.push_back({engine::Transport::Event::Payload, Serialize(AttackPacket{0, 100, 1}).value()});
        Step();
    };
    // Forty shots more than the pool may hold: they must take over flying entries and not enlarge
    // it.
    flood(Battle::largestPool + 40);
    EXPECT_EQ(battle().PoolSize(1), Battle::largestPool);

    // Entries fired again while still in flight live out the new shot, not the rest of the old one.
    Advance(1.5);
    flood(Battle::largestPool);
    // 2.2 seconds after the first flood but 0.7 after the second. Shots fired at first would have
    // landed, so all entries are in flight only if each was started anew.
    Advance(0.7);
    size_t flying = 0;
    for (const engine::Object* entry : battle().projectiles.Children())
        flying += dynamic_cast<const Ability*>(entry) && entry->Shown();
    EXPECT_EQ(flying, Battle::largestPool);
}

TEST_F(Battles, AMissileThatBurstAsTheBattleEndedFliesWholeNextTime) {
    Enter();
    // The target is put on one of the shooter's weapon points, so the missile has next to no way
    // to go and has burst within the 2 seconds below.
    battle().GetShip(100)->SetPosition(battle().GetShip(0)->RandomWeaponPoint());
    Receive(AttackPacket{0, 100, 3});
    auto& missile = dynamic_cast<Missile&>(*battle().projectiles.Child<Ability>());
    Advance(2);
    ASSERT_TRUE(missile.Exploded());
    menu().CloseAllScreens();
    Enter();
    // The pool must hand out the same missile again; the test looks at it through the reference
    // taken in the first battle.
    Receive(AttackPacket{0, 100, 3});
    EXPECT_TRUE(missile.Visible());
    EXPECT_FALSE(missile.Exploded());
}

TEST_F(Battles, TheAbilityBarShowsSixAbilitiesOfTheSelectedShip) {
    Enter();
    battle().GetShip(100)->ShipClicked();
    EXPECT_THAT(Sent<SendByteByte>().back().myByte2, 100);
    // Eight abilities arrive for six buttons, so the last two have no place and index 5 shows 248.
    // The maximum energy is 0, for which the bar must stay empty and not divide by it.
    Receive(ShipSelected{30, 0, {{6, 0}, {102, 3}, {8, 0}, {101, 0}, {103, 0}, {248, 0}, {7, 0}, {254, 0}}});
    EXPECT_EQ(TextOf("BattleScreen/energyText"), "30/0");
    EXPECT_EQ(Find<ui::Image>("BattleScreen/energyBar").Fill(), 0);
    EXPECT_EQ(TextOf("BattleScreen/abilityButtons/1/targetsText"), "Self");
    EXPECT_EQ(TextOf("BattleScreen/abilityButtons/5/targetsText"), "Enemy");
    EXPECT_EQ(menu().battleScreen.Button(5)->abilityID, 248);
    ForgetSent();

    // A button marked Self sends at once, with the ship's own slot 100. Button 0 waits until a
    // ship is clicked, here slot 1, and afterwards 255 shows that no ability is waiting.
    Click("BattleScreen/abilityButtons/1/button");
    Click("BattleScreen/abilityButtons/0/button");
    battle().GetShip(1)->ShipClicked();
    EXPECT_THAT(AbilitiesUsed(), ElementsAre(std::pair{1, 100}, std::pair{0, 1}));
    EXPECT_EQ(GameVariables.lastClickedAbility, 255);
}

TEST_F(Battles, AFingerBesideTheShipsPicksTheNearerOneInItsReach) {
    Enter();
    const engine::Camera& camera = *GameVariables.cam;
    // Project gives parts of the window, so each axis is multiplied by the window's size to get
    // pixels.
    const auto centre = [&](quint8 slot) {
        const QVector3D seen = camera.Project(battle().GetShip(slot)->Position());
        return QVector2D(seen.x() * float(world.input.screen.width()), seen.y() * float(world.input.screen.height()));
    };
    const QVector2D first = centre(100);
    const QVector2D second = centre(101);
    // Touches one pixel for a step and returns the slot asked for, or -1 if nothing was sent.
    // Earlier requests are dropped first, or an old pick would be taken for a new one.
    const auto picked = [&](QVector2D pixel) -> int {
        // Only a finger's reach can pick here: the point itself lies beside both ships.
        EXPECT_FALSE(engine::RayCast(camera.RayThrough(pixel), 1e6f)) << pixel.x() << ", " << pixel.y();
        ForgetSent();
        world.input.touches = {{.position = pixel}};
        Step();
        world.input.touches.clear();
        const auto sent = Sent<SendByteByte>();
        return sent.empty() ? -1 : sent.back().myByte2;
    };
    ASSERT_GT((second - first).length(), 40);

    // Both ships within the finger's reach: the nearer on screen is the one meant.
    world.input.fingerPixels = 4 * (second - first).length();
    // 0.4 and 0.6 of the way lie on either side of the middle, so the pick must change from one
    // ship to the other although both are in reach.
    EXPECT_EQ(picked(first + (second - first) * 0.4f), 100);
    EXPECT_EQ(picked(first + (second - first) * 0.6f), 101);
    // A small way past the first ship's outline, away from the second.
    const QVector2D away = (first - second).normalized();
    float past = 0;
    // Walks outward from the ship's centre a pixel at a time until the ray no longer hits
    // anything, which finds the outline along this line.
    while (engine::RayCast(camera.RayThrough(first + away * past), 1e6f))
        past += 1;
    world.input.fingerPixels = 110;
    EXPECT_EQ(picked(first + away * (past + 20)), 100);
    // Out of reach, and with a mouse, whose point is exact, nothing is picked.
    EXPECT_EQ(picked(first + away * (past + 200)), -1);
    world.input.fingerPixels = 0;
    // The same point that was picked with a finger above, now with no reach at all.
    EXPECT_EQ(picked(first + away * (past + 20)), -1);
}

TEST_F(Battles, EnergyFollowsTheServerForTheSelectedShipAndBySlot) {
    Enter();
    // A first byte of 1 means the selected ship. None is selected yet, so the text must not take
    // these figures.
    Receive(SendByteByteShortShort{1, 0, 50, 100});
    EXPECT_NE(TextOf("BattleScreen/energyText"), "50/100");

    battle().GetShip(100)->ShipClicked();
    Receive(ShipSelected{30, 100, {{102, 0}}});
    Receive(SendByteByteShortShort{1, 0, 60, 120});
    EXPECT_EQ(TextOf("BattleScreen/energyText"), "60/120");
    EXPECT_FLOAT_EQ(Find<ui::Image>("BattleScreen/energyBar").Fill(), 0.5f);
    // This packet carries energy spent, not energy left: 60 less 15 gives 45, on the bar and on
    // the ship.
    Receive(SendByteByteShort{1, 0, 15});
    EXPECT_EQ(TextOf("BattleScreen/energyText"), "45/120");
    EXPECT_EQ(battle().GetShip(100)->energy, 45);

    Receive(SendByteByteShortShort{0, 1, 20, 40});
    // 25 off the 20 that ship 1 has would give -5, so it must stop at 0. The bar keeps to the
    // selected ship and still reads 45.
    Receive(SendByteByteShort{0, 1, 25});
    EXPECT_EQ(battle().GetShip(1)->energy, 0);
    EXPECT_EQ(battle().GetShip(1)->maxEnergy, 40);
    EXPECT_EQ(TextOf("BattleScreen/energyText"), "45/120");
}

TEST_F(Battles, AnAbilityButtonWhoseShipIsGoneDoesNothing) {
    Enter();
    battle().GetShip(100)->ShipClicked();
    Receive(ShipSelected{30, 100, {{102, 0}}});
    // The selected ship is lost while its ability is still on the button.
    Receive(ShipHealthPacket{100, 1000, 0, 0, 0});
    ForgetSent();
    menu().battleScreen.ClickedAbilityButton(0);
    // Index 7 lies past the six buttons and must be ignored like the press for the lost ship.
    menu().battleScreen.ClickedAbilityButton(7);
    EXPECT_THAT(AbilitiesUsed(), IsEmpty());
    EXPECT_EQ(GameVariables.lastClickedAbility, 255);
}

TEST_F(Battles, TheBattleOutlivesASystemBuiltUnderIt) {
    Enter();
    // The battle hangs from a planet that this packet replaces, and must not be destroyed along
    // with it.
    Receive(SmallSystem());
    Advance(0.1);
    ASSERT_TRUE(Battle::instance);
    menu().CloseAllScreens();
    // The next battle takes the selected planet as its parent, so a body of the new system is
    // chosen first.
    GameVariables.planetSelected = menu().solarSystem.GetPlanetByPrimaryKey(11);
    Enter();
    EXPECT_TRUE(battle().Visible());
    EXPECT_EQ(battle().Parent(), static_cast<engine::Object*>(GameVariables.planetSelected.Get()));
    EXPECT_EQ(battle().Ships().size(), 4u);
}

TEST_F(Battles, ShipsThatComeIntoOrbitDuringABattleStayHiddenUntilItEnds) {
    Enter();
    PlanetFleetDataPacket fleets{11, "Home Guard", 900, "Acme"};
    fleets.shipTypeInOrbit1 = 4;
    fleets.shipTypeInOrbit2 = 152;
    // The packet makes both ships while the planet is out of view behind the battle, so they have
    // to be created hidden.
    Receive(fleets);
    ASSERT_TRUE(menu().orbitShip1 && menu().orbitShip2);
    EXPECT_FALSE(menu().orbitShip1->Shown());
    EXPECT_FALSE(menu().orbitShip2->Shown());
    // Byte 43 takes the battle off the view.
    Receive(SendByte{43});
    EXPECT_TRUE(menu().orbitShip1->Visible() && menu().orbitShip2->Visible()) << "they come back with the planet";
}

TEST_F(Battles, ResultsColourThePlayersSide) {
    Enter();
    Receive(BattleResultPacket{false, "Acme", "Raiders", 3, 0, 1400, 0, {{1, 12900, 0}}, {}});
    EXPECT_EQ(TextOf("BattleResultsScreen/resultsWonLost"), "Battle Lost");
    EXPECT_EQ(TextOf("BattleResultsScreen/resultsAttackerCorpLevel"), "Corp Level: 3");
    // The defenders' level comes as 0, which must give an empty text and not a level of 0.
    EXPECT_EQ(TextOf("BattleResultsScreen/resultsDefenderCorpLevel"), "");
    EXPECT_EQ(TextOf("BattleResultsScreen/attackerEXPGained"), "EXP +1,400");
    EXPECT_EQ(Find("BattleResultsScreen/resultsScreenLeftColorPanel").Color(), CustomColors::redBGColor);
    EXPECT_EQ(TextOf("BattleResultsScreen/resultsScreenLeftColorPanel/attackerFleetSlotsText/0/subText"), "12,900");
    // One ship was sent, so the first row is filled and the second must stay hidden.
    EXPECT_FALSE(Find("BattleResultsScreen/resultsScreenLeftColorPanel/attackerFleetSlotsText/1").Shown());
}

TEST_F(Battles, TheEncounterShowsTwelveShipsASideAndSplitsThePower) {
    // Thirteen attackers are one more than the twelve rows, so the last must be left out without
    // harm.
    EnemiesEncounteredPacket encounter{
        "Raiders", "Red", 0, 0, std::vector<Ship>(13, Fighter(0)), "Acme", "Home", 0, 0, {}, "Haven", 20};
    Receive(encounter);
    EXPECT_TRUE(Find("FleetEncounterScreen/attackerFleetSlotsText/11").Shown());
    EXPECT_EQ(TextOf("FleetEncounterScreen/planetText"), "Planet:\nHaven");
    // Both powers are 0 here, and the bar must stand at half, not divide by their sum. With 300
    // against 100 it becomes 300 / 400, or 0.75.
    EXPECT_EQ(Find<ui::Image>("FleetEncounterScreen/powerFillBar").Fill(), 0.5f);
    encounter.attackerCombatPower = 300;
    encounter.defenderCombatPower = 100;
    Receive(encounter);
    EXPECT_EQ(Find<ui::Image>("FleetEncounterScreen/powerFillBar").Fill(), 0.75f);
    Click("FleetEncounterScreen/fight");
    EXPECT_EQ(Sent<SendByteInt>().back().myInt, 11);
}

TEST_F(Battles, EachManagementListReplacesOnlyItsOwnRows) {
    BattleEntryData soon{"Acme", "Home", 1980, "Raiders", "Red", 20, "Vesper", "Haven", 11, 90};
    BattleEntryData now = soon;
    now.secondsTillBattle = 0;
    // Kind 1 fills the active battles, 2 the incoming ones and 3 those coming at allies.
    Receive(BattleManagementPacket{1, {now}});
    Receive(BattleManagementPacket{2, {soon, now}});
    Receive(BattleManagementPacket{3, {now}});
    // An empty list of kind 2 must clear the two incoming rows and show the notice, while the one
    // row of each other kind stays.
    Receive(BattleManagementPacket{2, {}});
    BattleManagementScreen& screen = menu().battleManagement;
    EXPECT_EQ(TextOf("BattleManagementScreen/incomingBattlesText"), "Incoming Attacks:\n\nNo Incoming Attacks");
    EXPECT_EQ(screen.battleEntryIncomingParent.Size(), 0);
    EXPECT_EQ(screen.battleEntryActiveParent.Size(), 1);
    EXPECT_EQ(screen.battleEntryAllyIncomingParent.Size(), 1);
    // With no seconds left to the battle there is nothing to count, so the ticker is hidden.
    EXPECT_FALSE(screen.battleEntryActiveParent.At(0)->timeTillAttackTicker.Shown());
    EXPECT_EQ(TextOf("BattleManagementScreen/battleEntryActiveParent/0/fleetNameText"), "Home VS Red");
    EXPECT_EQ(TextOf("BattleManagementScreen/battleEntryActiveParent/0/cpText"), "CP: 1,980");
    Receive(BattleManagementPacket{2, {soon}});
    EXPECT_EQ(TextOf("BattleManagementScreen/battleEntryIncomingParent/0/timeTillAttackTicker"), "ETA: 01:30");
}

TEST_F(Battles, ACooldownCountsDownOnceAtATime) {
    Enter();
    FilledImageTimer& timer = menu().battleScreen.Button(0)->timer;
    menu().battleScreen.Button(0)->Show();
    timer.StartTimer(3);
    Advance(0.5);
    // Restarted halfway through a second. If the first count went on as well, its tick and the new
    // one's would both have come by the check below and it would read 1, not 2.
    timer.StartTimer(3);
    Advance(1.02);
    EXPECT_EQ(timer.timerText.Text(), "2");
    Advance(2);
    EXPECT_FALSE(timer.Shown());
    FilledImageTimer& main = menu().battleScreen.mainCooldownTimer;
    // A count of 0 has nothing to show, so the timer goes straight to its check mark.
    main.StartTimer(0);
    EXPECT_TRUE(main.checkbox.Shown());
    EXPECT_FALSE(main.timerText.Shown());
}

TEST_F(Battles, LootPutsCreditsFirstAndRefusesMoreThanItsEntries) {
    // Credits take the first row and move the items down one: 1 is in row 1 and 255 in row 2,
    // which leaves row 3 hidden.
    Receive(LootScreenPacket{"Spoils", 12500, {1, 255}, {3, 2}});
    EXPECT_EQ(TextOf("LootScreen/entries/0/nameText"), "Credits");
    EXPECT_EQ(TextOf("LootScreen/entries/0/countText"), "12500");
    EXPECT_EQ(TextOf("LootScreen/entries/2/nameText"), "TimeCrystal");
    EXPECT_FALSE(Find("LootScreen/entries/3").Shown());
    // Hidden by hand, so that if it shows afterwards the oversized packet must have opened it.
    Find("LootScreen").Hide();
    Receive(LootScreenPacket{"Too much", 0, std::vector<quint8>(25, 1), std::vector<qint16>(25, 1)});
    EXPECT_FALSE(Find("LootScreen").Shown());
}

TEST_F(Battles, TheServersCommandsDriveTheBattleLinesAndTheWarnings) {
    Receive(SendByteByteString{0, 1, "Raiders attack Haven"});
    Receive(SendByteByteString{0, 3, "No such line"});
    EXPECT_TRUE(Find("MainView/activeBattleTextArray/1").Shown());
    EXPECT_FALSE(Find("MainView/activeBattleTextArray/0").Shown());
    // The click sends the index of the line back, so the server knows which battle is meant.
    Click("MainView/activeBattleTextArray/1/line");
    EXPECT_EQ(Sent<SendByteByte>().back().myByte2, 1);
    // Byte 14 clears the lines of active battles.
    Receive(SendByte{14});
    EXPECT_FALSE(Find("MainView/activeBattleTextArray/1").Shown());

    Enter();
    Receive(SendByte{17});
    EXPECT_TRUE(Find("BattleScreen/lowEnergy").Shown());
    Advance(2);
    EXPECT_FALSE(Find("BattleScreen/lowEnergy").Shown());
    Receive(SendByte{16});
    EXPECT_EQ(TextOf("BattleScreen/victoryText"), "- Defeat -");
    EXPECT_FALSE(Find("BattleScreen/battleActiveScreen").Shown());
    menu().battleLines.CreateBattleMessage("Shields down!");
    Receive(SendByte{43});
    EXPECT_FALSE(battle().Visible());
    EXPECT_EQ(TextOf("BattleScreen/energyText"), "0/0");
    EXPECT_TRUE(menu().battleLines.battleMsgHolder.Empty()) << "the battle's lines leave with it";
}

TEST_F(Battles, TheServersCommandsSetTheControlsAndEndTheBattle) {
    Enter();
    battle().GetShip(100)->ShipClicked();
    Receive(ShipSelected{30, 100, {{102, 0}}});
    BattleScreen& screen = menu().battleScreen;
    ASSERT_TRUE(screen.hideBattleButton.Shown());

    Receive(SendByte{18});
    EXPECT_TRUE(screen.cooldownNotUp.Shown());
    Receive(SendByte{41});
    EXPECT_EQ(screen.aiEnabledButton.Sprite(), Sprites::aiDisabledIcon);
    Receive(SendByte{40});
    EXPECT_EQ(screen.aiEnabledButton.Sprite(), Sprites::aiEnabledIcon);
    // The second byte is the button and the third its seconds; the shorter packet below sets the
    // main cooldown, which needs no index.
    Receive(SendByteByteByte{2, 1, 5});
    EXPECT_EQ(screen.Button(1)->timer.secondsRemaining, 5);
    Receive(SendByteByte{2, 9});
    EXPECT_EQ(screen.mainCooldownTimer.secondsRemaining, 9);
    // Byte 32 drops the selection, so the energy of 30/100 goes back to 0/0.
    Receive(SendByte{32});
    EXPECT_EQ(TextOf("BattleScreen/energyText"), "0/0");
    Receive(SendByte{29});
    EXPECT_FALSE(screen.hideBattleButton.Shown());
    Receive(SendByte{15});
    EXPECT_EQ(TextOf("BattleScreen/victoryText"), "- Victory -");

    // Cleared first, so that the check below proves that byte 30 sets it as it ends the battle.
    GameVariables.introBattleDone = false;
    Receive(SendByte{30});
    EXPECT_TRUE(GameVariables.introBattleDone);
    EXPECT_FALSE(battle().Visible());
}

} // namespace
} // namespace Tessaryne
