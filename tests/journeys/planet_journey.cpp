#include "rig/journey.h"

#include "catalogue/game_variables.h"
#include "engine/text/numbers.h"
#include "engine/view/window.h"
#include "scene/space/planet.h"
#include "screens/buildings/building_slots.h"
#include "screens/economy/menu_text.h"
#include "screens/framework/menu.h"

#include <QElapsedTimer>
#include <QQuickItem>

namespace Tessaryne {
namespace {

/// Every building slot on view stands whole in the window, and nothing covers any part of it: the corners of each
/// tile answer to the slots' own screen, not to a panel beside them.
void ExpectSlotsClear(Journey& journey, const QString& where) {
    const QRectF window(0, 0, journey.window->width(), journey.window->height());
    int number = 0;
    for (const BuildingSlot& slot : journey.Find<BuildingSlots>("BuildingSlots").places.Rows()) {
        const QString name = where + ": slot " + QString::number(number++);
        const QQuickItem* tile = journey.ItemOf(slot.info);
        if (!tile)
            continue;
        const QRectF box = tile->mapRectToScene(tile->boundingRect()).adjusted(4, 4, -4, -4);
        EXPECT_TRUE(window.contains(box)) << name.toStdString() << " runs off the window";
        for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
            const QQuickItem* top = journey.window->ControlAt(corner);
            const QString owner = top ? Journey::ControlName(*top) : QString();
            if (!owner.startsWith("BuildingSlots/")) {
                ADD_FAILURE() << name.toStdString() << " is covered by " << owner.toStdString();
                break;
            }
        }
    }
}

TEST_F(Journey, BuildsAndRunsAColony) {
    LogIn();
    Tap(*GameVariables.planetSelected, 2);
    EXPECT_EQ(TextOf("PlanetScreen/figures/planetNameText"), "Planet Name: New Haven");
    ExpectSlotsClear(*this, "planet");
    CheckWholeInSight(*window->LayoutOf(Find<ui::Screen>("PlanetScreen")), "planet");
    Picture("planet");

    Click("BuildingSlots/slots/4/info");
    Picture("building-empty");
    Click("BuildingStats/build");
    // Far enough that the list comes to rest on its next row.
    CheckRowsWhole("BuildingList/buildings/Worker Habitats/build", 4, "building-list");
    Choose("BuildingList/surfaceTabs", 1);
    Click("BuildingList/buildings/Gem Harvester/build");
    EXPECT_EQ(TextOf("BuildingSlots/slots/4/timerText"), "05:00");
    Click("BuildingSlots/slots/4/skip");
    EXPECT_TRUE(Find("BuildingSlots/slots/4/incomeEffect").Visible());

    Click("BuildingSlots/slots/4/info");
    Click("BuildingStats/upgrade");
    Click("BuildingStats/addons/1/build");
    Choose("BuildingStats/buildingModeDropdown", 2);
    EXPECT_EQ(TextOf("BuildingStats/buildingdescText"), "Current Effect:\nProduction Rate 120%");
    EXPECT_EQ(Find<ui::Choice>("BuildingStats/buildingModeDropdown").Index(), 2);
    CheckWholeInSight(*window->LayoutOf(Find<ui::Screen>("BuildingStats")), "building-information");
    Picture("building-information");
    Click("BuildingStats/activeToggle");
    EXPECT_EQ(TextOf("BuildingStats/buildingdescText"), "Current Effect:\nProduction Rate 0%");

    Click("BuildingStats/specialty");
    Click("SlotSpecialty/add");
    Picture("slot-specialty");
    Click("SlotSpecialty/close");
    EXPECT_EQ(TextOf("BuildingStats/slotSpecialtyText"), "Slot Specialty:\nUnderground Aquifer (Water)");
    Click("BuildingStats/demolish");
    EXPECT_EQ(TextOf("BuildingSlots/slots/4/skip"), "Stop");

    Click("BuildingSlots/slots/2/resources");
    Click("SlotResources/refill");
    EXPECT_EQ(TextOf("SlotResources/deposits/0/surface"), "2000");
    Picture("slot-resources");
    Click("SlotResources/close");
    Choose("PlanetScreen/figures/tabs", 1);
    Resize({1024, 768});
    ExpectSlotsClear(*this, "planet-1024");
    CheckWholeInSight(*window->LayoutOf(Find<ui::Screen>("PlanetScreen")), "planet-1024");
    Picture("planet-1024");
    Click("BuildingSlots/slots/3/info");
    CheckWholeInSight(*window->LayoutOf(Find<ui::Screen>("BuildingStats")), "building-information-1024");
    Picture("building-information-1024");
    Press(Qt::Key_Backspace);
    Click("PlanetScreen/planetRight");
    EXPECT_EQ(TextOf("PlanetScreen/title"), "Lantern");
    Click("PlanetScreen/close");
    EXPECT_TRUE(Find("MainView").Visible());
}

TEST_F(Journey, ColonizesRenamesAndAbandonsAPlanet) {
    LogIn();
    Click("MainView/lastPlanet");
    Click("MainView/dock/Planet/button");
    Click("PlanetScreen/colonizeButton");
    Type("NameEntry/nameInput", "Far Shore");
    Picture("name-entry");
    Press(Qt::Key_Return);
    EXPECT_EQ(TextOf("PlanetScreen/figures/ownerNameText"), "Owner Name: Halcyon Ventures");

    Click("PlanetScreen/renameButton");
    Type("Landfall");
    Click("NameEntry/submit");
    EXPECT_EQ(TextOf("PlanetScreen/title"), "Landfall");
    Click("PlanetScreen/abandonButton");
    Picture("abandon");
    Click("AbandonScreen/confirm");
    EXPECT_TRUE(Find("PlanetScreen/colonizeButton").Visible());
    Click("PlanetScreen/figures/findStar");
    EXPECT_TRUE(Find("StarmapScreen").Visible());
}

TEST_F(Journey, VisitsTheHubAndTheStorage) {
    // The money bar shows credits of up to eight figures whole, and their change: on a phone, whose letters may be
    // no smaller, a change of seven figures beside them is cut at its end.
    const auto checkMoneyBar = [&](const char* where, const QString& picture) {
        for (const auto& [before, after] : {std::pair{1'284'360.0, 1'353'972.25}, {90'000'000.0, 99'999'999.25}}) {
            GameVariables.previousStoredResourceAmountDict[0] = before;
            Menu::instance->menuText.UpdateTrackerText(0, after, true);
            Menu::instance->menuText.UpdateCreditsText(after);
            Settle();
            const QString amount = ":" + engine::Format(after, "#,##0");
            const QString change = "(+" + engine::Format(after - before, "#,##0.##") + ")";
            for (const char* path :
                 {"MoneyBar/trackerOne/text", "MoneyBar/credits/text", "MoneyBar/militaryBudgetText"}) {
                QQuickItem* label = ItemOf(Find(path));
                ASSERT_TRUE(label) << path;
                const QString shown = label->property("text").toString();
                const bool tracker = QString(path) == "MoneyBar/trackerOne/text";
                if (tracker && Phone() && after - before >= 1e6) {
                    EXPECT_TRUE(shown.startsWith(amount + " "))
                        << where << ": " << path << " shows " << shown.toStdString();
                    continue;
                }
                EXPECT_FALSE(label->property("cutting").toBool() || label->property("truncated").toBool())
                    << where << ": " << path << " (\"" << shown.toStdString() << "\") is cut";
                if (QString(path) != "MoneyBar/militaryBudgetText") {
                    EXPECT_TRUE(shown.startsWith(amount)) << where << ": " << path << " shows " << shown.toStdString();
                }
                if (tracker) {
                    EXPECT_TRUE(shown.contains(change)) << where << ": " << path << " shows " << shown.toStdString();
                }
            }
        }
        Picture(picture);
    };
    LogIn();
    checkMoneyBar("as the journey starts", "money-bar");
    Click("MainView/dock/Corporation/button");
    EXPECT_EQ(TextOf("CorpHub/levels/corpLevelText"), "Corp. Level: 20");
    Picture("corporation-hub");
    // Every caption of the hub's buttons shows whole, in the phone's larger letters too.
    QQuickItem* statistics = ItemOf(Find("CorpHub/buttons/Statistics/button"), false);
    ASSERT_TRUE(statistics);
    int captions = 0;
    for (QQuickItem* button : statistics->parentItem()->childItems()) {
        if (!button->isVisible())
            continue;
        for (QQuickItem* text : button->findChildren<QQuickItem*>()) {
            if (!text->inherits("QQuickText") || text->property("text").toString().isEmpty())
                continue;
            ++captions;
            EXPECT_FALSE(text->property("truncated").toBool() || text->property("cutting").toBool())
                << "the hub's button \"" << text->property("text").toString().toStdString() << "\" is cut";
        }
    }
    EXPECT_GE(captions, 12);
    // The buttons show in whole rows, and go by whole rows however far the wheel turns them.
    QQuickItem& buttons = OutermostView(Reach("CorpHub/buttons/Statistics/button"));
    CheckWholeInSight(buttons, "corporation-hub");
    Wheel(Middle(buttons), -5);
    CheckWholeInSight(buttons, "corporation-hub-scrolled");
    Picture("corporation-hub-scrolled");
    Wheel(Middle(buttons), 5);
    CheckWholeInSight(buttons, "corporation-hub-scrolled-back");
    if (Phone()) {
        // A finger that leaves the levels part way out of view finds them there, and the buttons under them whole.
        QQuickItem* grid = ItemOf(Find("CorpHub/buttons/Statistics/button"));
        while (grid && !grid->inherits("QQuickFlickable"))
            grid = grid->parentItem();
        ASSERT_TRUE(grid);
        // From the top, where the levels stand whole.
        Wheel(Middle(buttons), 20);
        CheckWholeInSight(buttons, "corporation-hub-top");
        const QPoint from = Middle(buttons);
        const QPoint to = buttons.mapToScene({buttons.width() / 2, buttons.height() * 0.1}).toPoint();
        // A slow finger takes the view along by what it moved, less the first two of its ten moves, which tell a
        // drag from a tap: the view neither jumps ahead of it nor lags far behind.
        const qreal top = buttons.property("contentY").toReal();
        const qreal finger = buttons.mapFromScene(from).y() - buttons.mapFromScene(to).y();
        qreal travel = 0;
        Drag(from, to, true, [&] { travel = buttons.property("contentY").toReal() - top; });
        EXPECT_LE(travel, finger + 1) << "the view ran ahead of the finger";
        EXPECT_GE(travel, finger * 0.8 - 1) << "the view lagged behind the finger";
        CheckWholeInSight(*grid, "corporation-hub-dragged");
        Picture("corporation-hub-dragged");
        const qreal dragged = buttons.property("contentY").toReal();
        EXPECT_GT(dragged, 1) << "the levels went back into sight";
        EXPECT_LT(dragged, grid->mapToItem(buttons.property("contentItem").value<QQuickItem*>(), {0, 0}).y() - 1)
            << "the levels went out of sight";
        // A control of the levels brought into sight from the buttons stays in sight once the views are at rest,
        // with the buttons under it whole.
        // The view comes to rest a moment after a move, with a glide that moves on only while the window is
        // redrawn: a move made while that glide stands still is undone when it goes on.
        const auto rest = [&] {
            qreal last = -1;
            QElapsedTimer still;
            still.start();
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    LayOut();
                    if (const qreal at = buttons.property("contentY").toReal(); at != last) {
                        last = at;
                        still.restart();
                    }
                    return still.elapsed() > 400;
                },
                3'000));
        };
        Wheel(Middle(buttons), -5);
        rest();
        QQuickItem& tracker = Reach("CorpHub/trackerOneDropdown");
        rest();
        CheckWholeInSight(*grid, "corporation-hub-tracker-reached");
        for (QQuickItem* view = tracker.parentItem(); view; view = view->parentItem()) {
            if (!view->inherits("QQuickFlickable"))
                continue;
            const QRectF box = tracker.mapRectToItem(view, tracker.boundingRect());
            EXPECT_TRUE(QRectF(0, 0, view->width(), view->height()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
                << "the tracker stands at " << box.top() << " to " << box.bottom() << " of " << view->height();
        }
        Picture("corporation-hub-tracker-reached");
    }
    // Escape closes an open dropdown, which covers the window, and leaves the screen under it open.
    Click("CorpHub/trackerOneDropdown");
    // The menu opens over a few frames; Escape before then would leave the screen instead.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Step(), MenuOpen(); }, 3'000));
    QQuickItem* tracker = ItemOf(Find("CorpHub/trackerOneDropdown"));
    ASSERT_TRUE(tracker);
    const QPointF trackerCentre = tracker->mapToScene({tracker->width() / 2, tracker->height() / 2});
    EXPECT_NE(window->ControlAt(trackerCentre), tracker);
    Press(Qt::Key_Escape);
    // The menu's closing takes a few frames, more on a loaded machine, and a phone's panel may still be coming to
    // rest on a row's edge: the tracker is looked for where it stands by then.
    const auto trackerReached = [&] {
        Step();
        return window->ControlAt(tracker->mapToScene({tracker->width() / 2, tracker->height() / 2})) == tracker;
    };
    EXPECT_TRUE(QTest::qWaitFor(trackerReached, 3'000));
    EXPECT_TRUE(Find("CorpHub").Visible());
    Click("CorpHub/buttons/Statistics/button");
    Choose("CorpStats/incomeVisibilityDropdown", 1);
    CheckWholeInSight(*window->LayoutOf(Find<ui::Screen>("CorpStats")), "corporation-statistics");
    Picture("corporation-statistics");
    Click("CorpStats/moreDataButton");
    EXPECT_EQ(TextOf("CorpStats/lifetime/2/text"), "Time Played: 85:27");
    Click("CorpStats/close");

    Click("CorpHub/buttons/Storage/button");
    CheckRowsWhole("StorageScreen/industryStorage/IronOre/open", 1, "storage");
    Click("StorageScreen/limits");
    Click("ProductionLimits/groups/3/button");
    Type("750");
    // The groups and the open editor fit the dialog whole, with nothing to scroll to.
    CheckWholeInSight(OutermostView(Reach("ProductionLimits/apply")), "production-limits");
    Picture("production-limits");
    Click("ProductionLimits/apply");
    EXPECT_EQ(TextOf("ProductionLimits/groups/3/button"), "Gem Limit:\n750");
    Click("ProductionLimits/close");

    Choose("StorageScreen/tabs", 1);
    Click("StorageScreen/citizenStorage/Fruit/open");
    Choose("BuySellScreen/side", 1);
    Click("BuySellScreen/orders/1/button");
    EXPECT_EQ(TextOf("MoneyBar/credits/text"), ":1,284,360");
    Type("BuySellScreen/dumpAmountInput", "99999");
    Click("BuySellScreen/dump");
    CheckWholeInSight(*window->LayoutOf(Find<ui::Screen>("BuySellScreen")), "buy-sell");
    Picture("buy-sell");
    Click("BuySellScreen/close");
    EXPECT_EQ(TextOf("StorageScreen/citizenStorage/Fruit/amount"), "0.00");
    Click("StorageScreen/close");
    Resize({1024, 768});
    // A phone's layout is not made for a window of that size.
    if (!Phone())
        checkMoneyBar("at 1024 × 768", "money-bar-1024");
    Picture("corporation-hub-1024");
    Click("CorpHub/close");
    EXPECT_TRUE(Find("MainView").Visible());
}

} // namespace
} // namespace Tessaryne
