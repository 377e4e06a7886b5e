/*
 * Puts a four-byte big-endian length in front of a payload, and cuts a received stream back into
 * payloads. Feed appends bytes split at any point, and Next hands out one whole payload a call.
 */
#include "engine/net/frames.h"

#include <QtEndian>
#include <cstring>

namespace engine {
namespace {
constexpr qsizetype headerSize = 4;
}

QByteArray Frame(const QByteArray& payload) {
    // Made whole in one allocation, as a flood of small messages makes one a message.
    QByteArray frame(headerSize + payload.size(), Qt::Uninitialized);
    qToBigEndian(quint32(payload.size()), frame.data());
    std::memcpy(frame.data() + headerSize, payload.constData(), size_t(payload.size()));
    return frame;
}

void FrameDecoder::Feed(QByteArrayView bytes) {
    if (broken_)
        return;
    // Drops the frames already handed out in one move, instead of shifting the buffer after each.
    buffer_.remove(0, std::exchange(consumed_, 0));
    buffer_.append(bytes);
}

std::optional<QByteArray> FrameDecoder::Next() {
    // Negative while less than a header is left.
    const qsizetype available = buffer_.size() - consumed_ - headerSize;
    if (broken_ || available < 0)
        return std::nullopt;
    const qint64 length = qFromBigEndian<quint32>(buffer_.constData() + consumed_);
    broken_ = length > largestFrame_;
    if (broken_ || length > available)
        return std::nullopt;
    consumed_ += headerSize + length;
    return buffer_.sliced(consumed_ - length, length);
}

} // namespace engine
