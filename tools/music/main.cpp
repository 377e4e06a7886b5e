/*
 * Composes the tracks listed in a file, one task per line on the global thread pool, and writes
 * them as Ogg files.
 */
#include "composer.h"
#include "ogg_writer.h"

#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <iostream>

/// Usage: compose-music TRACKS FOLDER
int main(int argc, char** argv) {
    QFile tracks(argc == 3 ? argv[1] : "");
    if (!tracks.open(QIODevice::ReadOnly)) {
        std::cerr << "Usage: compose-music TRACKS FOLDER\n";
        return EXIT_FAILURE;
    }
    // The old folder goes only once the list of tracks is open, so a wrong call deletes nothing.
    QDir folder(argv[2]);
    // The client plays whatever it finds there, so a renamed track must not linger.
    folder.removeRecursively();
    for (const QString& line : QString::fromUtf8(tracks.readAll()).split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith('#'))
            QThreadPool::globalInstance()->start([recipe = music::Recipe(line), base = folder.path()] {
                // The line was already parsed on the main thread; the task owns its copies and
                // shares no state with the loop.
                music::Stereo sound = music::Compose(recipe);
                const std::array channels{std::move(sound.left), std::move(sound.right)};
                synth::WriteOgg(base + '/' + recipe.path + ".ogg", channels, music::sampleRate, 0.3f);
            });
    QThreadPool::globalInstance()->waitForDone();
}
