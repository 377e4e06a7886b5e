/*
 * Keeps one music stream running and decides what follows when a track ends or a battle starts or
 * stops. Start is the common way in: it stores a follow-up in `atEnd_`, which OnUpdate runs once
 * the track is over. Bookmarks remember where the ambient and the battle track were left, and each
 * is used up when its kind of music next starts.
 */
#include "scene/audio/music_handler.h"

#include "catalogue/game_variables.h"
#include "core/shell/custom_debug.h"
#include "core/shell/wait.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/storage/assets.h"
#include "screens/framework/menu.h"
#include "screens/framework/music_screen.h"

#include <QDir>

namespace Tessaryne {
namespace {

const QString introMusic = "BGMusic/Intro";

QString RandomTrack(const QString& playlist) {
    const QString folder = "BGMusic/" + playlist + '/';
    const QStringList files =
        QDir(engine::assets::Folder() + '/' + folder).entryList({"*.ogg"}, QDir::Files, QDir::Name);
    // The ending is cut off, so "Theme.ogg" in the Ambient playlist gives "BGMusic/Ambient/Theme".
    // An empty folder gives an empty string.
    return files.isEmpty() ? QString() : folder + engine::Rnd().Pick(files).chopped(4);
}

} // namespace

void MusicHandler::OnStart() {
    bgMusic.SetEnabled(GameVariables.musicEnabled);
    PlayAmbientMusic(false);
}

void MusicHandler::OnUpdate() {
    bgMusic.Advance(engine::FrameTime());
    // `atEnd_` is emptied before the call, because the follow-up starts a track and stores a new
    // one there.
    if (atEnd_ && bgMusic.Time() >= bgMusic.Length())
        std::exchange(atEnd_, nullptr)();
}

bool MusicHandler::Start(const Bookmark& from, std::function<void()> atEnd) {
    // A pending return to ambient music would otherwise cut into the track started here.
    transition_.Stop();
    const bool found = bgMusic.Play(from.track, from.seconds);
    atEnd_ = found ? std::move(atEnd) : nullptr;
    return found;
}

void MusicHandler::PlayAmbientMusic(bool playPrevious) {
    const Bookmark stored = std::exchange(ambient_, {});
    inBattle_ = false;
    FadeIn();
    // A position of 0 means that there is no bookmark, and a random track is picked.
    playingAmbient_ = Start(playPrevious && stored.seconds != 0 ? stored : Bookmark{RandomTrack("Ambient")},
                            [this] { PlayAmbientMusic(false); });
    if (playingAmbient_ && Menu::instance)
        Menu::instance->music.ShowTrackName(bgMusic.Clip().section('/', -1));
}

void MusicHandler::PlayBattleMusic(bool alien) {
    // Only a running ambient track is bookmarked, so going from one battle track to the next keeps
    // the earlier bookmark.
    if (std::exchange(playingAmbient_, false))
        ambient_ = {bgMusic.Clip(), bgMusic.Time()};
    inBattle_ = true;
    Bookmark from = std::exchange(battle_, {});
    if (alien)
        from.track = introMusic;
    else if (from.seconds == 0 || from.track == introMusic)
        from = {RandomTrack("Battle")};
    FadeIn();
    const auto next = [this] { PlayBattleMusic(false); };
    // Without a battle track to play, the intro takes its place.
    if (!Start(from, next))
        Start({introMusic}, next);
}

void MusicHandler::PlayIntro() {
    playingAmbient_ = false;
    inBattle_ = true;
    Start({introMusic}, [this] { PlayBattleMusic(true); });
}

void MusicHandler::TranstitionOutOfBattle() {
    if (!std::exchange(inBattle_, false))
        return;
    battle_ = {bgMusic.Clip(), bgMusic.Time()};
    // Without this, a track that ends during the two seconds of the transition would start another
    // battle track.
    atEnd_ = nullptr;
    fade_.Stop();
    fade_ = Run(Fade(false));
    transition_ = After(Wait::twoSeconds, [this] { PlayAmbientMusic(true); });
}

void MusicHandler::Seek(double seconds) {
    bgMusic.Play(bgMusic.Clip(), seconds);
}

void MusicHandler::FadeIn() {
    bgMusic.SetVolume(0);
    fade_.Stop();
    fade_ = Run(Fade(true));
}

// Moves the volume by a tenth every tenth of a second. With the setting at 0.35, fading up gives
// 0.1, 0.2, 0.3 and then 0.35, as the clamp cuts the last step.
engine::Routine MusicHandler::Fade(bool up) {
    const auto unfinished = [this, up] {
        return up ? bgMusic.Volume() < GameVariables.musicVolume : bgMusic.Volume() > 0;
    };
    // A volume that steps of a tenth do not reach is set at once after a while.
    for (int step = 0; step < 255 && unfinished(); ++step) {
        co_await Wait::oneTenthSecond;
        const float target = std::max(0.0f, GameVariables.musicVolume);
        bgMusic.SetVolume(std::clamp(bgMusic.Volume() + (up ? 0.1f : -0.1f), 0.0f, target));
    }
    if (unfinished()) {
        CustomDebug::Log(up ? "FadeUp while loop broken out of." : "FadeDown while loop broken out of.");
        bgMusic.SetVolume(up ? GameVariables.musicVolume : 0);
    }
}

void MusicHandler::Mute() {
    // Works on the output device, so the music's own volume and fades carry on underneath.
    muted_ = !muted_;
    if (engine::Device().audio)
        engine::Device().audio->SetVolume(muted_ ? 0 : 1);
}

void MusicHandler::ApplySettings() {
    bgMusic.SetEnabled(GameVariables.musicEnabled);
    // A running fade or transition is left to finish, as setting the volume here would make it
    // jump.
    if (!fade_.Running() && !transition_.Running())
        bgMusic.SetVolume(GameVariables.musicVolume);
}

} // namespace Tessaryne
