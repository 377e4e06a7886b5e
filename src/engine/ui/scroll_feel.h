#pragma once

#include <QObject>

namespace ui {

/// How every scroll view of the interface moves: whether a flick glides on, whether the edges give and spring
/// back, and how far a notch of the wheel goes. Layouts read the one instance as `ScrollFeel`.
class ScrollFeel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool inertia READ Inertia NOTIFY changed)
    Q_PROPERTY(bool elastic READ Elastic NOTIFY changed)
    Q_PROPERTY(float sensitivity READ Sensitivity NOTIFY changed)

public:
    static ScrollFeel& Instance();

    bool Inertia() const { return inertia_; }
    bool Elastic() const { return elastic_; }
    /// Canvas units a notch; 0 leaves the wheel to the platform.
    float Sensitivity() const { return sensitivity_; }
    void Set(bool inertia, bool elastic, float sensitivity);

Q_SIGNALS:
    void changed();
    /// The wheel moved that view: a view that comes to rest on a row's edge does so after the wheel, but leaves a
    /// move made by code where it is.
    void turned(QObject* view);

private:
    bool inertia_ = true;
    bool elastic_ = false;
    float sensitivity_ = 0;
};

} // namespace ui
