#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <span>

namespace engine {

/// The sound device and the clips loaded into it.
class Audio {
public:
    /// None when the machine has no sound device.
    static std::shared_ptr<Audio> OpenDevice();
    /// A device that plays nothing, and whose mix is read with `Render`.
    static std::shared_ptr<Audio> OpenLoopback();
    struct Output;
    explicit Audio(std::unique_ptr<Output> output);
    ~Audio();

    /// Scales every sound.
    void SetVolume(float volume);
    /// Fills `samples` with the next stretch of a loopback device's mix, in mono at `sampleRate`.
    void Render(std::span<float> samples);

    static constexpr int sampleRate = 44100;

private:
    friend class AudioSource;
    unsigned Buffer(const QString& clip);

    std::unique_ptr<Output> output_;
    QHash<QString, unsigned> buffers_;
};

/// One voice. A new clip cuts off the one before it.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    /// `clip` is a resource path.
    void Play(const QString& clip, float volume = 1);
    void Stop();

    /// The clip started last, and its volume.
    const QString& Clip() const { return clip_; }
    float Volume() const { return volume_; }

private:
    std::shared_ptr<Audio> audio_;
    unsigned voice_ = 0;
    QString clip_;
    float volume_ = 1;
};

} // namespace engine
