/*
 * Encodes integers and strings for the connection and reads them back. Small magnitudes take fewer
 * bytes, and both directions must keep the same thresholds. A failure clears ok_, which stays
 * false, so a caller can handle a whole record and check once at the end.
 */
#include "engine/net/wire.h"

#include "engine/core/log.h"

#include <bit>
#include <cstring>

namespace wire {

void Writer::Packed(qint64 value) {
    // Interleaves the signs, so that small negative numbers stay short: 0, -1, 1, -2 become 0, 1,
    // 2, 3.
    const quint64 z = (quint64(value) << 1) ^ quint64(value >> 63);
    if (z <= 240) {
        Fixed(quint8(z));
    } else if (z <= 2287) {
        // For z = 1000 the rest is 760, which gives the bytes 243 and 248; the reader adds 240 + 2
        // * 256 + 248.
        Fixed(quint8(((z - 240) >> 8) + 241));
        Fixed(quint8(z - 240));
    } else if (z <= 67823) {
        Fixed(quint8(249));
        Fixed(quint8((z - 2288) >> 8));
        Fixed(quint8(z - 2288));
    } else {
        // The marker tells how many low bytes follow: 70000 needs 17 bits, so 250 and then three
        // bytes.
        const int size = (int(std::bit_width(z)) + 7) / 8;
        Fixed(quint8(247 + size));
        bytes_.append(reinterpret_cast<const char*>(&z), size);
    }
}

void Writer::String(const QString& text) {
    if (text.isNull())
        return Fixed(quint16(0));
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > longestString) {
        engine::Log(
            QString("A string of %1 bytes is too long to send. Limit: %2").arg(utf8.size()).arg(longestString + 1));
        ok_ = false;
        return;
    }
    // Stored one higher than the size, as 0 stands for a null string and 1 for an empty one.
    Fixed(quint16(utf8.size() + 1));
    bytes_ += utf8;
}

void Reader::Take(void* into, qsizetype size) {
    ok_ = ok_ && size <= rest_.size();
    if (!ok_)
        return;
    std::memcpy(into, rest_.data(), size_t(size));
    rest_ = rest_.sliced(size);
}

void Reader::Packed(qint64& value) {
    const auto byte = [this] {
        quint8 next;
        Fixed(next);
        return quint64(next);
    };
    const quint64 first = byte();
    quint64 z = 0;
    if (first <= 240) {
        z = first;
    } else if (first <= 248) {
        z = 240 + 256 * (first - 241) + byte();
    } else if (first == 249) {
        z = 2288 + 256 * byte();
        z += byte();
    } else {
        Take(&z, qsizetype(first - 247));
    }
    value = qint64((z >> 1) ^ (0 - (z & 1)));
}

void Reader::Packed(qint32& value) {
    qint64 wide;
    Packed(wide);
    value = qint32(wide);
    // A value that does not survive the narrowing fails the read instead of wrapping.
    ok_ = ok_ && value == wide;
}

void Reader::String(QString& text) {
    quint16 count;
    Fixed(count);
    const int size = count - 1;
    ok_ = ok_ && size <= longestString && size <= rest_.size();
    if (!ok_ || count == 0) {
        text = QString();
        return;
    }
    text = size ? QString::fromUtf8(rest_.first(size)) : QString("");
    rest_ = rest_.sliced(size);
}

} // namespace wire
