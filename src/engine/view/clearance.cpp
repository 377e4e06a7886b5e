#include "clearance.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <limits>

namespace view {
namespace {

// A notice should hide no control at all where it can help it; a panel's text matters more than the view's middle.
constexpr double controlWeight = 100;
constexpr double panelWeight = 1;
constexpr double middleWeight = 1;

void Gather(const QQuickItem& item, const QQuickItem& skipped, QRectF clip, double largest, bool dimmedToo,
            Clearance::Beneath& into) {
    if (&item == &skipped || !item.isVisible() || item.opacity() == 0)
        return;
    const QRectF box = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    const QRectF seen = box & clip;
    // What a dialog's scrim covers is out of use while it stands.
    if (item.objectName() == "scrim" && !dimmedToo) {
        into.controls.clear();
        into.panels.clear();
        return;
    }
    if (!seen.isEmpty()) {
        // A surface that takes clicks over most of the window is the view's own, not a control.
        if (Clearance::TakesClicks(item) && seen.width() * seen.height() < largest)
            into.controls.push_back(seen);
        // Panels are the kit's cards that stand over the view, which alone say whether they are opaque.
        if (item.metaObject()->indexOfProperty("opaque") >= 0)
            into.panels.push_back(seen);
    }
    if (item.clip())
        clip &= box;
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (const QQuickItem* child : children)
        Gather(*child, skipped, clip, largest, dimmedToo, into);
}

double Overlap(const QRectF& a, const QRectF& b) {
    const QRectF both = a & b;
    return both.isEmpty() ? 0 : both.width() * both.height();
}

std::vector<Clearance*>& Instances() {
    static std::vector<Clearance*> instances;
    return instances;
}

} // namespace

Clearance::Clearance() {
    Instances().push_back(this);
}

Clearance::~Clearance() {
    std::erase(Instances(), this);
}

void Clearance::Present() {
    for (Clearance* instance : Instances())
        Q_EMIT instance->presented();
}

bool Clearance::TakesClicks(const QQuickItem& item) {
    if (!item.isEnabled())
        return false;
    if (item.inherits("QQuickAbstractButton") || item.inherits("QQuickSlider") || item.inherits("QQuickTextField"))
        return true;
    return item.inherits("QQuickMouseArea") && item.acceptedMouseButtons() != Qt::NoButton &&
           item.objectName() != "backdrop";
}

Clearance::Beneath Clearance::Under(const QQuickItem& item, bool dimmedToo) {
    Beneath beneath;
    const QQuickWindow* window = item.window();
    if (!window)
        return beneath;
    const QRectF whole(QPointF(), window->size());
    Gather(*window->contentItem(), item, whole, whole.width() * whole.height() / 2, dimmedToo, beneath);
    return beneath;
}

QVariantList Clearance::leastCovering(QQuickItem* item, const QVariantList& spots) {
    if (!item || !item->parentItem() || !item->window())
        return {item ? item->position() : QPointF(), true};
    const Beneath beneath = Under(*item);
    const QSizeF window = item->window()->size();
    // What a screen shows in the view, such as a ship being painted, reaches well beyond the window's middle.
    const QRectF middle(window.width() * 0.2, window.height() * 0.15, window.width() * 0.6, window.height() * 0.7);
    QPointF best = item->position();
    bool clear = true;
    double least = std::numeric_limits<double>::infinity();
    for (const QVariant& spot : spots) {
        const QPointF at = spot.toPointF();
        const QRectF box = item->parentItem()->mapRectToScene(QRectF(at, item->size()));
        double onControls = 0, onPanels = 0, onSidePanels = 0;
        for (const QRectF& control : beneath.controls)
            onControls += Overlap(box, control);
        for (const QRectF& panel : beneath.panels) {
            const double over = Overlap(box, panel);
            onPanels += over;
            // A full screen's panel lies under every spot; a dialog's or one at the side does not.
            if (panel.width() * panel.height() < window.width() * window.height() / 2)
                onSidePanels += over;
        }
        const double cost = controlWeight * onControls + panelWeight * onPanels + middleWeight * Overlap(box, middle);
        // Half a pixel's worth keeps the earlier spot where two cover alike.
        if (cost < least - 0.5) {
            least = cost;
            best = at;
            clear = onControls == 0 && onSidePanels == 0;
        }
    }
    return {best, clear};
}

QVariantList Clearance::standing(QQuickItem* item) {
    QVariantList parts;
    if (!item || !item->window() || item->window()->width() <= 0 || item->window()->height() <= 0)
        return parts;
    const Beneath beneath = Under(*item, true);
    const QSizeF window = item->window()->size();
    const auto add = [&](const QRectF& box) {
        parts.push_back(QRectF(box.x() / window.width(), box.y() / window.height(), box.width() / window.width(),
                               box.height() / window.height()));
    };
    for (const QRectF& panel : beneath.panels)
        add(panel);
    // A control on a panel adds nothing to the panel's own stretch.
    for (const QRectF& control : beneath.controls)
        if (std::ranges::none_of(beneath.panels, [&](const QRectF& panel) { return panel.contains(control); }))
            add(control);
    return parts;
}

} // namespace view
