#include "engine/ui/spotlight.h"
#include "engine/view/clearance.h"
#include "engine/view/window.h"
#include "rig/journey.h"
#include "screens/battle/battle_management.h"
#include "screens/battle/battle_screen.h"
#include "screens/framework/menu.h"
#include "screens/guide/cutscene.h"
#include "screens/guide/dialog_box.h"
#include "screens/guide/guide.h"

#include <QQuickItem>
#include <QTest>
#include <functional>

namespace Tessaryne {
namespace {

class GuideJourney : public Journey {
protected:
    /// Clicks the middle of the tutorial's ring, which must lie on the control that it rings.
    void ClickRing() {
        Settle();
        const auto& circle = Find<ui::Spotlight>("TutorialOverlay/circle");
        ASSERT_TRUE(circle.Shown() && circle.Target());
        // The ring finds its control once that control is laid out and drawn.
        QQuickItem* spot = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            LayOutAgain();
            spot = ItemOf(circle);
            return spot != nullptr;
        }));
        auto* ring = spot->findChild<QQuickItem*>("ring");
        ASSERT_TRUE(ring && ring->isVisible());
        const QPoint point = ring->mapToScene({ring->width() / 2, ring->height() / 2}).toPoint();
        const QQuickItem* control = window->ControlAt(point);
        QQuickItem* ringed = ItemOf(*circle.Target());
        ASSERT_TRUE(control && ringed && (control == ringed || ringed->isAncestorOf(control)))
            << "The ring is not on the control that it rings.";
        // The ring stands inside the window, and the tip leaves the whole control in sight.
        const QRectF drawn = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height()));
        EXPECT_TRUE(QRectF(QPointF(), window->size()).contains(drawn)) << "The ring runs off the window.";
        for (const QPointF corner : {QPointF(0.1, 0.1), QPointF(0.9, 0.1), QPointF(0.1, 0.9), QPointF(0.9, 0.9)}) {
            const QQuickItem* at =
                window->ControlAt(ringed->mapToScene({ringed->width() * corner.x(), ringed->height() * corner.y()}));
            EXPECT_TRUE(at == ringed || ringed->isAncestorOf(at)) << "The tip covers the control that it points at.";
        }
        // Nor does it hide the title of the panel that holds the control.
        const QQuickItem* tip = spot->parentItem()->findChild<QQuickItem*>("tip");
        ASSERT_TRUE(tip);
        const QRectF tipArea = tip->mapRectToScene(QRectF(0, 0, tip->width(), tip->height()));
        if (const QQuickItem* title = TitleOf(ringed); title && tip->isVisible()) {
            EXPECT_FALSE(tipArea.intersects(title->mapRectToScene(QRectF(0, 0, title->width(), title->height()))))
                << "The tip covers the title of the panel that holds its control.";
        }
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, point);
        Settle();
    }
    /// The title bar of the panel that holds the item, if it has one on view.
    static const QQuickItem* TitleOf(const QQuickItem* item) {
        for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
            for (const QQuickItem* child : up->childItems())
                if (child->isVisible() && child->property("keptClear").toString() == "title")
                    return child;
        return nullptr;
    }
    /// A phone's player folds a tip without a ring out of the way of the screens under it, once it is read.
    void FoldTipOnAPhone() {
        if (!Phone())
            return;
        // Where it finds no clear place, it has folded already.
        if (Find("TutorialOverlay/body").Shown())
            Click("TutorialOverlay/fold");
        EXPECT_FALSE(Find("TutorialOverlay/body").Shown());
        // Folded, it leaves the main view's tools free where they stand in the top strip.
        LayOutAgain();
        const QQuickItem* tip = Tip();
        ASSERT_TRUE(tip);
        if (const QQuickItem* tools = ItemOf(Find("MainView/topPanel"))) {
            EXPECT_FALSE(tip->mapRectToScene(QRectF(0, 0, tip->width(), tip->height()))
                             .intersects(tools->mapRectToScene(QRectF(0, 0, tools->width(), tools->height()))))
                << "The folded tip covers the main view's tools.";
        }
        Picture("tutorial-" + QString::number(TutorialAt()) + "-folded");
    }
    /// The battle's banner, where it shows, stands on no control of the battle screen, not even one that a dialog
    /// over the battle dims or that waits to be of use: it keeps its place under the title, or hides under the
    /// dialog.
    void CheckBannerOffTheControls(const QString& where) {
        const QQuickItem* banner = ItemOf(Menu::instance->battleStatus.battleStatusChanged);
        QQuickItem* battle = window->LayoutOf(Menu::instance->battleScreen);
        if (!banner || !battle)
            return;
        const QRectF box = banner->mapRectToScene(QRectF(0, 0, banner->width(), banner->height()));
        const std::function<void(const QQuickItem&)> visit = [&](const QQuickItem& item) {
            if (!item.isVisible() || item.opacity() == 0)
                return;
            // A button that waits for a ship to be picked is a control all the same.
            if ((view::Clearance::TakesClicks(item) || item.inherits("QQuickAbstractButton")) &&
                box.intersects(item.mapRectToScene(QRectF(0, 0, item.width(), item.height()))))
                ADD_FAILURE() << where.toStdString() << ": the banner stands on " << ControlName(item).toStdString();
            for (const QQuickItem* child : item.childItems())
                visit(*child);
        };
        visit(*battle);
    }
    /// Each wrapped text of a screen stands in a box that holds its lines, so that it runs into nothing above or
    /// below it, and is no more than a line taller, so that no empty band stands beside it.
    void CheckTextsHoldTheirLines(const QString& screen, const QString& where) {
        const std::function<void(const QQuickItem&)> visit = [&](const QQuickItem& item) {
            if (!item.isVisible())
                return;
            if (item.inherits("QQuickText") && item.property("wrapMode").toInt() != 0 &&
                !item.property("text").toString().isEmpty()) {
                const double lines = item.property("contentHeight").toReal();
                const double line = lines / std::max(1, item.property("lineCount").toInt());
                if (item.height() < lines - 1 || item.height() > lines + line)
                    ADD_FAILURE() << where.toStdString() << ": \""
                                  << item.property("text").toString().left(30).toStdString() << "\" stands in "
                                  << qRound(item.height()) << " for lines " << qRound(lines) << " high";
            }
            for (const QQuickItem* child : item.childItems())
                visit(*child);
        };
        visit(*window->LayoutOf(Find<ui::Screen>(screen)));
    }
    /// Opens a folded tip with a tap on its heading's button.
    void OpenTip() {
        if (!Find("TutorialOverlay/body").Shown())
            Click("TutorialOverlay/fold");
        EXPECT_TRUE(Find("TutorialOverlay/body").Shown());
    }
    /// Off a phone, a tip whose step follows the building list's closing opens whole over the screen left under it,
    /// which has room for it.
    void ExpectTipOpen() {
        if (Phone())
            return;
        Settle();
        EXPECT_TRUE(Find("TutorialOverlay/body").Shown())
            << "The tip of step " << TutorialAt() << " stands folded where it has room.";
    }
    void LayOutAgain() {
        window->grabWindow();
        Step();
    }
    /// The tip's panel, while the overlay has a layout.
    QQuickItem* Tip() {
        QQuickItem* tip = ItemOf(Find("TutorialOverlay/heading"));
        while (tip && tip->objectName() != "tip")
            tip = tip->parentItem();
        return tip;
    }
    /// The tip looks for its place every few frames, over the screens as they were last laid out, and the journey's
    /// steps advance the clock without laying them out: a picture is taken once the tip has stood still over the
    /// screens as drawn for longer than it takes to look again, as a player would see it.
    QImage Picture(const QString& name) {
        if (const QQuickItem* tip = Menu::instance && Menu::instance->guide.overlay.Visible() ? Tip() : nullptr) {
            QRectF last;
            for (int frame = 0, still = 0; frame < 60 && still < 7; ++frame) {
                LayOutAgain();
                const QRectF now = tip->isVisible() ? tip->mapRectToScene(tip->boundingRect()) : QRectF();
                still = now == last ? still + 1 : 0;
                last = now;
            }
        }
        return Journey::Picture(name);
    }
    qint16 TutorialAt() { return qint16(Menu::instance->guide.Step()); }
    /// Opens a new account, whose intro the server starts soon after.
    void Register(const QString& name) {
        Launch();
        Choose("MainMenu/form", 1);
        Type("MainMenu/desiredUsernameInput", name);
        Type("MainMenu/desiredPasswordInput", "secret");
        Click("MainMenu/generateCorpName");
        Click("MainMenu/generateStarName");
        Click("MainMenu/createAccount");
    }
    bool NarrationShows() {
        return QTest::qWaitFor(
            [this] {
                Advance(0.1);
                return world.SceneIndex() == 2 && Menu::instance && Menu::instance->cutSceneTextPanel &&
                       Menu::instance->cutSceneTextPanel->Visible();
            },
            60000);
    }
    void Build(const QString& slot, int tab, const QString& building) {
        Click("BuildingSlots/slots/" + slot + "/info");
        Click("BuildingStats/build");
        Choose("BuildingList/surfaceTabs", tab);
        Click("BuildingList/buildings/" + building + "/build");
    }
};

TEST_F(GuideJourney, ANewPlayerWatchesTheIntroAndFollowsTheBuildingTutorial) {
    Register("newcomer");
    ASSERT_TRUE(NarrationShows());
    Settle();
    EXPECT_TRUE(TextOf("CutsceneText/cutSceneText").startsWith("The year is 3035..."));
    Picture("intro-00-earth");
    // The first half: steps 1 to 12, with the jumps to Proxima Centauri and to the new home system.
    for (int step = 1; step <= 12; ++step) {
        // Return moves the first half on, as the button does.
        step == 2 ? Press(Qt::Key_Return) : Click("CutsceneText/next");
        Advance(step >= 8 ? 1.5 : 0.3);
        Settle();
        if (step == 4 || step >= 8)
            Picture(QString("intro-%1").arg(step, 2, 10, QChar('0')));
        // The longest narration, at the smallest window and on a phone.
        if (step == 12) {
            const QSize played = window->size();
            Resize({1024, 768});
            Picture("intro-12-small");
            Resize({2400, 1080});
            Picture("intro-12-phone");
            // The tutorial plays on at the size that the journey was given.
            Resize(played);
        }
    }
    EXPECT_TRUE(TextOf("CutsceneText/cutSceneText").startsWith("Scanners are picking up alien vessels"));
    Click("CutsceneText/next");
    ASSERT_TRUE(QTest::qWaitFor([this] {
        Advance(0.1);
        return Find("BattleScreen").Visible() && Find("BattleGuide").Visible();
    }));
    Settle();
    Picture("intro-13-battle-guide");
    CheckBannerOffTheControls("intro-13-battle-guide");
    CheckTextsHoldTheirLines("BattleGuide", "intro-13-battle-guide");
    Click("BattleGuide/close");
    Advance(3);
    Settle();
    Picture("intro-13-battle");
    CheckBannerOffTheControls("intro-13-battle");
    // The server ends the battle and the intro goes on after it.
    ASSERT_TRUE(NarrationShows());
    Settle();
    EXPECT_TRUE(TextOf("CutsceneText/cutSceneText").startsWith("Many of our ships were damaged"));
    Picture("intro-14-home");
    for (int step = 15; step <= 21; ++step)
        Click("CutsceneText/next");
    Picture("intro-21-good-luck");
    Click("CutsceneText/next");
    EXPECT_FALSE(Menu::instance->cutSceneTextPanel);
    EXPECT_EQ(TutorialAt(), 1);

    // Osa speaks once the intro is over.
    ASSERT_TRUE(QTest::qWaitFor([this] {
        Advance(0.1);
        return Menu::instance->dialogBox.Visible();
    }));
    Settle();
    EXPECT_EQ(TextOf("DialogBox/speakerNameText"), "Osa");
    // The tip waits while the story's box shows.
    const QQuickItem* heading = ItemOf(Find("TutorialOverlay/heading"));
    EXPECT_FALSE(heading && heading->isVisible()) << "The tip stands over the story's box.";
    CheckWholeInSight(*window->LayoutOf(Find<ui::Screen>("DialogBox")), "dialogue-introduction");
    Picture("dialogue-introduction");
    Click("DialogBox/nextButton");
    EXPECT_FALSE(Find("DialogBox").Visible());
    EXPECT_EQ(TutorialAt(), 1);
    Picture("tutorial-1-planet");
    Click("MainView/dock/Planet/button");
    EXPECT_EQ(TutorialAt(), 2);
    Click("BuildingSlots/slots/4/info");
    EXPECT_EQ(TutorialAt(), 3);
    Picture("tutorial-3-build-button");
    ClickRing();
    EXPECT_EQ(TutorialAt(), 4);
    Picture("tutorial-4-habitat");
    ClickRing();
    EXPECT_EQ(TutorialAt(), 5);
    ExpectTipOpen();
    Picture("tutorial-5-resort");
    FoldTipOnAPhone();
    Build("11", 0, "Resort");
    EXPECT_EQ(TutorialAt(), 6);
    Picture("tutorial-6-solar");
    FoldTipOnAPhone();
    Click("PlanetScreen/planetRight");
    Advance(1);
    Settle();
    Build("4", 0, "Solar Array");
    EXPECT_EQ(TutorialAt(), 7);
    FoldTipOnAPhone();
    Build("11", 0, "Water Havester");
    EXPECT_EQ(TutorialAt(), 8);
    ExpectTipOpen();
    Picture("tutorial-8-final");
    // The last tip folds over the main view, whose tools show; open again, it offers the next tutorial.
    FoldTipOnAPhone();
    OpenTip();
    // Every empty slot of the stand-in's colony has been built on by now: the economy page opens from the guide.
    Click("TutorialOverlay/chooser/close");
    EXPECT_EQ(TutorialAt(), 0);
    Click("MainView/rail/Guide/button");
    Click("Guide/tabs/Economy Breakdown/button");
    Picture("tutorial-economy-breakdown");
    Click("EconomyBreakdownGuide/close");
    Click("Guide/close");
    Click("TutorialOverlay/close");
    EXPECT_FALSE(Find("TutorialOverlay").Visible());
}

TEST_F(GuideJourney, TheIntroIsToldOverTheBareSceneWhateverStoodOpen) {
    Register("latecomer");
    // A screen opened in the moment before the server starts the intro.
    ASSERT_TRUE(QTest::qWaitFor([this] {
        Advance(0.02);
        return world.SceneIndex() == 2 && Menu::instance && Find("MainView").Visible();
    }));
    Click("MainView/dock/Storage/button");
    ASSERT_TRUE(Find("StorageScreen").Visible());
    ASSERT_TRUE(NarrationShows());
    Settle();
    EXPECT_FALSE(Find("StorageScreen").Visible());
    EXPECT_FALSE(Find("MainView").Visible());
    // Neither the back key nor close-all brings the game's view back over the narration.
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Find("MainView").Visible());
    EXPECT_FALSE(Find("StorageScreen").Visible());
    EXPECT_TRUE(Find("CutsceneText").Visible());
    Picture("intro-over-a-closed-screen");
}

TEST_F(GuideJourney, FollowsTheFleetAndColonizingTutorialsAsFarAsTheirScreensGo) {
    LogIn();
    Click("MainView/rail/Guide/button");
    Click("Guide/tabs/Click By Click Tutorials/button");
    Click("Guide/tutorials/Fleet Tutorial/button");
    Picture("tutorial-20-fleet");
    ClickRing();
    EXPECT_EQ(TutorialAt(), 21);
    EXPECT_TRUE(Find("CorpHub").Visible());
    Click("CorpHub/close");

    Click("MainView/rail/Guide/button");
    Click("Guide/tabs/Click By Click Tutorials/button");
    Click("Guide/tutorials/Colonizing Tutorial/button");
    Picture("tutorial-40-colonizing");
    ClickRing();
    EXPECT_EQ(TutorialAt(), 41);

    Click("TutorialOverlay/close");
    Click("MainView/rail/Guide/button");
    Click("Guide/tabs/Click By Click Tutorials/button");
    Click("Guide/tutorials/Credits Tutorial/button");
    Picture("tutorial-70-credits");
    ClickRing();
    Click("CorpHub/close");
    OpenTip();
    Click("TutorialOverlay/chooser/research");
    EXPECT_EQ(TutorialAt(), 60);
    ClickRing();
    EXPECT_EQ(TutorialAt(), 61);
    Click("CorpHub/close");
    Click("TutorialOverlay/close");
}

TEST_F(GuideJourney, ReadsEveryHelpTopicAndTheBattleGuide) {
    LogIn();
    Click("MainView/rail/Guide/button");
    // Each topic's columns show whole lines only, down to the foot of the last that fits.
    QQuickItem& guide = *window->LayoutOf(Find<ui::Screen>("Guide"));
    CheckWholeInSight(guide, "guide-getting-started");
    Picture("guide-getting-started");
    for (const char* topic :
         {"Building on a Planet", "Creating a Fleet", "Colonizing", "Research", "Terraforming", "Time Crystals",
          "Trade", "Mining Ship", "Consumables", "Build Order", "Making Credits", "Planet Creation"}) {
        Click(QString("Guide/tabs/") + topic + "/button");
        EXPECT_EQ(TextOf("Guide/guideTitle"), topic);
        const QString picture = QString("guide-") + QString(topic).toLower().replace(' ', '-');
        CheckWholeInSight(guide, picture);
        if (QString(topic) == "Creating a Fleet" || QString(topic) == "Terraforming" ||
            QString(topic) == "Colonizing" || QString(topic) == "Build Order")
            CheckProseWhole("Guide", 2, picture);
    }
    // The pages of one text, and the battle guide's first page, fit their dialog or scroll it on whole lines.
    Click("Guide/tabs/Economy Breakdown/button");
    CheckProseWhole("EconomyBreakdownGuide", 2, "guide-economy-breakdown");
    Click("EconomyBreakdownGuide/close");
    Click("Guide/tabs/Star Map Navigation/button");
    CheckProseWhole("StarmapGuide", 2, "guide-starmap");
    Click("StarmapGuide/close");
    Click("Guide/tabs/Battle Guide/button");
    CheckWholeInSight(*window->LayoutOf(Find<ui::Screen>("BattleGuide")), "battle-guide-1");
    CheckTextsHoldTheirLines("BattleGuide", "battle-guide-1");
    Picture("battle-guide-1");
    Click("BattleGuide/next");
    CheckProseWhole("BattleGuide", 2, "battle-guide-2");
    CheckTextsHoldTheirLines("BattleGuide", "battle-guide-2");
    Click("BattleGuide/last");
    Click("BattleGuide/last");
    Picture("battle-guide-8");
    Click("BattleGuide/close");
    Click("Guide/close");
    EXPECT_TRUE(Find("MainView").Visible());
}

TEST_F(GuideJourney, StepsThroughAChapterAndSkipsToTheNext) {
    LogIn();
    Server().Send(SendByteShort{9, 3});
    Settle();
    Picture("dialogue-chapter-1");
    for (int i = 0; i < 5; ++i)
        Click("DialogBox/nextButton");
    EXPECT_EQ(TextOf("DialogBox/speakerNameText"), "Unknown Captain");
    Picture("dialogue-unknown-captain");
    Click("DialogBox/skipButton");
    EXPECT_FALSE(Find("DialogBox").Visible());
    Advance(2.5);
    Settle();
    EXPECT_EQ(TextOf("DialogBox/speakerNameText"), "Unknown signal");
    Click("DialogBox/nextButton");
    Click("DialogBox/nextButton");
    Click("DialogBox/nextButton");
    Click("DialogBox/nextButton");
    Click("DialogBox/nextButton");
    EXPECT_EQ(TextOf("DialogBox/speakerNameText"), "");
    Picture("dialogue-narration");
}

} // namespace
} // namespace Tessaryne
