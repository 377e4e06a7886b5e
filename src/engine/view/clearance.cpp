#include "clearance.h"

#include "engine/core/geometry.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <initializer_list>
#include <limits>
#include <optional>

namespace view {
namespace {

// A notice should hide no control at all where it can help it.
constexpr double controlWeight = 100;
constexpr double panelWeight = 1;
constexpr double middleWeight = 1;

} // namespace

QRectF Clearance::Letters(const QQuickItem& item) {
    const double width = std::min(item.width(), item.property("contentWidth").toDouble());
    const double height = std::min(item.height(), item.property("contentHeight").toDouble());
    const int align = item.property("effectiveHorizontalAlignment").toInt();
    const double x = align == Qt::AlignRight     ? item.width() - width
                     : align == Qt::AlignHCenter ? (item.width() - width) / 2
                                                 : 0;
    const int valign = item.property("verticalAlignment").toInt();
    const double y = valign == Qt::AlignBottom    ? item.height() - height
                     : valign == Qt::AlignVCenter ? (item.height() - height) / 2
                                                  : 0;
    return {x, y, width, height};
}

namespace {

// `dialog` tells that a scrim has been met, over which what follows stands.
void Gather(const QQuickItem& item, const QQuickItem& skipped, QRectF clip, double largest, bool dimmedToo,
            bool& dialog, Clearance::Beneath& into) {
    if (&item == &skipped || !item.isVisible() || item.opacity() == 0)
        return;
    const QRectF box = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    const QRectF seen = box & clip;
    // What a dialog's scrim covers is out of use while it stands; the title bars under it still say what it is.
    if (item.objectName() == "scrim") {
        dialog = true;
        if (!dimmedToo) {
            std::vector<QRectF> titles = std::move(into.titles);
            into = {};
            into.titles = std::move(titles);
            return;
        }
    }
    // A title bar or header reads as a whole: its empty stretch beside the letters belongs to it too.
    if (!item.property("keptClear").toString().isEmpty())
        into.titles.push_back(box);
    if (!seen.isEmpty()) {
        // A surface that takes clicks over most of the window is the view's own, not a control.
        if (Clearance::TakesClicks(item) && seen.width() * seen.height() < largest)
            into.controls.push_back(seen);
        // Panels are the kit's cards that stand over the view, which alone say whether they are opaque. One that
        // fills most of the window is a full screen's, unless it stands over a scrim, as a dialog on a phone does.
        if (item.metaObject()->indexOfProperty("opaque") >= 0)
            (!dialog && seen.width() * seen.height() >= largest ? into.screens : into.panels).push_back(seen);
        if (item.inherits("QQuickText") && !item.property("text").toString().isEmpty()) {
            QRectF letters = item.mapRectToScene(Clearance::Letters(item));
            // A line that runs past its clip across, as news running along a strip, may stand anywhere in it.
            if (letters.left() < clip.left() || letters.right() > clip.right())
                letters = QRectF(clip.left(), letters.top(), clip.width(), letters.height());
            if (letters &= clip; !letters.isEmpty())
                into.texts.push_back(letters);
        }
    }
    if (item.clip())
        clip &= box;
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (const QQuickItem* child : children)
        Gather(*child, skipped, clip, largest, dimmedToo, dialog, into);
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
    bool dialog = false;
    Gather(*window->contentItem(), item, whole, whole.width() * whole.height() / 2, dimmedToo, dialog, beneath);
    return beneath;
}

namespace {

/// The ranks by which a tip's places are weighed, the first that differs deciding.
using Ranks = std::array<double, 6>;

/// What a box in the window covers, as areas in pixels, of what stands beneath it and of what it must keep off.
struct Covering {
    double avoided = 0, controls = 0, titles = 0, ownTexts = 0, texts = 0, panels = 0, middle = 0;
    /// The part of `panels` that is not a full screen's: a full screen's lies under every spot, a dialog's or a side
    /// panel's does not.
    double sidePanels = 0;

    /// As a notice reckons it: any part of a control counts far more than a panel, and a panel as the middle does.
    double Cost() const { return controlWeight * controls + panelWeight * panels + middleWeight * middle; }
    /// As a tip ranks it: what it keeps off first, then the controls, then the title bars and headers, then the texts
    /// of the panel that it speaks of, then other texts, and then the rest, each counting before all that follows, so
    /// that a sliver of a title costs more than the widest stretch of a panel.
    Ranks Order() const { return {avoided, controls, titles, ownTexts, texts, panels + middle}; }
};

/// `enough` lets a tip's reckoning stop once the box covers more than the best spot found in one of the ranks that
/// count first. The texts within `own` count in a rank of their own.
Covering Cover(const QRectF& box, const Clearance::Beneath& beneath, QSizeF window, const std::vector<QRectF>& avoided,
               bool texts, const Ranks* enough = nullptr, const std::vector<QRectF>& own = {}) {
    // What a screen shows in the view, such as a ship being painted, reaches well beyond the window's middle.
    const QRectF middle(window.width() * 0.2, window.height() * 0.15, window.width() * 0.6, window.height() * 0.7);
    Covering covering;
    // Whether the ranks reckoned so far already lose to `enough`, whatever the ranks after them hold.
    const auto lost = [&](std::initializer_list<double> ranks) {
        if (!enough)
            return false;
        size_t rank = 0;
        for (const double so : ranks) {
            const double best = (*enough)[rank++];
            if (so > best + 0.5)
                return true;
            if (so < best - 0.5)
                return false;
        }
        return false;
    };
    for (const QRectF& area : avoided)
        covering.avoided += engine::OverlapArea(box, area);
    if (lost({covering.avoided}))
        return covering;
    for (const QRectF& control : beneath.controls)
        covering.controls += engine::OverlapArea(box, control);
    if (lost({covering.avoided, covering.controls}))
        return covering;
    for (const QRectF& title : beneath.titles)
        covering.titles += engine::OverlapArea(box, title);
    if (lost({covering.avoided, covering.controls, covering.titles}))
        return covering;
    if (texts) {
        for (const QRectF& text : beneath.texts) {
            // A line that is cut cannot be read: it counts whole.
            if (!box.intersects(text))
                continue;
            const bool mine = std::ranges::any_of(own, [&](const QRectF& area) { return area.intersects(text); });
            (mine ? covering.ownTexts : covering.texts) += text.width() * text.height();
        }
        if (lost({covering.avoided, covering.controls, covering.titles, covering.ownTexts, covering.texts}))
            return covering;
    }
    for (const QRectF& panel : beneath.panels)
        covering.sidePanels += engine::OverlapArea(box, panel);
    covering.panels = covering.sidePanels;
    for (const QRectF& panel : beneath.screens)
        covering.panels += engine::OverlapArea(box, panel);
    covering.middle = engine::OverlapArea(box, middle);
    return covering;
}

/// Whether the ranks are lower by more than half a pixel's worth in the first rank that differs by as much, which
/// keeps the earlier of two spots that cover alike.
bool Less(const Ranks& a, const Ranks& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 0.5)
            return a[i] < b[i];
    return false;
}

} // namespace

QVariantList Clearance::leastCovering(QQuickItem* item, const QVariantList& spots) {
    if (!item || !item->parentItem() || !item->window())
        return {item ? item->position() : QPointF(), true};
    const Beneath beneath = Under(*item);
    const QSizeF window = item->window()->size();
    QPointF best = item->position();
    bool clear = true;
    double least = std::numeric_limits<double>::infinity();
    for (const QVariant& spot : spots) {
        const QPointF at = spot.toPointF();
        const Covering covering =
            Cover(item->parentItem()->mapRectToScene(QRectF(at, item->size())), beneath, window, {}, false);
        // Half a pixel's worth keeps the earlier spot where two cover alike.
        if (covering.Cost() < least - 0.5) {
            least = covering.Cost();
            best = at;
            clear = covering.controls == 0 && covering.sidePanels == 0;
        }
    }
    return {best, clear};
}

QPointF Clearance::clearestPlace(QQuickItem* item, const QVariantList& xs, const QVariantList& ys,
                                 const QVariantList& avoid, QRectF within, double gap) {
    if (!item)
        return {};
    return clearestFit(item, {item->size()}, {QVariant(xs)}, {QVariant(ys)}, avoid, {}, within, gap)
        .value(1)
        .toPointF();
}

QVariantList Clearance::clearestFit(QQuickItem* item, const QVariantList& sizes, const QVariantList& xs,
                                    const QVariantList& ys, const QVariantList& avoid, const QVariantList& own,
                                    QRectF within, double gap) {
    if (!item || !item->parentItem() || !item->window() || sizes.isEmpty())
        return {0, item ? item->position() : QPointF(), false};
    const QQuickItem& parent = *item->parentItem();
    const Beneath beneath = Under(*item);
    const auto inScene = [&](const QVariantList& areas) {
        std::vector<QRectF> scene;
        for (const QVariant& area : areas)
            if (const QRectF rect = area.toRectF(); !rect.isEmpty())
                scene.push_back(parent.mapRectToScene(rect));
        return scene;
    };
    const std::vector<QRectF> avoided = inScene(avoid), owned = inScene(own);
    // The search takes some milliseconds on a busy screen, and is asked again every few frames while nothing has
    // changed: the last few questions keep their answers, since a folded tip asks both where it stands folded and
    // whether it could open.
    struct Question {
        const QQuickItem* item;
        QVariantList sizes, xs, ys;
        std::vector<QRectF> avoided, owned, controls, panels, screens, texts, titles;
        QRectF within;
        double gap;
        QSizeF window;
        bool operator==(const Question&) const = default;
    };
    static std::deque<std::pair<Question, QVariantList>> asked;
    Question question{item,
                      sizes,
                      xs,
                      ys,
                      avoided,
                      owned,
                      beneath.controls,
                      beneath.panels,
                      beneath.screens,
                      beneath.texts,
                      beneath.titles,
                      within,
                      gap,
                      item->window()->size()};
    for (const auto& [earlier, answer] : asked)
        if (earlier == question)
            return answer;
    // The places given come first, then those just beside each panel and each stretch to keep off, all inside; where
    // each of those covers some text, those beside each text too.
    const auto inside = [](std::vector<double>& places, double least, double most) {
        for (double& place : places)
            place = std::round(std::max(least, std::min(place, most)));
        std::vector<double> seen;
        std::erase_if(places, [&](double place) {
            const bool again = std::ranges::find(seen, place) != seen.end();
            seen.push_back(place);
            return again;
        });
    };
    const QSizeF window = item->window()->size();
    int chosen = 0;
    QPointF chosenAt = item->position();
    bool clear = false;
    std::optional<Ranks> fewest;
    for (qsizetype index = 0; index < sizes.size(); ++index) {
        const QSizeF size = sizes[index].toSizeF();
        const QVariantList sizeXs = xs.value(index).toList(), sizeYs = ys.value(index).toList();
        QPointF best = item->position();
        std::optional<Ranks> least;
        const auto search = [&](const std::vector<const std::vector<QRectF>*>& besides) {
            std::vector<double> across, down;
            for (const QVariant& x : sizeXs)
                across.push_back(x.toDouble());
            for (const QVariant& y : sizeYs)
                down.push_back(y.toDouble());
            for (const std::vector<QRectF>* areas : besides)
                for (const QRectF& scene : *areas) {
                    const QRectF area = parent.mapRectFromScene(scene);
                    across.insert(across.end(), {area.right() + gap, area.left() - gap - size.width()});
                    down.insert(down.end(), {area.bottom() + gap, area.top() - gap - size.height()});
                }
            inside(across, within.left(), within.right() - size.width());
            inside(down, within.top(), within.bottom() - size.height());
            for (const double y : down)
                for (const double x : across) {
                    const QPointF at(x, y);
                    const Ranks ranks = Cover(parent.mapRectToScene(QRectF(at, size)), beneath, window, avoided, true,
                                              least ? &*least : nullptr, owned)
                                            .Order();
                    if (!least || Less(ranks, *least)) {
                        least = ranks;
                        best = at;
                    }
                }
        };
        search({&beneath.panels, &avoided, &beneath.titles});
        if (least && ((*least)[3] > 0.5 || (*least)[4] > 0.5))
            search({&beneath.panels, &avoided, &beneath.titles, &beneath.texts});
        if (!least)
            continue;
        if (!fewest || Less(*least, *fewest)) {
            fewest = least;
            chosen = int(index);
            chosenAt = best;
        }
        // The sizes come in the order of preference: the first that covers nothing that counts is taken.
        if (std::all_of(least->begin(), least->end() - 1, [](double covered) { return covered <= 0.5; })) {
            chosen = int(index);
            chosenAt = best;
            clear = true;
            break;
        }
    }
    QVariantList answer{chosen, chosenAt, clear};
    asked.emplace_front(std::move(question), answer);
    if (asked.size() > 4)
        asked.pop_back();
    return answer;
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
    for (const auto* panels : {&beneath.panels, &beneath.screens})
        for (const QRectF& panel : *panels)
            add(panel);
    // A control on a panel adds nothing to the panel's own stretch.
    for (const QRectF& control : beneath.controls)
        if (std::ranges::none_of(beneath.panels, [&](const QRectF& panel) { return panel.contains(control); }))
            add(control);
    return parts;
}

} // namespace view
