/*
 * Finds where each line of a Qt Quick text item is drawn, as pairs of top and foot in the item's
 * own coordinates. The tops are read from the item's private layouts, sorted, then shifted by
 * padding and vertical alignment. A second form wraps the pairs in variants for QML.
 */
#include "text_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuick/private/qquicktext_p_p.h>
#include <QtQuick/private/qquicktextdocument_p.h>

#include <algorithm>

namespace view {

std::vector<std::pair<qreal, qreal>> TextLines::Of(QQuickItem* item) {
    auto* text = qobject_cast<QQuickText*>(item);
    if (!text || text->text().isEmpty())
        return {};
    QQuickTextPrivate* d = QQuickTextPrivate::get(text);
    std::vector<qreal> tops;
    // A line's y counts from its own layout, so the top of the block that holds it is added.
    const auto take = [&tops](const QTextLayout& layout, qreal top) {
        for (int i = 0; i < layout.lineCount(); ++i)
            tops.push_back(top + layout.lineAt(i).y());
    };
    if ((d->richText || d->markdownText) && d->extra.isAllocated() && d->extra->doc) {
        QTextDocument& document = *d->extra->doc;
        QAbstractTextDocumentLayout* pages = document.documentLayout();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            if (block.isVisible() && block.layout())
                take(*block.layout(), pages->blockBoundingRect(block).top());
    } else {
        take(d->layout, 0);
        // An elided line is kept in a layout of its own, apart from the others.
        if (d->elideLayout)
            take(*d->elideLayout, 0);
    }
    if (tops.empty())
        return {};
    // Each line's foot is the next line's top, so the tops must ascend.
    std::sort(tops.begin(), tops.end());
    // Placed as the text item draws them: its content aligned in the room within its padding.
    const qreal tall = d->layedOutTextRect.height() + d->lineHeightOffset();
    const qreal room = d->availableHeight();
    // With 100 of room and content 60 tall, bottom alignment adds 40 to the padding and centring
    // adds 20.
    const qreal shift = text->topPadding() + (d->vAlign == QQuickText::AlignBottom    ? room - tall
                                              : d->vAlign == QQuickText::AlignVCenter ? (room - tall) / 2
                                                                                      : 0);
    // The last line has no successor, so it ends with the content, but never above its own top.
    const qreal foot = std::max(tops.back(), tops.front() + text->contentHeight());
    std::vector<std::pair<qreal, qreal>> lines;
    // Tops 0 and 20 with a foot of 40 and a shift of 5 give (5, 25) and (25, 45).
    for (size_t i = 0; i < tops.size(); ++i)
        lines.emplace_back(shift + tops[i], shift + (i + 1 < tops.size() ? tops[i + 1] : foot));
    return lines;
}

QVariantList TextLines::of(QQuickItem* text) {
    QVariantList lines;
    for (const auto& [top, foot] : Of(text))
        lines.append(QVariant(QVariantList{top, foot}));
    return lines;
}

} // namespace view
