/*
 * Streams a long clip through a small ring of AL buffers. `Play` opens the decoder and sets the
 * clock, `Restart` builds a voice at the clock's position, and `Advance` moves the clock and lets
 * the voice queue more sound. The clock adds up the seconds passed to `Advance`, not what the
 * device has played. Once `Play` returns, a voice exists only together with a decoder.
 */
#include "engine/audio/audio_stream.h"

#include "engine/core/world.h"
#include "engine/storage/assets.h"

#include <QFile>

#include <AL/al.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {

struct AudioStream::Decoder {
    explicit Decoder(const QString& path) : open(ov_fopen(QFile::encodeName(path).constData(), &file) == 0) {}
    ~Decoder() {
        if (open)
            ov_clear(&file);
    }

    /// False at the end of the clip.
    bool Fill(ALuint buffer) {
        std::array<char, 1 << 15> samples;
        int size = 0;
        // One read may yield only a small piece, so reading goes on until the buffer is full or
        // the clip ends. A negative result is an error and must not reduce `size`.
        for (long read = 1; read > 0 && size < std::ssize(samples); size += int(std::max(read, 0L)))
            read = ov_read(&file, samples.data() + size, int(samples.size()) - size, 0, 2, 1, nullptr);
        const vorbis_info& info = *ov_info(&file, -1);
        if (size > 0)
            alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(), size,
                         int(info.rate));
        return size > 0;
    }

    OggVorbis_File file;
    bool open;
};

struct AudioStream::Voice {
    Voice() {
        alGenSources(1, &source);
        alGenBuffers(int(buffers.size()), buffers.data());
        spare.assign(buffers.begin(), buffers.end());
    }
    ~Voice() {
        // The source goes first, because AL refuses to delete buffers that are still attached to
        // one.
        alDeleteSources(1, &source);
        alDeleteBuffers(int(buffers.size()), buffers.data());
    }

    int Get(ALenum what) const {
        int value = 0;
        alGetSourcei(source, what, &value);
        return value;
    }

    void Supply(Decoder& decoder) {
        for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
        // A buffer leaves `spare` only after it was filled and queued, so at the clip's end the
        // rest stay spare.
        for (; !spare.empty() && decoder.Fill(spare.back()); spare.pop_back())
            alSourceQueueBuffers(source, 1, &spare.back());
        // A source that runs dry stops by itself and needs a new start once buffers are queued
        // again.
        if (Get(AL_SOURCE_STATE) != AL_PLAYING && Get(AL_BUFFERS_QUEUED) > 0)
            alSourcePlay(source);
    }

    std::shared_ptr<Audio> device = Device().audio;
    ALuint source = 0;
    /// About two seconds, which outlasts the loading of a scene.
    std::array<ALuint, 10> buffers{};
    std::vector<ALuint> spare;
};

AudioStream::AudioStream() = default;
AudioStream::~AudioStream() = default;

bool AudioStream::Play(const QString& clip, double from) {
    decoder_ = clip.isEmpty() ? nullptr : std::make_unique<Decoder>(assets::Find(clip));
    if (decoder_ && !decoder_->open)
        decoder_.reset();
    clip_ = decoder_ ? clip : QString();
    length_ = decoder_ ? ov_time_total(&decoder_->file, -1) : 0;
    // Without a decoder the length is 0, and so is the time. A start at 90 in a 60-second clip
    // becomes 60.
    time_ = std::clamp(from, 0.0, length_);
    Restart();
    return decoder_ != nullptr;
}

void AudioStream::Restart() {
    voice_.reset();
    if (!decoder_ || !enabled_ || !Device().audio || ov_time_seek(&decoder_->file, time_) != 0)
        return;
    voice_ = std::make_unique<Voice>();
    // A new source begins at full gain, so the remembered volume is applied again.
    SetVolume(volume_);
    voice_->Supply(*decoder_);
}

void AudioStream::Advance(double seconds) {
    time_ = std::min(time_ + seconds, length_);
    if (voice_)
        voice_->Supply(*decoder_);
}

void AudioStream::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled)
        Restart();
}

void AudioStream::SetVolume(float volume) {
    volume_ = volume;
    if (voice_)
        alSourcef(voice_->source, AL_GAIN, volume);
}

} // namespace engine
