/*
 * Makes the sound of single notes and finishes the whole mix. Play sends a note to PlayPitched or
 * PlayDrum, and both give Mix a function that yields one sample after another, which Mix adds to
 * what is already there. Master runs once, after the last note, since it adds the echo and
 * measures the loudness of everything together.
 */
#include "voices.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <utility>

namespace music {
namespace {

constexpr double tau = 2 * std::numbers::pi;
constexpr int tableSize = 2048;

struct Timbre {
    /// The strength of each harmonic.
    std::vector<float> harmonics;
    // Attack and release are in seconds and must be above 0, because PlayPitched divides by them.
    // The release follows after the note's length.
    float level, attack, release;
    /// Seconds in which a struck note falls to a third, its overtones faster; 0 for a held note.
    float decay = 0;
    /// How far a second oscillator is out of tune, as a fraction.
    double detune = 0.001;
    // The swing of the pitch as a fraction: 0.003 is about a twentieth of a semitone either way.
    double vibrato = 0;
};

const std::map<QString, Timbre> timbres{
    {"pad", {{1, 0.35f, 0.2f, 0.08f, 0.04f}, 0.10f, 1.4f, 2.0f, 0, 0.004}},
    {"strings",
     {{1, 0.55f, 0.4f, 0.25f, 0.2f, 0.12f, 0.09f, 0.06f, 0.04f, 0.02f}, 0.075f, 0.8f, 1.4f, 0, 0.003, 0.002}},
    {"choir", {{1, 0.6f, 0.5f, 0.12f, 0.03f, 0.02f, 0.05f, 0.04f}, 0.08f, 1.1f, 1.8f, 0, 0.005, 0.003}},
    {"bass", {{1, 0.3f, 0.1f}, 0.17f, 0.2f, 0.8f, 0, 0.0005}},
    {"pulse", {{1, 0.7f, 0.45f, 0.3f, 0.2f, 0.12f, 0.08f}, 0.24f, 0.006f, 0.05f, 0.3f}},
    {"harp", {{1, 0.5f, 0.25f, 0.15f, 0.06f}, 0.12f, 0.004f, 1.2f, 0.8f}},
    {"sequence", {{1, 0.1f, 0.45f, 0.05f, 0.25f, 0, 0.15f, 0, 0.08f}, 0.085f, 0.004f, 0.12f, 0.22f, 0.003}},
    {"piano", {{1, 0.6f, 0.3f, 0.22f, 0.1f, 0.07f, 0.03f}, 0.22f, 0.004f, 0.7f, 1.4f, 0.0007}},
    {"bells", {{1, 0, 0.15f, 0.4f, 0, 0, 0, 0, 0, 0.08f}, 0.18f, 0.003f, 2.5f, 1.6f, 0.0015}},
    {"flute", {{1, 0.2f, 0.12f, 0.03f}, 0.13f, 0.12f, 0.35f, 0, 0.0005, 0.005}},
    {"brass", {{1, 0.85f, 0.65f, 0.5f, 0.35f, 0.22f, 0.14f, 0.08f}, 0.13f, 0.05f, 0.2f, 0, 0.002, 0.003}},
};

// Holds one turn of the wave, so that a sample costs a lookup instead of a sum of sines. The extra
// entry at the end lets the last step blend towards its neighbour without a check.
struct Wave {
    explicit Wave(const std::vector<float>& harmonics) {
        for (int i = 0; i <= tableSize; ++i)
            for (size_t n = 0; n < harmonics.size(); ++n)
                table[size_t(i)] += harmonics[n] * float(std::sin(tau * double(n + 1) * i / tableSize));
    }
    float operator()(double turns) const {
        // Only the fraction of a turn counts: 3.25 turns give place 512. Turns must not be
        // negative.
        const double place = (turns - double(qint64(turns))) * tableSize;
        const auto i = size_t(place);
        return table[i] + (table[i + 1] - table[i]) * float(place - double(i));
    }

    std::array<float, tableSize + 1> table{};
};

const Wave sine({1});

template <class Sample> void Mix(const Note& note, double seconds, Stereo& into, Sample next) {
    const auto first = size_t(note.start * sampleRate);
    const size_t end = std::min(first + size_t(seconds * sampleRate), into.left.size());
    // The square roots keep the power the same wherever a note is placed: in the middle both sides
    // get 0.71 of its strength. The pan must lie between -1 and 1.
    const float left = note.strength * std::sqrt((1 - note.pan) / 2),
                right = note.strength * std::sqrt((1 + note.pan) / 2);
    for (size_t i = first; i < end; ++i) {
        // Called once per sample and in order, since the functions carry their phase along from
        // call to call.
        const float value = next(float(i - first) / sampleRate);
        into.left[i] += value * left;
        into.right[i] += value * right;
    }
}

void PlayPitched(const QString& voice, const Note& note, Stereo& into) {
    // Each thread builds a voice's table at its first note, so no lock is needed.
    thread_local std::map<QString, Wave> waves;
    const Timbre& timbre = timbres.at(voice);
    const Wave& wave = waves.try_emplace(voice, timbre.harmonics).first->second;
    // The turns per sample. Pitch 69 is 440 Hz and 12 more doubles it, so 81 gives 880 / 32000 =
    // 0.0275.
    const double step = 440 * std::exp2((note.pitch - 69) / 12.0) / sampleRate;
    const float fall = timbre.decay > 0 ? std::exp(-1 / (timbre.decay * sampleRate)) : 1;
    const auto end = float(note.length) + timbre.release;
    double turns = 0;
    float body = timbre.level, brightness = 1;
    Mix(note, end, into, [&](float time) {
        // The vibrato swings about five times a second, and its starting point depends on the
        // pitch, so the notes of a chord do not sway together.
        turns += step * (1 + timbre.vibrato * sine(time * 5.1 + note.pitch * 0.37));
        body *= fall;
        // As this falls, the rich wave gives way to a plain sine. A held note has a `fall` of 1
        // and keeps its full colour.
        brightness *= fall;
        const float rich = (wave(turns) + 0.6f * wave(turns * (1 + timbre.detune))) / 1.6f;
        // Stays at 1 until the release begins, then reaches 0 at the end of the note, where a
        // sudden stop would click.
        const float tail = std::min((end - time) / timbre.release, 1.0f);
        return (rich * brightness + sine(turns) * (1 - brightness)) * body * std::min(time / timbre.attack, 1.0f) *
               tail * tail;
    });
}

void PlayDrum(const QString& voice, const Note& note, Stereo& into) {
    const bool kick = voice == "kick", snare = voice == "snare";
    const float length = kick ? 0.45f : snare ? 0.25f : 0.07f;
    // The noise is seeded by the start in milliseconds, so a piece sounds the same each time it is
    // made.
    std::minstd_rand random(unsigned(note.start * 1000) + 1);
    double turns = 0;
    float low = 0;
    Mix(note, length, into, [&](float time) {
        // The kick drops quickly from 138 Hz towards 48.
        turns += (kick ? 48 + 90 * std::exp(-time * 30) : 185.0) / sampleRate;
        const float white = std::uniform_real_distribution<float>(-1, 1)(random);
        // A simple filter follows the noise slowly and keeps its low part. The snare uses that
        // part, and the tick what is left over.
        low += (white - low) * 0.4f;
        const float shape = std::pow(1 - time / length, 3.0f) * std::min(time / 0.002f, 1.0f);
        return shape * (kick ? 0.55f * sine(turns) : snare ? 0.3f * low + 0.14f * sine(turns) : 0.05f * (white - low));
    });
}

/// Damped echoes of unrelated lengths, smeared together.
void Reverberate(std::vector<float>& channel, size_t offset, float amount) {
    std::vector<float> wet(channel.size());
    for (const size_t delay : {1427u, 1637u, 1861u, 2083u, 2311u, 2549u}) {
        // A ring that plays back what was stored one delay earlier. The shortest, 1427 samples,
        // first answers after 45 milliseconds.
        std::vector<float> line(delay + offset);
        float damped = 0;
        for (size_t i = 0, at = 0; i < channel.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            wet[i] += line[at];
            // The high part fades faster than the rest, and the factor of 0.84 below keeps the
            // loop from growing.
            damped += (line[at] - damped) * 0.55f;
            // The tiny offset keeps silence from decaying into slow denormal numbers.
            line[at] = channel[i] + damped * 0.84f + 1e-12f;
        }
    }
    for (const size_t delay : {401u, 163u}) {
        std::vector<float> line(delay + offset);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& held = line[i % line.size()];
            // This kind of loop lets all frequencies through equally strongly and only spreads
            // them in time.
            const float fed = wet[i] + held * 0.6f;
            wet[i] = std::exchange(held, fed) - fed * 0.6f;
        }
    }
    for (size_t i = 0; i < channel.size(); ++i)
        channel[i] += wet[i] * amount / 6;
}

} // namespace

void Play(const QString& voice, const Note& note, Stereo& into) {
    (voice == "kick" || voice == "snare" || voice == "tick" ? PlayDrum : PlayPitched)(voice, note, into);
}

void Master(Stereo& mix, float echo) {
    constexpr float loudness = 0.11f, highestPeak = 0.8f;
    Reverberate(mix.left, 0, echo);
    // The longer delays give the right side different echoes from the left, which makes them sound
    // wide.
    Reverberate(mix.right, 37, echo);
    double power = 0;
    float peak = 0;
    for (const auto* channel : {&mix.left, &mix.right}) {
        for (const float sample : *channel) {
            power += sample * sample;
            peak = std::max(peak, std::abs(sample));
        }
    }
    const size_t size = mix.left.size();
    // The average loudness is brought to its target unless a peak would pass the limit: an average
    // of 0.2 asks for 0.55, but a peak of 1.6 allows only 0.5.
    const float gain = std::min(loudness / float(std::sqrt(power / double(2 * size))), highestPeak / peak);
    // The same pass fades in over 0.05 seconds and out over the last 3, so the first and the last
    // sample are silent.
    for (auto* channel : {&mix.left, &mix.right})
        for (size_t i = 0; i < size; ++i)
            (*channel)[i] *=
                gain * std::min({1.0f, float(i) / (0.05f * sampleRate), float(size - 1 - i) / (3.0f * sampleRate)});
}

} // namespace music
