#include "rig/journey.h"

#include "catalogue/prices.h"
#include "core/messages/account.h"
#include "core/messages/battle.h"
#include "engine/ui/screen.h"
#include "engine/view/clearance.h"
#include "engine/view/window.h"
#include "screens/framework/cost_line.h"
#include "screens/framework/menu_button.h"
#include "screens/framework/pager.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest-spi.h>

namespace Tessaryne {
namespace {

struct KitSample : ui::Screen {
    KitSample() : Screen("KitSample") {
        for (int i = 0; i < 100; ++i) {
            ui::Button& button = list.Add().button;
            button.SetText(QString("Row %1").arg(i));
            button.action = [this, i] { clickedRow = i; };
        }
        bar.SetFill(0.6f);
        pager.SetPageCount(3);
        costs.SetCosts(BuildingCosts(101));
        Show();
    }

    int clickedRow = -1, page = 0;
    ui::Button close{this, "close", [this] { Hide(); }};
    Pager pager{this, "pager", [this](int wanted) { page = wanted; }};
    ui::Toggle toggle{this, "toggle"};
    ui::Slider slider{this, "slider", 0, 10};
    ui::Choice dropdown{this, "dropdown", QString("a b c d e f g h i j k l").split(' ')};
    ui::Image bar{this, "bar"};
    ui::Label label{this, "label", "<size=40>km</size><sup>3</sup> <color=#16C659FF><i>green</i></color> <img src=x>"};
    ui::List<MenuButton> list{this, "list"}, grid{this, "grid"};
    ui::ColorPicker picker{this, "picker"};
    CostList costs{this, "costs"};
};

TEST_F(Journey, EveryControlAnswersThePointer) {
    Launch({1280, 720});
    KitSample& kit = world.Scene().Add<KitSample>();
    Settle();
    QQuickItem* list = ItemOf(kit.list);
    ASSERT_TRUE(list);
    const QPointF middle = list->mapToScene({list->width() / 2, list->height() / 2});
    Wheel(middle.toPoint(), -2);
    EXPECT_NEAR(list->property("contentY").toReal() - list->property("originY").toReal(), 100, 0.5)
        << "a notch of the wheel goes 50 units";
    Click("KitSample/toggle");
    Click("KitSample/slider", {0.5, 0.5});
    Choose("KitSample/dropdown", 11);
    Click("KitSample/list/77/button");
    Click("KitSample/picker", {0.3, 0.2});
    Click("KitSample/pager/last");
    EXPECT_TRUE(kit.toggle.On());
    EXPECT_NEAR(kit.slider.Value(), 5, 0.2);
    EXPECT_EQ(kit.dropdown.Index(), 11);
    EXPECT_EQ(kit.clickedRow, 77);
    EXPECT_NEAR(kit.picker.Value().valueF(), 0.8, 0.02);
    EXPECT_EQ(kit.page, 3);

    Click("KitSample/dropdown");
    Picture("controls");
    kit.Remove();
    Settle();
}

// The finger check measures a control in a scrolling view by the part of it on view: a destructive button below a
// list keeps its distance from a half-scrolled row whose box runs on under it, and still fails beside a control in
// sight. On a 6.5-inch phone of 2400 × 1080, 3 mm are 48 pixels.
TEST_F(Journey, TheFingerCheckMeasuresWhatIsOnView) {
    Launch({2400, 1080});
    QQmlComponent fixture(window->engine());
    fixture.setData(R"(
        import QtQuick
        Item {
            width: 2400; height: 1080
            Flickable {
                x: 100; y: 100; width: 400; height: 300
                clip: true
                contentHeight: 2000; contentY: 60
                MouseArea { y: 250; width: 400; height: 200 }
                MouseArea { y: 420; width: 400; height: 200 }
            }
            MouseArea { x: 100; y: 460; width: 200; height: 120; property bool destructive: true }
            MouseArea { x: 800; y: 360; width: 200; height: 120; property bool destructive: true }
            MouseArea { x: 1020; y: 360; width: 200; height: 120 }
        }
    )",
                    {});
    std::unique_ptr<QQuickItem> stage(qobject_cast<QQuickItem*>(fixture.create()));
    ASSERT_TRUE(stage) << fixture.errorString().toStdString();
    stage->setParentItem(window->contentItem());
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        CheckFingers(*stage, "fixture", false);
    }
    std::string told;
    for (int i = 0; i < failures.size(); ++i)
        told += std::string(failures.GetTestPartResult(i).message()) + "\n";
    ASSERT_EQ(failures.size(), 1) << told;
    EXPECT_THAT(failures.GetTestPartResult(0).message(), testing::HasSubstr("stands 20 px from"));
}

// Views make the rows just beyond sight in the background. A list or a grid that shrinks under them must then go
// quietly: a warning fails the test.
TEST_F(Journey, ListsShrinkWhileRowsAreMade) {
    Launch({1280, 720});
    KitSample& kit = world.Scene().Add<KitSample>();
    for (int i = 0; i < 200; ++i)
        kit.grid.Add().button.SetText(QString("Cell %1").arg(i));
    Settle();
    for (ui::ListBase* rows : {static_cast<ui::ListBase*>(&kit.list), static_cast<ui::ListBase*>(&kit.grid)}) {
        QQuickItem* view = ItemOf(*rows);
        ASSERT_TRUE(view);
        Wheel(view->mapToScene({view->width() / 2, view->height() / 2}).toPoint(), -3);
        window->grabWindow();
        rows->Truncate(3);
        Settle();
    }
    kit.Remove();
    Settle();
}

// A layout that is to be laid out again anyway, and loses rows of a list, then is resized through a box around it
// before it is: it must not lay out the rows that are gone.
TEST_F(Journey, ALayoutLetsGoOfTheRowsItLoses) {
    Launch({1280, 720});
    KitSample& kit = world.Scene().Add<KitSample>();
    Settle();
    QQuickItem* costs = ItemOf(kit.costs);
    ASSERT_TRUE(costs && costs->parentItem() && costs->parentItem()->parentItem());
    QQuickItem* card = costs->parentItem()->parentItem();
    const Price price = BuildingCosts(101);
    ASSERT_GT(price.size(), 2u);
    kit.costs.SetCosts({price.back()});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    card->setWidth(card->width() + 40);
    Settle();
    EXPECT_EQ(kit.costs.Size(), 1);
    kit.Remove();
    Settle();
}

} // namespace
} // namespace Tessaryne

namespace Tessaryne {
namespace {

TEST_F(Journey, ALineWithMarkupIsElidedAsPlainTextIs) {
    Launch({1280, 720});
    const QString words = " and twenty more words, which no dialog could ever hold on the one line of its title bar";
    for (const QString& header : {"Header" + words, "<size=30>Header</size>" + words}) {
        Server().Send(NotificationPacket{header, "Body", 0});
        Settle();
        QQuickItem& title = Reach("Notification/header");
        QQuickItem& close = Reach("Notification/close");
        const QRectF box = title.mapRectToScene(title.boundingRect());
        EXPECT_LE(title.property("contentWidth").toReal(), title.width() + 1) << header.toStdString();
        EXPECT_LE(box.right(), close.mapToScene({0, 0}).x()) << header.toStdString();
        EXPECT_TRUE(title.property("truncated").toBool() || title.property("text").toString().contains(QChar(0x2026)))
            << header.toStdString();
        Picture(header.startsWith('<') ? "notification-header-markup" : "notification-header");
    }
}

TEST_F(Journey, ABattlesLongTitleStaysOnScreen) {
    LogIn({1024, 768});
    const QString name = "The Exceedingly Long Named Mercantile Consortium of the Outer Rim";
    Server().Send(BattleShipsPacket{2, {}, {}, name, "<color=red>" + name + "</color>", false});
    Advance(1.4);
    Settle();
    QQuickItem& title = Reach("BattleScreen/victoryText");
    const QRectF box = title.mapRectToScene(title.boundingRect());
    EXPECT_GE(box.left(), 0);
    EXPECT_LE(box.right(), window->width());
    EXPECT_LE(title.property("contentWidth").toReal(), title.width() + 1);
    Picture("battle-long-title");
}

// Prose that mixes sizes of letters, headings over lines of body text, comes to rest with a whole line at its top and
// shows only down to the foot of a whole line, however far the wheel turns it: no letter is cut at either edge. The
// words are capitals without a tail below the line, so that a row of the picture just inside an edge shows ink only
// where a line is cut.
TEST_F(Journey, ProseOfMixedSizesRestsOnWholeLines) {
    Launch({1280, 720});
    QQmlComponent fixture(window->engine());
    fixture.setData(R"(
        import QtQuick
        import QtQuick.Layouts
        import Tessaryne
        Rectangle {
            width: 1280; height: 720
            color: "black"
            UiScroll {
                objectName: "view"
                x: 100; y: 100; width: 700; height: 230
                prose: true
                Caption {
                    readonly property string body: "<br>THE FLEET HOLDS ITS LINE AND WAITS"
                    objectName: "prose"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    verticalAlignment: Text.AlignTop
                    lineHeight: 1.1
                    color: "white"
                    font.pixelSize: 22
                    markupFormat: Text.RichText
                    markup: "<span style='font-size:64px'>THE FIRST STAGE</span>" + body.repeat(4)
                            + "<br><span style='font-size:64px'>THE SECOND STAGE</span>" + body.repeat(5)
                            + "<br><span style='font-size:40px'>THE END</span>" + body.repeat(3)
                }
            }
        }
    )",
                    {});
    std::unique_ptr<QQuickItem> stage(qobject_cast<QQuickItem*>(fixture.create()));
    ASSERT_TRUE(stage) << fixture.errorString().toStdString();
    stage->setParentItem(window->contentItem());
    stage->setZ(1000);
    QQuickItem& view = *stage->findChild<QQuickItem*>("view");
    QQuickItem& prose = *stage->findChild<QQuickItem*>("prose");
    // The room that shows the view down to its last whole line holds the column that holds the text.
    QQuickItem* room = prose.parentItem() ? prose.parentItem()->parentItem() : nullptr;
    ASSERT_TRUE(room && room->clip());
    Settle();
    const auto inkAt = [&](const QImage& shot, qreal y) {
        const qreal scale = shot.devicePixelRatio();
        const QPointF left = prose.mapToScene({0, 0});
        const int row = qRound(y * scale);
        for (int x = qRound(left.x() * scale); x < qRound((left.x() + prose.property("contentWidth").toReal()) * scale);
             ++x)
            if (row >= 0 && row < shot.height() && x >= 0 && x < shot.width() && qGray(shot.pixel(x, row)) > 96)
                return true;
        return false;
    };
    qreal lowest = 0;
    for (const int turn : {-1, -1, -1, -1, -1, -1, 1, 1, 1, 1, 1, 1}) {
        Wheel(Middle(view), turn);
        CheckWholeInSight(*stage, "mixed prose");
        const QRectF shown = room->mapRectToScene(room->boundingRect());
        const QImage shot = window->grabWindow();
        const qreal at = view.property("contentY").toReal();
        lowest = std::max(lowest, at);
        EXPECT_FALSE(inkAt(shot, shown.top() + 1)) << "a line is cut at the top, resting at " << at;
        EXPECT_FALSE(inkAt(shot, shown.bottom() - 2))
            << "a line is cut at the foot, resting at " << at << " with " << shown.height() << " shown";
    }
    EXPECT_GT(lowest, 100) << "the wheel hardly moved the prose";
}

// A tip placed where it is usually put would cover a panel's figures; the emptiest stretch of the window is where a
// ring stands. It takes neither, covers no letter of the panel, and keeps inside the stretch that it is given. A scrim
// under the fixture keeps the login screen out of the reckoning, as a dialog's does.
TEST_F(Journey, ATipKeepsOffItsRingAndThePanelsFiguresWhereThereIsRoom) {
    Launch({1600, 900});
    QQmlComponent fixture(window->engine());
    fixture.setData(R"(
        import QtQuick
        Item {
            width: 1600; height: 900
            Item { objectName: "scrim"; anchors.fill: parent }
            Rectangle {
                property bool opaque: true
                x: 100; y: 100; width: 800; height: 700
                Text { x: 20; y: 20; text: "Type: Empty Lot"; font.pixelSize: 40 }
                Column {
                    x: 20; y: 380
                    Repeater { model: 8; Text { text: "Electricity Used: " + index + "MW"; font.pixelSize: 30 } }
                }
            }
            Item { objectName: "tip"; width: 500; height: 160 }
        }
    )",
                    {});
    std::unique_ptr<QQuickItem> stage(qobject_cast<QQuickItem*>(fixture.create()));
    ASSERT_TRUE(stage) << fixture.errorString().toStdString();
    stage->setParentItem(window->contentItem());
    stage->setZ(1000);
    QQuickItem& tip = *stage->findChild<QQuickItem*>("tip");
    const QRectF ring(950, 80, 640, 800), within(10, 10, 1580, 880);
    const QPointF place = view::Clearance::clearestPlace(&tip, {150}, {450}, {ring}, within, 12);
    const QRectF box(place, tip.size());
    EXPECT_TRUE(within.contains(box)) << box.x() << ", " << box.y();
    EXPECT_FALSE(box.intersects(ring)) << box.x() << ", " << box.y();
    // Nor does it cover a letter of the title or of the figures.
    for (const QQuickItem* text : stage->findChildren<QQuickItem*>()) {
        if (!text->inherits("QQuickText"))
            continue;
        const QRectF letters(0, 0, text->property("contentWidth").toReal(), text->property("contentHeight").toReal());
        EXPECT_FALSE(box.intersects(text->mapRectToScene(letters)))
            << text->property("text").toString().toStdString() << " under " << box.x() << ", " << box.y();
    }
}

} // namespace
} // namespace Tessaryne
