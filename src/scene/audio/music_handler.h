#pragma once

#include "engine/audio/audio_stream.h"
#include "engine/core/object.h"

namespace Tessaryne {

/// The background music of the whole run: random ambient tracks, which a battle interrupts and then gives back.
class MusicHandler : public engine::Object {
public:
    MusicHandler() { instance = this; }
    static inline engine::Ref<MusicHandler> instance;

    /// With `playPrevious`, goes on with the track that a battle interrupted, if there is one.
    void PlayAmbientMusic(bool playPrevious);
    /// Against aliens the intro piece plays.
    void PlayBattleMusic(bool alien);
    void PlayIntro();
    void TranstitionOutOfBattle();
    /// Moves the running track to a position in seconds.
    void Seek(double seconds);
    /// Switches all the client's sound off, or on again.
    void Mute();
    bool Muted() const { return muted_; }
    /// Follows the music switch and volume of the settings.
    void ApplySettings();

    engine::AudioStream bgMusic;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Bookmark {
        QString track;
        double seconds = 0;
    };

    bool Start(const Bookmark& from, std::function<void()> atEnd);
    void FadeIn();
    engine::Routine Fade(bool up);

    Bookmark ambient_, battle_;
    bool inBattle_ = false;

    bool playingAmbient_ = false;
    bool muted_ = false;
    std::function<void()> atEnd_;
    engine::RoutineHandle fade_, transition_;
};

} // namespace Tessaryne
