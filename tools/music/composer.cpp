/*
 * Turns one line of text into a finished piece of music. Recipe reads and checks the line;
 * Composer invents its melodies and arpeggio, then walks through sections, two-bar phrases and
 * voices, adding every note to one mix that is mastered at the end. Render sets the start, chord
 * and intensity of a phrase before PlayPhrase and its helpers read them. Random choices are seeded
 * from the path, so they depend on the order of the calls that draw them.
 */
#include "composer.h"

#include "voices.h"

#include <QRandomGenerator>
#include <map>
#include <stdexcept>

namespace music {
namespace {

constexpr int barsInSection = 8, beatsInBar = 4, barsOfChord = 2;

// Throws for a word that does not start with a number; a blank text gives an empty list.
std::vector<int> Numbers(const QString& text) {
    std::vector<int> numbers;
    for (const QString& word : text.simplified().split(' ', Qt::SkipEmptyParts))
        numbers.push_back(std::stoi(word.toStdString()));
    return numbers;
}

/// A note of a two-bar figure: its place and length in eighths, and its steps above the chord's root.
struct FigureNote {
    int at, length, steps;
};
using Figure = std::vector<FigureNote>;

class Composer {
public:
    // Keeps a reference to the recipe, which must outlive the composer.
    explicit Composer(const Recipe& recipe)
        : recipe_(recipe), random_(qChecksum(recipe.path.toUtf8())), beat_(60 / recipe.tempo) {
        for (Figure& figure : figures_)
            figure = InventFigure();
        for (int& tone : arpeggio_)
            tone = Pick<int>({0, 2, 4, 7, 9, 4, 7});
        // The extra 5 seconds leave room for the last notes and their echo. Four sections at a
        // tempo of 120 take 4 * 32 * 0.5 + 5 = 69 seconds.
        const double seconds = double(recipe.form.size()) * barsInSection * beatsInBar * beat_ + 5;
        mix_.left.resize(size_t(seconds * sampleRate));
        mix_.right = mix_.left;
    }

    Stereo Render() {
        for (size_t section = 0; section < recipe_.form.size(); ++section) {
            intensity_ = recipe_.form[section];
            // Intensity 2 has the second theme, and intensity 4 has it in sections with an odd
            // index; the rest have the first.
            const size_t theme = intensity_ == 2 || (intensity_ == 4 && section % 2);
            // The track counts chords from 1 and `root_` from 0. A list with fewer than four
            // chords starts again within the section.
            const std::vector<int>& chords = recipe_.themes[theme];
            for (int phrase = 0; phrase < barsInSection / barsOfChord; ++phrase) {
                const bool last = phrase == 3;
                start_ = (double(section) * barsInSection + phrase * barsOfChord) * beatsInBar * beat_;
                // The piece comes home at its end.
                root_ = last && section + 1 == recipe_.form.size() ? 0 : chords[size_t(phrase) % chords.size()] - 1;
                // Figures 0 and 1 go with the two themes, and figure 2 closes every section.
                for (const QString& voice : recipe_.voices)
                    PlayPhrase(voice, figures_[last ? 2 : theme], last);
            }
        }
        Master(mix_, recipe_.voices.contains("drums") ? 0.4f : 0.9f);
        // The mix is moved out, so Render can run only once.
        return std::move(mix_);
    }

private:
    // An option listed twice is twice as likely.
    template <class T> T Pick(std::initializer_list<T> options) {
        return options.begin()[random_.bounded(int(options.size()))];
    }

    /// Mostly stepwise, and on a tone of the chord wherever the note is long or on a strong beat.
    Figure InventFigure() {
        Figure figure;
        int steps = Pick({2, 4, 4, 7});
        for (int at = 0; at < 12;) {
            // From an odd eighth only odd lengths are offered, which brings the next note back to
            // an even one.
            const int length = at % 2 ? Pick({1, 1, 3}) : Pick({1, 2, 2, 3, 4});
            const bool strong = at % 4 == 0 || length > 2 || at + length >= 12;
            // The chord's tones are 0, 2, 4 and 7. Other odd steps go down by one, such as 5 to 4,
            // and 6 goes up to 7.
            if (strong && steps != 7 && (steps % 2 || steps == 6))
                steps += steps == 6 ? 1 : -1;
            // The last note is stretched to end at eighth 15, which leaves a short breath before
            // the next phrase.
            figure.push_back({at, at + length >= 12 ? 15 - at : length, steps});
            at += length;
            steps = std::clamp(steps + Pick({-2, -1, -1, 1, 1, 2}), 0, 7);
        }
        return figure;
    }

    // Seven steps make an octave: in C major, step 9 is 12 + 4 = 16. Steps must not be negative,
    // as the remainder would fall outside the scale.
    int Pitch(int step) const { return recipe_.tonic + 12 * (step / 7) + recipe_.scale[size_t(step % 7)]; }

    /// The octaves to add that bring a step's pitch into the octave above `lowest`.
    int Shift(int step, int lowest) const { return (lowest - Pitch(step) + 11) / 12 * 12; }

    void Add(const QString& voice, double eighths, double length, int pitch, float strength, float pan = 0) {
        // Notes vary a little in strength. Adding or dropping one changes the touch of all that
        // follow.
        const float touch = 0.88f + 0.12f * float(random_.generateDouble());
        Play(voice,
             {start_ + eighths * beat_ / 2, length * beat_ / 2, pitch,
              strength * touch * (0.7f + 0.1f * float(intensity_)), pan},
             mix_);
    }

    void PlayPhrase(const QString& voice, const Figure& figure, bool last) {
        // From intensity 2 on, the chord's octave gives way to its ninth.
        if (voice == "pad" || voice == "strings" || voice == "choir") {
            // Keeping every tone within one octave makes the chords flow into each other.
            for (const int tone : {0, 2, 4, intensity_ >= 2 ? 8 : 7})
                Add(voice, 0, 16, Pitch(root_ + tone) + Shift(root_ + tone, tone > 4 ? 64 : 53), tone > 4 ? 0.55f : 1,
                    float(tone % 3 - 1) * 0.6f);
        } else if (voice == "bass") {
            Add(voice, 0, 15, Pitch(root_) + Shift(root_, 34), 1);
        } else if (voice == "pulse") {
            // The accents fall on eighths 0, 3 and 6 of a bar, and the last of them jumps an
            // octave.
            for (int at = 0; at < 16; at += intensity_ == 0 ? 4 : 1)
                Add(voice, at, 0.8, Pitch(root_) + Shift(root_, 34) + (at % 8 == 6 ? 12 : 0), at % 8 % 3 ? 0.6f : 1);
        } else if (voice == "harp" || voice == "sequence") {
            // A sequence goes from 8 notes in a phrase to 16 and then 32 as the intensity rises; a
            // harp stops at 16.
            const double stride = (intensity_ == 0 ? 2 : 1) * (voice == "sequence" && intensity_ >= 2 ? 0.5 : 1);
            for (int i = 0; i * stride < 16; ++i)
                Add(voice, i * stride, stride, Pitch(root_ + arpeggio_[size_t(i) % 8]) + Shift(root_, 52),
                    i % 4 ? 0.7f : 1, i % 2 ? 0.5f : -0.5f);
        } else if (voice == "ticks") {
            for (int at = 0; at < 16 && intensity_ >= 2; ++at)
                Add("tick", at, 1, 0, at % 2 ? 1 : 0.5f, 0.3f);
        } else if (voice == "drums") {
            PlayDrums(last);
        } else if (intensity_ > 0) {
            // Any other voice plays the melody. It is shifted by its root alone, so that the tune
            // keeps its shape.
            for (const FigureNote& note : figure) {
                const int pitch = Pitch(root_ + note.steps) + Shift(root_, voice == "brass" ? 52 : 62);
                Add(voice, note.at, note.length * 0.95, pitch, 1, -0.15f);
                if (intensity_ >= 3)
                    Add(voice, note.at, note.length * 0.95, pitch + (voice == "brass" ? 12 : -12), 0.45f, 0.35f);
            }
        }
    }

    void PlayDrums(bool fill) {
        for (int at = 0; at < 16 && intensity_ > 0; ++at) {
            if (at % 8 == 0 || at % 8 == 3 || (intensity_ >= 3 && at % 8 == 5))
                Add("kick", at, 1, 0, 1);
            // The fill replaces the plain snare in the last two beats with two strokes per eighth,
            // growing from 0.4 to 0.85.
            if (fill && at >= 12)
                for (const double half : {0.0, 0.5})
                    Add("snare", at + half, 1, 0, 0.4f + 0.15f * float(at - 12));
            else if (intensity_ >= 2 && at % 4 == 2)
                Add("snare", at, 1, 0, 1, -0.1f);
        }
    }

    const Recipe& recipe_;
    QRandomGenerator random_;
    double beat_;
    Figure figures_[3];
    int arpeggio_[8];
    Stereo mix_;
    double start_ = 0;
    int root_ = 0, intensity_ = 0;
};

} // namespace

Recipe::Recipe(const QString& line) {
    static const QStringList notes = QString("C C# D Eb E F F# G Ab A Bb B").split(' ');
    // The order matters: a mode's position is the step of the major scale on which it starts.
    static const QStringList modes = QString("major dorian phrygian lydian mixolydian minor").split(' ');
    constexpr int major[] = {0, 2, 4, 5, 7, 9, 11};

    const QStringList columns = line.split('|');
    const QStringList key = columns.value(1).simplified().split(' ');
    const auto mode = int(modes.indexOf(key.value(1)));
    path = columns.first().trimmed();
    tonic = int(notes.indexOf(key.first()));
    tempo = columns.value(2).toDouble();
    themes[0] = Numbers(columns.value(3));
    themes[1] = Numbers(columns.value(4));
    voices = columns.value(5).simplified().split(' ');
    // An unknown key or mode is -1 and an unreadable tempo 0, so this check must come before the
    // scale is built.
    if (mode < 0 || tonic < 0 || tempo < 30 || themes[0].empty() || themes[1].empty())
        throw std::invalid_argument("cannot read the track: " + line.toStdString());

    // Minor starts on step 5, at 9 semitones. The next steps are 11 - 9 = 2 and 0 - 9 + 12 = 3.
    for (int step = 0; step < 7; ++step)
        scale.push_back((major[(mode + step) % 7] - major[mode] + 12) % 12);
    form = Numbers(columns.value(6, tempo < 80 ? "0 1 2 1" : tempo < 110 ? "0 1 2 3 0" : "1 2 3 1 4 3"));
}

Stereo Compose(const Recipe& recipe) {
    return Composer(recipe).Render();
}

} // namespace music
