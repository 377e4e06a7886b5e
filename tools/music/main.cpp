#include "composer.h"

#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <iostream>
#include <vorbis/vorbisenc.h>

namespace {

void WriteOgg(const QString& path, const music::Stereo& sound) {
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    ogg_page page;
    ogg_packet a, b, c;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 2, music::sampleRate, 0.3f);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, 1);
    vorbis_analysis_headerout(&dsp, &comment, &a, &b, &c);
    for (auto* p : {&a, &b, &c})
        ogg_stream_packetin(&stream, p);
    const auto put = [&] {
        file.write((char*)page.header, page.header_len);
        file.write((char*)page.body, page.body_len);
    };
    while (ogg_stream_flush(&stream, &page))
        put();
    for (size_t at = 0, n = 1; n; at += n) {
        n = std::min<size_t>(4096, sound.left.size() - at);
        float** buffer = vorbis_analysis_buffer(&dsp, 4096);
        std::copy_n(sound.left.data() + at, n, buffer[0]);
        std::copy_n(sound.right.data() + at, n, buffer[1]);
        vorbis_analysis_wrote(&dsp, int(n));
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, &a);
            ogg_stream_packetin(&stream, &a);
            while (ogg_stream_pageout(&stream, &page))
                put();
        }
    }
}

} // namespace

/// Usage: compose-music TRACKS FOLDER
int main(int argc, char** argv) {
    QFile tracks(argc == 3 ? argv[1] : "");
    if (!tracks.open(QIODevice::ReadOnly)) {
        std::cerr << "Usage: compose-music TRACKS FOLDER\n";
        return EXIT_FAILURE;
    }
    QDir folder(argv[2]);
    // The client plays whatever it finds there, so a renamed track must not linger.
    folder.removeRecursively();
    for (const QString& line : QString::fromUtf8(tracks.readAll()).split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith('#'))
            QThreadPool::globalInstance()->start([recipe = music::Recipe(line), base = folder.path()] {
                WriteOgg(base + '/' + recipe.path + ".ogg", music::Compose(recipe));
            });
    QThreadPool::globalInstance()->waitForDone();
}
