/*
 * Gives interface code static calls that play a clip through one shared source, `uiAudioSource`.
 * The calls are named after the occasion and not the clip, so several share one: changing a screen
 * and changing a tab both play "Page". Giving one of them a new clip leaves the other as it was.
 */
#pragma once

#include "engine/audio/audio.h"
#include "engine/core/object.h"

namespace Tessaryne {

/// The interface's sounds. Every button clicks, unless its action plays another of these over the click.
class ButtonAudio : public engine::Object {
public:
    ButtonAudio();
    static inline engine::Ref<ButtonAudio> instance;

    static void PlayToggleSound() { Play("Toggle"); }
    static void PlaySubtleBeep() { Play("Beep"); }
    static void PlayChangeScreenSound() { Play("Page"); }
    static void PlayChangeTabSound() { Play("Page"); }
    static void PlayCloseScreenSound() { Play("Done"); }
    static void PlayActionPerformedSound() { Play("Done"); }
    static void PlaySubmitSound() { Play("Submit"); }
    static void PlaySaveUsernameSound() { Play("Submit"); }
    static void PlayRemoveSound() { Play("Remove"); }
    static void PlayOpenHelpSound() { Play("View"); }
    static void PlayViewSound() { Play("View"); }
    static void PlayRegisterSound() { Play("Tick"); }
    static void PlaySubtleButtonClick() { Play("Tick"); }
    // The constructor also installs this as the callback for button clicks, so it has to stay
    // callable without arguments.
    static void PlayButtonClickSound() { Play("Click"); }
    static void PlayLoginSound() { Play("Engage"); }
    static void PlayUseAbilitySound() { Play("Engage"); }
    static void PlayOpenChatSound() { Play("ChatOpen"); }
    static void PlayCloseChatSound() { Play("ChatClose"); }
    static void PlayAreYouSureSound() { Play("Question"); }
    static void PlayErrorSound() { Play("Error"); }
    static void PlayNotificationSound() { Play("Notification"); }
    static void PlaySendMessageSound() { Play("Send"); }

    engine::AudioSource uiAudioSource;

private:
    // Tests the instance and the button sound setting, so callers need no check of their own.
    static void Play(const QString& clip);
};

} // namespace Tessaryne
