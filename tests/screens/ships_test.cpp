/*
 * Feeds server messages to the game's menu with Receive, presses widgets by their path with Click,
 * and checks what the ship, module and fleet screens then show and which requests went out. The
 * fixtures build on one another: Ships supplies the packet builders and the readers of rows and
 * sent requests, and Modules and Fleets derive from it. Screens and tests share state through
 * GameVariables and menu(), so a test sets the selected or viewed keys there before the step that
 * reads them. Sent requests pile up within a test, which is why ForgetSent comes just before a
 * step whose requests are compared exactly.
 */
#include "rig/game_test.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "catalogue/ship_types.h"
#include "catalogue/sprites.h"
#include "core/messages/account.h"
#include "core/messages/fleets.h"
#include "core/messages/planets.h"
#include "core/messages/social.h"
#include "core/messages/storage.h"
#include "requests/modules.h"
#include "requests/ships.h"
#include "scene/battle/hologram.h"
#include "scene/battle/ship_object.h"
#include "scene/space/solar_system.h"
#include "screens/fleets/fleet_list.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/fleets/program_ai.h"
#include "screens/fleets/quick_select.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/guide/guide.h"
#include "screens/military/ship_preview.h"
#include "screens/modules/module_stats.h"
#include "screens/modules/modules_inventory.h"
#include "screens/ships/ship_inventory.h"
#include "screens/ships/ship_stats.h"
#include "screens/social/trade.h"
#include "screens/starmap/challenge_fleets.h"

namespace Tessaryne {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ships : public GameTest {
protected:
    // The player's own corporation. A packet whose ownerName is "Acme" is therefore about the
    // player's own property, and one from "Rival" is about somebody else's.
    Ships() { Corporation::instance->corpName = "Acme"; }

    // The figures are picked for the bars: shield 5/10 and hull 3/6 are half full, while armour
    // 4/0 has no maximum to divide by. A page ends with the row that has final set, so a page of
    // one row passes place 0 and true.
    static ShipEntryPacket Row(qint32 key, quint8 place, bool final = false) {
        return {.shipID = key,
                .shipType = 1,
                .currentShield = 5,
                .maxShield = 10,
                .currentArmor = 4,
                .maxArmor = 0,
                .currentHP = 3,
                .maxHP = 6,
                .repairPaid = true,
                .finalEntry = final,
                .placeInList = place};
    }
    static ShipInventoryScreen& inventory() { return menu().shipInventory; }
    // The index must belong to a row that the current page has filled, since the result is
    // dereferenced at once.
    static ShipSlot& RowAt(int index) { return *inventory().rows.At(index); }
    // Lists the keys in row order, so one comparison covers which ships are shown, their order and
    // their number.
    static std::vector<qint32> Keys() {
        std::vector<qint32> keys;
        for (const ShipSlot& row : inventory().rows.Rows())
            keys.push_back(row.primaryKey);
        return keys;
    }
    // Picks the requests with this code out of everything sent and keeps their keys in order. A
    // request sent twice appears twice, so comparing with a single key also proves that it was
    // sent once.
    std::vector<qint32> SentKeys(int code) const {
        std::vector<qint32> keys;
        for (const SendByteInt& request : Sent<SendByteInt>())
            if (request.myByte == code)
                keys.push_back(request.myInt);
        return keys;
    }
};

TEST_F(Ships, APageReplacesTheLastAndRefillingMakesNoRows) {
    for (quint8 place = 0; place < 5; ++place)
        Receive(Row(100 + place, place, place == 4));
    EXPECT_TRUE(inventory().Shown());
    // The second page is shorter than the first, so rows left over from the first would appear in
    // Keys() behind 200 and 201.
    Receive(Row(200, 0));
    Receive(Row(201, 1, true));
    EXPECT_THAT(Keys(), ElementsAre(200, 201));
    for (quint8 place = 0; place < 5; ++place)
        Receive(Row(300 + place, place, place == 4));
    // The first page made five rows and the second needed two of them. The third needs five again,
    // so a total above 5 would mean that new rows were made while spares lay unused.
    EXPECT_EQ(inventory().rows.Size() + inventory().rows.Spares(), 5);
    // The 4 becomes the page count after the slash.
    Receive(SendByteShort{1, 4});
    EXPECT_EQ(TextOf("ShipInventory/pager/text"), "Page: 1/4");

    // A page that is empty still opens, with no rows.
    inventory().Hide();
    // The entry carries no ship and merely ends the page. It must open the screen without leaving
    // a row for ship 0.
    Receive(ShipEntryPacket{.finalEntry = true});
    EXPECT_TRUE(inventory().Shown());
    EXPECT_THAT(Keys(), IsEmpty());
}

TEST_F(Ships, AReusedRowShowsNothingOfItsLastShip) {
    // The three kinds of ship each arrive as a page of one, so they pass through the same row 0
    // and anything the row fails to reset stays visible.
    ShipEntryPacket mothballed = Row(1, 0, true);
    mothballed.mothballed = true;
    ShipEntryPacket broken = Row(2, 0, true);
    broken.shipType = 3;
    // An unpaid repair switches the row from upkeep to repair: the label becomes "Repair Cost" and
    // the cost list is filled according to the ship type, with 7 lines for type 3.
    broken.repairPaid = false;
    Receive(mothballed);
    EXPECT_TRUE(RowAt(0).mothballedIcon.Shown());
    EXPECT_EQ(RowAt(0).mothballedIcon.Sprite(), Sprites::mothballIconImage);
    Receive(broken);
    EXPECT_FALSE(RowAt(0).mothballedIcon.Shown());
    EXPECT_EQ(RowAt(0).costList.Size(), 7);
    EXPECT_EQ(RowAt(0).upkeepText.Plain(), "Repair Cost");

    // A type without repair costs lists none, rather than those of the row's last ship.
    for (const auto& [type, lines] : {std::pair{1, 2}, {157, 8}, {20, 0}}) {
        // The same row goes from 7 lines to 2, then 8, then 0, so the list has to shrink, grow and
        // empty correctly. The count depends on the type alone, as nothing else in the packet
        // changes.
        broken.shipType = quint8(type);
        Receive(broken);
        EXPECT_EQ(RowAt(0).costList.Size(), lines) << type;
    }
    // A ship whose repair is paid follows an unpaid one, so the panel has to be hidden again and
    // not merely left alone.
    Receive(Row(3, 0, true));
    EXPECT_FALSE(RowAt(0).repairPanel.Shown());
}

// A maximum of 0 must give an empty bar and not a division by zero, even when the current value is
// above 0, as with armour 4/0 here and shield 10/0 in the fleet below.
TEST_F(Ships, BarsWithoutAMaximumAreEmpty) {
    Receive(Row(1, 0, true));
    const HealthBars& bars = RowAt(0).hpBar;
    EXPECT_FLOAT_EQ(bars.shieldBar.Fill(), 0.5f);
    EXPECT_FLOAT_EQ(bars.armorBar.Fill(), 0);
    EXPECT_FLOAT_EQ(bars.hpBar.Fill(), 0.5f);

    FleetScreenPacket fleet{.fleetName = "Guard", .fleetID = 4, .ownerName = "Acme"};
    // The fleet screen's slots have bars of their own, so the rule is checked there too. The ship
    // names no slot and lands in slot 0.
    fleet.shipsArray = {{.primaryKey = 9,
                         .shipType = 2,
                         .currentShield = 10,
                         .maxShield = 0,
                         .currentHP = 5,
                         .maxHP = 10,
                         .repairPaid = true}};
    Receive(fleet);
    EXPECT_FLOAT_EQ(menu().fleetScreen.slots.At(0)->hpBar.shieldBar.Fill(), 0);
    EXPECT_FLOAT_EQ(menu().fleetScreen.slots.At(0)->hpBar.hpBar.Fill(), 0.5f);
}

TEST_F(Ships, FiguresInTheThousandsAreGrouped) {
    ShipEntryPacket big = Row(1, 0, true);
    // The maxima stay at 10 and 6 from Row(), far below these values. The texts show the current
    // value alone, so that does not matter here.
    big.currentShield = 2600;
    big.currentHP = 10600;
    big.combatPower = 15420;
    Receive(big);
    EXPECT_EQ(RowAt(0).hpBar.shieldText.Text(), "2,600");
    EXPECT_EQ(RowAt(0).hpBar.hpText.Text(), "10,600");
    EXPECT_EQ(RowAt(0).combatPowerText.Plain(), "Combat Power: 15,420");

    ShipStatsPacket stats{.shipID = 7, .ownerName = "Acme", .shipType = 4, .currentHP = 9800, .maxHP = 12000};
    Receive(stats);
    // The stats screen writes both the current and the maximum value, and each has its own
    // separator.
    EXPECT_EQ(menu().shipStats.hpText.Plain(), "HP: 9,800/12,000");
}

TEST_F(Ships, ABuildingShipShowsItsTimerAndNoUpkeep) {
    ShipEntryPacket building = Row(1, 0, true);
    building.beingBuilt = true;
    // The ship is unpaid as well as being built, and being built wins: no repair icon appears and
    // the label shows a budget of 0 instead of "Repair Cost".
    building.repairPaid = false;
    // 90 seconds are one full minute and 30 seconds over, each padded to two digits: "01:30".
    building.secondsRemaining = 90;
    building.ticking = true;
    Receive(building);
    EXPECT_TRUE(RowAt(0).timerPanel.Shown());
    EXPECT_FALSE(RowAt(0).repairIcon.Shown());
    EXPECT_EQ(RowAt(0).upkeepText.Plain(), "Military Budget: 0");
    EXPECT_EQ(RowAt(0).timerTick.Plain(), "01:30");
}

TEST_F(Ships, ScuttlingAsksOnceAndSendsOnce) {
    Receive(Row(42, 0, true));
    // The click on the row merely opens the question. The request with code 13 goes out at "yes",
    // carrying the key remembered in between.
    Click("ShipInventory/rows/0/scuttle");
    Click("ConfirmationScreen/yes");
    EXPECT_THAT(SentKeys(13), ElementsAre(42));
    // Zero means that no ship is waiting for an answer. A key left behind could be taken up by a
    // later confirmation.
    EXPECT_EQ(inventory().scuttlingShipID, 0);
}

TEST_F(Ships, TheInventoryPickingForAFleetSlotIsTheInventoryTabOverThePlanets) {
    menu().fleetScreen.OpenFleetScreen();
    // The fleet has to be the player's own for its slots to offer the button that starts the pick,
    // as a foreign fleet shows none.
    Receive(FleetScreenPacket{.fleetName = "Guard", .fleetID = 4, .ownerName = "Acme"});
    ASSERT_TRUE(menu().fleetScreen.Shown());
    // Planets hidden as a screen with the setting to hide them left them.
    GameVariables.hidePlanetsMenuOpen = true;
    menu().HandleHidePlanets();
    // The setting is turned back without another call to HandleHidePlanets, so the planets stay
    // hidden until the pick itself brings them back.
    GameVariables.hidePlanetsMenuOpen = false;
    ASSERT_FALSE(menu().solarSystem.Shown());
    Advance(0.2);
    Click("FleetScreen/slots/1/addRemoveTradeButton");
    Receive(Row(1, 0, true));
    EXPECT_TRUE(inventory().Shown());
    EXPECT_FALSE(menu().fleetScreen.Shown());
    EXPECT_TRUE(menu().solarSystem.Shown());
    std::vector<bool> highlighted;
    for (const MenuButton& tab : menu().navTabs.tabs.Rows())
        highlighted.push_back(tab.button.Selected());
    // Comparing the whole row of seven tabs shows that the first is highlighted and also that no
    // second tab has stayed so.
    EXPECT_THAT(highlighted, ElementsAre(true, false, false, false, false, false, false));
    EXPECT_EQ(TextOf("ShipInventory/rows/0/addRemoveTradeButton"), "Add to Fleet");
}

// A packet for one of the player's own ships, deliberately carrying more than the screen can
// place. In a module the first figure is its key, the second its kind and the fourth its slot.
// Weapon slots count from 0, support slots from 100, and the hologram sits in slot 150.
ShipStatsPacket Stats() {
    ShipStatsPacket stats{.shipID = 7, .ownerName = "Acme", .shipType = 102, .weaponSlotsMax = 2, .supportSlotsMax = 9};
    // With two weapon slots, 11 fits slot 1. Slot 5 of 12 is past the ship's two, slot 7 of 13 is
    // past the six that the screen has, and 14 is a support module in a weapon slot.
    stats.weaponSlotsArray = {{11, 1, 2, 1, 0}, {12, 2, 1, 5, 0}, {13, 3, 1, 7, 0}, {14, 100, 1, 0, 0}};
    // 21 belongs in slot 105, the sixth support slot. 22 asks for a seventh, 23 is a weapon in a
    // support slot, and 24 is a support module with a weapon's slot number. The maximum of 9
    // exceeds the six slots on the screen.
    stats.supportSlotsArray = {{21, 100, 1, 105, 3}, {22, 101, 1, 106, 0}, {23, 1, 1, 101, 0}, {24, 102, 1, 3, 0}};
    stats.hologramModule = {31, 150, 0, 150, 0};
    // Four units for three slots, so the last has no place.
    stats.landUnits = {{3, 10, 5}, {4, 10, 5}, {5, 10, 5}, {6, 10, 5}};
    return stats;
}

TEST_F(Ships, ModulesAndUnitsBeyondTheSlotsAreIgnored) {
    Receive(Stats());
    ShipStatsScreen& stats = menu().shipStats;
    EXPECT_TRUE(stats.Shown());
    // A weapon slot that is hidden is recorded as -1, which tells it apart from one that is shown
    // but empty, whose key is 0.
    std::vector<qint32> weapons, supports;
    for (const ModuleSlot& slot : stats.weaponModuleSlots.Rows())
        weapons.push_back(slot.Shown() ? slot.module.primaryKey : -1);
    for (const ModuleSlot& slot : stats.supportModuleSlots.Rows())
        supports.push_back(slot.module.primaryKey);
    // Slot 0 is shown and empty, slot 1 holds 11, and the four beyond the ship's maximum of two
    // are hidden. Modules 12, 13 and 14 have left no trace.
    EXPECT_THAT(weapons, ElementsAre(0, 11, -1, -1, -1, -1));
    EXPECT_THAT(supports, ElementsAre(0, 0, 0, 0, 0, 21));
    EXPECT_TRUE(stats.supportModuleSlots.At(5)->glow.Shown());
    EXPECT_EQ(stats.hologramModuleSlot.module.primaryKey, 31);
    // The third unit has kind 5 and stands at index 2, so the units fill the slots in the packet's
    // order.
    EXPECT_EQ(stats.landUnitShipSlotsArray.At(2)->unitIcon.Sprite(), Sprites::GetLandUnitSprite(5));
    EXPECT_EQ(stats.landUnitShipSlotsArray.Size(), 3);
    EXPECT_TRUE(stats.landUnitShipSlotsParent.Shown());

    // Another corporation's modules cannot be taken out.
    ShipStatsPacket foreign = Stats();
    foreign.ownerName = "Rival";
    // The packet still carries its four land units, so their slots are hidden because of what the
    // ship is and whose it is, not because the list is empty.
    foreign.shipType = 1;
    Receive(foreign);
    EXPECT_FALSE(stats.weaponModuleSlots.At(1)->removeIcon.Shown());
    EXPECT_FALSE(stats.landUnitShipSlotsParent.Shown());
}

TEST_F(Ships, ATransportShowsTheHullAndArmourOfEachUnitAndNothingInAnEmptySlot) {
    ShipStatsPacket carrying = Stats();
    // The first two units have the same hull of 15000 but different fills, 0.5 and 1, so the full
    // value comes from the unit's kind. For kind 8, half of the hull means 30000 in full, and 5000
    // of armour at half means 10000.
    carrying.landUnits = {{8, 15000, 5000}, {2, 15000, 0}, {3, 10000, 4000}};
    Receive(carrying);
    const auto& slots = menu().shipStats.landUnitShipSlotsArray;
    const struct {
        float hull, armor;
        bool locked;
    } expected[] = {{0.5f, 0.5f, false}, {1, 0, false}, {0.5f, 1, true}};
    for (int i = 0; i < 3; ++i) {
        const LandUnitSlot& slot = *slots.At(i);
        EXPECT_TRUE(slot.unitIcon.Shown() && slot.hpBar.Shown() && slot.armorBar.Shown()) << i;
        EXPECT_FLOAT_EQ(slot.hpBar.Fill(), expected[i].hull) << i;
        EXPECT_FLOAT_EQ(slot.armorBar.Fill(), expected[i].armor) << i;
        EXPECT_EQ(slot.planetLockedIcon.Shown(), expected[i].locked) << i;
        EXPECT_FALSE(slot.sendToShipButton.Shown() || slot.deleteButton.Shown()) << i;
    }

    // A unit that has left leaves its slot empty.
    carrying.landUnits.resize(1);
    Receive(carrying);
    for (int i = 1; i < 3; ++i) {
        const LandUnitSlot& slot = *slots.At(i);
        EXPECT_FALSE(slot.unitIcon.Shown() || slot.blackBar.Shown() || slot.hpBar.Shown() || slot.armorBar.Shown() ||
                     slot.planetLockedIcon.Shown())
            << i;
    }
}

TEST_F(Ships, BothRepairButtonsRepairTheShipShownAndOnlyAnUnrepairedOne) {
    ShipStatsPacket broken = Stats();
    broken.repairPaid = false;
    Receive(broken);
    Click("ShipStats/repairShip");
    Click("ShipStats/repair");
    // The two buttons do the same for the player but send different codes. Counting each code
    // separately shows that both name ship 7 and that neither click sends the other's request.
    EXPECT_THAT(SentKeys(PacketHandling::Code::repairShip), ElementsAre(7));
    EXPECT_THAT(SentKeys(PacketHandling::Code::repairShipFromMenu), ElementsAre(7));

    broken.repairPaid = true;
    Receive(broken);
    EXPECT_FALSE(menu().shipStats.repairShipButton.Shown());
    EXPECT_FALSE(menu().shipStats.shipStatsRepairButton.Shown());
}

TEST_F(Ships, ThePreviewWearsTheEmblemLastReported) {
    // The key and type match those in Stats(), so the packet that follows is about the ship in the
    // preview.
    menu().shipStats.ViewShip(7, 102);
    Receive(Stats());
    ShipStatsScreen& stats = menu().shipStats;
    ShipPreview& preview = menu().shipPreview;
    ASSERT_TRUE(preview.previewedShip);
    // Looks the hologram up anew at each call, since a message may replace it or take it away. A
    // ship without one counts as 0.
    const auto worn = [&]() -> int {
        const Hologram* hologram = preview.previewedShip->myHologram;
        return hologram ? hologram->hologramID : 0;
    };
    EXPECT_EQ(worn(), 150);
    EXPECT_TRUE(stats.hologramColorChangeButton.Shown());
    ShipStatsPacket changed = Stats();
    // A new key and a new kind, 152 in place of 150, in the same slot. The preview is already
    // open, so the emblem and colours have to change on the ship that is standing there.
    changed.hologramModule = {32, 152, 0, 150, 0};
    changed.primaryColor = QColor(249, 249, 249);
    changed.secondaryColor = QColor(205, 205, 205);
    Receive(changed);
    EXPECT_EQ(worn(), 152);
    EXPECT_EQ(preview.shipPrimaryColor, QColor(249, 249, 249));
    EXPECT_TRUE(stats.timeCrystalColorCost.Shown());
    // The slot number stays while key and kind are 0, which means an empty hologram slot. The old
    // emblem must come off, and with it the offer to recolour it.
    changed.hologramModule = {0, 0, 0, 150, 0};
    Receive(changed);
    EXPECT_EQ(worn(), 0);
    EXPECT_FALSE(stats.hologramColorChangeButton.Shown());
}

TEST_F(Ships, ClosingTheStatsReturnsToTheMainView) {
    menu().shipStats.ViewShip(7, 102);
    Receive(Stats());
    ASSERT_TRUE(menu().shipStats.Shown());
    EXPECT_FALSE(menu().mainView.Shown());
    Advance(0.2);
    // Drops the requests made by opening the ship, so the code 85 found below comes from closing.
    ForgetSent();
    Click("ShipStats/close");
    EXPECT_FALSE(menu().shipStats.Shown());
    // Closing also gives up the previewed ship, so no model stays behind the main view.
    EXPECT_FALSE(menu().shipPreview.previewedShip);
    EXPECT_TRUE(menu().mainView.Visible());
    EXPECT_THAT(SentCodes(), testing::Contains(85));
}

TEST_F(Ships, AStatsMessageWithoutAShipTypeClosesEverything) {
    Receive(Stats());
    // The type is left out while the ship's key is given. The stats were opened first so that
    // there is a screen to close.
    Receive(ShipStatsPacket{.shipID = 7});
    EXPECT_FALSE(menu().shipStats.Shown());
    EXPECT_EQ(Notice(), "Ship ID = 0.");
}

TEST_F(Ships, MothballStates) {
    // Time remaining outranks the mothballed flag: the second and third cases differ by the 30
    // seconds alone, yet the button changes both its text and its icon.
    const struct {
        bool mothballed;
        qint16 seconds;
        QString text, sprite;
    } cases[] = {
        {false, 0, "Mothball Ship", Sprites::mothballIconImage},
        {true, 0, "Unmothball Ship", Sprites::unmothballIconImage},
        {true, 30, "Readying Ship...", Sprites::mothballIconImage},
    };
    for (const auto& each : cases) {
        ShipStatsPacket stats = Stats();
        stats.mothballed = each.mothballed;
        stats.secondsRemaining = each.seconds;
        Receive(stats);
        EXPECT_EQ(menu().shipStats.mothballButton.Text(), each.text);
        EXPECT_EQ(menu().shipStats.mothballButton.Sprite(), each.sprite);
    }
    // The loop ends with the 30-second case, so its packet is still on the screen. Another case
    // added after it would change what is read here.
    EXPECT_EQ(menu().shipStats.shipStatsTimerText.Plain(), "Ready in: 00:30");
    Click("ShipStats/mothball");
    EXPECT_THAT(SentKeys(42), ElementsAre(7));
}

class Modules : public Ships {
protected:
    // first begins a new list and final ends it, so a list of one entry passes true for both. The
    // other figures are the same for each module, and tests tell modules apart by key.
    static ModulesEntryPacket Entry(qint32 key, bool first, bool final) {
        return {first, key, 3, 2, 0, false, 1, final};
    }
    static ModulesInventoryScreen& modules() { return menu().modulesInventory; }
};

TEST_F(Modules, AListThatArrivesUnderTheQuestionDestroysTheModuleAskedAbout) {
    Receive(Entry(51, true, false));
    Receive(Entry(52, false, true));
    // The question is asked about row 1, which holds 52. The second list puts 62 in that row
    // before the answer comes, so the key must be kept from the click and not read from the row at
    // "yes".
    Click("ModulesInventory/rows/1/erase");
    Receive(Entry(61, true, false));
    Receive(Entry(62, false, true));
    Click("ConfirmationScreen/yes");
    EXPECT_THAT(SentKeys(20), ElementsAre(52));
}

TEST_F(Modules, WithNoModuleSelectedNothingIsSent) {
    menu().moduleStats.Show();
    Receive(UpdateModuleStatsPacket{1, 1, 0});
    // Both panels are opened by hand so that the buttons inside them can be clicked whatever the
    // packet would have shown.
    menu().moduleStats.moduleTierUpgradePanel.Show();
    menu().moduleStats.moduleQualityUpgradePanel.Show();
    GameVariables.selectedModule.reset();
    for (const char* button : {"ModuleStats/upgrade", "ModuleStats/upgradeQuality", "ModuleStats/destroy"})
        Click(button);
    Click("ConfirmationScreen/yes");
    // A module that is present but has key 0 must count as no module, just like the empty optional
    // before it. Otherwise a request naming key 0 would go out.
    GameVariables.selectedModule = Module{};
    Click("ModuleStats/upgrade");
    EXPECT_THAT(Sent<SendByteInt>(), IsEmpty());
}

TEST_F(Modules, AnEmptySlotPicksTheCategoryThatFitsIt) {
    // A change of category is a tab's change, with its own request before the inventory's; a hologram slot always
    // changes. While the button guard holds, the category stays as it is.
    const struct {
        // A category that fits the slot is kept: 7 for slot 101 and 3 for slot 0. One that does
        // not fit falls back to 1 for a weapon slot, 5 for a support slot and 8 for a hologram
        // slot. One request means the inventory's alone, two mean that the tab changed first.
        quint8 current, slot, picked;
        size_t requests;
        bool guarded = false;
    } cases[] = {{7, 101, 7, 1}, {2, 101, 5, 2}, {8, 100, 5, 2}, {3, 0, 3, 1},        {6, 2, 1, 2},
                 {2, 150, 8, 2}, {5, 151, 8, 2}, {8, 150, 8, 2}, {2, 101, 2, 1, true}};
    for (const auto& each : cases) {
        // Tabs count from 0 and categories from 1. The tab and both stored categories are set
        // together, so each case starts from a consistent screen.
        modules().categories.SetIndex(each.current - 1);
        modules().currentModuleCategory = GameVariables.moduleCategory = each.current;
        // A page other than 1, so that the check at the end proves the pager was put back.
        modules().pager.SetPage(3);
        // Lets a button guard left by the case before run out. The guarded case starts its own
        // afterwards, and so late that it still holds at the click.
        Advance(0.2);
        if (each.guarded)
            GameVariables.BeginAction();
        ForgetSent();
        modules().ModuleSlotClicked(each.slot, Module{});
        const auto sent = Sent<SendByteByteByte>();
        const std::string name = std::to_string(each.current) + " " + std::to_string(each.slot);
        ASSERT_EQ(sent.size(), each.requests) << name;
        // When there are two requests, the tab's must already carry the new category and the slot.
        // Stale values there would ask for a list that does not fit.
        for (const SendByteByteByte& request : sent) {
            EXPECT_EQ(request.myByte2, each.slot) << name;
            EXPECT_EQ(request.myByte3, each.picked) << name;
        }
        EXPECT_EQ(modules().categories.Index(), each.picked - 1) << name;
        EXPECT_EQ(modules().pager.Page(), 1);
    }
}

TEST_F(Modules, UpgradeRequirementsFollowTheTable) {
    // Tier 4, a hologram such as 150, and module 6 have no requirements and list nothing. These
    // cases come after full lists, so they also show that the lines of the module before are
    // cleared.
    const struct {
        quint8 id, tier;
        int lines;
        QString last;
    } cases[] = {{1, 1, 4, "LeadBar: 20"},
                 {1, 3, 6, "SuperAlloy: 10"},
                 {8, 2, 7, "SuperAlloy: 10"},
                 {105, 3, 8, "IridiumBar: 10"},
                 {6, 1, 0, ""},
                 {2, 4, 0, ""},
                 {150, 1, 0, ""}};
    for (const auto& each : cases) {
        Receive(UpdateModuleStatsPacket{each.id, each.tier, 0});
        const CostList& lines = menu().moduleStats.moduleStatsReqTexts;
        // A wrong count has to end the test here, because the last line is looked up by that
        // count. The casts make the figures print as numbers, since a quint8 would be written as a
        // character.
        ASSERT_EQ(lines.Size(), each.lines) << int(each.id) << " " << int(each.tier);
        // Without this check an empty list would be asked for index -1.
        if (each.lines) {
            const QString last = lines.At(each.lines - 1)->Plain();
            EXPECT_TRUE(last.startsWith(each.last)) << last.toStdString();
        }
    }
    // The last case of the table is the hologram, so this reads the screen as that packet left it.
    EXPECT_FALSE(menu().moduleStats.moduleQualityUpgradePanel.Shown());
    Receive(UpdateModuleStatsPacket{1, 4, 2});
    EXPECT_EQ(TextOf("ModuleStats/moduleStatsNextBonusText"), "Maxed!");
    EXPECT_TRUE(menu().moduleStats.moduleStatsGlow.Shown());

    // A weapon counts weapon components, whichever component's stock changes.
    Receive(MaterialPacket{Materials::WeaponComponent, 12});
    EXPECT_EQ(TextOf("ModuleStats/moduleQualityUpgradePanel/componentCountText"), "x12");
    Receive(MaterialPacket{Materials::SupportComponent, 30});
    EXPECT_EQ(TextOf("ModuleStats/moduleQualityUpgradePanel/componentCountText"), "x12");
}

TEST_F(Modules, EquippingNeedsAShip) {
    Receive(Entry(51, true, true));
    // Zero stands for no ship. The click must then give a notice and send nothing, which is why
    // exactly one request is expected after the second click.
    GameVariables.selectedShipID = 0;
    Click("ModulesInventory/rows/0/equip");
    EXPECT_EQ(Notice(), "No ship selected!");
    EXPECT_THAT(Sent<EquipModulePacket>(), IsEmpty());
    GameVariables.selectedShipID = 7;
    GameVariables.selectedModuleSlotID = 101;
    Click("ModulesInventory/rows/0/equip");
    const auto sent = Sent<EquipModulePacket>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::tuple(sent[0].moduleSlotID, sent[0].modulePrimaryKey, sent[0].shipPrimaryKey, sent[0].removeModule),
              std::tuple(quint8(101), 51, 7, false));

    // The tutorial moves on at the equip click, whether or not a ship is there to take the module.
    GameVariables.selectedShipID = 0;
    Receive(Entry(51, true, true));
    Advance(0.2);
    menu().guide.OpenStep(TutorialStep::EquipModule);
    Click("ModulesInventory/rows/0/equip");
    EXPECT_EQ(menu().guide.Step(), TutorialStep::FinalFleet);
}

// Picking for a trade hides the inventory's close button, so every way out of the pick must lead to the trade's
// window, and a trade that ends must take the pick with it.
TEST_F(Modules, PickingForATradeNeverStrandsTheTrade) {
    TradeScreen& trade = menu().trade;
    Receive(TradeScreenPacket{true, "Acme", "Ann"});
    Click("TradeScreen/addShip");
    Receive(Row(1, 0, true));
    // With the close button gone, Escape is the way out that is tried next.
    EXPECT_FALSE(inventory().close.Shown());
    ForgetSent();
    Press(engine::Key::Escape);
    EXPECT_TRUE(trade.Visible());
    EXPECT_FALSE(inventory().Visible() || GameVariables.tradingShips);
    // Closing the inventory otherwise leads to the main view, which would cover the trade, so the
    // pick has to change where closing goes.
    EXPECT_FALSE(menu().mainView.Visible());
    // The server is still told that the inventory has closed, once and with nothing else.
    EXPECT_THAT(SentCodes(), ElementsAre(PacketHandling::Code::closeShipInventory));

    Click("TradeScreen/addModule");
    Receive(Entry(51, true, true));
    ForgetSent();
    Press(engine::Key::Escape);
    EXPECT_TRUE(trade.Visible());
    EXPECT_FALSE(modules().Visible() || GameVariables.tradingModules);
    EXPECT_THAT(SentCodes(), ElementsAre(PacketHandling::Code::closeModulesInventory));

    // The server ends the trade while a pick is open.
    const auto endDuring = [&](const QString& add, const auto& rows, ui::Screen& picking) {
        Click(add);
        Receive(rows);
        ASSERT_TRUE(picking.Visible());
        // Code 7 from the server ends the trade. The trade's window, the pick and both flags must
        // go together, leaving the main view.
        Receive(SendByte{7});
        EXPECT_FALSE(trade.Visible() || picking.Visible());
        EXPECT_FALSE(GameVariables.tradingShips || GameVariables.tradingModules);
        EXPECT_TRUE(menu().mainView.Visible());
    };
    endDuring("TradeScreen/addShip", Row(1, 0, true), inventory());
    // The trade before has ended, so a new one must be opened before its buttons can be used.
    Receive(TradeScreenPacket{true, "Acme", "Ann"});
    endDuring("TradeScreen/addModule", Entry(51, true, true), modules());

    // Nor does a pick outlive the session that it was made in.
    Receive(TradeScreenPacket{true, "Acme", "Ann"});
    Click("TradeScreen/addShip");
    // The connection drops while the pick is still open. The event waits in the queue until time
    // advances, and then the player logs in again.
    transport.events.push_back({engine::Transport::Event::Disconnected});
    Advance(0.5);
    SubmitLogin();
    Receive(SmallSystem());
    // The rows below must arrive in the game scene, so the test stops here if the login has not
    // led to it.
    ASSERT_EQ(world.SceneIndex(), 2);
    Receive(Row(1, 0, true));
    // An ordinary inventory in the new session has its close button back. A trading flag carried
    // over would hide it with no trade to return to.
    EXPECT_TRUE(inventory().close.Shown());
    EXPECT_FALSE(GameVariables.tradingShips);
}

// Adds nothing to Ships and merely groups the fleet tests under a name of their own.
class Fleets : public Ships {};

TEST_F(Fleets, QuickSelectShowsSixAndReusesItsRows) {
    QuickSelectFleetsList list;
    // Eight fleets for a bar of six, keyed so that row n holds key n + 1. Fleet 2 is marked as the
    // selected one, and its row offers no select button.
    for (qint32 key = 1; key <= 8; ++key)
        list.fleets.push_back({key, "Fleet " + QString::number(key), key == 2});
    Receive(list);
    QuickSelectBar& bar = menu().quickSelect;
    ASSERT_EQ(bar.quickSelectList.Size(), 6);
    EXPECT_EQ(bar.quickSelectList.At(5)->primaryKey, 6);
    EXPECT_FALSE(bar.quickSelectList.At(1)->selectButton.Shown());
    // The selection moves to fleet 4 without a new list, so the bar has to update two rows: row 1
    // gets its button back and row 3 loses it.
    Receive(SendByteInt{8, 4});
    EXPECT_TRUE(bar.quickSelectList.At(1)->selectButton.Shown());
    EXPECT_FALSE(bar.quickSelectList.At(3)->selectButton.Shown());

    list.fleets.resize(3);
    Receive(list);
    // Three rows in use and three spare make 6. A lower sum would mean that rows were thrown away,
    // a higher one that new ones were made.
    EXPECT_EQ(bar.quickSelectList.Size() + bar.quickSelectList.Spares(), 6);
    Click("QuickSelectBar/fleets/0/selectButton");
    EXPECT_THAT(SentKeys(4), ElementsAre(1));
}

TEST_F(Fleets, AbilitySlotsCycleThroughTheList) {
    // The order is the list's and not the numbers': 102 comes right after 103. An ability of 247
    // is not a stop, as 8 steps straight to 101, but a slot holding it still moves to 101 going
    // forward and to 8 going back.
    const struct {
        quint8 held;
        int step;
        quint8 sent;
    } cases[] = {{8, 1, 101}, {101, -1, 8}, {247, 1, 101}, {247, -1, 8}, {103, 1, 102}, {102, -1, 103}};
    AIAbilitySetter& setter = *menu().programAI.aiAbilitySetters.At(4);
    menu().programAI.Show();
    Receive(SendProgramAIScreen{});
    for (const auto& each : cases) {
        setter.SetAbility(each.held);
        ForgetSent();
        Click(each.step > 0 ? "ProgramAI/setters/4/next" : "ProgramAI/setters/4/last");
        const auto sent = Sent<SendByteByteByte>();
        ASSERT_EQ(sent.size(), 1u);
        // The request names the setter, 4, and the ability that it has moved to, not the direction
        // of the step.
        EXPECT_EQ(std::tuple(sent[0].myByte1, sent[0].myByte2, sent[0].myByte3), std::tuple(6, 4, each.sent))
            << int(each.held);
    }
    SendProgramAIScreen program;
    program.abilityList.fill(7);
    Receive(program);
    EXPECT_EQ(menu().programAI.aiAbilitySetters.At(15)->currentAbilityID, 7);
}

TEST_F(Fleets, TheFleetScreenReturnsWhereItWasOpenedFrom) {
    FleetScreen& screen = menu().fleetScreen;
    // Orders given before the fleet's message arrives name the fleet asked for.
    screen.ViewFleet(7, false);
    EXPECT_TRUE(screen.Shown());
    // The key is stored at the call and not when the fleet's message arrives, so the checkmark
    // below already sends its order for fleet 7.
    EXPECT_EQ(GameVariables.viewingFleetID, 7);
    EXPECT_EQ(screen.fleetLeaderEntry.nameText.Plain(), "No Fleet Commander");
    screen.quickSelectFleetCheckmark.Change(true);
    EXPECT_THAT(SentKeys(39), ElementsAre(7));
    Click("FleetScreen/close");

    GameVariables.selectedFleetID = 5;
    screen.ViewSelectedFleet();
    EXPECT_EQ(GameVariables.viewingFleetID, 5);
    // Nothing is forgotten between the two openings, so the list holds both requests: 7 from
    // ViewFleet and 5 from the selected fleet.
    EXPECT_THAT(SentKeys(3), ElementsAre(7, 5));
    Click("FleetScreen/close");
    EXPECT_TRUE(menu().mainView.Shown());

    // Over the challenge fleets, closing goes back to them even when the main view was asked for.
    menu().challengeFleets.Show();
    screen.ViewFleet(9, true);
    EXPECT_FALSE(menu().challengeFleets.Shown());
    Click("FleetScreen/close");
    EXPECT_TRUE(menu().challengeFleets.Shown());
    EXPECT_FALSE(screen.Shown());
    // Cleared away so that the next closing does not lead back to the challenge fleets.
    menu().challengeFleets.Hide();

    // The AI program tells the server the fleet screen has closed before it asks for the program.
    screen.ViewFleet(9, false);
    Receive(FleetScreenPacket{.fleetID = 9, .ownerName = "Acme"});
    Advance(0.2);
    ForgetSent();
    Click("FleetScreen/programAI");
    // The order matters and is compared: 82 reports the closing and 96 asks for the program.
    EXPECT_THAT(SentCodes(), ElementsAre(82, 96));
    EXPECT_FALSE(screen.Shown());
    EXPECT_TRUE(menu().programAI.Shown());
}

TEST_F(Fleets, AForeignFleetTakesNoOrders) {
    FleetScreenPacket fleet{.fleetName = "Raiders",
                            .fleetID = 8,
                            .ownerName = "Rival",
                            .leaderPrimaryKey = 3,
                            .leaderName = "Vex",
                            .leaderLevel = 7,
                            .leaderUnspent = 2,
                            .leaderEXPPercent = 0.5f};
    fleet.shipsArray = {{.primaryKey = 9, .shipType = 2, .fleetSlotID = 3}, {.primaryKey = 10, .fleetSlotID = 12}};
    Receive(fleet);
    FleetScreen& screen = menu().fleetScreen;
    EXPECT_EQ(GameVariables.viewingFleetID, 8);
    // The ship goes to the slot that its fleetSlotID names, not to its place in the array, where
    // it comes first.
    EXPECT_EQ(screen.slots.At(3)->primaryKey, 9);
    EXPECT_TRUE(screen.slots.At(3)->repairIcon.Shown());
    for (const ShipSlot& slot : screen.slots.Rows())
        EXPECT_FALSE(slot.addRemoveTradeButton.Shown() || slot.removeFromFleetButton.Shown());
    EXPECT_FALSE(screen.renameFleetButton.Shown() || screen.selectFleetButton.Shown());
    EXPECT_FALSE(screen.fleetLeaderEntry.assign.Shown() || screen.fleetLeaderEntry.perks.Shown())
        << "another's commander is neither changed nor given points";
    EXPECT_EQ(screen.fleetLeaderEntry.expText.Plain(), "50.00%");
    EXPECT_EQ(screen.fleetLeaderEntry.levelText.Plain() + "|" + screen.fleetLeaderEntry.unspentText.Plain(), "7|2");
    EXPECT_EQ(screen.fleetLeaderEntry.fleetComTraitText.Plain(),
              "Sharpshooter\n+10% Ballistic Damage\n-10% Electric Damage");

    fleet.ownerName = "Acme";
    // The commander's key becomes 0 while the name, level 7, 2 unspent points and 0.5 experience
    // stay in the packet. The key decides, so the entry must show "0%" and "0|0" and not those
    // leftovers.
    fleet.leaderPrimaryKey = 0;
    Receive(fleet);
    // Now that the fleet is the player's, the empty slot 0 offers to add a ship and the filled
    // slot 3 offers to remove its own.
    EXPECT_TRUE(screen.slots.At(0)->addRemoveTradeButton.Shown());
    EXPECT_TRUE(screen.slots.At(3)->removeFromFleetButton.Shown());
    EXPECT_EQ(screen.fleetLeaderEntry.nameText.Plain(), "No Fleet Commander");
    EXPECT_EQ(screen.fleetLeaderEntry.expText.Plain(), "0%");
    EXPECT_EQ(screen.fleetLeaderEntry.levelText.Plain() + "|" + screen.fleetLeaderEntry.unspentText.Plain(), "0|0");
    EXPECT_FALSE(screen.fleetLeaderEntry.fleetComTraitText.Shown());
    EXPECT_TRUE(screen.fleetLeaderEntry.assign.Shown());
}

TEST_F(Fleets, TheFleetTabShowsTheLastFleetOrElseTheList) {
    // The viewed fleet comes first, so 4 is asked for although 5 is selected. Without a viewed
    // fleet the selected 5 is used, and with neither the tab asks for the list with code 9.
    const struct { qint32 viewing, selected, asked; } cases[] = {{4, 5, 4}, {0, 5, 5}, {0, 0, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.asked);
        GameVariables.viewingFleetID = each.viewing;
        GameVariables.selectedFleetID = each.selected;
        menu().CloseAllScreens();
        Advance(0.2);
        ForgetSent();
        // The tab is already highlighted when it is clicked, so the click has to open something
        // even though the tab does not change.
        menu().navTabs.SetNavTabHighlighted(NavTab::Fleet);
        Click("NavTabs/tabs/3/button");
        if (each.asked != 0) {
            EXPECT_THAT(SentKeys(3), ElementsAre(each.asked));
            EXPECT_TRUE(menu().fleetScreen.Shown());
        } else {
            EXPECT_THAT(SentKeys(3), IsEmpty());
            EXPECT_THAT(SentCodes(), ElementsAre(9));
        }
    }
}

TEST_F(Fleets, ErasingAFleetLeavesNoReferenceToIt) {
    // The viewed fleet becomes the selected one, unless it was the one erased, and the main view names what is
    // selected then: the list's name and combat power, or none.
    const struct {
        // In the first case the selection survives, so 900 and "Sol" from its message stay. In the
        // second, 4 takes over from the erased 7 and shows the list's 300 and no system. In the
        // last three no viewed fleet is left, so nothing is selected, even where fleet 4 still
        // exists and was selected before.
        qint32 viewing, selected, erased, viewingAfter, selectedAfter;
        const char* shown;
    } cases[] = {{4, 4, 7, 4, 4, "Guard|Combat Power: 900|In System: Sol"},
                 {4, 7, 7, 4, 4, "Guard|Combat Power: 300|"},
                 {7, 7, 7, 0, 0, "None||"},
                 {7, 4, 7, 0, 0, "None||"},
                 {0, 4, 7, 0, 0, "None||"}};
    const auto names = [](qint32 key) { return key == 4 ? "Guard" : "Reach"; };
    const MainView& view = menu().mainView;
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.viewing << " " << each.selected << " " << each.erased);
        menu().CloseAllScreens();
        Advance(0.2);
        // Starts the list afresh for each case, which brings back the fleet erased in the one
        // before. Fleet 4 becomes row 0 and fleet 7 row 1, as the erase path below expects.
        Receive(FleetEntryPacket{.deleteExisting = true, .fleetID = 4, .fleetName = "Guard", .combatPower = 300});
        Receive(FleetEntryPacket{.fleetID = 7, .fleetName = "Reach", .combatPower = 700, .finalEntry = true});
        // The 900 differs from the list's 300 and 700 on purpose, so the figure shown reveals
        // whether it came from this message or from the list.
        Receive(SelectedFleetPacket{each.selected, names(each.selected), 900, "Sol"});
        GameVariables.viewingFleetID = each.viewing;
        Advance(0.2);
        ForgetSent();
        Click(QString("FleetList/rows/%1/erase").arg(each.erased == 4 ? 0 : 1));
        Click("ConfirmationScreen/yes");
        EXPECT_THAT(SentKeys(12), ElementsAre(each.erased));
        EXPECT_EQ(GameVariables.viewingFleetID, each.viewingAfter);
        EXPECT_EQ(GameVariables.selectedFleetID, each.selectedAfter);
        // section(": ", 1) drops the label before the first colon and keeps the name, and trimming
        // turns lines holding nothing but spaces into empty text. "None||" therefore means no
        // fleet, no combat power and no system.
        EXPECT_EQ(view.fleetSelectedText.Plain().section(": ", 1) + "|" + view.fleetSelectedCPText.Plain().trimmed() +
                      "|" + view.fleetSelectedInSystemText.Plain().trimmed(),
                  each.shown);
    }
    // With the viewed fleet erased, the fleet tab opens the list rather than asking for the fleet that is gone.
    Advance(0.2);
    ForgetSent();
    menu().navTabs.SetNavTabHighlighted(NavTab::Fleet);
    Click("NavTabs/tabs/3/button");
    EXPECT_THAT(SentKeys(3), IsEmpty());
    EXPECT_THAT(SentCodes(), ElementsAre(9));
}

TEST_F(Fleets, TheServerOpensAndClosesTheFleetScreen) {
    Receive(SendByte{13});
    EXPECT_TRUE(menu().fleetScreen.Shown());
    Advance(0.2);
    Receive(SendByte{22});
    EXPECT_FALSE(menu().fleetScreen.Shown());
    // Closing at the server's order still reports 82, the code that also goes out when the AI
    // program replaces this screen.
    EXPECT_THAT(SentCodes(), testing::Contains(82));
}

TEST_F(Fleets, AListOfOneFleetHasNoArrows) {
    Receive(FleetEntryPacket{.deleteExisting = true, .fleetID = 5, .fleetName = "Solo", .finalEntry = true});
    const Fleet& row = *menu().fleetList.rows.At(0);
    // A single row is both first and last, so it can move neither up nor down.
    EXPECT_FALSE(row.moveUpArrow.Shown() || row.moveDownArrow.Shown());
    EXPECT_EQ(row.orbitingText.Plain(), "Orbiting: Not in orbit");
    EXPECT_FALSE(menu().fleetList.noFleetsMsg.Shown());
    // A clearing message without a fleet, then the rows: the arrows follow the rows' places.
    Receive(FleetEntryPacket{.deleteExisting = true});
    for (qint32 key = 1; key <= 3; ++key)
        Receive(FleetEntryPacket{.fleetID = key, .fleetName = "F", .finalEntry = key == 3});
    const auto arrows = [](int index) {
        const Fleet& each = *menu().fleetList.rows.At(index);
        return std::pair(each.moveUpArrow.Shown(), each.moveDownArrow.Shown());
    };
    EXPECT_EQ(arrows(0), std::pair(false, true));
    EXPECT_EQ(arrows(1), std::pair(true, true));
    EXPECT_EQ(arrows(2), std::pair(true, false));
    // Clearing and ending in one message, with no fleet between, is how an empty list arrives. The
    // screen still opens and shows its message in place of rows.
    Receive(FleetEntryPacket{.deleteExisting = true, .finalEntry = true});
    EXPECT_TRUE(menu().fleetList.rows.Empty());
    EXPECT_TRUE(menu().fleetList.noFleetsMsg.Shown());
    EXPECT_TRUE(menu().fleetList.Shown());
}

TEST_F(Fleets, OrdersThatNeedABodyOrAFleetWaitForOne) {
    GameVariables.planetSelected = nullptr;
    // With no body selected there is nothing to orbit, so the call has to return without a
    // request. The two final checks cover this order as well as the click below.
    FleetScreen::EnterOrbit();
    GameVariables.viewingFleetID = 0;
    // The fleet is the player's own, so the slots offer their button, but its key is 0. The click
    // must then stop at the notice and not start a pick for a fleet that does not exist.
    Receive(FleetScreenPacket{.fleetName = "Guard", .fleetID = 0, .ownerName = "Acme"});
    menu().fleetScreen.Show();
    Click("FleetScreen/slots/2/addRemoveTradeButton");
    EXPECT_EQ(Notice(), "No fleet selected! You should go to the Fleet Inventory and select or create a fleet first.");
    EXPECT_THAT(Sent<SendByteInt>(), IsEmpty());
    EXPECT_THAT(SentCodes(), IsEmpty());
}

} // namespace
} // namespace Tessaryne
