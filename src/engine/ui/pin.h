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

public:
    using Widget::Widget;

    /// Follows a point in a node's own space. The pin is out of sight while the node is hidden or gone.
    void Follow(engine::Node* node, QVector3D offset = {});

    /// From 0 to 1 across the window, from its top left.
    QPointF Place() const { return place_; }
    /// The part of the window's height that one unit of the node's space covers at the pin.
    float Unit() const { return unit_; }
    bool InSight() const { return inSight_; }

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
};

} // namespace ui
