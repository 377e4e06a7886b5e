#pragma once

#include "engine/ui/widgets.h"

namespace ui {

/// Screens are drawn in this order; within a layer, the one shown last is on top.
enum class Layer { Pins, Main, Screen, Chat, Dialog, Guide, Loading, Notice };

/// A group with a layout of its own, <name>.qml, which is loaded when the screen is first visible.
/// A screen starts hidden.
class Screen : public ui::Group {
    Q_OBJECT
    Q_PROPERTY(QString waitingFor READ WaitingFor NOTIFY changed)

public:
    explicit Screen(QString name, Layer layer = Layer::Screen);
    ~Screen() override;

    /// Until `Arrived`, the screen's frame shows `what` with a spinner in place of its content, and of its
    /// buttons only the ways out answer: a screen shown before its data shows nothing stale or half-filled.
    void Await(const QString& what = "Loading…") { Assign(waitingFor_, what.isEmpty() ? "Loading…" : what); }
    void Arrived() { Assign(waitingFor_, QString()); }
    bool Waiting() const { return !waitingFor_.isEmpty(); }
    const QString& WaitingFor() const { return waitingFor_; }

    static const std::vector<Screen*>& All();
    /// The place in the drawing order.
    double Depth() const { return double(layer_) * 1e9 + showing_; }

protected:
    void OnShownFlagChanged() override;

private:
    Layer layer_;
    unsigned showing_ = 0;
    QString waitingFor_;
};

} // namespace ui
