/*
 * Reaches through Qt Quick's private classes for a window's delayed touch and a text item's
 * layout.
 */
#include "rig/qt_inside.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtQuick/private/qquickdeliveryagent_p_p.h>
#include <QtQuick/private/qquicktext_p_p.h>
#include <QtQuick/private/qquicktextdocument_p.h>
#include <QtQuick/private/qquickwindow_p.h>

namespace rig {

void HandOnDelayedTouches(QQuickWindow& window) {
    if (QQuickDeliveryAgentPrivate* agent = QQuickWindowPrivate::get(&window)->deliveryAgentPrivate();
        agent && agent->delayedTouch)
        agent->deliverDelayedTouchEvent();
}

const QTextLayout* LastParagraphOf(QQuickItem* item, QString& plain) {
    auto* text = qobject_cast<QQuickText*>(item);
    // A null item also ends here, with `plain` left as it was.
    if (!text)
        return nullptr;
    QQuickTextPrivate* d = QQuickTextPrivate::get(text);
    // `extra` is allocated on demand, so it is tested before `doc` is read. Text without a
    // document is laid out in the item's own layout.
    const bool rich = d->extra.isAllocated() && d->extra->doc;
    const QTextBlock block = rich ? d->extra->doc->lastBlock() : QTextBlock();
    const QTextLayout* layout = rich ? block.layout() : &d->layout;
    plain = rich ? block.text() : layout->text();
    return layout;
}

} // namespace rig
