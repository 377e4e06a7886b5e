#include "clearance.h"

#include "engine/core/geometry.h"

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

// `dialog` tells that a scrim has been met, over which what follows stands.
void Gather(const QQuickItem& item, const QQuickItem& skipped, QRectF clip, double largest, bool& dialog,
            Clearance::Beneath& into) {
    if (&item == &skipped || !item.isVisible() || item.opacity() == 0)
        return;
    const QRectF box = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    const QRectF seen = box & clip;
    // What a dialog's scrim covers is out of use while it stands.
    if (item.objectName() == "scrim") {
        into.controls.clear();
        into.panels.clear();
        into.screens.clear();
        dialog = true;
        return;
    }
    if (!seen.isEmpty()) {
        // A surface that takes clicks over most of the window is the view's own, not a control.
        if (Clearance::TakesClicks(item) && seen.width() * seen.height() < largest)
            into.controls.push_back(seen);
        // Panels are the kit's cards that stand over the view, which alone say whether they are opaque. One that
        // fills most of the window is a full screen's, unless it stands over a scrim, as a dialog on a phone does.
        if (item.metaObject()->indexOfProperty("opaque") >= 0)
            (!dialog && seen.width() * seen.height() >= largest ? into.screens : into.panels).push_back(seen);
    }
    if (item.clip())
        clip &= box;
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (const QQuickItem* child : children)
        Gather(*child, skipped, clip, largest, dialog, into);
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

Clearance::Beneath Clearance::Under(const QQuickItem& item) {
    Beneath beneath;
    const QQuickWindow* window = item.window();
    if (!window)
        return beneath;
    const QRectF whole(QPointF(), window->size());
    bool dialog = false;
    Gather(*window->contentItem(), item, whole, whole.width() * whole.height() / 2, dialog, beneath);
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
            onControls += engine::OverlapArea(box, control);
        for (const QRectF& panel : beneath.panels)
            onSidePanels += engine::OverlapArea(box, panel);
        onPanels = onSidePanels;
        for (const QRectF& panel : beneath.screens)
            onPanels += engine::OverlapArea(box, panel);
        const double cost =
            controlWeight * onControls + panelWeight * onPanels + middleWeight * engine::OverlapArea(box, middle);
        // Half a pixel's worth keeps the earlier spot where two cover alike.
        if (cost < least - 0.5) {
            least = cost;
            best = at;
            clear = onControls == 0 && onSidePanels == 0;
        }
    }
    return {best, clear};
}

} // namespace view
