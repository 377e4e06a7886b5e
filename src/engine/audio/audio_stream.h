#pragma once

#include <QString>
#include <memory>

namespace engine {

/// A long clip, decoded a little at a time. Its clock runs also without a sound device, or while it is disabled.
class AudioStream {
public:
    AudioStream();
    ~AudioStream();

    /// Starts the clip at a resource path from a position in seconds. False, and silence, when it cannot be read.
    bool Play(const QString& clip, double from = 0);
    /// Moves the clock and keeps the device supplied. Call it every frame.
    void Advance(double seconds);
    void SetEnabled(bool enabled);
    void SetVolume(float volume);

    const QString& Clip() const { return clip_; }
    float Volume() const { return volume_; }
    double Time() const { return time_; }
    double Length() const { return length_; }

private:
    struct Decoder;
    struct Voice;
    void Restart();

    std::unique_ptr<Decoder> decoder_;
    std::unique_ptr<Voice> voice_;
    QString clip_;
    double time_ = 0, length_ = 0;
    float volume_ = 1;
    bool enabled_ = true;
};

} // namespace engine
