#pragma once

#include <QByteArray>
#include <optional>

namespace engine {

/// Puts the big-endian length in front of a payload.
QByteArray Frame(const QByteArray& payload);

/// Cuts a byte stream into payloads, however it is split up on the way.
class FrameDecoder {
public:
    explicit FrameDecoder(int largestFrame) : largestFrame_(largestFrame) {}

    void Feed(QByteArrayView bytes);
    std::optional<QByteArray> Next();
    /// A frame announced more than the limit. Nothing after it can be trusted.
    bool Broken() const { return broken_; }

private:
    int largestFrame_;
    QByteArray buffer_;
    qsizetype consumed_ = 0;
    bool broken_ = false;
};

} // namespace engine
