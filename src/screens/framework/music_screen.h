#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

/// The name of the track that has just begun, and the music buttons that the top panel unfolds.
class MusicScreen : public ui::Screen {
public:
    MusicScreen();

    void ShowTrackName(const QString& name);
    void ToggleControls();

    ui::Label trackName{this, "trackName"};
    ui::Panel controls{this, "controls"};
    ui::Button nextTrack{&controls, "nextTrack", NextTrack};
    ui::Button mute{&controls, "mute", [this] { Mute(); }};

private:
    static void NextTrack();
    void Mute();

    engine::RoutineHandle textRoutine_;
};

} // namespace Tessaryne
