#pragma once

#include "rig/client_rig.h"
#include "standin/server.h"

#include <QPoint>
#include <QTest>
#include <functional>

class QQuickItem;

namespace engine {
class Node;
}
namespace view {
class Window;
}

namespace Tessaryne {

class CountedTransport;

/// The real client in a real window, against the stand-in server. It is played with clicks and keys alone, so a
/// control that is covered, off screen or unbound fails the test.
class Journey : public ClientRig {
public:
    Journey();
    ~Journey() override;

    /// One frame of the client and the server. It is drawn only when something needs to be seen.
    void Step() override;
    /// Lets requests be answered and the button guard clear, waits for the answers, and lays the screens out.
    void Settle();
    /// Steps until the stand-in has answered every request sent, also those that answers lead to, and the client
    /// has handled those answers and whatever else the stand-in had sent when the wait began.
    void AwaitAnswers();

    /// Starts the client and opens its window, whatever the server does. JOURNEY_DISPLAY, such as "1024x768" or
    /// "2400x1080phone", replaces every journey's own size, so that all their pictures can be looked at on another
    /// display; "phone" adds Android's ways and touch.
    void Open(QSize size = {1600, 900});
    /// Starts the client and waits at the login screen.
    void Launch(QSize size = {1600, 900});
    /// Launches, logs in and waits for the first solar system.
    void LogIn(QSize size = {1600, 900});
    void Resize(QSize size);
    /// Runs the game scene's fade from black to its end, so that pictures show the scene.
    void AwaitFadeIn();
    /// Fills the login form with the stand-in's account and clicks the login button.
    void SubmitLogin();
    /// The login scene stands with its form on view and no loading overlay over it.
    static bool AtLoginScreen();
    /// The screen and widget that a control belongs to, or its kind where it belongs to none.
    static QString ControlName(const QQuickItem& item);

    /// Clicks the middle of a widget's control, after scrolling it into view.
    void Click(const QString& path);
    /// Clicks a control at a point from (0, 0), its top left, to (1, 1).
    void Click(const QString& path, QPointF within);
    /// Picks a tab, or an option of a dropdown.
    void Choose(const QString& path, int index);
    /// Clicks an input and types over its text.
    void Type(const QString& path, const QString& text);
    void Type(const QString& text);
    /// Presses a desktop key. On a phone the player does what the key does on a desktop by the phone's own ways:
    /// Escape closes the screens with their close buttons, Backspace is the back key, and Return taps the button
    /// that it would press.
    void Press(Qt::Key key);
    /// Clicks on a 3D object, which must not be behind the interface; on a phone a finger taps it.
    void Tap(const engine::Node& node, int times = 1);
    /// Holds the left button from one window point to another, in ten moves; on a phone a finger swipes. A drag
    /// that `stops` rests there a moment before it lets go, so that what it moved does not glide on. `held` is
    /// called as it is about to let go.
    void Drag(QPoint from, QPoint to, bool stops = false, const std::function<void()>& held = {});
    /// Turns the wheel; on a phone two fingers pinch the 3D view by as much where it is clear.
    void Wheel(QPoint at, int notches);
    /// The middle of the first stretch of `width` pixels, from the window's middle outwards, where a finger would
    /// touch neither a control nor a body.
    QPoint OpenSpace(int width);
    /// Whether the client behaves as on a phone.
    bool Phone() const;
    /// Fails on what a phone's player would miss under `root`: a control less than 7 mm on its shorter side, a
    /// letter less than 2.2 mm high, a destructive button (`destructive`) less than 3 mm from another control, each
    /// measured by the part of it on view in the window and its scrolling views.
    /// `topmostOnly` leaves out controls that something else covers.
    void CheckFingers(QQuickItem& root, const QString& where, bool topmostOnly);
    /// Fails where two plates of the battle's ships that are on view cover each other.
    void CheckPlatesApart(const QString& where);
    // A passing notice on view covers no control of the screens under it.
    void CheckNoticeClear(const QString& where);
    /// Fails where a tutorial's tip runs off the window, or covers its ring, a title, a control or a line of text of
    /// the screens under it.
    void CheckTipClear(const QString& where);
    /// Fails where a star's name on the map shows under a panel or control, runs into another name or off the window.
    void CheckStarNamesClear(const QString& where);
    /// The outermost scrolling view that holds an item, or the item where none does.
    static QQuickItem& OutermostView(QQuickItem& item);
    /// The middle of an item, in the window.
    static QPoint Middle(const QQuickItem& item);
    /// Fails where a control or a text under `root` is cut by the edge of a scrolling view that holds it, or of the
    /// room that shows such a view's whole rows: each is wholly in sight or wholly out of it. Scroll views come to rest
    /// a moment after the wheel, so this waits for that first.
    void CheckWholeInSight(QQuickItem& root, const QString& where);
    /// Checks the view that holds the control at `path` once it rests where it stands, after the wheel turns it
    /// down `notches` and after it turns back; it takes a picture of it at rest and turned down. A grid of whole rows
    /// fills its room, and shows no scroll bar where all its rows are in sight.
    void CheckRowsWhole(const QString& path, int notches, const QString& picture);
    /// Checks a screen's scrolling prose, which the wheel turns down `notches` and back: at rest each view shows
    /// whole lines only, and each turn that can move it does. It takes a picture of the screen at rest.
    void CheckProseWhole(const QString& screen, int notches, const QString& picture);
    /// The diagonal of the phone that journeys play as: 6.5 inches, a common size.
    static constexpr double phoneInches = 6.5;

    /// Saves the window, once its textures are painted, as build/screens/<name>.png (or in the folder of
    /// JOURNEY_DISPLAY).
    QImage Picture(const QString& name);
    /// The item that draws a widget; none when no loaded layout has one.
    QQuickItem* ItemOf(const ui::Widget& widget, bool visibleOnly = true) const;
    /// The item that draws the widget at a path, scrolled into sight; the journey stops when there is none.
    QQuickItem& Reach(const QString& path);
    /// The client's connection, for messages that no request asks for.
    standin::Session& Server() { return *server.Latest(); }

    standin::Server server;
    std::unique_ptr<view::Window> window;

protected:
    /// Whether a dropdown's list is open.
    bool MenuOpen() const;
    /// Draws the window and steps a frame, so that what moves only while the window is redrawn moves on.
    void LayOut();

private:
    std::shared_ptr<CountedTransport> transport_;
    std::unique_ptr<QPointingDevice> touchScreen_;

    explicit Journey(std::shared_ptr<CountedTransport> transport);
    QTest::QTouchEventSequence Fingers();
    /// Two fingers move apart by `spread` pixels in all, or together where it is negative.
    void Pinch(float spread);
    void CloseScreens();
    void TapWhatReturnPresses();
    void ClickItem(QQuickItem& item, QPointF within, const QString& what);
};

} // namespace Tessaryne
