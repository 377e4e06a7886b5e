#pragma once

#include "engine/ui/widgets.h"

namespace ui {

/// A mark that its layout lays over whatever control draws another widget, wherever that control stands.
class Spotlight : public ui::Widget {
    Q_OBJECT
    Q_PROPERTY(QObject* target READ TargetObject NOTIFY changed)

public:
    using Widget::Widget;

    /// None hides the mark.
    void Aim(ui::Widget* target);
    ui::Widget* Target() const { return target_.Get(); }
    QObject* TargetObject() const { return Target(); }

private:
    engine::Ref<ui::Widget> target_;
};

} // namespace ui
