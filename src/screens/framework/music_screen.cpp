#include "screens/framework/music_screen.h"

#include "core/shell/wait.h"
#include "scene/audio/music_handler.h"
#include "scene/feedback/fade_out.h"
#include "screens/framework/menu.h"

namespace Tessaryne {

MusicScreen::MusicScreen() : Screen("MusicScreen", ui::Layer::Main) {
    trackName.Add<UITextFadeOut>();
    trackName.Hide();
    controls.Hide();
    Show();
}

void MusicScreen::ShowTrackName(const QString& name) {
    trackName.SetText(name);
    // Showing it afresh starts its fade again.
    trackName.Hide();
    trackName.Show();
    textRoutine_.Stop();
    // The menu keeps the time, since this is hidden with the main view.
    textRoutine_ = Menu::instance->After(Wait::fiveSeconds, [this] { trackName.Hide(); });
}

void MusicScreen::ToggleControls() {
    controls.SetShown(!controls.Shown());
    mute.SetSelected(MusicHandler::instance->Muted());
}

void MusicScreen::NextTrack() {
    MusicHandler::instance->PlayAmbientMusic(false);
}

void MusicScreen::Mute() {
    MusicHandler::instance->Mute();
    mute.SetSelected(MusicHandler::instance->Muted());
}

} // namespace Tessaryne
