#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <utility>
#include <vector>

class QQuickItem;

namespace view {

/// Where a text's lines really stand, as the text item laid them out: a heading in larger letters is a taller line
/// than the body under it, so that spreading the lines evenly over the text's height misplaces them.
class TextLines : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The top and foot of each line of a text item, top first, in the item's own space. A line reaches down to the
    /// next one's top, and the last to the foot of the text's content, so that the lines tile the text. None for an
    /// item that is not a text or holds none.
    static std::vector<std::pair<qreal, qreal>> Of(QQuickItem* text);

    /// The same, for a layout: a list of [top, foot] pairs.
    Q_INVOKABLE static QVariantList of(QQuickItem* text);
};

} // namespace view
