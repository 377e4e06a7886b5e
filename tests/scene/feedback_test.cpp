/*
 * Runs the timed feedback of the game against a clock that the tests move themselves: effects that
 * hide or vanish, the status line, the centre message, fades, the swelling attack button and the
 * loading spinner. The pattern is to show something or receive a message, advance to just before
 * and just after a deadline, and look at what is visible. Several tests show a thing twice, to
 * tell timers that start afresh from those that run on.
 */
#include "rig/game_test.h"

#include "catalogue/custom_colors.h"
#include "core/messages/commands.h"
#include "core/messages/planets.h"
#include "engine/ui/scroll_feel.h"
#include "scene/feedback/banners.h"
#include "scene/feedback/fade_out.h"
#include "scene/feedback/lifetimes.h"
#include "scene/feedback/motion.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/framework/music_screen.h"

namespace Tessaryne {
namespace {

using Lifetimes = GameTest;
using Feedback = GameTest;
using StartUp = LoginTest;
using engine::Object;

// The total reaches 1.6 seconds while the effect still shows, so the time counts from the second
// showing. It ends between 0.8 and 1.1 seconds after that.
TEST_F(Lifetimes, EachShowingGetsItsFullTime) {
    Object& effect = world.Scene().Add<Object>();
    effect.Add<DisableAfterSeconds>();
    Advance(0.8);
    effect.Hide();
    effect.Show();
    Advance(0.8);
    EXPECT_TRUE(effect.Shown());
    Advance(0.3);
    EXPECT_FALSE(effect.Shown());
}

TEST_F(Lifetimes, AnEffectGoesWhenItsTimeIsUpOrItIsHidden) {
    Object& holder = world.Scene().Add<Object>();
    // A Ref turns false once its object is gone, which is how the checks below can ask about
    // destroyed objects.
    const engine::Ref<Object> brief = &holder.Add<Object>(), lasting = &holder.Add<Object>();
    brief->Add<DestroyAfterSeconds>(1.f);
    lasting->Add<DestroyAfterSeconds>();
    Advance(1.1);
    EXPECT_FALSE(brief);
    EXPECT_TRUE(lasting);
    // Hiding the parent is enough to end an effect whose own time is not yet up.
    holder.Hide();
    EXPECT_FALSE(lasting);
    EXPECT_TRUE(holder.Children().empty());
}

TEST_F(Feedback, TheStatusLineShowsTheLastTextForItsOwnTimeAndClosesForGood) {
    const OneLineNotification& line = menu().oneLineNotification;
    // The exact comparison of the log at the end needs it empty here.
    log.clear();
    Receive(SendByteByteString{1, 0, "Docked"});
    EXPECT_EQ(line.textBody.Color(), CustomColors::yellowMainColor);
    Advance(2);
    Receive(SendByteByteString{1, 5, "Under fire"});
    EXPECT_EQ(line.textBody.Plain(), "Under fire");
    EXPECT_EQ(line.textBody.Color(), CustomColors::destroyerRedColor);
    // At 4.5 seconds from the start, the first text's three seconds are long over, and the second
    // has had 2.5.
    Advance(2.5);
    EXPECT_TRUE(line.Visible()) << "the second text has three seconds of its own";
    Advance(0.6);
    EXPECT_FALSE(line.Visible());

    Receive(SendByteByteString{1, 9, "Docked"});
    EXPECT_EQ(line.textBody.Color(), CustomColors::yellowMainColor);
    Advance(1);
    Click("OneLineNotification/close");
    EXPECT_FALSE(line.Visible());
    Receive(SendByteByteString{1, 2, "Undocked"});
    EXPECT_EQ(line.textBody.Color(), CustomColors::repairGreenColor);
    // The closed text was received 3.5 seconds ago, so its timer would have struck by now had
    // closing not ended it.
    Advance(2.5);
    EXPECT_TRUE(line.Visible()) << "the closed text's timer must not take down the next";
    Advance(0.6);
    EXPECT_FALSE(line.Visible());
    EXPECT_THAT(log, testing::ElementsAre("OneLineNotification ColorID not handled: 0",
                                          "OneLineNotification ColorID not handled: 9"));
}

TEST_F(Feedback, TheCentreMessageGoesWhenItsFirstShowingIsUp) {
    CenterMsgHandler& message = menu().centerMessage;
    message.Display("Server: Restart soon");
    // Unlike on the status line, a second text does not extend the time: after 6 + 4.1 seconds
    // both are gone, though the second has had just 4.1.
    Advance(6);
    message.Display("Server: Restart in one minute");
    EXPECT_EQ(message.centerText.Plain(), "Server: Restart in one minute");
    Advance(4.1);
    EXPECT_FALSE(message.Visible());
    EXPECT_TRUE(message.centerText.Plain().isEmpty());
}

// The object has neither image nor text to fade, so the hiding must hang on the time alone, here
// between 0.4 and 0.6 seconds.
TEST_F(Lifetimes, AFadeWithNothingToFadeStillHidesOnTime) {
    Object& effect = world.Scene().Add<Object>();
    effect.Add<UIImageFadeOut>(0.5f);
    effect.Add<UITextFadeOut>();
    Advance(0.4);
    EXPECT_TRUE(effect.Shown());
    Advance(0.2);
    EXPECT_FALSE(effect.Shown());
}

TEST_F(Feedback, TheGameSceneLiftsFromBlackWithoutStayingOverIt) {
    const ScreenFadeIn* fade = nullptr;
    for (const ui::Screen* screen : ui::Screen::All())
        if (!fade)
            fade = dynamic_cast<const ScreenFadeIn*>(screen);
    ASSERT_TRUE(fade);
    ASSERT_TRUE(fade->fadeScreen.Visible());
    // The fade is measured from the opacity found here, not from 1. It loses a quarter each
    // second, so 4.1 seconds are enough from any start.
    const float before = fade->fadeScreen.Opacity();
    EXPECT_GT(before, 0.5f);
    Advance(1);
    EXPECT_NEAR(fade->fadeScreen.Opacity(), before - 0.25f, 0.02f);
    Advance(3.1);
    EXPECT_FALSE(fade->fadeScreen.Visible());
    EXPECT_EQ(fade->fadeScreen.Opacity(), 0);
}

TEST_F(Feedback, TheAttackersButtonSwellsAfreshEachTimeItAppears) {
    ui::Button& button = menu().mainView.viewAttackingFleet;
    const AttackIncoming* found = button.Child<AttackIncoming>();
    ASSERT_TRUE(found);
    const AttackIncoming& swell = *found;
    // The second round proves that the size goes back to 0.16 instead of staying at the minimum
    // where the first ended.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        Receive(PlanetFleetDataPacket{.attackingFleetID = 7});
        ASSERT_TRUE(button.Visible());
        EXPECT_FLOAT_EQ(swell.Size(), 0.16f);
        for (int frames = 0; frames < 10; ++frames)
            Step();
        // Ten steps take off 0.01, or 0.001 each. The last step may therefore pass minSize by less
        // than 0.001.
        EXPECT_NEAR(swell.Size(), 0.15f, 0.0015f);
        Advance(2);
        EXPECT_LE(swell.Size(), swell.minSize);
        EXPECT_GT(swell.Size(), swell.minSize - 0.001f);
        EXPECT_NEAR(button.Scale(), 1, 0.01f);
        Receive(PlanetFleetDataPacket{});
        EXPECT_FALSE(button.Visible());
    }
}

TEST_F(Feedback, ATracksNameFadesOverFourSecondsAndAnotherStartsItAgain) {
    MusicScreen& music = menu().music;
    const ui::Label& name = music.trackName;
    music.ShowTrackName("Drift");
    Advance(2);
    EXPECT_NEAR(name.Opacity(), 0.5f, 0.02f);
    music.ShowTrackName("Tide");
    EXPECT_EQ(name.Opacity(), 1);
    // Tide came two seconds after Drift. Were the time-out still counted from Drift, the label
    // would be hidden before this check.
    Advance(4.2);
    EXPECT_TRUE(name.Visible()) << "the fade leaves the label to its own time-out";
    EXPECT_EQ(name.Opacity(), 0);
    Advance(1);
    EXPECT_FALSE(name.Visible());
}

TEST_F(Feedback, TheLoadingSpinnerTurnsOnlyWhileTheMessageShows) {
    ui::Label& message = menu().statusBar.loadingSolarSystemMsg;
    const ui::Image& spinner = menu().statusBar.loadingSpinner;
    message.Show();
    const float start = spinner.Rotation();
    Advance(0.5);
    // Adding 360 keeps the difference positive across the wrap: from 300 to 60 gives -240 + 360 =
    // 120.
    EXPECT_NEAR(std::fmod(spinner.Rotation() - start + 360, 360), 120, 1);
    message.Hide();
    const float stopped = spinner.Rotation();
    Advance(0.5);
    EXPECT_EQ(spinner.Rotation(), stopped);
}

TEST_F(StartUp, EveryScrollViewIsSetOnceForTheRun) {
    // The settings are a singleton, so they are first set to other values than those that logging
    // in must bring.
    ui::ScrollFeel::Instance().Set(false, false, 0);
    LogIn();
    EXPECT_EQ(log.count("It Ran"), 1);
    const ui::ScrollFeel& feel = ui::ScrollFeel::Instance();
    EXPECT_TRUE(feel.Inertia());
    EXPECT_TRUE(feel.Elastic());
    EXPECT_EQ(feel.Sensitivity(), 50);
}

} // namespace
} // namespace Tessaryne
