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
    Clearance();
    ~Clearance() override;

    /// Called once the screens of a frame are laid out: what keeps clear of them looks again, since screens open and
    /// close under it. Each layout engine has its own instance, and each hears of it.
    static void Present();

    /// Whether an item is a control that a player uses: a button, slider or text field, or a surface that takes
    /// clicks, other than a dialog's backdrop.
    static bool TakesClicks(const QQuickItem& item);

    /// What stands on view under an item, in the window's pixels: the controls that take clicks and the panels, both
    /// as far as they are not scrolled or clipped out of sight. What a dialog's scrim dims is left out, since it
    /// cannot be used while the dialog stands. The panels of full screens, which lie under every spot, are apart
    /// from the others; a dialog's panel is never one of them, however much of a small window it fills.
    struct Beneath {
        std::vector<QRectF> controls;
        std::vector<QRectF> panels;
        std::vector<QRectF> screens;
    };
    static Beneath Under(const QQuickItem& item);

    /// The first of the spots, places for the item's top left in its parent's space, where it covers least: any part
    /// of a control counts far more than a panel, and a panel more than the middle of the window, where a screen shows
    /// what it is about (the planet, a ship being painted). Gives the spot (the item's own place when no spot is
    /// given) and then whether it covers no control and no panel but a full screen's.
    Q_INVOKABLE static QVariantList leastCovering(QQuickItem* item, const QVariantList& spots);

Q_SIGNALS:
    void presented();
};

} // namespace view
