/*
 * Turns text recipes into mono Ogg files, one folder for each recipe file and one sound for each
 * named section. ReadRecipes collects a section's lines, Synthesise carries them out in order on
 * one buffer, and WriteOgg stores the result. The first runtime error ends the run with exit code
 * 1, and sounds already written stay.
 */
#include "ogg_writer.h"

#include <QFileInfo>
#include <array>
#include <iostream>
#include <map>

namespace {

/// The lines of each recipe in a file, by name.
std::map<QString, QStringList> ReadRecipes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot be read");
    // An entry appears with its first line, so a heading with nothing under it makes no sound.
    // Sections that share a name are joined.
    std::map<QString, QStringList> recipes;
    QString name;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).simplified();
        if (line.startsWith('[') && line.endsWith(']'))
            name = line.sliced(1, line.size() - 2);
        else if (!line.isEmpty() && !line.startsWith('#'))
            recipes[name] << line;
    }
    return recipes;
}

// Order matters for "room", which echoes only the voices above it. "peak" may stand anywhere, as
// it is applied at the end, and the last one counts.
synth::Samples Synthesise(const QStringList& recipe) {
    synth::Samples sound;
    double peak = 0.5;
    for (const QString& line : recipe) {
        const QStringList words = line.split(' ');
        if (words[0] == "room")
            synth::Reverberate(sound, synth::ParseValue(words.value(1)), synth::ParseValue(words.value(2)));
        else if (words[0] == "peak")
            peak = synth::ParseValue(words.value(1));
        else
            synth::Add(sound, synth::ParseVoice(line));
    }
    synth::Normalize(sound, peak);
    return sound;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Usage: make-sounds OUTPUT_FOLDER RECIPE_FILE...\n";
        return 1;
    }
    for (const char* path : std::span(argv + 2, argv + argc)) {
        try {
            const QString folder = QString(argv[1]) + '/' + QFileInfo(path).baseName() + '/';
            for (const auto& [name, recipe] : ReadRecipes(path))
                synth::WriteOgg(folder + name + ".ogg", std::array<synth::Samples, 1>{Synthesise(recipe)});
        } catch (const std::runtime_error& error) {
            std::cerr << path << ": " << error.what() << '\n';
            return 1;
        }
    }
    return 0;
}
