/*
 * Judges the music by the sound that comes out, as well as by the clip, position and volume that
 * the handler reports. Listen moves the game and the loopback mix on together, so fades and track
 * changes happen while the loudness is measured.
 */
#include "rig/game_test.h"

#include "catalogue/game_variables.h"
#include "engine/audio/audio.h"
#include "engine/storage/assets.h"
#include "scene/audio/music_handler.h"

#include <QDir>

namespace Tessaryne {
namespace {

/// Listens to the real mix.
class Music : public LoginTest {
protected:
    // The loopback has to be in place before Launch, so that the music plays into the mix that
    // Listen renders.
    Music() {
        world.platform.audio = engine::Audio::OpenLoopback();
        Launch();
    }

    static MusicHandler& music() { return *MusicHandler::instance; }

    /// Plays on for a while, and gives the root mean square of what was heard.
    double Listen(double seconds) {
        std::vector<float> samples(engine::Audio::sampleRate / 60);
        double power = 0, count = 0;
        // Each step of the game is followed by a sixtieth of a second of sound, which keeps both
        // clocks together. A time that rounds to no frames would give 0 / 0, a NaN.
        for (int frames = qRound(seconds / frame); frames > 0; --frames) {
            Step();
            world.platform.audio->Render(samples);
            for (const float sample : samples)
                power += sample * sample, ++count;
        }
        return std::sqrt(power / count);
    }
};

TEST_F(Music, ABattleFadesOutAndEachTrackResumesWhereItStopped) {
    Listen(20);
    const QString ambient = music().bgMusic.Clip();
    const double position = music().bgMusic.Time();
    music().PlayBattleMusic(false);
    EXPECT_LT(Listen(0.08), 0.01);
    EXPECT_GT(Listen(10), 0.02);
    music().PlayBattleMusic(false);
    Listen(10);
    const QString battle = music().bgMusic.Clip();
    EXPECT_TRUE(battle.startsWith("BGMusic/Battle/"));

    music().TranstitionOutOfBattle();
    EXPECT_GT(Listen(0.3), 0.01);
    Listen(0.7);
    EXPECT_LT(Listen(0.9), 1e-4);
    EXPECT_GT(Listen(2.1), 0.01);
    EXPECT_EQ(music().bgMusic.Clip(), ambient);
    // Of the 0.3 + 0.7 + 0.9 + 2.1 = 4 seconds since the battle ended, two went by before the
    // ambient track resumed.
    EXPECT_NEAR(music().bgMusic.Time(), position + 2, 0.1);

    music().PlayBattleMusic(false);
    EXPECT_EQ(music().bgMusic.Clip(), battle);
    // The track goes on from 10 seconds, where it stood when the way out began. The fade that
    // followed does not count.
    EXPECT_NEAR(music().bgMusic.Time(), 10, 0.1);
    music().TranstitionOutOfBattle();
    Listen(1);
    // A battle that returns halfway through the way out must cancel it, or the ambient track would
    // take over within these three seconds.
    music().PlayBattleMusic(false);
    EXPECT_GT(Listen(3), 0.01);
    EXPECT_EQ(music().bgMusic.Clip(), battle);
}

TEST_F(Music, MuteAndTheMusicSwitchSilenceItWhileThePlaylistGoesOn) {
    EXPECT_GT(Listen(8), 0.01);
    music().Mute();
    Listen(0.1);
    EXPECT_LT(Listen(1), 1e-4);
    music().Mute();
    EXPECT_GT(Listen(1), 0.01);

    GameVariables.musicEnabled = false;
    music().ApplySettings();
    music().Seek(music().bgMusic.Length() - 1);
    Listen(0.1);
    EXPECT_LT(Listen(3), 1e-4);
    // One of the 3.1 seconds finished the old track, which leaves 2.1 in the next, even in
    // silence.
    EXPECT_NEAR(music().bgMusic.Time(), 2.1, 0.1);
}

TEST_F(Music, AFadeThatTenthsCannotFinishSetsTheVolumeAfterItsSteps) {
    GameVariables.debugMessages = true;
    GameVariables.musicVolume = 1e9f;
    music().PlayAmbientMusic(false);
    // At 25 seconds the volume has climbed to less than 30, and by 25.7 it jumps to the full 1e9.
    Advance(25);
    EXPECT_LT(music().bgMusic.Volume(), 30);
    Advance(0.7);
    EXPECT_EQ(music().bgMusic.Volume(), 1e9f);
    EXPECT_TRUE(log.contains("FadeUp while loop broken out of."));
}

TEST_F(Music, EveryTrackIsThere) {
    const auto count = [](const char* playlist) {
        return QDir(engine::assets::Folder() + playlist).entryList({"*.ogg"}).size();
    };
    EXPECT_EQ(count("/BGMusic/Ambient"), 25);
    EXPECT_EQ(count("/BGMusic/Battle"), 8);
    music().PlayIntro();
    music().Seek(139);
    EXPECT_GT(Listen(10), 0.02);
    EXPECT_EQ(music().bgMusic.Clip(), "BGMusic/Intro");
}

} // namespace
} // namespace Tessaryne
