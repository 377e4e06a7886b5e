/*
 * Plays the server to the planet's defence slots, the invasion screen and the land unit inventory,
 * and checks what they then show and ask for. Receive hands a packet to the client, Click and
 * direct calls stand for the player, and Sent gives the requests of one message type in the order
 * they left. That record keeps growing until ForgetSent empties it, so a test either compares the
 * whole run or clears it first.
 */
#include "rig/game_test.h"

#include "core/messages/land_units.h"
#include "screens/framework/menu.h"
#include "screens/military/defences.h"
#include "screens/military/invasion.h"
#include "screens/military/land_unit_inventory.h"

namespace Tessaryne {
namespace {

using testing::ElementsAre;
using LandUnits = GameTest;
using Pages = std::vector<std::pair<int, int>>;

// Reduces each request to its category and page number, so that one comparison covers which pages
// were asked for, how often and in what order.
Pages PagesAsked(const std::vector<SendByteByteShort>& sent) {
    Pages pages;
    for (const SendByteByteShort& request : sent)
        pages.emplace_back(request.myByte2, request.myShort);
    return pages;
}

TEST_F(LandUnits, APlanetsSlotsShowLocksButtonsAndBarsByType) {
    // The last number is the unit's key. The bars are measured against a maximum that depends on
    // the type: the second and third units both carry 15000, yet one shows half a bar and the
    // other a full one.
    std::vector<StationedLandUnit> units{{7, 30000, 0, 1}, {8, 15000, 5000, 2}, {2, 15000, 2000, 3}, {9, 100, 100, 4}};
    // Fourteen units meet twelve slots. The fillers have key 9, so finding 9 in slot 11 shows that
    // the last slot is filled and the two units beyond it are dropped.
    units.resize(14, {8, 100, 100, 9});
    EXPECT_TRUE(menu().defences.Waiting()) << "the planet's units have not come";
    Receive(LandUnitsPlanetPacket{units});
    EXPECT_FALSE(menu().defences.Waiting());
    LandUnitSlots& slots = menu().defences.landUnitSlotsArray;
    EXPECT_TRUE(slots.At(0)->planetLockedIcon.Shown());
    EXPECT_FALSE(slots.At(0)->sendToShipButton.Shown());
    EXPECT_FALSE(slots.At(1)->planetLockedIcon.Shown());
    EXPECT_TRUE(slots.At(1)->sendToShipButton.Shown());
    EXPECT_EQ(slots.At(1)->hpBar.Fill(), 0.5f);
    EXPECT_EQ(slots.At(1)->armorBar.Fill(), 0.5f);
    EXPECT_EQ(slots.At(2)->hpBar.Fill(), 1);
    EXPECT_EQ(slots.At(3)->hpBar.Fill(), 0);
    EXPECT_EQ(slots.Size(), 12);
    EXPECT_EQ(slots.At(11)->primaryKey, 9);

    // An empty list has to clear the slots, or the previous units and their buttons would stay on
    // show.
    Receive(LandUnitsPlanetPacket{});
    EXPECT_FALSE(slots.At(0)->unitIcon.Shown());
    EXPECT_FALSE(slots.At(0)->deleteButton.Shown());
    menu().defences.Show();
    Receive(LandUnitsPlanetPacket{units});
    slots.At(1)->sendToShipButton.Click();
    // The request names the slot's index, 1, and not the unit's key, which is 2.
    EXPECT_EQ(Sent<SendByteByte>().back().myByte2, 1);
}

TEST_F(LandUnits, ALandBattleShowsOnlyDamageThatWasDone) {
    Receive(InvadePlanet{false, "Acme", "Raiders", {{1, 100, 100, 5}}, {{2, 100, 100, 6}}});
    // With the flag false the names and units are filled in, but the screen stays closed until a
    // packet with the flag true comes.
    EXPECT_FALSE(Find("InvasionScreen").Shown());
    EXPECT_EQ(TextOf("InvasionScreen/invasionDefenderNameText"), "Raiders");
    // The last two numbers are damage dealt and damage taken. The defender has 0 and 1, so only
    // its damage taken appears, and the attacker has 1 and 0.
    Receive(LandBattleHPPacket{false, {{1, 90, 100, 0, 1}}, {{2, 100, 100, 1, 0}}});
    EXPECT_FALSE(Find("InvasionScreen/landUnitSlotsDefenderArray/0/damageDealt").Shown());
    EXPECT_TRUE(Find("InvasionScreen/landUnitSlotsDefenderArray/0/damageTaken").Shown());
    EXPECT_TRUE(Find("InvasionScreen/landUnitSlotsAttackerArray/0/damageDealt").Shown());
    // The battle packet must leave the key from the invasion packet, 5, in place.
    EXPECT_EQ(menu().invasion.landUnitSlotsDefenderArray.At(0)->primaryKey, 5);
    Receive(InvadePlanet{true, "Acme", "Raiders", {}, {}});
    EXPECT_TRUE(Find("InvasionScreen").Shown());
    Receive(SendByte{12});
    EXPECT_FALSE(Find("InvasionScreen").Shown());
}

TEST_F(LandUnits, RequestsCarryTheirBytes) {
    // The request has one byte for the building, so 264 leaves as 264 - 256 = 8.
    menu().defences.BuildLandUnit(264);
    EXPECT_EQ(Sent<SendByteByte>().back().myByte2, 8);
    LandUnitInventoryScreen& screen = menu().landUnits;
    screen.Show();
    screen.ChangeLandUnitCategory(3);
    // Category 3 has no tab, so none is chosen, though the request still carries the 3.
    EXPECT_EQ(Find<ui::Choice>("LandUnitInventoryScreen/categoryTabs").Index(), -1);
    screen.ChangeLandUnitCategory(1);
    // The first number is the page count, which is why the pager's last button asks for page 3.
    Receive(SendLandUnitsCounts{3, 20, 12, 8});
    Receive(LandUnitEntryPacket{.deleteExisting = true, .finalEntry = true});
    Click("LandUnitInventoryScreen/pager/last");
    EXPECT_THAT(PagesAsked(Sent<SendByteByteShort>()), ElementsAre(std::pair{3, 1}, std::pair{1, 1}, std::pair{1, 3}));
    EXPECT_EQ(TextOf("LandUnitInventoryScreen/landUnitsDefensiveCount"), "12");
}

TEST_F(LandUnits, TheInventoryStreamsInAndReopensOnItsFirstPage) {
    LandUnitInventoryScreen& screen = menu().landUnits;
    screen.Show();
    Receive(SendLandUnitsCounts{2, 2, 1, 1});
    Receive(LandUnitEntryPacket{.deleteExisting = true, .finalEntry = true});
    screen.pager.next.Click();
    EXPECT_EQ(TextOf("LandUnitInventoryScreen/pager/text"), "Page: 2/2");
    // The first entry clears the old rows and the second adds to them, so the page ends with two.
    Receive(LandUnitEntryPacket{true, 7, 3, "Haven", 1.5f, 20000, 10000, 0, 0, false});
    Receive(LandUnitEntryPacket{false, 8, 4, "Aboard", 2, 20000, 20000, 4000, 1000, true});
    EXPECT_TRUE(screen.Shown());
    EXPECT_EQ(screen.landUnitEntryParent.Size(), 2);
    EXPECT_EQ(TextOf("LandUnitInventoryScreen/landUnitEntryParent/0/upkeepText"), "Military Budget: 1.5");
    EXPECT_TRUE(screen.landUnitEntryParent.At(0)->planetside.Shown());
    // A maximum armour of 0 must give an empty bar and not a division by zero; the other unit's
    // 1000 of 4000 gives 0.25.
    EXPECT_EQ(screen.landUnitEntryParent.At(0)->armorBar.Fill(), 0);
    EXPECT_EQ(screen.landUnitEntryParent.At(1)->armorBar.Fill(), 0.25f);

    menu().CloseAllScreens();
    ForgetSent();
    screen.OpenLandUnitInventoryScreen();
    EXPECT_EQ(TextOf("LandUnitInventoryScreen/pager/text"), "Page: 1/2");
    EXPECT_THAT(PagesAsked(Sent<SendByteByteShort>()), ElementsAre(std::pair{0, 1}));
    // An entry with zero keys clears the rows and adds none of its own, which leaves the list
    // empty.
    Receive(LandUnitEntryPacket{true, 0, 0, "", 0, 0, 0, 0, 0, true});
    EXPECT_EQ(screen.landUnitEntryParent.Size(), 0);
}

} // namespace
} // namespace Tessaryne
