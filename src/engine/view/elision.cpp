/*
 * Shortens rich text by laying it out in a QTextDocument and, when that is too wide, measuring
 * clones cut at different places. The chosen clone is written back as HTML, so its formatting is
 * kept.
 */
#include "elision.h"

#include <QTextCursor>
#include <QTextDocument>

namespace view {
namespace {

QTextDocument* Laid(QTextDocument& document, const QFont& font) {
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    return &document;
}

} // namespace

QString Elision::elideRich(const QString& html, const QFont& font, qreal width) {
    QTextDocument whole;
    Laid(whole, font)->setHtml(html);
    if (whole.idealWidth() <= width)
        return html;
    // The letters kept are searched for by halves; a line's letters only ever widen it.
    const int letters = whole.characterCount() - 1;
    const auto cut = [&](int kept) {
        auto* shortened = Laid(*whole.clone(), font);
        QTextCursor cursor(shortened);
        cursor.setPosition(kept);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.insertText(QString(QChar(0x2026)));
        return std::unique_ptr<QTextDocument>(shortened);
    };
    // Stays 0 when not even one letter fits beside the ellipsis, and the result is then the
    // ellipsis alone.
    int fits = 0;
    // The whole text has already proved too wide, so the search stops one letter short of it: with
    // 10 letters it tries 5, then 7 or 2.
    for (int low = 1, high = letters - 1; low <= high;) {
        const int middle = (low + high) / 2;
        if (cut(middle)->idealWidth() <= width)
            fits = middle, low = middle + 1;
        else
            high = middle - 1;
    }
    return cut(fits)->toHtml();
}

} // namespace view
