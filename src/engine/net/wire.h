#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <array>
#include <limits>
#include <vector>

/// The encoding of values on the connection. A record lists its fields once, in `Fields(io)`, and that list
/// serves every codec. A field's C++ type picks its wire type: 32- and 64-bit integers are packed, a `QColor` is
/// three bytes, a vector has a one-byte count and an array none. The codec's named operations cover the rest.
namespace wire {

constexpr int longestString = 32767;

template <class Derived> class Codec {
public:
    template <class... Fields> void operator()(Fields&... fields) { (Field(fields), ...); }

    void Rgba(QColor& color) { Color(color, true); }

    /// A list whose elements `form` lays out.
    template <class Count = quint8, class T, class Form> void List(std::vector<T>& list, Form form) {
        const size_t count = Self().template Length<Count>(list.size());
        list.resize(count);
        for (T& element : list)
            form(element);
    }

    template <class Count, class T> void List(std::vector<T>& list) {
        List<Count>(list, [this](T& element) { Field(element); });
    }

    /// One count, then all of the first list, all of the second, and so on.
    template <class First, class... Rest> void Columns(First& first, Rest&... rest) {
        const size_t count = Self().template Length<quint8>(first.size());
        const auto column = [&](auto& list) {
            list.resize(count);
            for (auto& element : list)
                Field(element);
        };
        column(first);
        (column(rest), ...);
    }

    bool Ok() const { return ok_; }

protected:
    bool ok_ = true;

private:
    Derived& Self() { return static_cast<Derived&>(*this); }

    template <class T> void Field(T& value) {
        if constexpr (requires { value.Fields(Self()); })
            value.Fields(Self());
        else if constexpr (std::is_same_v<T, qint32> || std::is_same_v<T, qint64>)
            Self().Packed(value);
        else if constexpr (std::is_same_v<T, QString>)
            Self().String(value);
        else if constexpr (std::is_same_v<T, QColor>)
            Color(value, false);
        else
            Self().Fixed(value);
    }

    void Field(bool& value) {
        quint8 byte = value;
        Self().Fixed(byte);
        value = byte != 0;
    }

    template <class T> void Field(std::vector<T>& list) { List<quint8>(list); }

    template <class T, size_t N> void Field(std::array<T, N>& array) {
        for (T& element : array)
            Field(element);
    }

    void Color(QColor& color, bool withAlpha) {
        std::array channels{quint8(color.red()), quint8(color.green()), quint8(color.blue())};
        quint8 alpha = withAlpha ? quint8(color.alpha()) : 255;
        Field(channels);
        if (withAlpha)
            Field(alpha);
        color = QColor(channels[0], channels[1], channels[2], alpha);
    }
};

class Writer : public Codec<Writer> {
public:
    template <class T> void Fixed(const T& value) {
        static_assert(std::is_arithmetic_v<T> && Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Packed(qint64 value);
    void String(const QString& text);
    template <class Count> size_t Length(size_t size) {
        ok_ = ok_ && size <= size_t(std::numeric_limits<Count>::max());
        Fixed(Count(size));
        return size;
    }

    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

/// After the first failed read, every field reads as zero and `Ok` is false.
class Reader : public Codec<Reader> {
public:
    explicit Reader(QByteArrayView bytes) : rest_(bytes) {}

    template <class T> void Fixed(T& value) {
        static_assert(std::is_arithmetic_v<T>);
        value = {};
        Take(&value, sizeof value);
    }
    void Packed(qint32& value);
    void Packed(qint64& value);
    void String(QString& text);
    template <class Count> size_t Length(size_t) {
        Count count;
        Fixed(count);
        // Every element takes a byte at least, which bounds what a lying count can make us allocate.
        ok_ = ok_ && count <= rest_.size();
        return ok_ && count > 0 ? size_t(count) : 0;
    }

private:
    void Take(void* into, qsizetype size);

    QByteArrayView rest_;
};

} // namespace wire
