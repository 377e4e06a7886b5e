#include "engine/text/markup.h"

#include "engine/text/numbers.h"

#include <QHash>

#include <cmath>

namespace markup {
namespace {

/// After a "<", says that it opens no tag. It is never drawn.
constexpr QChar joiner(0x2060);
/// Around what a player wrote: its direction is its own, and ends where it ends, whatever it holds.
constexpr QChar isolateStart(0x2068), isolateEnd(0x2069);

/// The marks and embeddings that set the direction of the text after them.
bool SetsDirection(QChar letter) {
    const char16_t code = letter.unicode();
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x200E ||
           code == 0x200F || code == 0x061C;
}
constexpr qsizetype longestTag = 24;
constexpr size_t deepestNesting = 32;
constexpr int smallestSize = 8;
constexpr int largestSize = 120;
constexpr int finestSize = 20;
constexpr int sizeStep = 5;

/// The size that a size tag asks for, within bounds. Each size costs the renderer a font and a cache of drawn
/// letters that it keeps for good, so a text that runs through every size would fill memory: above the small sizes,
/// where a pixel shows, a size takes the nearest multiple of five, as the game's own texts do.
int TagSize(int asked) {
    const int size = std::clamp(asked, smallestSize, largestSize);
    return size <= finestSize ? size : (size + sizeStep / 2) / sizeStep * sizeStep;
}

struct Style {
    std::vector<QColor> colors;
    std::vector<int> sizes;
    int bold = 0;
    int italic = 0;
    int raised = 0;
};

QColor ReadColor(QStringView value) {
    static const QHash<QString, QColor> names{
        {"red", 0xff4a3d},    {"green", 0x16c659}, {"blue", 0x4f8dff},  {"yellow", 0xffeb04}, {"orange", 0xff9000},
        {"purple", 0xb560f5}, {"white", 0xffffff}, {"black", 0x000000}, {"grey", 0x9a9a9a},   {"lightblue", 0xadd8e6}};
    if (value.size() > 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.sliced(1, value.size() - 2);
    if (!value.startsWith('#'))
        return names.value(value.toString().toLower());
    const QStringView digits = value.sliced(1);
    if (digits.size() != 6 && digits.size() != 8)
        return {};
    return QColor::fromString(QString("#") + digits.sliced(6).toString() + digits.first(6).toString());
}

double Luminance(const QColor& color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

template <class T> bool Nest(std::vector<T>& stack, bool closing, const T& value) {
    if (closing && !stack.empty())
        stack.pop_back();
    else if (!closing && stack.size() < deepestNesting)
        stack.push_back(value);
    return true;
}

/// Applies the text between "<" and ">" to the style; false if it is no tag of ours.
bool Apply(QStringView tag, Style& style) {
    const bool closing = tag.startsWith('/');
    if (closing)
        tag = tag.sliced(1);
    if (int* depth = tag == u"b"     ? &style.bold
                     : tag == u"i"   ? &style.italic
                     : tag == u"sup" ? &style.raised
                                     : nullptr) {
        *depth = std::max(0, *depth + (closing ? -1 : 1));
        return true;
    }
    if (closing)
        return (tag == u"color" && Nest(style.colors, true, {})) || (tag == u"size" && Nest(style.sizes, true, 0));
    if (tag.startsWith(u"color=")) {
        const QColor color = ReadColor(tag.sliced(6));
        return color.isValid() && Nest(style.colors, false, Readable(color));
    }
    if (tag.startsWith(u"size=")) {
        const auto size = engine::Parse<double>(tag.sliced(5));
        return size && Nest(style.sizes, false, TagSize(engine::Truncate<int>(*size)));
    }
    return false;
}

/// Calls `emit` with each stretch of text and its style. Returns whether there was any tag.
template <class Emit> bool Scan(QStringView text, Emit emit) {
    Style style;
    QString run;
    bool tagged = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '<') {
            const qsizetype length = text.mid(at + 1, longestTag).indexOf('>');
            Style next = length > 0 ? style : Style{};
            if (length > 0 && Apply(text.sliced(at + 1, length), next)) {
                if (!run.isEmpty())
                    emit(std::exchange(run, {}), style);
                style = std::move(next);
                tagged = true;
                at += length + 1;
                continue;
            }
        }
        if (text[at] != joiner && text[at] != '\r')
            run += text[at];
    }
    if (!run.isEmpty())
        emit(run, style);
    return tagged;
}

} // namespace

QColor Readable(QColor color) {
    static const double panel = Luminance(QColor(0x0a, 0x10, 0x1e));
    static const double least = 4.5 * (panel + 0.05) - 0.05;
    float hue, saturation, lightness, alpha;
    color.getHslF(&hue, &saturation, &lightness, &alpha);
    while (Luminance(color) < least && lightness < 1) {
        lightness = std::min(1.0f, lightness + 0.01f);
        color = QColor::fromHslF(hue, saturation, lightness, alpha);
    }
    return color;
}

QString literal(QString text) {
    // A player's own direction controls could reach past the isolate's end, so they go; the letters stay.
    text.removeIf(SetsDirection);
    if (text.isEmpty())
        return text;
    return isolateStart + text.replace('<', QString('<') + joiner) + isolateEnd;
}

QString Colored(const QString& color, const QString& text) {
    return "<color=" + color + ">" + text + "</color>";
}

QString Hex(const QColor& color) {
    return QString::asprintf("#%02X%02X%02X%02X", color.red(), color.green(), color.blue(), color.alpha());
}

namespace {

/// The text without tags, as it is drawn.
QString Untagged(const QString& text) {
    QString untagged;
    Scan(text, [&](const QString& run, const Style&) { untagged += run; });
    return untagged;
}

} // namespace

QString Plain(const QString& text) {
    QString plain = Untagged(text);
    plain.removeIf([](QChar letter) { return letter == isolateStart || letter == isolateEnd; });
    return plain;
}

Translated Translate(const QString& text) {
    Translated result{{}, Translated::StyledText};
    QChar previous = '\n';
    const bool tagged = Scan(text, [&](const QString& run, const Style& style) {
        QString closers;
        const auto open = [&](const QString& name, const QString& attributes = {}) {
            result.text += '<' + name + attributes + '>';
            closers.prepend("</" + name + '>');
        };
        if (!style.sizes.empty())
            open("span", QString(" style=\"font-size:%1px\"").arg(style.sizes.back()));
        if (!style.colors.empty())
            open("font", " color=\"" + style.colors.back().name(QColor::HexArgb) + '"');
        if (style.bold)
            open("b");
        if (style.italic)
            open("i");
        if (style.raised)
            open("sup");
        if (style.raised || !style.sizes.empty())
            result.format = Translated::RichText;

        for (const QChar letter : run) {
            if (letter == '\n')
                result.text += "<br>";
            else if (letter == ' ' && previous.isSpace())
                result.text += "&nbsp;";
            else if (letter == '<' || letter == '>' || letter == '&')
                result.text += QString(letter).toHtmlEscaped();
            else
                result.text += letter;
            previous = letter;
        }
        result.text += closers;
    });
    if (tagged)
        return result;
    // A label takes a new text and its format one after the other, so for a moment it can read a plain text in the
    // last text's rich format, where "<img" would load a file. Plain text that holds a sign of markup is therefore
    // given escaped, as styled text, which reads the same in either format.
    QString plain = Untagged(text);
    if (plain.contains('<') || plain.contains('&'))
        return result;
    return {std::move(plain), Translated::PlainText};
}

} // namespace markup
