/*
 * Creating the object makes it the shared player and hooks the click sound into the buttons'
 * common callback.
 */
#include "scene/audio/button_audio.h"

#include "catalogue/game_variables.h"
#include "engine/ui/widgets.h"

namespace Tessaryne {

ButtonAudio::ButtonAudio() {
    instance = this;
    ui::Button::onAnyClick = PlayButtonClickSound;
}

void ButtonAudio::Play(const QString& clip) {
    // A request made before the object exists is dropped.
    if (instance && GameVariables.buttonClickSounds)
        instance->uiAudioSource.Play("Sounds/Interface/" + clip);
}

} // namespace Tessaryne
