#pragma once

#include <QString>
#include <vector>

namespace synth {

inline constexpr int sampleRate = 44100;

/// One channel of sound.
using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One note or noise. Times are in seconds and frequencies in hertz; 0 switches a feature off.
struct Voice {
    Wave wave = Wave::Sine;
    double start = 0, length = 0.2, gain = 1;
    /// The pitch glides to `endPitch` over the length.
    double pitch = 440, endPitch = 0;
    /// The level rises for `attack`, halves in every `decay`, and falls to silence in the last `release`.
    double attack = 0.003, decay = 0, release = 0.02;
    /// Modulation at `ratio` times the pitch, which fades with the level: bells and glass.
    double ratio = 1, depth = 0;
    /// A low-pass filter that glides to `endCutoff`. `resonance` is its Q.
    double cutoff = 0, endCutoff = 0, resonance = 0.7;
    /// How often the level pulses.
    double tremolo = 0;
};

/// Reads "sine pitch=A4 length=.3". Throws `std::runtime_error` for anything it does not know.
Voice ParseVoice(const QString& line);
/// Reads a number, or a note such as "C4", "F#5" or "Bb2" as its frequency. Throws likewise.
double ParseValue(const QString& word);

/// Mixes a voice in, and lengthens the sound if need be. The same voice always gives the same samples.
void Add(Samples& sound, const Voice& voice);
/// Lengthens the sound by `seconds`, in which the reverberation dies away.
void Reverberate(Samples& sound, double seconds, double mix);
void Normalize(Samples& sound, double peak);

} // namespace synth
