#pragma once

#include <QString>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

/// Formats by a pattern such as "0", "00", "0.##", "0.00" or "#,##0": the same in every locale, ties away from
/// zero, never "-0". Without a pattern, gives the shortest plain form. Floats count seven significant digits.
QString Format(double value, std::string_view pattern = {});
QString Format(float value, std::string_view pattern = {});
QString FormatInteger(qint64 value, std::string_view pattern);
template <std::integral T> QString Format(T value, std::string_view pattern = {}) {
    return FormatInteger(qint64(value), pattern);
}

std::optional<qint64> ParseInteger(QStringView text);
std::optional<double> ParseReal(QStringView text);

/// Reads the whole text, give or take blanks around it, as a finite number that fits in T.
template <class T> std::optional<T> Parse(QStringView text) {
    const auto value = [text] {
        if constexpr (std::integral<T>)
            return ParseInteger(text);
        else
            return ParseReal(text);
    }();
    if (!value || *value < std::numeric_limits<T>::lowest() || *value > std::numeric_limits<T>::max())
        return std::nullopt;
    return T(*value);
}

/// Drops the fraction and stops at the ends of T's range; not a number gives 0.
template <std::integral T> T Truncate(double value) {
    if (value >= double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    if (value <= double(std::numeric_limits<T>::lowest()))
        return std::numeric_limits<T>::lowest();
    return value == value ? T(value) : T(0);
}

/// How full a bar is, from 0 to 1. A bar without a maximum is empty.
float Fraction(double value, double maximum);

} // namespace engine
