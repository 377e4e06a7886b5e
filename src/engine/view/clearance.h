#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQuickItem;

namespace view {

/// Finds room for something that passes over the open screens, such as a notice, where it hides least of them.
class Clearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// What stands on view under an item, in the window's pixels: the controls that take clicks and the panels, both
    /// as far as they are not scrolled or clipped out of sight. What a dialog's scrim dims is left out, since it
    /// cannot be used while the dialog stands.
    struct Beneath {
        std::vector<QRectF> controls;
        std::vector<QRectF> panels;
    };
    static Beneath Under(const QQuickItem& item);

    /// The first of the spots, places for the item's top left in its parent's space, where it covers least: a control
    /// counts most, then a panel, then the middle of the window, where a screen shows what it is about (the planet, a
    /// ship being painted). The item's own place when no spot is given.
    Q_INVOKABLE static QPointF leastCovering(QQuickItem* item, const QVariantList& spots);
};

} // namespace view
