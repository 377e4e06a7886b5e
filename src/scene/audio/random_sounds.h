#pragma once

#include "engine/audio/audio.h"
#include "engine/core/object.h"

#include <QStringList>

namespace Tessaryne {

/// Added to an effect, plays one of its clips whenever the effect is shown, if combat sounds are on.
class PlayRandomSoundEffects : public engine::Object {
public:
    /// With a delay it plays once, after the delay. Without one it plays at once, and again at each repeat, if any.
    explicit PlayRandomSoundEffects(QStringList audioClips, float baseVolume = 1, float delaySeconds = 3,
                                    float repeatAfterSeconds = 3)
        : audioClips_(std::move(audioClips)), baseVolume_(baseVolume), delaySeconds_(delaySeconds),
          repeatAfterSeconds_(repeatAfterSeconds) {}

    void PlayRandomSoundsOnce();

    engine::AudioSource source;
    /// Clearing it ends the repeats.
    bool playing = true;

protected:
    void OnShown() override;
    void OnHidden() override { source.Stop(); }

private:
    engine::Routine PlayRepeatedly();

    QStringList audioClips_;
    float baseVolume_, delaySeconds_, repeatAfterSeconds_;
};

} // namespace Tessaryne
