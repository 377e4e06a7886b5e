/*
 * Plays event sounds through one shared source, and drops a request while there is no instance or
 * the sound's switch is off. The wind sound follows the combat switch and the others the button
 * sound switch, but the volume is `EffectsVolume()` for all of them.
 */
#pragma once

#include "catalogue/game_variables.h"
#include "engine/audio/audio.h"
#include "engine/core/object.h"

namespace Tessaryne {

/// The sounds of events, one at a time, at the combat volume.
class SoundEffects : public engine::Object {
public:
    SoundEffects() { instance = this; }
    static inline engine::Ref<SoundEffects> instance;

    static void PlayWindSwoosh() { Play("WindSwoosh", GameVariables.combatSoundsEnabled); }
    static void PlayPMSound() { Play("PrivateMessage", GameVariables.buttonClickSounds); }
    static void PlayChaChingSound() { Play("ChaChing", GameVariables.buttonClickSounds); }
    static void PlayRepairSound() { Play("Repair", GameVariables.buttonClickSounds); }
    static void PlaySpeedUpSound() { Play("SpeedUp", GameVariables.buttonClickSounds); }
    static void PlayUpgradeSound() { Play("Upgrade", GameVariables.buttonClickSounds); }

    engine::AudioSource soundEffectsSource;

private:
    // The switch is passed in, so a new sound has to choose the setting that governs it.
    static void Play(const QString& clip, bool allowed) {
        if (instance && allowed)
            instance->soundEffectsSource.Play("Sounds/Events/" + clip, GameVariables.EffectsVolume());
    }
};

} // namespace Tessaryne
