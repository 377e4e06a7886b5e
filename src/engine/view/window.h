#pragma once

#include "engine/core/world.h"
#include "engine/space/graphics.h"
#include "engine/ui/screen.h"

#include <QElapsedTimer>
#include <QQuickView>
#include <QTimer>

namespace view {

class SpaceView;

/// Shows a world: its 3D scene under the layouts of its visible screens. It feeds the world the player's input.
class Window : public QQuickView {
public:
    explicit Window(engine::World& world);
    ~Window() override;

    /// From now on, steps the world in real time at its frame limit, and takes the size that the settings ask for.
    void RunFrames();
    /// The screen's layout; none until it has been visible.
    QQuickItem* LayoutOf(const ui::Screen& screen) const;
    /// The topmost item that would take a click at a point of the window; none over the 3D view. What stands under
    /// an item is found by passing over it, `skipped`.
    QQuickItem* ControlAt(QPointF point, const QQuickItem* skipped = nullptr) const;
    bool Painting() const;
    /// Lets the 3D view and the 2D renderer's caches go in the next frame and makes a new view in the one after, as a
    /// change of scene does, so that what they hold no longer depends on all that they drew before.
    void RenewViews() { renew_ = true; }

protected:
    bool event(QEvent* event) override;

private:
    struct Layout {
        engine::Ref<ui::Screen> screen;
        std::unique_ptr<QQuickItem> item;
    };

    void RunFrame();
    void Present();
    /// Minimised, hidden or covered by the system: nothing drawn would be seen.
    bool Unseen() const;
    void FollowDisplaySettings();
    /// Tells the layouts how large a finger and a letter must be on a touch screen.
    void FollowFingers();
    void FollowEffectSettings();
    void FollowSceneChanges();
    std::unique_ptr<QQuickItem> Load(ui::Screen& screen);
    QVector2D FromBottom(QPointF point) const;
    /// Closes the dropdown menus that are open. Returns whether there were any.
    bool CloseMenus();
    void ReadKey(const QKeyEvent& event);
    void ReadMouse(const QSinglePointEvent& event);
    void ReadTouches(const QTouchEvent& event);

    engine::World& world_;
    std::unique_ptr<SpaceView> space_;
    /// The scene that the 3D view was made for.
    int spaceScene_ = -1;
    bool renew_ = false;
    /// Caches of drawn letters set aside at a renewal that texts still drew from.
    int retiredLetters_ = 0;
    std::map<const ui::Screen*, Layout> layouts_;
    std::optional<std::pair<QSize, bool>> display_;
    QTimer pacer_;
    QElapsedTimer clock_;
    double lastFrame_ = 0;
    double nextFrame_ = 0;
};

/// Sets what must be chosen before the application object exists.
void PrepareGraphics();
/// Why no window with 3D graphics can be opened; empty when one can.
QString GraphicsProblem();

} // namespace view
