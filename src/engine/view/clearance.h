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

    /// The stretch of a text item that its letters take, in its own space: a label laid out wider than its text covers
    /// nothing beside it.
    static QRectF Letters(const QQuickItem& item);

    /// What stands on view under an item, in the window's pixels: the controls that take clicks and the panels, both
    /// as far as they are not scrolled or clipped out of sight. What a dialog's scrim dims is left out, since it
    /// cannot be used while the dialog stands, unless `dimmedToo`: what is drawn under every screen shows, dimmed, all
    /// the same. The panels of full screens, which lie under every spot, are apart from the others; a dialog's panel
    /// is never one of them, however much of a small window it fills.
    struct Beneath {
        std::vector<QRectF> controls;
        std::vector<QRectF> panels;
        std::vector<QRectF> screens;
        /// The letters of the texts, such as the panels' titles and figures.
        std::vector<QRectF> texts;
        /// The title bars and headers that declare `keptClear`, whole and as laid out, clipped or not, under a scrim
        /// too: what passes over the screens leaves every one of them readable.
        std::vector<QRectF> titles;
    };
    static Beneath Under(const QQuickItem& item, bool dimmedToo = false);

    /// The first of the spots, places for the item's top left in its parent's space, where it covers least: any part
    /// of a control counts far more than a panel, and a panel more than the middle of the window, where a screen shows
    /// what it is about (the planet, a ship being painted). Gives the spot (the item's own place when no spot is
    /// given) and then whether it covers no control and no panel but a full screen's.
    Q_INVOKABLE static QVariantList leastCovering(QQuickItem* item, const QVariantList& spots);

    /// The place for the item's top left in its parent's space, kept `within` a stretch of that space, that covers
    /// least of what it must keep off, `avoid` (such as the ring on the control that a tip speaks of); among those,
    /// least of the controls beneath; then least of the title bars and headers on view, whole; then least of their
    /// texts (titles, figures); and then least of their panels and the window's middle. The places tried are those
    /// across and down that are given, in the order of preference, and those `gap` beside each panel, each title bar,
    /// each text and each stretch to keep off.
    Q_INVOKABLE static QPointF clearestPlace(QQuickItem* item, const QVariantList& xs, const QVariantList& ys,
                                             const QVariantList& avoid, QRectF within, double gap);

    /// As `clearestPlace`, for an item that can take any of several sizes, such as a tip whose text wraps to more
    /// lines when narrower: `xs` and `ys` hold the places to try for each size. The texts within `own`, such as
    /// those of the panel that a tip speaks of, count before other texts. Gives the index of the first size that has
    /// a place covering nothing to keep off, no control, no title bar or header and no text, or else of the size whose
    /// best place covers least, that place, and whether it is so clear.
    Q_INVOKABLE static QVariantList clearestFit(QQuickItem* item, const QVariantList& sizes, const QVariantList& xs,
                                                const QVariantList& ys, const QVariantList& avoid,
                                                const QVariantList& own, QRectF within, double gap);

    /// What stands on view beside an item, the panels and controls of `Under` with what a scrim dims, as parts of the
    /// window's width and height from its top left: for what is drawn under the screens, such as names on a map, to
    /// keep out of.
    Q_INVOKABLE static QVariantList standing(QQuickItem* item);

Q_SIGNALS:
    void presented();
};

} // namespace view
