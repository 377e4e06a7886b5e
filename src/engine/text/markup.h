#pragma once

#include <QColor>
#include <QString>

/// The tags that labels understand: color, size, b, i and sup. Anything else shows as it was typed.
namespace markup {

/// Wraps text that a player wrote, so that no part of it is taken for a tag, and its direction, right to left or
/// left to right, neither comes from nor reaches the words around it. Its own direction controls are dropped.
QString literal(QString text);

/// `color` is a name, or "#" and 6 or 8 hexadecimal digits.
QString Colored(const QString& color, const QString& text);
/// "#RRGGBBAA" in capitals.
QString Hex(const QColor& color);

/// Labels stand on the kit's near-black panels, where a deep colour such as a dark red cannot be read. Such a colour
/// comes back in a lighter tone of its own hue, light enough for small text: a contrast of 4.5 to 1 with the panels.
QColor Readable(QColor color);

/// The text as the player reads it, without tags or the marks of `literal`.
QString Plain(const QString& text);

struct Translated {
    /// Values of Qt Quick's `Text.textFormat`: the cheapest that can draw the text.
    enum Format { PlainText = 0, RichText = 1, StyledText = 4 };

    QString text;
    Format format = PlainText;
};

/// The only way that a string may reach Qt's rich text.
Translated Translate(const QString& text);

} // namespace markup
