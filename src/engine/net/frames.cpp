#include "engine/net/frames.h"

#include <QtEndian>

namespace engine {
namespace {
constexpr qsizetype headerSize = 4;
}

QByteArray Frame(const QByteArray& payload) {
    QByteArray header(headerSize, 0);
    qToBigEndian(quint32(payload.size()), header.data());
    return header + payload;
}

void FrameDecoder::Feed(QByteArrayView bytes) {
    if (broken_)
        return;
    buffer_.remove(0, std::exchange(consumed_, 0));
    buffer_.append(bytes);
}

std::optional<QByteArray> FrameDecoder::Next() {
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
