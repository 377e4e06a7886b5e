#pragma once

#include "engine/space/node.h"
#include "engine/ui/widgets.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>

#include <vector>

namespace ui {

/// Keeps part of a layout over a point of the 3D view.
class Pin : public ui::Widget {
    Q_OBJECT
    Q_PROPERTY(QPointF place READ Place NOTIFY moved)
    Q_PROPERTY(float unit READ Unit NOTIFY moved)
    Q_PROPERTY(bool inSight READ InSight NOTIFY moved)
    Q_PROPERTY(float lift MEMBER lift_ NOTIFY changed)
    Q_PROPERTY(bool shifted READ Shifted NOTIFY moved)
    // Plain numbers rather than a size: a size made in a binding costs a wrapper, which the script engine keeps
    // until it collects.
    Q_PROPERTY(double footprintWidth READ FootprintWidth WRITE SetFootprintWidth NOTIFY measured)
    Q_PROPERTY(double footprintHeight READ FootprintHeight WRITE SetFootprintHeight NOTIFY measured)

public:
    using Widget::Widget;

    /// Follows a point in a node's own space. The pin is out of sight while the node is hidden or gone.
    void Follow(engine::Node* node, QVector3D offset = {});

    /// From 0 to 1 across the window, from its top left.
    QPointF Place() const { return place_; }
    /// The part of the window's height that one unit of the node's space covers at the pin.
    float Unit() const { return unit_; }
    bool InSight() const { return inSight_; }
    /// How far above the point, in layout units, the part stands: parts on one point stack by it.
    float Lift() const { return lift_; }
    void SetLift(float lift) { Assign(lift_, lift); }
    /// Where the point itself is on the window, without the shift.
    QPointF Point() const { return point_; }
    /// How far the part stands from the point, as parts of the window's width and height: where parts on nearby
    /// points would cover each other, some step aside. The place reported includes it, so the part moves with the
    /// pin and its layout has nothing more to follow.
    QPointF Shift() const { return shift_; }
    bool Shifted() const { return !shift_.isNull(); }
    void SetShift(QPointF shift);
    /// The size of the part as its layout draws it, as parts of the window's width and height; none until drawn.
    QSizeF Footprint() const { return footprint_; }
    void SetFootprint(QSizeF footprint);
    double FootprintWidth() const { return footprint_.width(); }
    double FootprintHeight() const { return footprint_.height(); }
    void SetFootprintWidth(double width) { SetFootprint({width, footprint_.height()}); }
    void SetFootprintHeight(double height) { SetFootprint({footprint_.width(), height}); }

    /// Takes the point's place on the window now. Each pin does so once the camera has made its late move; what
    /// lays out pins by their places can call it first.
    void Project();

Q_SIGNALS:
    void moved();
    void measured();

protected:
    void OnPoll() override { Project(); }

private:
    engine::Ref<engine::Node> node_;
    QVector3D offset_;
    QPointF point_;
    QPointF place_;
    float unit_ = 0;
    bool inSight_ = false;
    float lift_ = 0;
    QPointF shift_;
    QSizeF footprint_;
};

/// A stretch of the window that its layout reports, from the window's top left in parts of its width and height:
/// what stands on pins keeps inside it.
class Area : public ui::Widget {
    Q_OBJECT
    Q_PROPERTY(QRectF bounds READ Bounds WRITE SetBounds NOTIFY measured)

public:
    using Widget::Widget;

    /// The whole window until the layout tells.
    QRectF Bounds() const { return bounds_; }
    void SetBounds(QRectF bounds);

Q_SIGNALS:
    void measured();

private:
    QRectF bounds_{0, 0, 1, 1};
};

/// Stretches of the window that its layout reports, such as the panels that stand over the 3D view, from the window's
/// top left in parts of its width and height: what stands on pins keeps out of them.
class Areas : public ui::Widget {
    Q_OBJECT
    Q_PROPERTY(QVariantList rects READ Rects WRITE SetRects NOTIFY measured)

public:
    using Widget::Widget;

    /// None until the layout tells.
    const std::vector<QRectF>& Parts() const { return parts_; }
    void SetParts(std::vector<QRectF> parts);
    QVariantList Rects() const;
    void SetRects(const QVariantList& rects);

Q_SIGNALS:
    void measured();

private:
    std::vector<QRectF> parts_;
};

} // namespace ui
