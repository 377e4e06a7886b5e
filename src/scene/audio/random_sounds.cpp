/*
 * Plays a random clip when its object is shown, once or repeatedly, as the two times given at
 * construction decide.
 */
#include "scene/audio/random_sounds.h"

#include "catalogue/game_variables.h"
#include "engine/core/world.h"

namespace Tessaryne {

void PlayRandomSoundEffects::PlayRandomSoundsOnce() {
    if (!audioClips_.isEmpty())
        source.Play(engine::Rnd().Pick(audioClips_), baseVolume_ * GameVariables.EffectsVolume());
}

void PlayRandomSoundEffects::OnShown() {
    if (!GameVariables.combatSoundsEnabled)
        return;
    // A delay takes precedence over a repeat: with both at 3, one clip plays after three seconds
    // and no more follow.
    if (delaySeconds_ == 0 && repeatAfterSeconds_ == 0)
        PlayRandomSoundsOnce();
    else if (delaySeconds_ > 0)
        After(engine::Seconds(delaySeconds_), [this] { PlayRandomSoundsOnce(); });
    else
        Run(PlayRepeatedly());
}

engine::Routine PlayRandomSoundEffects::PlayRepeatedly() {
    while (playing) {
        PlayRandomSoundsOnce();
        // Set before the wait, so that clearing `playing` during the wait still ends the loop.
        playing = repeatAfterSeconds_ > 0;
        co_await engine::Seconds(repeatAfterSeconds_);
    }
}

} // namespace Tessaryne
