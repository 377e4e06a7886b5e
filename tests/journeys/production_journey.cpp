/*
 * Plays two journeys through the ship screens, clicking controls by their path and reading back
 * the texts and screens that result. Both log in and go through the dock to the hub, and each step
 * relies on the screen that the step before it opened. `Menu::instance->shipPreview` is read
 * beside the screens, to tell that a ship is really under view.
 */
#include "rig/journey.h"

#include "screens/framework/menu.h"
#include "screens/military/ship_preview.h"

namespace Tessaryne {
namespace {

TEST_F(Journey, OrdersAShipAfterLookingAtIt) {
    LogIn();
    Click("MainView/dock/Corporation/button");
    Click("CorpHub/buttons/Production/button");
    EXPECT_EQ(TextOf("Production/shipTypeLabel"), "Standard Ships");
    CheckRowsWhole("Production/standardShipsList/0/view", 3, "production");
    Click("Production/rightArrow");
    EXPECT_EQ(TextOf("Production/shipTypeLabel"), "Elite Ships");
    CheckRowsWhole("Production/eliteShipsList/0/view", 3, "production-elite");
    Click("Production/rightArrow");
    CheckRowsWhole("Production/alienStandardShipsList/0/view", 3, "production-alien");

    Click("Production/alienStandardShipsList/0/view");
    // Without a ship the test ends here, since the build and back buttons below belong to the
    // preview.
    ASSERT_TRUE(Menu::instance->shipPreview.previewedShip);
    Settle();
    Picture("production-preview");
    Click("ProductionStats/build");
    Settle();
    EXPECT_TRUE(Find("Notification").Visible());
    // On a small window the notice lies over the corner of the figures, as a player would find it.
    Click("Notification/close");
    Click("ProductionStats/back");
    // Back must clear the previewed ship itself, not just bring the list back into sight.
    EXPECT_FALSE(Menu::instance->shipPreview.previewedShip);
    EXPECT_TRUE(Find("Production").Visible());

    Click("Production/weaponTab");
    CheckRowsWhole("Production/weaponModules/0/build", 3, "production-weapons");
    Click("Production/holograms");
    CheckRowsWhole("HologramScreen/emblems/0/name", 3, "holograms");
    Click("HologramScreen/close");
    Click("Production/close");
    EXPECT_TRUE(Find("CorpHub").Visible());
}

TEST_F(Journey, PaintsAShipAndItsEmblem) {
    LogIn();
    Click("MainView/dock/Corporation/button");
    Click("CorpHub/buttons/Ships/button");
    Settle();
    Click("ShipInventory/rows/0/view");
    Click("ShipStats/paint");
    ASSERT_TRUE(Menu::instance->shipPreview.previewedShip);
    EXPECT_EQ(TextOf("ColorScreen/title"), "Set Ship Colors");
    Click("ColorScreen/primaryPicker", {0.2, 0.3});
    Settle();
    Picture("colors-ship");
    Click("ColorScreen/apply");
    // The notice that answers leaves the pickers in reach.
    Picture("colors-applied");
    // This second colour is picked but never applied: closing must still lead back to the ship's
    // figures.
    Click("ColorScreen/primaryPicker", {0.1, 0.2});
    Click("ColorScreen/close");
    EXPECT_TRUE(Find("ShipStats").Visible());

    Click("ShipStats/hologramColors");
    // One screen colours both ship and hologram, so its title tells which of them was opened.
    EXPECT_EQ(TextOf("ColorScreen/title"), "Set Hologram Colors");
    Click("ColorScreen/secondaryPicker", {0.8, 0.5});
    Settle();
    Picture("colors-hologram");
    Click("ColorScreen/close");
}

} // namespace
} // namespace Tessaryne
