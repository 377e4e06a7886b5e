#pragma once

#include "composer.h"

namespace music {

struct Note {
    double start, length;
    /// In semitones, with 69 the A at 440 Hz.
    int pitch;
    float strength = 1;
    /// From -1, left, to 1.
    float pan = 0;
};

/// Adds a note of a pitched voice, or of "kick", "snare" or "tick". Throws for a voice that does not exist.
void Play(const QString& voice, const Note& note, Stereo& into);
/// Adds a hall's echo, sets the level, and fades both ends.
void Master(Stereo& mix, float echo);

} // namespace music
