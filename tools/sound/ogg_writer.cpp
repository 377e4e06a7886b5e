/*
 * Encodes samples as Ogg Vorbis in memory, then writes them out in one go. Encode passes the sound
 * through the encoder in stretches: samples become blocks, blocks become packets, and packets are
 * gathered into pages that are appended to the bytes. WriteOgg touches the disk only after that
 * has succeeded.
 */
#include "ogg_writer.h"

#include <QDir>
#include <QSaveFile>
#include <QScopeGuard>
#include <algorithm>
#include <vorbis/vorbisenc.h>

namespace synth {
namespace {

QByteArray Encode(std::span<const Samples> channels, int rate, float quality) {
    vorbis_info format;
    vorbis_info_init(&format);
    // Stands apart from the guard below because the format needs clearing even if the encoder
    // refuses it. Guards run in reverse, so the encoder is cleared before the format it refers to.
    const auto freeFormat = qScopeGuard([&] { vorbis_info_clear(&format); });
    if (vorbis_encode_init_vbr(&format, long(channels.size()), rate, quality) != 0)
        throw std::runtime_error("the encoder refuses this format");
    vorbis_dsp_state encoder;
    vorbis_block block;
    vorbis_comment comment;
    ogg_stream_state stream;
    vorbis_analysis_init(&encoder, &format);
    vorbis_block_init(&encoder, &block);
    vorbis_comment_init(&comment);
    ogg_stream_init(&stream, 1);
    const auto freeEncoder = qScopeGuard([&] {
        ogg_stream_clear(&stream);
        vorbis_comment_clear(&comment);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&encoder);
    });

    QByteArray bytes;
    // Takes either ogg_stream_pageout, which hands out pages once enough data has gathered, or
    // ogg_stream_flush, which also gives up a page that is partly full.
    const auto takePages = [&](int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&stream, &page);) {
            bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
            bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    };
    const auto encodeWritten = [&](size_t count) {
        vorbis_analysis_wrote(&encoder, int(count));
        for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1;) {
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
        }
        takePages(ogg_stream_pageout);
    };

    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers)
        ogg_stream_packetin(&stream, &header);
    // Vorbis wants its sound to start on a fresh page, so the headers are flushed out first.
    takePages(ogg_stream_flush);

    constexpr size_t stretch = 4096;
    for (size_t done = 0; done < channels[0].size(); done += stretch) {
        // The last stretch may be shorter: 10000 samples go in as 4096, 4096 and 1808.
        const size_t count = std::min(stretch, channels[0].size() - done);
        float** input = vorbis_analysis_buffer(&encoder, int(count));
        for (const Samples& channel : channels)
            std::copy_n(channel.data() + done, count, *input++);
        encodeWritten(count);
    }
    // Writing nothing ends the stream.
    encodeWritten(0);
    // Pushes out the last page, which may not be full.
    takePages(ogg_stream_flush);
    return bytes;
}

} // namespace

void WriteOgg(const QString& path, std::span<const Samples> channels, int rate, float quality) {
    const QByteArray bytes = Encode(channels, rate, quality);
    // QSaveFile writes beside the target and replaces it on commit, so a failure leaves an earlier
    // file as it was.
    QSaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 ||
        !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace synth
