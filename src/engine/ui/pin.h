#pragma once

#include "engine/space/node.h"
#include "engine/ui/widgets.h"

#include <QPointF>

namespace ui {

/// Keeps part of a layout over a point of the 3D view.
class Pin : public ui::Widget {
    Q_OBJECT
    Q_PROPERTY(QPointF place READ Place NOTIFY moved)
    Q_PROPERTY(float unit READ Unit NOTIFY moved)
    Q_PROPERTY(bool inSight READ InSight NOTIFY moved)
    Q_PROPERTY(float lift MEMBER lift_ NOTIFY changed)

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

Q_SIGNALS:
    void moved();

protected:
    /// The camera has made its late move by now.
    void OnPoll() override { Project(); }

private:
    void Project();

    engine::Ref<engine::Node> node_;
    QVector3D offset_;
    QPointF place_;
    float unit_ = 0;
    bool inSight_ = false;
    float lift_ = 0;
};

} // namespace ui
