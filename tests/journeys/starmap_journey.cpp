/*
 * Takes a player from login through the star map and back to the main view, clicking widgets by
 * path and reading the texts that follow. One journey picks a star, confirms a skip of its
 * exploring, refuels, pages through the galaxies and visits it; the other, at 1024 by 768, shops
 * and sells to an order. Steps lean on earlier ones: the star tapped early on is the one visited
 * at the end.
 */
#include "rig/journey.h"

#include "catalogue/game_variables.h"
#include "engine/space/camera.h"
#include "screens/framework/menu.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne {
namespace {

TEST_F(Journey, ExploresTheStarMaps) {
    LogIn();
    Click("MainView/dock/Star Map/button");
    Picture("starmap-guide");
    Click("StarmapGuide/close");
    Picture("starmap");
    Drag({800, 450}, {600, 450});
    EXPECT_GT(GameVariables.cam->local.position.x(), 5);

    Type("StarmapScreen/starNameInput", "alare");
    Click("StarmapScreen/find");
    // Tap takes an object to aim at, so an empty node is put under the map at star 1000's
    // position. The star reads Unknown until the skip is confirmed, then Alare.
    engine::Node& alare = Menu::instance->starMap.map->Add<engine::Node>();
    alare.local.position = QVector3D(Menu::instance->starMap.GetStarByStarmapID(1000)->position);
    Tap(alare);
    EXPECT_EQ(TextOf("StarmapScreen/starNameText"), "Star Name: Unknown");
    Click("StarmapScreen/regularButton");
    Wheel({800, 450}, 4);
    Picture("starmap-exploring");
    Click("StarmapScreen/skipButton");
    Advance(0.5);
    Picture("explore-skip");
    Click("ExploreSkipConfirmation/yes");
    EXPECT_EQ(TextOf("StarmapScreen/starNameText"), "Star Name: Alare");
    Click("StarmapScreen/refuel");
    EXPECT_EQ(TextOf("StarmapScreen/fuelBarPercentFullText"), "100%");

    Click("StarmapScreen/recenter");
    Wheel({800, 450}, -40);
    // The name is read before the button is clicked, so Tessaryne must already be showing after
    // the recentring.
    for (const QString name : {"Tessaryne", "Milky Way", "Orion", "The Ziggurat", "Aldenari"}) {
        EXPECT_EQ(TextOf("StarmapScreen/galaxyNameText"), name);
        Picture("starmap-" + name.toLower().replace(' ', '-'));
        Click("StarmapScreen/nextGalaxy");
    }
    // Recentring and paging must leave Alare selected, since the visit goes there.
    Click("StarmapScreen/visit");
    EXPECT_EQ(TextOf("MainView/solarSystemText"), "Star: Alare");
    EXPECT_TRUE(Find("MainView").Visible());
}

TEST_F(Journey, ShopsAndFillsSpecialOrders) {
    LogIn({1024, 768});
    Click("MainView/dock/Star Map/button");
    Click("StarmapGuide/close");
    Picture("starmap-small");
    Click("StarmapScreen/shop");
    CheckRowsWhole("NPCShop/items/0/select", 3, "shop-items");
    Click("NPCShop/items/7/select");
    Type("NPCShop/countEntry", "2");
    Click("NPCShop/buy");
    EXPECT_EQ(TextOf("NPCShop/items/7/stockText"), "Stock: 248");
    CheckWholeInSight(OutermostView(Reach("NPCShop/buy")), "shop");
    Picture("shop");
    Click("NPCShop/close");

    Click("StarmapScreen/specialOrders");
    // Glass is short of its order.
    EXPECT_EQ(TextOf("SpecialOrders/orders/2/resourceCountText"), "1,000 (903)");
    EXPECT_FALSE(Find<ui::Button>("SpecialOrders/orders/2/sell").Enabled());
    Click("SpecialOrders/orders/7/unlock");
    // Order 7 asks for 500 and reads 927 in brackets, so it can be sold once unlocked, unlike
    // order 2 with 903 against 1,000.
    Click("SpecialOrders/orders/7/sell");
    EXPECT_TRUE(Find("SpecialOrders/orders/7/complete").Visible());
    EXPECT_EQ(TextOf("SpecialOrders/orders/7/resourceCountText"), "500 (927)");
    CheckWholeInSight(OutermostView(Reach("SpecialOrders/orders/7/resourceIcon")), "special-orders");
    Picture("special-orders");
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Find("MainView").Visible());
}

} // namespace
} // namespace Tessaryne
