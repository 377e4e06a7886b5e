#pragma once

#include "engine/ui/widgets.h"

namespace ui {

/// Screens are drawn in this order; within a layer, the one shown last is on top.
enum class Layer { Pins, Main, Screen, Chat, Dialog, Guide, Loading, Notice };

/// A group with a layout of its own, <name>.qml, which is loaded when the screen is first visible.
/// A screen starts hidden.
class Screen : public ui::Group {
    Q_OBJECT

public:
    explicit Screen(QString name, Layer layer = Layer::Screen);
    ~Screen() override;

    static const std::vector<Screen*>& All();
    /// The place in the drawing order.
    double Depth() const { return double(layer_) * 1e9 + showing_; }

protected:
    void OnShownFlagChanged() override;

private:
    Layer layer_;
    unsigned showing_ = 0;
};

} // namespace ui
