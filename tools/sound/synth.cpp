/*
 * Builds sounds from simple waves. ParseVoice turns a line of text into a voice, and Add mixes
 * that voice into a buffer that grows as needed. Reverberate and Normalize then work on the whole
 * buffer, so their place among the calls changes the result. Bad text throws a runtime error.
 */
#include "synth.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double pi = std::numbers::pi;

size_t SampleCount(double seconds) {
    // A negative time counts as 0, which would otherwise wrap to a huge size.
    return size_t(std::max(0.0, seconds) * sampleRate);
}

double Glide(double from, double to, double progress) {
    // Moves by equal ratios, as the ear hears pitch: halfway from 440 to 880 is about 622. A
    // target of 0 or less means no glide.
    return to > 0 ? from * std::pow(to / from, progress) : from;
}

/// From 0 to 1 without a corner, since a corner is heard as a click.
double Ramp(double time, double length) {
    // The first test also catches a length of 0 before it is divided by.
    return time >= length ? 1 : 0.5 - 0.5 * std::cos(pi * time / length);
}

/// A saw whose jump is spread over the samples beside it, to keep aliasing down. `step` is the phase of one sample.
double Saw(double phase, double step) {
    phase -= std::floor(phase);
    // Each term is above 0 only within one sample of the jump, on its own side. Right at the jump
    // they pull both -1 and 1 to 0.
    const double after = std::max(0.0, 1 - phase / step), before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

double Oscillate(Wave wave, double phase, double step, std::minstd_rand& random) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * pi * phase);
    case Wave::Triangle:
        return 4 * std::abs(phase - std::floor(phase) - 0.5) - 1;
    case Wave::Square:
        // Two saws half a cycle apart cancel their slopes and leave -1 in the first half and 1 in
        // the second, with both jumps softened.
        return Saw(phase, step) - Saw(phase + 0.5, step);
    case Wave::Saw:
        return Saw(phase, step);
    case Wave::Noise:
        break;
    }
    return 2.0 * double(random()) / std::minstd_rand::max() - 1;
}

/// A two-pole filter that stays stable while its cutoff moves.
class LowPass {
public:
    double Filter(double input, double cutoff, double resonance) {
        // The tangent runs off to infinity at half the sample rate, so the cutoff stops at 0.45 of
        // it.
        const double gain = std::tan(pi * std::min(cutoff / sampleRate, 0.45));
        const double band = (band_ + gain * (input - low_)) / (1 + gain * (gain + 1 / resonance));
        const double low = low_ + gain * band;
        // Both states move to twice the new output minus the old state, so the outputs must be
        // worked out first. A higher resonance means less damping.
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        return low;
    }

private:
    double band_ = 0, low_ = 0;
};

} // namespace

double ParseValue(const QString& word) {
    static const QRegularExpression note("^([A-G])([#b]?)(\\d)$");
    if (const auto match = note.match(word); match.hasMatch()) {
        // A letter's place in the string is its semitone above C: E is 4, F is 5, A is 9. For Bb3
        // that gives 11 - 1 = 10, then 440 * 2^(1/12 - 1), about 233.
        const qsizetype semitone = QString("C D EF G A B").indexOf(match.captured(1)) + (match.captured(2) == "#") -
                                   (match.captured(2) == "b");
        return 440 * std::exp2(double(semitone - 9) / 12 + match.captured(3).toInt() - 4);
    }
    bool valid = false;
    const double value = word.toDouble(&valid);
    if (!valid)
        throw std::runtime_error("not a number or a note: " + word.toStdString());
    return value;
}

Voice ParseVoice(const QString& line) {
    static const QStringList waves{"sine", "triangle", "square", "saw", "noise"};
    static const QHash<QString, double Voice::*> fields{
        {"start", &Voice::start},         {"length", &Voice::length},     {"gain", &Voice::gain},
        {"pitch", &Voice::pitch},         {"endPitch", &Voice::endPitch}, {"attack", &Voice::attack},
        {"decay", &Voice::decay},         {"release", &Voice::release},   {"ratio", &Voice::ratio},
        {"depth", &Voice::depth},         {"cutoff", &Voice::cutoff},     {"endCutoff", &Voice::endCutoff},
        {"resonance", &Voice::resonance}, {"tremolo", &Voice::tremolo},
    };
    const QStringList words = line.simplified().split(' ');
    if (!waves.contains(words[0]))
        throw std::runtime_error("not a wave: " + words[0].toStdString());
    // The index is cast straight to the enum, so the list of names must keep the enum's order.
    Voice voice{Wave(waves.indexOf(words[0]))};
    for (const QString& word : words.sliced(1)) {
        // An unknown name yields a null member pointer, which the next test turns into an error.
        const auto field = fields.value(word.section('=', 0, 0));
        if (!field)
            throw std::runtime_error("not a setting: " + word.toStdString());
        voice.*field = ParseValue(word.section('=', 1));
    }
    return voice;
}

void Add(Samples& sound, const Voice& voice) {
    const size_t first = SampleCount(voice.start), count = SampleCount(voice.length);
    // The buffer never shrinks here, so voices may overlap and come in any order.
    sound.resize(std::max(sound.size(), first + count));
    // A seed taken from the voice's end makes a recipe sound the same on each run.
    std::minstd_rand random(unsigned(first + count));
    LowPass filter;
    double phase = 0;
    for (size_t index = 0; index < count; ++index) {
        const double time = double(index) / sampleRate, progress = time / voice.length;
        // The decay is a half-life: after twice that time a quarter of the strength is left.
        const double fading = voice.decay > 0 ? std::exp2(-time / voice.decay) : 1;
        const double step = Glide(voice.pitch, voice.endPitch, progress) / sampleRate;
        // A second sine shifts the phase. Its depth is in radians, hence the division, and it
        // fades with the voice, so the tone grows purer.
        const double bend =
            voice.depth > 0 ? voice.depth * fading * std::sin(2 * pi * phase * voice.ratio) / (2 * pi) : 0;
        double value = Oscillate(voice.wave, phase + bend, step, random);
        if (voice.cutoff > 0)
            value = filter.Filter(value, Glide(voice.cutoff, voice.endCutoff, progress), voice.resonance);
        if (voice.tremolo > 0)
            value *= 0.5 + 0.5 * std::cos(2 * pi * voice.tremolo * time);
        sound[first + index] +=
            float(value * voice.gain * fading * Ramp(time, voice.attack) * Ramp(voice.length - time, voice.release));
        // Summing the steps keeps the wave unbroken while the pitch glides.
        phase += step;
    }
}

void Reverberate(Samples& sound, double seconds, double mix) {
    // Makes room for the echo to die away after the last voice.
    sound.resize(sound.size() + SampleCount(seconds));
    Samples wet(sound.size());
    // Echoes at unrelated delays, each duller than the last, then smeared by all-pass stages.
    constexpr size_t delays[]{1031, 1213, 1399, 1583, 1777, 1949};
    for (const size_t delay : delays) {
        // Each trip round the loop multiplies by this, so that after the given seconds 0.001 is
        // left, whatever the delay.
        const float feedback = float(std::pow(0.001, double(delay) / sampleRate / seconds));
        Samples loop(delay);
        float dulled = 0;
        for (size_t index = 0; index < sound.size(); ++index) {
            // The slot holds what was written one delay ago. It must be read before the new value
            // replaces it.
            float& echo = loop[index % delay];
            wet[index] += echo / std::size(delays);
            dulled += 0.6f * (echo - dulled);
            echo = sound[index] + dulled * feedback;
        }
    }
    for (const size_t delay : {347, 113}) {
        Samples loop(delay);
        for (size_t index = 0; index < wet.size(); ++index) {
            const float delayed = loop[index % delay];
            loop[index % delay] = wet[index] + 0.6f * delayed;
            // Needs both the old value of the slot and the one just stored, so this order matters.
            wet[index] = delayed - 0.6f * loop[index % delay];
        }
    }
    for (size_t index = 0; index < sound.size(); ++index)
        sound[index] += float(mix) * wet[index];
}

void Normalize(Samples& sound, double peak) {
    float loudest = 0;
    for (const float sample : sound)
        loudest = std::max(loudest, std::abs(sample));
    // Silence stays as it is, as there is nothing to divide by. Quiet sounds are raised too: a
    // loudest sample of 0.25 and a peak of 0.5 double everything.
    if (loudest > 0)
        for (float& sample : sound)
            sample *= float(peak) / loudest;
}

} // namespace synth
