#include "rig/journey.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <algorithm>

#include "screens/framework/menu.h"
#include "screens/social/trade.h"

namespace Tessaryne {
namespace {

TEST_F(Journey, KeepsShipsAndFitsModules) {
    LogIn();
    Click("MainView/dock/Corporation/button");
    Click("CorpHub/buttons/Ships/button");
    EXPECT_EQ(TextOf("ShipInventory/pager/text"), "Page: 1/3");
    CheckRowsWhole("ShipInventory/rows/0/view", 3, "ship-inventory");
    Click("ShipInventory/rows/2/repairIcon");
    EXPECT_FALSE(Find("ShipInventory/rows/2/repairPanel").Visible());
    Click("ShipInventory/pager/next");
    EXPECT_EQ(TextOf("ShipInventory/pager/text"), "Page: 2/3");
    // Rows filled again where they stand show their new figures whole; a phone's short list scrolls to them.
    for (const char* figure : {"combatPowerText", "shipLevelText", "expText", "weaponSlotsText", "supportSlotsText"})
        for (int row : {1, 4}) {
            const QString path = QString("ShipInventory/rows/%1/").arg(row) + figure;
            EXPECT_FALSE(Reach(path).property("truncated").toBool()) << path.toStdString();
        }
    // They lay themselves out anew too: no height kept from a repair list that the row no longer shows, and a mark
    // that it shows now stands beside the name, not over it.
    Reach("ShipInventory/rows/1/shipNameText");
    Reach("ShipInventory/rows/2/shipNameText");
    const QQuickItem* repaired = ItemOf(Find("ShipInventory/rows/2/repairedPanel"));
    const QQuickItem* plain = ItemOf(Find("ShipInventory/rows/1/repairedPanel"));
    ASSERT_TRUE(repaired && plain);
    EXPECT_EQ(repaired->parentItem()->height(), plain->parentItem()->height());
    Reach("ShipInventory/rows/3/shipNameText");
    const QQuickItem* padlock = ItemOf(Find("ShipInventory/rows/3/untradableIcon"));
    const QQuickItem* name = ItemOf(Find("ShipInventory/rows/3/shipNameText"));
    ASSERT_TRUE(padlock && name);
    EXPECT_GE(padlock->x(), name->x() + name->width());
    Picture("ship-inventory-page-2");

    // A transport carries two of its three land units.
    Click("ShipInventory/rows/3/view");
    EXPECT_EQ(TextOf("ShipStats/shipTypeText"), "Ship Type: Transport Ship");
    EXPECT_TRUE(Find("ShipStats/landUnitShipSlots/1/hpBar").Visible());
    EXPECT_FALSE(Find("ShipStats/landUnitShipSlots/2/unitIcon").Visible());
    Picture("ship-stats-transport");
    Click("NavTabs/tabs/Ships/button");
    EXPECT_EQ(TextOf("ShipInventory/rows/3/shipNameText"), "Transport Ship");
    Click("ShipInventory/pager/last");
    EXPECT_EQ(TextOf("ShipInventory/pager/text"), "Page: 1/3");

    // A wrecked ship is repaired from its statistics.
    Click("ShipInventory/rows/7/view");
    EXPECT_TRUE(Find("ShipStats/repair").Visible());
    Picture("ship-stats-unrepaired");
    Click("ShipStats/repairShip");
    EXPECT_FALSE(Find("ShipStats/repairShip").Visible());
    EXPECT_FALSE(Find("ShipStats/repair").Visible());
    Click("NavTabs/tabs/Ships/button");

    Click("ShipInventory/rows/0/view");
    EXPECT_EQ(TextOf("ShipStats/shipTypeText"), "Ship Type: Falcon - Fighter");
    Picture("ship-stats");
    // The slots, their headings and, on a phone, the actions under them show whole or not at all.
    CheckWholeInSight(OutermostView(Reach("ShipStats/weaponModuleSlots/0/slotIcon")), "ship-stats");
    Click("ShipStats/weaponModuleSlots/1/slotIcon");
    Picture("modules-inventory");
    Choose("ModulesInventory/categories", 2);
    Click("ModulesInventory/rows/0/view");
    CheckProseWhole("ModuleStats", 2, "module-stats");
    Click("ModuleStats/upgrade");
    EXPECT_EQ(TextOf("ModuleStats/moduleStatsTierText"), "Tier: 4");
    Click("ModuleStats/back");
    Click("ModulesInventory/rows/0/equip");
    EXPECT_TRUE(Find("ShipStats").Visible());
    EXPECT_TRUE(Find("ShipStats/weaponModuleSlots/1/removeIcon").Visible());
    Click("ShipStats/weaponModuleSlots/1/removeIcon");
    EXPECT_FALSE(Find("ShipStats/weaponModuleSlots/1/removeIcon").Visible());

    Click("ShipStats/mothball");
    EXPECT_EQ(TextOf("ShipStats/mothball"), "Unmothball Ship");
    Click("ShipStats/scuttle");
    Picture("scuttle-confirmation");
    Click("ConfirmationScreen/no");
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Find("MainView").Visible());
}

TEST_F(Journey, FormsAndOrdersFleets) {
    LogIn();
    Picture("quick-select");
    const auto barTop = [this] {
        const QQuickItem* bar = ItemOf(Find("QuickSelectBar/bar"));
        return bar ? bar->mapToScene({0, 0}).y() : -1;
    };
    const qreal twoFleetsTop = barTop();
    Click("MainView/viewFleetInOrbit");
    EXPECT_EQ(TextOf("FleetScreen/fleetScreenFleetName"), "Fleet Name:\nHome Guard");
    Click("FleetScreen/close");
    EXPECT_TRUE(Find("MainView").Visible());
    Click("QuickSelectBar/fleets/1/selectButton");
    EXPECT_FALSE(Find("QuickSelectBar/fleets/1/selectButton").Visible());
    Click("MainView/dock/Fleets/button");
    CheckRowsWhole("FleetList/rows/0/view", 3, "fleet-list");
    Click("FleetList/rows/1/moveUpArrow");
    EXPECT_EQ(TextOf("FleetList/rows/0/fleetNameText"), "Ember Lance");
    Click("FleetList/newFleet");
    Type("NameEntry/nameInput", "Nightwatchers");
    Press(Qt::Key_Return);
    EXPECT_EQ(TextOf("FleetList/rows/3/fleetNameText"), "Nightwatchers");

    Click("FleetList/rows/1/view");
    EXPECT_EQ(TextOf("FleetScreen/fleetScreenFleetName"), "Fleet Name:\nHome Guard");
    // The slots and the fleet's card each show whole, at rest and as they scroll; where the slots scroll, as on a
    // phone, the wheel moves them.
    QQuickItem& fleetScreen = OutermostView(Reach("FleetScreen/slots/0/view"));
    CheckWholeInSight(fleetScreen, "fleet");
    Picture("fleet");
    for (const auto& [part, picture] : {std::pair{"FleetScreen/slots/0/view", "fleet-slots-scrolled"},
                                        {"FleetScreen/fleetScreenFleetName", "fleet-card-scrolled"}}) {
        QQuickItem* view = &Reach(part);
        while (view && !view->inherits("QQuickFlickable"))
            view = view->parentItem();
        ASSERT_TRUE(view) << part;
        const qreal before = view->property("contentY").toReal();
        // Past half a row of slots, which would otherwise come back to rest where they stood.
        Wheel(Middle(*view), -4);
        CheckWholeInSight(fleetScreen, picture);
        Picture(picture);
        if (Phone()) {
            EXPECT_GT(view->property("contentY").toReal(), before + 1) << part << " did not scroll";
        }
        Wheel(Middle(*view), 4);
    }
    Click("FleetScreen/slots/1/addRemoveTradeButton");
    Picture("ship-inventory-for-fleet");
    Click("ShipInventory/rows/3/addRemoveTradeButton");
    EXPECT_TRUE(Find("FleetScreen/slots/1/removeFromFleetButton").Visible());
    Click("FleetScreen/quickSelectFleetCheckmark");
    EXPECT_FALSE(Find<ui::Toggle>("FleetScreen/quickSelectFleetCheckmark").On());

    Click("FleetScreen/programAI");
    Click("ProgramAI/setters/4/next");
    EXPECT_EQ(TextOf("ProgramAI/setters/4/abilityName"), "Repair Beam");
    Picture("program-ai");
    // Where the slots scroll, as on a phone, they go by whole rows.
    QQuickItem& slots = OutermostView(Reach("ProgramAI/setters/0/last"));
    if (Phone())
        Wheel(Middle(slots), -3);
    CheckWholeInSight(slots, "program-ai");
    Click("ProgramAI/close");
    EXPECT_TRUE(Find("MainView").Visible());

    // With many fleets at hand the bar keeps to its place: on a phone, the bottom strip beside the dock, scrolling
    // through the fleets that do not fit.
    for (const char* row : {"0", "1", "3"}) {
        Click("MainView/dock/Fleets/button");
        Click(QString("FleetList/rows/") + row + "/view");
        Click("FleetScreen/quickSelectFleetCheckmark");
        Press(Qt::Key_Escape);
    }
    EXPECT_EQ(Find<ui::ListBase>("QuickSelectBar/fleets").Size(), 4);
    Picture("quick-select-many");
    // Every fleet's name shows whole, beside the scroll bar that the many fleets bring on a phone, and breaks only
    // between words; a word wider than its button, as the new fleet's is on a phone, ends the name in an ellipsis.
    int elided = 0;
    for (int row = 0; row < 4; ++row) {
        for (const char* part : {"fleetNameText", "selectButton"}) {
            const QString path = QString("QuickSelectBar/fleets/%1/%2").arg(row).arg(part);
            QQuickItem* item = ItemOf(Find(path));
            if (!item)
                continue;
            auto texts = item->findChildren<QQuickItem*>();
            texts.append(item);
            for (QQuickItem* text : texts) {
                const QString name = text->property("text").toString();
                if (!text->inherits("QQuickText") || !text->isVisible() || name.isEmpty())
                    continue;
                const QFontMetricsF metrics(text->property("font").value<QFont>());
                const bool wordsFit =
                    std::ranges::all_of(name.split(' ', Qt::SkipEmptyParts), [&](const QString& word) {
                        return metrics.horizontalAdvance(word) <= text->width() + 0.5;
                    });
                // An elided name ends in an ellipsis, wherever it is cut.
                if (text->property("truncated").toBool()) {
                    ++elided;
                } else {
                    EXPECT_TRUE(wordsFit)
                        << path.toStdString() << " (\"" << name.toStdString() << "\") is broken inside a word";
                }
            }
        }
    }
    if (Phone()) {
        EXPECT_EQ(elided, 1) << "the new fleet's name fits its button: it no longer shows what a long word does";
    }
    if (Phone()) {
        EXPECT_NEAR(barTop(), twoFleetsTop, 1) << "Quick select rises over the view.";
    }
    Reach("QuickSelectBar/fleets/3/view");
    Picture("quick-select-scrolled");
    Click("QuickSelectBar/fleets/3/view");
    EXPECT_EQ(TextOf("FleetScreen/fleetScreenFleetName"), "Fleet Name:\nNightwatchers");
    Press(Qt::Key_Escape);
    Resize({1024, 768});
    Click("MainView/dock/Fleets/button");
    Picture("fleet-list-1024");
    Press(Qt::Key_Escape);
}

TEST_F(Journey, OffersAShipAndAModuleInATrade) {
    LogIn();
    Click("MainView/rail/Trade/button");
    Type("TradeRequestScreen/tradeRequestNameInput", "Mira Stenholm");
    Click("TradeRequestScreen/request");
    Click("TradeScreen/addShip");
    EXPECT_FALSE(Find("ShipInventory/close").Visible());
    EXPECT_EQ(TextOf("ShipInventory/rows/0/addRemoveTradeButton"), "Add to Trade");
    Picture("ship-inventory-for-trade");
    Click("ShipInventory/rows/0/addRemoveTradeButton");
    EXPECT_TRUE(Find("TradeScreen").Visible());
    Click("TradeScreen/addModule");
    EXPECT_EQ(TextOf("ModulesInventory/rows/0/equip"), "Add To Trade");
    Click("ModulesInventory/rows/0/equip");
    EXPECT_EQ(Menu::instance->trade.sendingEntryParent.Size(), 1);
    Click("TradeScreen/addShip");
    Click("ShipInventory/backToTrade");
    EXPECT_TRUE(Find("TradeScreen").Visible());
    Picture("trade-with-a-module");
    Click("TradeScreen/cancelTrade");
}

} // namespace
} // namespace Tessaryne
