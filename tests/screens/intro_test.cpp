/*
 * Plays the story intro from the server's start code to the building tutorial, and checks who
 * holds the camera, the screens and the sound along the way. It has two halves with a battle
 * between them: code 2 starts it, the thirteenth press asks for the battle with 77 and ends the
 * first cutscene, and code 30 brings a new one that goes on from scene 14. Progress and sound
 * settings sit in GameVariables, outside the cutscene, so they also decide how a later intro
 * starts.
 */
#include "rig/game_test.h"

#include "catalogue/game_variables.h"
#include "core/messages/account.h"
#include "engine/space/camera.h"
#include "engine/storage/preferences.h"
#include "scene/audio/sound_effects.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "scene/space/touch_handler.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/framework/settings_screen.h"
#include "screens/guide/cutscene.h"
#include "screens/guide/guide.h"

namespace Tessaryne {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Intro : public GameTest {
protected:
    void Play() {
        Receive(SendByte{2});
        Step();
    }
    void Next(int times = 1) {
        for (int i = 0; i < times; ++i)
            Click("CutsceneText/next");
    }
    Cutscene1* Cutscene() { return menu().cutsceneScript; }
    QString Narration() { return TextOf("CutsceneText/cutSceneText"); }
    /// Plays the first half to its battle, and the server's end of that battle.
    void ThroughTheBattle() {
        Play();
        // Twelve presses lead to the line about alien vessels, and the thirteenth leaves it for
        // the battle. sceneID is one ahead of the scene on view, so scene 14 reads as 15 after the
        // battle.
        Next(13);
        Receive(SendByte{30});
        Step();
    }
    float EventVolume() {
        Receive(SendByte{3});
        return SoundEffects::instance->soundEffectsSource.Volume();
    }
};

TEST_F(Intro, TheFirstHalfHoldsTheViewAndHandsItToTheBattleOnce) {
    Play();
    ASSERT_TRUE(Cutscene());
    EXPECT_EQ(menu().cutscene1.Get(), Cutscene());
    EXPECT_TRUE(Find("CutsceneText").Visible());
    EXPECT_TRUE(Narration().startsWith("The year is 3035...\nFor over a thousand years humanity"));
    EXPECT_FALSE(menu().mainView.Shown());
    EXPECT_FALSE(menu().solarSystem.Shown());
    EXPECT_EQ(menu().touchHandler.touchMode, TouchMode::Locked);
    // The camera hangs under the cutscene while it runs. Once the cutscene is gone, camPivot has
    // to be its parent again, whether or not the battle request went out.
    EXPECT_EQ(GameVariables.cam->Parent(), &Cutscene()->camPos);

    // Escape closes nothing while the intro runs; Return moves it on, as the button does.
    Press(engine::Key::Escape);
    EXPECT_FALSE(menu().mainView.Shown());
    Press(engine::Key::Return);
    EXPECT_EQ(Cutscene()->sceneID, 2);
    Next(7);
    EXPECT_TRUE(Narration().startsWith("Spooling up the FTL drive!"));
    EXPECT_TRUE(Cutscene()->warpGate.Shown());
    Next();
    EXPECT_FALSE(Cutscene()->earth);
    EXPECT_TRUE(Cutscene()->planet1->Shown());
    Next(2);
    EXPECT_TRUE(menu().solarSystem.Shown());
    EXPECT_EQ(Cutscene()->colonyShip.Parent(), Cutscene()->finalPlanet.Get());
    EXPECT_EQ(Cutscene()->finalPlanet->Name(), "ColonyShipDest");
    Next();
    EXPECT_TRUE(Narration().startsWith("Scanners are picking up alien vessels"));
    EXPECT_THAT(SentCodes(), IsEmpty());

    Next();
    EXPECT_THAT(SentCodes(), ElementsAre(77));
    EXPECT_FALSE(Cutscene());
    EXPECT_FALSE(menu().cutscene1);
    EXPECT_FALSE(Find("CutsceneText").Shown());
    EXPECT_EQ(GameVariables.cam->Parent(), GameVariables.camPivot.Get());
    // Nothing moves the intro on until the server ends its battle.
    Press(engine::Key::Return);
    menu().NextCutscene();
    EXPECT_THAT(SentCodes(), ElementsAre(77));
}

TEST_F(Intro, ARefusedBattleRequestStillHandsTheViewOverAndWaitsForTheServer) {
    Play();
    // A second word to play the intro replaces the copy that runs.
    Cutscene1* first = Cutscene();
    Play();
    EXPECT_NE(Cutscene(), first);
    EXPECT_EQ(GameVariables.cam->Parent(), &Cutscene()->camPos);
    Next(12);
    // Set after twelve presses so that the thirteenth, the battle request, is the one refused and
    // no 77 goes out. The cutscene must end all the same, and code 30 must still start the second
    // half.
    GameVariables.messagesPerSecond = 5000;
    Next();
    EXPECT_THAT(SentCodes(), IsEmpty());
    EXPECT_FALSE(Cutscene());
    EXPECT_FALSE(Find("CutsceneText").Shown());
    EXPECT_EQ(GameVariables.cam->Parent(), GameVariables.camPivot.Get());
    Receive(SendByte{30});
    Step();
    ASSERT_TRUE(Cutscene());
    EXPECT_EQ(Cutscene()->sceneID, 15);
}

TEST_F(Intro, AfterItsBattleItGoesOnFromFourteenAndStartsTheBuildingTutorial) {
    ThroughTheBattle();
    EXPECT_TRUE(GameVariables.introBattleDone);
    ASSERT_TRUE(Cutscene());
    // The first half is held in cutscene1 as well as in cutsceneScript, the second half only in
    // the latter.
    EXPECT_FALSE(menu().cutscene1);
    EXPECT_EQ(Cutscene()->sceneID, 15);
    EXPECT_TRUE(Narration().startsWith("Many of our ships were damaged in that battle."));
    EXPECT_EQ(GameVariables.cam->local.position, QVector3D(0, 0, -63));
    EXPECT_FALSE(menu().mainView.Shown());
    // Return only moves the first half on.
    Press(engine::Key::Return);
    EXPECT_EQ(Cutscene()->sceneID, 15);

    ForgetSent();
    Next(7);
    EXPECT_TRUE(Narration().startsWith("Good luck!"));
    EXPECT_THAT(SentCodes(), IsEmpty());
    Next();
    EXPECT_THAT(SentCodes(), ElementsAre(104));
    EXPECT_FALSE(Cutscene());
    EXPECT_FALSE(menu().cutSceneTextPanel);
    EXPECT_EQ(menu().guide.Step(), TutorialStep::PlanetStats);
    EXPECT_TRUE(Find("TutorialOverlay").Visible());
    EXPECT_TRUE(menu().mainView.Shown());
    EXPECT_EQ(menu().touchHandler.touchMode, TouchMode::Planet);
    EXPECT_TRUE(menu().camera.forceZoom);
}

TEST_F(Intro, ASecondIntroInTheSameSceneLeavesTheRemovedNarrationAlone) {
    ThroughTheBattle();
    Next(8);
    ASSERT_FALSE(menu().cutSceneTextPanel);
    Play();
    EXPECT_FALSE(Cutscene());
    EXPECT_TRUE(menu().mainView.Shown());
    EXPECT_EQ(menu().touchHandler.touchMode, TouchMode::Planet);
    // No check follows these presses: they only have to get through with the narration panel gone.
    Press(engine::Key::Return);
    Press(engine::Key::Escape);
}

TEST_F(Intro, EffectsAreSilentOnlyWhileItRunsAndTheSettingIsNeverStoredSilent) {
    GameVariables.buttonClickSounds = true;
    GameVariables.combatVolume = 0.6f;
    Play();
    // The intro silences effects without touching combatVolume: the source is at 0 while the
    // setting stays 0.6. Closing the settings screen stores the setting, so a silence written into
    // it would be saved as the player's choice. The 0 also holds during the wait for the battle's
    // end and lifts with the last press.
    EXPECT_EQ(EventVolume(), 0);
    EXPECT_FLOAT_EQ(GameVariables.combatVolume, 0.6f);
    menu().settingsScreen.OpenSettings();
    Advance(0.2);
    menu().settingsScreen.Hide();
    EXPECT_FLOAT_EQ(engine::Prefs().Text("CombatVolume").toFloat(), 0.6f);

    Next(13);
    EXPECT_EQ(EventVolume(), 0);
    Receive(SendByte{30});
    Step();
    Next(8);
    EXPECT_FLOAT_EQ(EventVolume(), 0.6f);
}

TEST_F(Intro, WithItsBattleDoneAnIntroStartsAtFourteenAndLeavesTheSystemAlone) {
    GameVariables.introBattleDone = true;
    Play();
    ASSERT_TRUE(Cutscene());
    EXPECT_EQ(Cutscene()->sceneID, 15);
    EXPECT_TRUE(menu().solarSystem.Shown());
    EXPECT_FALSE(menu().cutscene1);
    // Unlike an intro played from its start, this one leaves the effects at their set volume.
    EXPECT_EQ(GameVariables.EffectsVolume(), GameVariables.combatVolume);
}

TEST_F(Intro, PlanetQualityPicksTheSizeOfTheThreePlanets) {
    const struct {
        quint8 quality;
        int size;
    } cases[] = {{0, 4096}, {3, 512}, {5, 128}, {9, 256}};
    for (const auto& each : cases) {
        GameVariables.planetQuality = each.quality;
        Play();
        Cutscene1& cutscene = *Cutscene();
        EXPECT_THAT(cutscene.exoResolution, testing::Each(each.size)) << int(each.quality);
        EXPECT_EQ(cutscene.earth->Resolution(), each.size);
        // Each later planet is painted while the player reads, a few steps before it shows.
        const int before = cutscene.planet1->Resolution();
        // In the first test planet1 shows at the ninth press. Its repaint comes at the fifth: four
        // presses leave the resolution alone, and one more sets it.
        Next(4);
        EXPECT_EQ(cutscene.planet1->Resolution(), before);
        Next();
        EXPECT_EQ(cutscene.planet1->Resolution(), each.size);
        cutscene.Remove();
        Step();
    }
}

TEST_F(Intro, AConnectionLostDuringTheIntroReturnsToALoginThatWorks) {
    Play();
    Next(3);
    transport.events.push_back({engine::Transport::Event::Disconnected});
    Advance(0.5);
    EXPECT_EQ(world.SceneIndex(), 1);
    // GameVariables outlives the change of scene, so the silence has to be lifted here or it would
    // carry over into the next login.
    EXPECT_FALSE(GameVariables.introSilence);

    SubmitLogin();
    Receive(SmallSystem());
    ASSERT_EQ(world.SceneIndex(), 2);
    Play();
    ASSERT_TRUE(Cutscene());
    EXPECT_TRUE(Narration().startsWith("The year is 3035..."));
}

} // namespace
} // namespace Tessaryne
