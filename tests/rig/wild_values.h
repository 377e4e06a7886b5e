#pragma once

#include "engine/net/wire.h"

#include <QStringList>
#include <cmath>
#include <random>

namespace Tessaryne {

/// Fills a record through its own list of fields with what a careless or hostile server might send: zero, the
/// extremes, NaN and infinities, unknown ids, empty, marked-up and very long strings, and counts past every slot.
/// Seeded, and bounded in size: once the budget of bytes is spent, strings and lists stay short.
class WildValues : public wire::Codec<WildValues> {
public:
    explicit WildValues(std::mt19937& random, qsizetype budget = 1 << 16) : random_(random), budget_(budget) {}

    template <class T> void Fixed(T& value) {
        if constexpr (std::is_floating_point_v<T>)
            value = Real<T>();
        else
            value = Whole<T>();
        budget_ -= qsizetype(sizeof value);
    }
    void Packed(qint32& value) { Fixed(value); }
    void Packed(qint64& value) { Fixed(value); }

    void String(QString& text) {
        text = Text();
        budget_ -= text.size() + 2;
    }

    template <class Count> size_t Length(size_t) {
        const auto most = qsizetype(std::numeric_limits<Count>::max());
        const int roll = Roll(100);
        size_t count = roll < 25 ? 0 : roll < 70 ? size_t(Roll(13)) : roll < 90 ? size_t(Roll(40)) : size_t(most);
        if (budget_ < 0)
            count = std::min<size_t>(count, 2);
        else if (Roll(100) != 0)
            count = std::min<size_t>(count, 300);
        else // rarely, anything that the count can say, which may take the message far past the budget
            count = size_t(std::uniform_int_distribution<qsizetype>(0, most)(random_));
        budget_ -= qsizetype(count);
        return count;
    }

    template <class Message> static Message Make(std::mt19937& random) {
        WildValues wild(random);
        Message message{};
        message.Fields(wild);
        return message;
    }

private:
    int Roll(int sides) { return std::uniform_int_distribution(0, sides - 1)(random_); }

    template <class T> T Whole() {
        using Limits = std::numeric_limits<T>;
        switch (Roll(12)) {
        case 0:
            return 0;
        case 1:
            return 1;
        case 2:
            return Limits::max();
        case 3:
            return Limits::min();
        case 4:
            return T(-1);
        case 5:
            // Past the ends of the usual tables and slots.
            return T(std::array{12, 16, 22, 63, 76, 100, 115, 116, 128, 200, 254}[Roll(11)]);
        case 6:
        case 7:
        case 8:
            return T(Roll(40));
        default:
            return T(quint64(random_()) << 32 | random_());
        }
    }

    template <class T> T Real() {
        using Limits = std::numeric_limits<T>;
        switch (Roll(13)) {
        case 0:
            return 0;
        case 1:
            return -0.0;
        case 2:
            return Limits::quiet_NaN();
        case 3:
            return Limits::infinity();
        case 4:
            return -Limits::infinity();
        case 5:
            return Limits::max();
        case 6:
            return Limits::lowest();
        case 7:
            return Limits::denorm_min();
        case 8:
            return T(3e9);
        case 9:
            return T(-1);
        default:
            return std::uniform_real_distribution<T>(-1000, 1000)(random_);
        }
    }

    QString Text() {
        static const QStringList nasty{
            "<color=red>",
            "</b></i></size></color>",
            "<size=100000>big",
            "<size=-5>",
            "<img src=\"x\" width=99999>",
            "&amp;&lt;&#0;",
            "%1%2%n",
            "\n",
            " \t\r\n ",
            QString::fromUtf8("\u202etxet"),
            QString::fromUtf8("\U0001F680"),
            "NaN",
            "-1",
            "1e309",
            "99999999999999999999",
            "None",
            "Acme",
            "<",
            ">",
            QString("a") + QChar(0) + "b",
        };
        const int roll = Roll(100);
        if (roll < 8)
            return {};
        if (roll < 16)
            return QString("");
        if (roll < 18 && budget_ > wire::longestString)
            return QString(wire::longestString / 2, QChar(u'\u00e9'));
        // Any size, bold or italic, as a text that runs through every size would be drawn.
        if (roll < 26) {
            QString text = QString("<size=%1>").arg(Roll(130));
            text += Roll(2) ? "<b>" : "";
            text += Roll(2) ? "<i>" : "";
            return text + "Size";
        }
        if (roll < 50)
            return nasty[Roll(int(nasty.size()))];
        QString text;
        for (int letters = 1 + Roll(40); letters > 0; --letters)
            text += QChar(char16_t(Roll(4) ? 32 + Roll(95) : 0xa0 + Roll(0xd000)));
        return text;
    }

    std::mt19937& random_;
    qsizetype budget_;
};

} // namespace Tessaryne
