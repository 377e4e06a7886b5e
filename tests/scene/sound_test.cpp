/*
 * Plays the interface and combat sounds into a loopback device and measures how loud the result
 * is. Most tests start a sound and then call Peak, which renders the next stretch of the mix and
 * so also moves the sound on in time. Game time moves separately, through Advance, and a test that
 * needs both has to take turns with them. The last test looks at the name of the clip instead of
 * the mix.
 */
#include "rig/game_test.h"

#include "core/connection/main_menu.h"
#include "scene/audio/button_audio.h"
#include "scene/audio/random_sounds.h"
#include "scene/audio/sound_effects.h"

namespace Tessaryne {
namespace {

/// Listens to the real mix.
struct Sound : GameTest {
    Sound() {
        world.platform.audio = engine::Audio::OpenLoopback();
        GameVariables.buttonClickSounds = true;
        GameVariables.combatVolume = 1;
    }
    // The check is made here because fatal assertions of GoogleTest cannot be used in a
    // constructor. It ends the test before Peak would use a missing device.
    void SetUp() override { ASSERT_TRUE(world.platform.audio); }

    /// The loudest sample of the next stretch.
    float Peak(double seconds = 1.5) {
        std::vector<float> mix(size_t(seconds * engine::Audio::sampleRate));
        world.platform.audio->Render(mix);
        // The lowest sample counts as well as the highest: a mix between -0.6 and 0.4 peaks at
        // 0.6. The stretch must hold at least one sample.
        return std::max(std::ranges::max(mix), -std::ranges::min(mix));
    }

    static constexpr float silence = 0.001f;
    const QStringList clips{"Sounds/Interface/Beep"};
};

TEST_F(Sound, EveryClipIsAudibleShortAndUnclipped) {
    using B = ButtonAudio;
    using S = SoundEffects;
    for (int index = 0; const auto play :
                        {B::PlayToggleSound,      B::PlaySubtleBeep,  B::PlayChangeTabSound,    B::PlayCloseScreenSound,
                         B::PlaySubmitSound,      B::PlayRemoveSound, B::PlayViewSound,         B::PlayRegisterSound,
                         B::PlayButtonClickSound, B::PlayLoginSound,  B::PlayOpenChatSound,     B::PlayCloseChatSound,
                         B::PlayAreYouSureSound,  B::PlayErrorSound,  B::PlayNotificationSound, B::PlaySendMessageSound,
                         S::PlayWindSwoosh,       S::PlayPMSound,     S::PlayChaChingSound,     S::PlayRepairSound,
                         S::PlaySpeedUpSound,     S::PlayUpgradeSound}) {
        // The functions have no printable name, so a failure is found by its place in the list,
        // from 0 to 21.
        SCOPED_TRACE(index++);
        play();
        EXPECT_THAT(Peak(), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.7f)));
        // Nothing may be left after the first 1.5 seconds, which bounds the length of each clip.
        EXPECT_LT(Peak(0.1), silence);
    }
}

TEST_F(Sound, FollowsTheSettings) {
    SoundEffects::PlayWindSwoosh();
    const float full = Peak();

    GameVariables.buttonClickSounds = false;
    ButtonAudio::PlayNotificationSound();
    // This one obeys the switch for button clicks too, whereas the swoosh below is still heard
    // with it off.
    SoundEffects::PlayChaChingSound();
    EXPECT_LT(Peak(), silence);

    GameVariables.combatVolume = 0.5f;
    SoundEffects::PlayWindSwoosh();
    EXPECT_NEAR(Peak(), full / 2, 0.01);

    GameVariables.combatSoundsEnabled = false;
    SoundEffects::PlayWindSwoosh();
    world.Scene().Add<PlayRandomSoundEffects>(clips, 1.f, 0.f, 0.f);
    EXPECT_LT(Peak(), silence);
}

TEST_F(Sound, ANewClipCutsTheOneBefore) {
    ButtonAudio::PlayLoginSound();
    Peak(0.05);
    ButtonAudio::PlayButtonClickSound();
    // Skips the 0.15 seconds in which the click may sound. What is heard after that could only be
    // the rest of the login clip.
    Peak(0.15);
    EXPECT_LT(Peak(), silence);
}

TEST_F(Sound, EffectsPlayOnceOrRepeat) {
    GameVariables.combatVolume = 0.35f;
    struct Case {
        float delay, repeat;
        /// For each of five seconds, whether something is heard in its first half.
        QString heard;
    };
    // A delay of 1 wins over a repeat of 2: the clip plays in the next second and not again.
    // Negative and NaN times count as 0.
    for (const auto& [delay, repeat, heard] : {Case{0, 0, "x...."}, Case{0, 2, "x.x.x"}, Case{1, 2, ".x..."},
                                               Case{-1, 0, "x...."}, Case{NAN, NAN, "x...."}}) {
        auto& effect = world.Scene().Add<PlayRandomSoundEffects>(clips, 0.5f, delay, repeat);
        QString pattern;
        for (int second = 0; second < 5; ++second) {
            // Sound stands still during Advance and the game during Peak, so each second of the
            // game gets half a second of sound.
            Advance(0.5);
            pattern += Peak(0.5) > silence ? 'x' : '.';
            Advance(0.5);
        }
        EXPECT_EQ(pattern, heard);
        // The effect's own volume is scaled by the setting: 0.5 * 0.35 = 0.175.
        EXPECT_FLOAT_EQ(effect.source.Volume(), 0.175f);
        effect.Remove();
    }
}

TEST_F(LoginTest, TheLoginScreenSoundsItsOutcome) {
    Launch();
    GameVariables.buttonClickSounds = true;
    const engine::AudioSource& source = ButtonAudio::instance->uiAudioSource;
    // The first click comes before a name and password are set, and must sound the error.
    MainMenu::instance->login.Click();
    EXPECT_EQ(source.Clip(), "Sounds/Interface/Error");

    Advance(1.5);
    MainMenu::instance->usernameInput.SetText("pilot");
    MainMenu::instance->passwordInput.SetText("secret");
    MainMenu::instance->login.Click();
    EXPECT_EQ(source.Clip(), "Sounds/Interface/Engage");
}

} // namespace
} // namespace Tessaryne
