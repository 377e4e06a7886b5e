/*
 * Turns numbers into text by a digit pattern, and text back into numbers. Both real overloads go
 * through FormatReal, which spells the value at a fixed count of significant digits and spreads it
 * into a Decimal; patterned integers fill one directly. Render then rounds, pads and groups
 * characters, with no more floating-point arithmetic. The parsers want both a conversion by Qt and
 * a match with a strict form.
 */
#include "engine/text/numbers.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

/// A number as decimal digits, with the point after `whole` of them.
struct Decimal {
    bool negative = false;
    std::string digits;
    size_t whole = 0;

    // Works on the characters: 9.96 to one place cuts "996" to "99", the carry turns both nines
    // into zeros, and the leading 1 then put in makes 10.0, with `whole` now 2.
    void RoundTo(size_t places) {
        if (digits.size() <= whole + places)
            return;
        bool carry = digits[whole + places] >= '5';
        digits.resize(whole + places);
        for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : char(*digit + 1);
        }
        if (carry) {
            digits.insert(digits.begin(), '1');
            ++whole;
        }
    }
};

QString Render(Decimal number, std::string_view pattern) {
    const size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view before = pattern.substr(0, point);
    const std::string_view after = pattern.substr(std::min(point + 1, pattern.size()));
    if (!pattern.empty())
        number.RoundTo(after.size());

    QString whole = QString::fromStdString(number.digits.substr(0, number.whole));
    QString fraction = QString::fromStdString(number.digits.substr(number.whole));
    while (fraction.endsWith('0'))
        fraction.chop(1);
    // The zeros after the point set the fewest places, the whole length the most: 1.5 is "1.5" by
    // "0.##" but "1.50" by "0.00".
    fraction = fraction.leftJustified(std::ranges::count(after, '0'), '0');
    whole = whole.rightJustified(std::ranges::count(before, '0'), '0');
    if (before.find(',') != std::string_view::npos)
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, ',');

    // Judged after rounding, so that -0.004 by "0.00" loses its sign.
    const bool zero = number.digits.find_first_not_of('0') == std::string::npos;
    return (number.negative && !zero ? "-" : "") + whole + (fraction.isEmpty() ? "" : "." + fraction);
}

QString FormatReal(double value, int significant, std::string_view pattern) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    char buffer[40] = {};
    // Cutting to the significant digits first hides binary error: the double 2.675 lies slightly
    // lower, but is spelled 2.67500000000000 and so gives 2.68 by "0.00".
    std::to_chars(buffer, buffer + sizeof buffer - 1, std::abs(value), std::chars_format::scientific, significant - 1);
    const std::string text = buffer;
    const size_t mark = text.find('e');
    const int exponent = std::stoi(text.substr(mark + 1));

    Decimal number{value < 0, text.substr(0, 1) + text.substr(2, mark - 2), size_t(std::max(exponent, 0) + 1)};
    // 0.05 has the exponent -2, so "500" becomes "00500" with one whole digit.
    if (exponent < 0)
        number.digits = std::string(size_t(-exponent), '0') + number.digits;
    number.digits.resize(std::max(number.digits.size(), number.whole), '0');
    return Render(std::move(number), pattern);
}

} // namespace

QString Format(double value, std::string_view pattern) {
    return FormatReal(value, 15, pattern);
}

QString Format(float value, std::string_view pattern) {
    return FormatReal(value, 7, pattern);
}

QString FormatInteger(qint64 value, std::string_view pattern) {
    if (pattern.empty())
        return QString::number(value);
    // Negated as unsigned, since the lowest qint64 has no positive counterpart.
    const std::string digits = std::to_string(value < 0 ? 0 - quint64(value) : quint64(value));
    return Render({value < 0, digits, digits.size()}, pattern);
}

std::optional<qint64> ParseInteger(QStringView text) {
    static const QRegularExpression form("\\A[+-]?[0-9]+\\z");
    const QString number = text.trimmed().toString();
    bool fits = false;
    const qint64 value = number.toLongLong(&fits);
    return fits && form.match(number).hasMatch() ? std::optional(value) : std::nullopt;
}

std::optional<double> ParseReal(QStringView text) {
    static const QRegularExpression form("\\A[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?\\z");
    const QString number = text.trimmed().toString();
    bool fits = false;
    const double value = number.toDouble(&fits);
    return fits && std::isfinite(value) && form.match(number).hasMatch() ? std::optional(value) : std::nullopt;
}

float Fraction(double value, double maximum) {
    // Not a number fails these comparisons and ends as 0.
    const double fraction = maximum > 0 ? value / maximum : 0;
    return fraction > 0 ? float(std::min(fraction, 1.0)) : 0.0f;
}

} // namespace engine
