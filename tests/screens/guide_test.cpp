/*
 * Drives the story dialogs, the help screen and the click-by-click tutorials with clicks and
 * server messages, then checks what shows and what goes back to the server. One fixture feeds in
 * dialog ids and collects the end reports, one opens the help screen before its tests, and one
 * adds storage and building slots for the tutorials to act on. Tutorial progress is read as a step
 * number, 0 when none runs, together with the widget that the overlay's circle points at. Help
 * pages and the overlay compete for the view, so several cases check which gives way and what
 * comes back.
 */
#include "rig/game_test.h"

#include "core/messages/economy.h"
#include "core/messages/storage.h"
#include "engine/storage/preferences.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "screens/battle/battle_screen.h"
#include "screens/buildings/building_list.h"
#include "screens/buildings/building_stats.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/guide/battle_guide.h"
#include "screens/guide/dialog_box.h"
#include "screens/guide/guide.h"
#include "screens/planet/planet_screen.h"
#include "screens/progression/missions_screen.h"

namespace Tessaryne {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Campaign : public GameTest {
protected:
    // SendByteShort runs both ways here, and its first byte tells the use apart: 9 arrives with
    // the id of the line to show, 7 goes out with the id that ends a part. Any id can be opened,
    // even one in the middle of a part.
    void Start(qint16 id) { Receive(SendByteShort{9, id}); }
    // Keeps order and duplicates, since some parts have to send their end id twice.
    std::vector<int> Reported() const {
        std::vector<int> steps;
        for (const SendByteShort& sent : Sent<SendByteShort>())
            if (sent.myByte == 7)
                steps.push_back(sent.myShort);
        return steps;
    }
};

TEST_F(Campaign, TheIntroductionOffersTheCampaignAndReportsNothing) {
    Start(1);
    EXPECT_TRUE(menu().dialogBox.Visible());
    EXPECT_EQ(TextOf("DialogBox/speakerNameText"), "Osa");
    EXPECT_TRUE(
        TextOf("DialogBox/dialogText").startsWith("Greetings, I am your Onboard Ship AI, or 'Osa' for short.\n"));
    EXPECT_EQ(TextOf("DialogBox/nextButton"), "Okay");
    EXPECT_TRUE(Find("DialogBox/campaignButton").Shown());
    EXPECT_FALSE(Find("DialogBox/skipButton").Shown());
    Click("DialogBox/nextButton");
    EXPECT_FALSE(menu().dialogBox.Shown());
    EXPECT_THAT(Reported(), IsEmpty());

    Start(1);
    Click("DialogBox/campaignButton");
    EXPECT_FALSE(menu().dialogBox.Shown());
    EXPECT_TRUE(menu().missions.Visible());
    EXPECT_EQ(menu().missions.tabs.Index(), 1);
}

TEST_F(Campaign, EachPartReportsItsEndOnceOrAtItsRewardToo) {
    const struct {
        qint16 opening;
        std::vector<int> reported;
        int lines;
    } parts[] = {
        {3, {17}, 14}, {20, {46}, 26}, {50, {65, 65}, 15}, {66, {110}, 44}, {120, {148, 148}, 28},
    };
    for (const auto& part : parts) {
        ForgetSent();
        Start(part.opening);
        EXPECT_FALSE(Find("DialogBox/campaignButton").Shown());
        EXPECT_TRUE(Find("DialogBox/skipButton").Shown());
        // Counts the line that Start already shows, so lines - 1 is the number of presses, the
        // closing one included. If the dialog never closes, the loop stops at 100 and the count of
        // 99 matches no part, so the test fails instead of hanging.
        int lines = 1;
        for (; lines < 100 && menu().dialogBox.Shown(); ++lines)
            Click("DialogBox/nextButton");
        EXPECT_EQ(lines - 1, part.lines) << part.opening;
        EXPECT_EQ(Reported(), part.reported) << part.opening;
    }
}

TEST_F(Campaign, EveryLineOfEveryPartHasWords) {
    for (const qint16 opening : std::initializer_list<qint16>{3, 20, 50, 66, 120}) {
        Start(opening);
        for (int i = 0; i < 100 && menu().dialogBox.Shown(); ++i) {
            // currentDialogID is already one past the line on view, so the failure message
            // subtracts 1 to name the line without words.
            EXPECT_FALSE(TextOf("DialogBox/dialogText").isEmpty()) << menu().dialogBox.currentDialogID - 1;
            Click("DialogBox/nextButton");
        }
    }
}

TEST_F(Campaign, TheChapterRewardNamesItsSpeakerAndShowsTheCampaignButton) {
    Start(3);
    for (int i = 0; i < 13; ++i)
        Click("DialogBox/nextButton");
    EXPECT_EQ(menu().dialogBox.currentDialogID, 17);
    EXPECT_EQ(TextOf("DialogBox/speakerNameText"), "Steele");
    EXPECT_TRUE(TextOf("DialogBox/dialogText").endsWith("A new raid: The Master of Whispers has been unlocked!"));
    EXPECT_TRUE(Find("DialogBox/campaignButton").Shown());
    EXPECT_FALSE(Find("DialogBox/skipButton").Shown());
    EXPECT_THAT(Reported(), ElementsAre(17));
}

// The report depends on the part that holds the line, not on the line itself: 4 gives 17 and 109
// gives 110. From 147, the last line of its part, 148 is expected twice, and the introduction
// still reports nothing.
TEST_F(Campaign, SkipReportsTheEndOfThePartShowing) {
    const struct {
        qint16 shown;
        std::vector<int> reported;
    } cases[] = {{109, {110}}, {45, {46}}, {4, {17}}, {147, {148, 148}}, {1, {}}};
    for (const auto& each : cases) {
        ForgetSent();
        Start(each.shown);
        if (menu().dialogBox.skipButton.Shown())
            Click("DialogBox/skipButton");
        else
            menu().dialogBox.SkipClicked();
        EXPECT_FALSE(menu().dialogBox.Shown());
        EXPECT_EQ(Reported(), each.reported) << each.shown;
    }
}

TEST_F(Campaign, AnUnknownIdChangesNothingOnView) {
    Start(30);
    Receive(SendByteShort{9, 500});
    Receive(SendByteShort{9, -3});
    EXPECT_TRUE(menu().dialogBox.Visible());
    EXPECT_EQ(TextOf("DialogBox/speakerNameText"), "Steele");
    Click("DialogBox/nextButton");
    EXPECT_TRUE(menu().dialogBox.Visible());
    EXPECT_THAT(Reported(), IsEmpty());
}

class HelpScreen : public GameTest {
protected:
    HelpScreen() { Click("MainView/rail/Guide/button"); }
    void Tab(const QString& title) { Click("Guide/tabs/" + title + "/button"); }
    Guide& guide() { return menu().guide; }
};

TEST_F(HelpScreen, OpensOnGettingStartedAndKeepsTheLastTopic) {
    EXPECT_EQ(TextOf("Guide/guideTitle"), "Getting Started");
    EXPECT_TRUE(guide().videoPanel.Visible());
    EXPECT_TRUE(TextOf("Guide/rightBody").startsWith("Preface:"));
    Tab("Trade");
    Click("Guide/close");
    EXPECT_FALSE(guide().Shown());
    EXPECT_TRUE(menu().mainView.Shown());
    Click("MainView/rail/Guide/button");
    EXPECT_EQ(TextOf("Guide/guideTitle"), "Trade");
}

TEST_F(HelpScreen, WaitsForTheCameraToSettle) {
    Click("Guide/close");
    menu().solarSystem.GetPlanetByPrimaryKey(13)->PlanetClicked();
    // The planet click has to set the camera moving, or the checks below would prove nothing about
    // waiting. The time passed to Advance must outlast that move, because the guide button does
    // nothing until it ends.
    ASSERT_FALSE(menu().camera.doneLerping);
    Click("MainView/rail/Guide/button");
    EXPECT_FALSE(guide().Shown());
    Advance(4.5);
    Click("MainView/rail/Guide/button");
    EXPECT_TRUE(guide().Shown());
}

// Each row opens one topic and then another, so anything the first one set and the second one
// fails to reset shows up. Going from Building on a Planet to Getting Started, for example, has to
// bring the video panel back.
TEST_F(HelpScreen, NoTopicShowsWhatTheLastOneLeft) {
    const struct {
        QString before, topic, left, right;
        bool video, tutorials;
    } cases[] = {
        {"Creating a Fleet", "Colonizing", "Clear Orbit:", "Claiming the Planet:", false, false},
        {"Click By Click Tutorials", "Research", "Building Limits:", "Research Points:", false, false},
        {"Getting Started", "Planet Creation", "Creating a new planet:", "Wrangling an Asteroid:", false, false},
        {"Building on a Planet", "Getting Started", "", "Preface:", true, false},
        {"Trade", "Click By Click Tutorials", "", "", false, true},
        {"Trade", "Terraforming", "Habitability:", "Stopping at the Target:", false, false},
    };
    for (const auto& each : cases) {
        Tab(each.before);
        Tab(each.topic);
        EXPECT_EQ(TextOf("Guide/guideTitle"), each.topic);
        EXPECT_EQ(TextOf("Guide/leftBody").section('\n', 0, 0), each.left) << each.topic.toStdString();
        EXPECT_EQ(TextOf("Guide/rightBody").section('\n', 0, 0), each.right) << each.topic.toStdString();
        EXPECT_EQ(guide().videoPanel.Visible(), each.video) << each.topic.toStdString();
        EXPECT_EQ(guide().clickByClickPanel.Visible(), each.tutorials) << each.topic.toStdString();
        EXPECT_EQ(guide().verticalLine.Visible(), !each.tutorials) << each.topic.toStdString();
        for (const MenuButton& tab : guide().tabs.Rows())
            EXPECT_EQ(tab.button.Tinted(), tab.objectName() == each.topic) << tab.objectName().toStdString();
    }
}

TEST_F(HelpScreen, VideosOpenOnlyConfiguredWebAddresses) {
    Click("Guide/summaryVideo");
    EXPECT_EQ(Notice(), "No address is configured for this link.");
    EXPECT_THAT(openedUrls, IsEmpty());
}

TEST_F(HelpScreen, TheBattleGuidePagesRoundBothWays) {
    Tab("Battle Guide");
    BattleGuide& pages = guide().battleGuide;
    EXPECT_TRUE(pages.fullImageMode.Visible());
    EXPECT_FALSE(pages.imageTextMode.Visible());
    // The pages form a ring from 1 to 8: last on page 1 goes to 8, and next on 8 goes to 1. Page 9
    // is outside it, so asking for it has to leave page 2 on view.
    Click("BattleGuide/last");
    EXPECT_EQ(pages.currentPage, 8);
    EXPECT_EQ(TextOf("BattleGuide/topImageText"), "Havoc EMP Ship");
    EXPECT_TRUE(TextOf("BattleGuide/imageCompanionText").startsWith("Shutting down the Enemy -"));
    Click("BattleGuide/next");
    EXPECT_EQ(pages.currentPage, 1);
    EXPECT_TRUE(pages.fullImageMode.Visible());
    Click("BattleGuide/next");
    EXPECT_EQ(TextOf("BattleGuide/bottomImageText"), "Draw Fire Ability");
    pages.OpenBattleGuidePage(9);
    EXPECT_EQ(TextOf("BattleGuide/bottomImageText"), "Draw Fire Ability");
    Click("BattleGuide/close");
    EXPECT_FALSE(pages.Shown());
    EXPECT_THAT(transport.sent, IsEmpty());

    // Now the server's code 31 opens the guide, and closing it with the battle screen showing has
    // to send 79. The earlier close, with the guide opened from the help tab, sends nothing.
    Receive(SendByte{31});
    EXPECT_TRUE(pages.fullImageMode.Visible());
    EXPECT_TRUE(pages.Visible());
    menu().battleScreen.Show();
    Click("BattleGuide/close");
    EXPECT_FALSE(pages.Shown());
    EXPECT_THAT(SentCodes(), ElementsAre(79));
}

TEST_F(HelpScreen, TheStarMapExplainsItselfOnlyOnTheFirstVisit) {
    Click("Guide/close");
    Click("MainView/dock/Star Map/button");
    EXPECT_TRUE(guide().starmapGuide.Visible());
    // The default passed here is true, so false can only come from a stored value: the first visit
    // must have written the flag.
    EXPECT_FALSE(engine::Prefs().Flag("FirstOpenStarmap", true));
    Click("StarmapGuide/close");
    menu().CloseAllScreens();
    Click("MainView/dock/Star Map/button");
    EXPECT_FALSE(guide().starmapGuide.Visible());
}

class Tutorials : public GameTest {
protected:
    Tutorials() {
        // The building tutorial opens slots 1 to 4 and builds in them, so they have to be known
        // before a test starts it.
        Receive(StorageSpacePacket{0, 100});
        for (quint8 slot = 1; slot <= 4; ++slot)
            Receive(BuildingSlotPacket{slot, 0});
        Click("MainView/rail/Guide/button");
        Click("Guide/tabs/Click By Click Tutorials/button");
    }
    static Guide& guide() { return menu().guide; }
    // A hidden circle counts as no ring even if it still holds a target, so a leftover target
    // cannot pass for a live one.
    static ui::Widget* Ringed() {
        const ui::Spotlight& circle = guide().overlay.circle;
        return circle.Shown() ? circle.Target() : nullptr;
    }
    qint16 Step() const { return qint16(guide().Step()); }
    void Build(const QString& building) {
        Click("BuildingStats/build");
        Click("BuildingList/buildings/" + building + "/build");
    }
};

TEST_F(Tutorials, TheBuildingTutorialFollowsThePlayer) {
    Click("Guide/tutorials/Building Tutorial/button");
    EXPECT_EQ(Step(), 1);
    EXPECT_FALSE(guide().Shown());
    EXPECT_TRUE(guide().overlay.Visible());
    EXPECT_EQ(TextOf("TutorialOverlay/heading"), "Your New Home");
    Click("MainView/dock/Planet/button");
    EXPECT_EQ(Step(), 2);
    Click("BuildingSlots/slots/1/info");
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(Ringed(), &menu().buildingStats.build);
    Click("BuildingStats/build");
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(Ringed(), &Find("BuildingList/buildings/Worker Habitats/build"));
    Click("BuildingList/buildings/Worker Habitats/build");
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(Ringed(), nullptr);

    // Step 5 waits for a different building: another Worker Habitats leaves it at 5, and the
    // Resort moves it to 6. Two more builds bring it to 8. No server message is fed in between, so
    // the steps follow the player's clicks and not an answer to them.
    Click("BuildingSlots/slots/2/info");
    Build("Worker Habitats");
    EXPECT_EQ(Step(), 5);
    Click("BuildingSlots/slots/2/info");
    Build("Resort");
    EXPECT_EQ(Step(), 6);
    Click("BuildingSlots/slots/3/info");
    Build("Solar Array");
    Click("BuildingSlots/slots/4/info");
    Build("Water Havester");
    EXPECT_EQ(Step(), 8);
    EXPECT_FALSE(menu().planetScreen.Shown());
    EXPECT_TRUE(Find("TutorialOverlay/chooser").Visible());

    // Step 8 closed the planet screen, so the player has to come back to it for the last building.
    // Storing that build ends the tutorial: the step falls to 0 while the last overlay still has
    // its text to show.
    Click("MainView/dock/Planet/button");
    Click("BuildingSlots/slots/1/info");
    Click("BuildingStats/build");
    menu().buildingList.surfaceTabs.Change(1);
    Click("BuildingList/buildings/Storage/build");
    EXPECT_EQ(Step(), 0);
    // One tip at a time: the last overlay waits under the page and comes back when it closes.
    EXPECT_TRUE(guide().economyBreakdown.Visible());
    EXPECT_FALSE(guide().overlay.Visible());
    Click("EconomyBreakdownGuide/close");
    EXPECT_TRUE(guide().overlay.Visible());
    EXPECT_EQ(TextOf("TutorialOverlay/heading"), "Well Done!");
}

TEST_F(Tutorials, ATipWithNoClearPlaceFoldsUntilRoomAppearsOrATapOpensIt) {
    Click("Guide/tutorials/Building Tutorial/button");
    // The test sets cramped by hand in place of the layout. A fold that comes from cramped follows
    // the room, while a tap on the fold button holds for the current step, whether it opened the
    // tip or folded it.
    TutorialOverlay& tip = guide().overlay;
    // The layout finds no clear place: the tip folds rather than cover what lies under it.
    tip.cramped.Change(true);
    EXPECT_FALSE(tip.body.Shown());
    // Once a clear place appears in the same step, as when a screen over the window closes, it opens by itself,
    // and folds again where the room goes.
    tip.cramped.Change(false);
    EXPECT_TRUE(tip.body.Shown());
    tip.cramped.Change(true);
    EXPECT_FALSE(tip.body.Shown());
    // A tap opens it, and it stays open however the room under it comes and goes.
    Click("TutorialOverlay/fold");
    EXPECT_TRUE(tip.body.Shown());
    // cramped is still true from before the tap, so it goes to false first to make the next call a
    // real change.
    tip.cramped.Change(false);
    tip.cramped.Change(true);
    EXPECT_TRUE(tip.body.Shown());
    // The next step opens it and is placed afresh: with no room again, it folds again.
    Click("MainView/dock/Planet/button");
    EXPECT_EQ(Step(), 2);
    EXPECT_TRUE(tip.body.Shown());
    EXPECT_FALSE(tip.cramped.On());
    tip.cramped.Change(true);
    EXPECT_FALSE(tip.body.Shown());
    // Where the layout finds room, a tip stays open.
    Click("BuildingSlots/slots/1/info");
    tip.cramped.Change(false);
    EXPECT_TRUE(tip.body.Shown());
    // One that the player folded stays folded, whatever room comes.
    Click("TutorialOverlay/fold");
    tip.cramped.Change(true);
    tip.cramped.Change(false);
    EXPECT_FALSE(tip.body.Shown());
}

TEST_F(Tutorials, AStepWaitsUnderAHelpPageAndOnlyOneShows) {
    Click("Guide/tutorials/Fleet Tutorial/button");
    guide().OpenStarmapGuide();
    EXPECT_TRUE(guide().starmapGuide.Visible());
    EXPECT_FALSE(guide().overlay.Visible());
    EXPECT_FALSE(guide().overlay.circle.Visible());
    // A step opened under a page takes effect at once but stays hidden. When the page closes, step
    // 22 appears and not the one that was covered.
    guide().OpenStep(TutorialStep::NewFleet);
    EXPECT_FALSE(guide().overlay.Visible());
    Click("StarmapGuide/close");
    EXPECT_TRUE(guide().overlay.Visible());
    EXPECT_EQ(Step(), 22);

    // A tutorial closed under a page stays closed.
    guide().OpenBattleGuide();
    guide().CloseTutorial();
    guide().battleGuide.CloseGuide();
    EXPECT_FALSE(guide().overlay.Visible());
}

TEST_F(Tutorials, AHookAtAnotherStepDoesNothing) {
    Click("Guide/tutorials/Fleet Tutorial/button");
    EXPECT_EQ(Step(), 20);
    EXPECT_EQ(Ringed(), &Find("MainView/dock/Corporation/button"));
    // These two clicks take the building tutorial from step 1 to 3. At step 20 they must change
    // neither step nor heading, so a hook may only act at its own step.
    Click("MainView/dock/Planet/button");
    Click("BuildingSlots/slots/1/info");
    EXPECT_EQ(Step(), 20);
    EXPECT_EQ(TextOf("TutorialOverlay/heading"), "Your Fleets");
}

TEST_F(Tutorials, TheResearchTutorialClosesThePlanetAndSharesItsRingWithCredits) {
    Click("Guide/close");
    Click("MainView/dock/Planet/button");
    guide().OpenStep(TutorialStep::ResearchGuide);
    EXPECT_FALSE(menu().planetScreen.Shown());
    // Kept so that the last check can show that the Credits step rings this same dock button,
    // after the ring has moved elsewhere in between.
    ui::Widget* research = Ringed();
    EXPECT_EQ(research, &Find("MainView/dock/Corporation/button"));
    Click("MainView/dock/Corporation/button");
    EXPECT_EQ(Step(), 61);
    EXPECT_EQ(Ringed(), &Find("CorpHub/buttons/Research/button"));
    Click("CorpHub/buttons/Research/button");
    EXPECT_EQ(Step(), 62);
    guide().OpenStep(TutorialStep::Credits);
    EXPECT_EQ(Ringed(), research);
}

TEST_F(Tutorials, TheChooserEndsTheTutorialButLeavesItsOverlay) {
    Click("Guide/tutorials/Credits Tutorial/button");
    EXPECT_TRUE(Find("TutorialOverlay/chooser").Visible());
    EXPECT_NE(Ringed(), nullptr);
    // The two close buttons differ: this one ends the tutorial and takes the ring away, and the
    // overlay stays until its own is clicked.
    Click("TutorialOverlay/chooser/close");
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Ringed(), nullptr);
    EXPECT_TRUE(guide().overlay.Visible());
    Click("TutorialOverlay/close");
    EXPECT_FALSE(guide().overlay.Visible());
}

TEST_F(Tutorials, ClosingTheHelpScreenTakesOnlyTheRing) {
    Click("Guide/tutorials/Colonizing Tutorial/button");
    EXPECT_EQ(Ringed(), &menu().mainView.nextPlanet);
    Click("MainView/rail/Guide/button");
    Click("Guide/close");
    EXPECT_EQ(Ringed(), nullptr);
    EXPECT_TRUE(guide().overlay.Visible());
    EXPECT_EQ(Step(), 40);
}

} // namespace
} // namespace Tessaryne
