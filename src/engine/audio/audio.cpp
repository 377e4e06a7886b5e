/*
 * Plays short clips through OpenAL, each decoded whole into one buffer that later plays of the
 * same clip share. `Open` makes the new context current, and the AL calls after it rely on that.
 * `Audio` owns the device and the buffers. An `AudioSource` owns one voice and holds a share of
 * the `Audio`, so the device stays open while that voice exists.
 */
#include "engine/audio/audio.h"

#include "engine/core/world.h"
#include "engine/storage/assets.h"

#include <QFile>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {

struct Audio::Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    Output(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
    }
};

namespace {

std::shared_ptr<Audio> Open(ALCdevice* device, const int* attributes) {
    if (!device)
        return nullptr;
    // `Output` takes over the device at once, so the failed return below also closes it.
    auto output = std::make_unique<Audio::Output>(device, alcCreateContext(device, attributes));
    if (!output->context || !alcMakeContextCurrent(output->context))
        return nullptr;
    return std::make_shared<Audio>(std::move(output));
}

} // namespace

std::shared_ptr<Audio> Audio::OpenDevice() {
    return Open(alcOpenDevice(nullptr), nullptr);
}

std::shared_ptr<Audio> Audio::OpenLoopback() {
    const int format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

Audio::Audio(std::unique_ptr<Output> output) : output_(std::move(output)) {}

Audio::~Audio() {
    // The buffers go first, while `output_` still holds the context they belong to.
    for (const unsigned buffer : buffers_)
        alDeleteBuffers(1, &buffer);
}

void Audio::SetVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

void Audio::Render(std::span<float> samples) {
    // The count is in sample frames. In mono a frame is one float, so 4410 floats hold 0.1
    // seconds.
    alcRenderSamplesSOFT(output_->device, samples.data(), int(samples.size()));
}

unsigned Audio::Buffer(const QString& clip) {
    if (const auto known = buffers_.constFind(clip); known != buffers_.cend())
        return *known;
    // The entry starts at 0, AL's name for no buffer. It stays 0 when the clip cannot be opened,
    // so later plays are silent too, without another try at the file.
    unsigned& buffer = buffers_[clip];
    OggVorbis_File file;
    if (ov_fopen(QFile::encodeName(assets::Find(clip)).constData(), &file) != 0)
        return buffer;
    QByteArray samples;
    char chunk[8192];
    for (long size; (size = ov_read(&file, chunk, sizeof chunk, 0, 2, 1, nullptr)) > 0;)
        samples.append(chunk, size);
    const vorbis_info& info = *ov_info(&file, -1);
    alGenBuffers(1, &buffer);
    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.constData(),
                 int(samples.size()), int(info.rate));
    ov_clear(&file);
    return buffer;
}

void AudioSource::Play(const QString& clip, float volume) {
    // The old voice must go before `audio_` changes, since that may release the device it plays
    // on.
    Stop();
    clip_ = clip;
    volume_ = volume;
    audio_ = Device().audio;
    if (!audio_)
        return;
    alGenSources(1, &voice_);
    alSourcei(voice_, AL_BUFFER, int(audio_->Buffer(clip)));
    alSourcef(voice_, AL_GAIN, volume);
    alSourcePlay(voice_);
}

void AudioSource::Stop() {
    if (voice_)
        alDeleteSources(1, &voice_);
    voice_ = 0;
}

} // namespace engine
