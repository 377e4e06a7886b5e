/*
 * Plays two battles through the interface: one fought from the encounter screen to its results,
 * and one watched at another planet. Controls are found by their path below a screen, while ships
 * are tapped in the scene itself. The steps of a test depend on the ones before, and the waits
 * between them decide which moment of the animation a picture shows.
 */
#include "rig/journey.h"

#include "catalogue/game_variables.h"
#include "engine/view/window.h"
#include "scene/battle/battle.h"
#include "scene/battle/battle_ship.h"
#include "scene/space/planet.h"
#include "screens/framework/menu.h"

namespace Tessaryne {
namespace {

TEST_F(Journey, FightsTheRaidersInOrbit) {
    LogIn();
    Click("MainView/encounterButton");
    EXPECT_EQ(TextOf("FleetEncounterScreen/defenderNameText"), "Crimson Reavers");
    CheckWholeInSight(*window->LayoutOf(Find<ui::Screen>("FleetEncounterScreen")), "fleet-encounter");
    Picture("fleet-encounter");
    Click("FleetEncounterScreen/fight");
    Advance(1.4);
    Picture("battle-start");
    Battle& battle = Menu::instance->battle;
    // Asserted, not just expected, because the taps below dereference ships that must exist.
    ASSERT_EQ(battle.Ships().size(), 28u);

    // The order matters: a ship, then its ability, then the ship it is aimed at.
    Tap(*battle.GetShip(2));
    Click("BattleScreen/abilityButtons/1/button");
    Tap(*battle.GetShip(104));
    Advance(5);
    Picture("battle-middle");
    // The notice is brought up by a message from the server, so the test need not use up the
    // energy in play.
    Server().Send(SendByte{17});
    Advance(0.5);
    EXPECT_TRUE(Find("BattleScreen/lowEnergy").Visible());
    Picture("battle-low-energy");
    Click("BattleScreen/aiEnabledButton");
    // Waits at most 200 steps of 0.1, 20 in all, and stops early on victory. The check after the
    // loop tells a win from running out of steps.
    for (int wait = 0; wait < 200 && TextOf("BattleScreen/victoryText") != "- Victory -"; ++wait)
        Advance(0.1);
    EXPECT_EQ(TextOf("BattleScreen/victoryText"), "- Victory -");
    Advance(0.6);
    Picture("battle-end");
    Advance(2.5);
    Picture("battle-loot");
    Click("LootScreen/close");
    EXPECT_EQ(TextOf("BattleResultsScreen/resultsWonLost"), "Battle Won");
    QQuickItem& results = *window->LayoutOf(Find<ui::Screen>("BattleResultsScreen"));
    CheckWholeInSight(results, "battle-results");
    Picture("battle-results");
    // Where a side's ships scroll, as on a phone, they come to rest on whole rows.
    Wheel(Middle(Reach("BattleResultsScreen/attackerFleetSlotsText/0/mainText")), -3);
    CheckWholeInSight(results, "battle-results-scrolled");
    Click("BattleResultsScreen/close");
    // The battle is left in two steps, the results first and then the battle itself.
    Click("BattleScreen/hideBattleButton");
    EXPECT_FALSE(battle.Visible());
    EXPECT_TRUE(Find("MainView").Visible());

    Click("MainView/dock/Battles/button");
    CheckRowsWhole("BattleManagementScreen/battleEntryIncomingParent/0/view", 3, "battle-management");
    Click("BattleManagementScreen/close");
}

TEST_F(Journey, WatchesTheBattleAtTheViewedPlanet) {
    LogIn();
    Click("MainView/dock/Battles/button");
    EXPECT_FALSE(Find("BattleManagementScreen/observe").Visible()) << "no attacker at the home planet";
    Click("BattleManagementScreen/close");
    // Ten steps at most, so if planet 105 never comes up the assert below fails instead of the
    // loop running on.
    for (int step = 0; step < 10 && GameVariables.planetSelected->primaryKey != 105; ++step)
        Click("MainView/nextPlanet");
    ASSERT_EQ(GameVariables.planetSelected->primaryKey, 105);
    // The attacker's button swells as it appears, then settles.
    EXPECT_TRUE(Find("MainView/viewAttackingFleet").Visible());
    // Read before time is advanced, while the button is still swollen. One second later it must be
    // within 0.01 of its normal size.
    EXPECT_GT(Find("MainView/viewAttackingFleet").Scale(), 1.05f);
    Picture("main-view-attacker-swelling");
    Advance(1);
    EXPECT_NEAR(Find("MainView/viewAttackingFleet").Scale(), 1, 0.01f);
    Picture("main-view-attacker");
    Click("MainView/dock/Battles/button");
    Picture("battle-management-observe");
    Click("BattleManagementScreen/observe");
    Advance(1.4);
    EXPECT_TRUE(Menu::instance->battle.Visible());
    // Observing has to close the management screen by itself, as no click does it here.
    EXPECT_FALSE(Find("BattleManagementScreen").Visible());
    EXPECT_FALSE(Find("BattleScreen/retreatButton").Visible()) << "a watcher cannot retreat";
    Picture("battle-observed");
}

} // namespace
} // namespace Tessaryne
