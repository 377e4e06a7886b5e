#include "rig/journey.h"

#include "rig/qt_inside.h"

#include "app/client.h"
#include "catalogue/game_variables.h"
#include "core/connection/main_menu.h"
#include "core/shell/scenes.h"
#include "engine/net/transport.h"
#include "engine/space/camera.h"
#include "engine/ui/list.h"
#include "engine/view/clearance.h"
#include "engine/view/text_lines.h"
#include "engine/view/window.h"
#include "scene/battle/battle_ship.h"
#include "scene/feedback/banners.h"
#include "scene/feedback/fade_out.h"
#include "scene/space/touch_handler.h"
#include "screens/battle/battle_management.h"
#include "screens/battle/battle_screen.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/framework/notification.h"
#include "screens/guide/cutscene.h"
#include "screens/guide/guide.h"
#include "screens/progression/leaders.h"
#include "screens/social/chat.h"
#include "screens/starmap/star_names.h"
#include "screens/starmap/starmap_screen.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

namespace Tessaryne {
namespace {

QQuickItem* FindItem(QQuickItem* item, bool visibleOnly, const std::function<bool(QQuickItem&)>& matches) {
    if (visibleOnly && !item->isVisible())
        return nullptr;
    if (matches(*item))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FindItem(child, visibleOnly, matches))
            return found;
    return nullptr;
}

void ScrollIntoView(QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        // A player scrolls a column down or a strip across until the control is in sight.
        const QRectF box = item.mapRectToItem(view, item.boundingRect());
        const qreal down = box.top() < 0 ? box.top() : std::max(0.0, box.bottom() - view->height());
        const bool wide = view->property("contentWidth").toReal() > view->width() + 1;
        const qreal across = !wide ? 0 : box.left() < 0 ? box.left() : std::max(0.0, box.right() - view->width());
        view->setProperty("contentY", view->property("contentY").toReal() + down);
        view->setProperty("contentX", view->property("contentX").toReal() + across);
        // A view that shows only its whole lines or rows, by a settler of its own or by the room that holds it, hides
        // one that ends below its foot: the control's line or row comes up until its foot is in the view, as far as
        // the control's top allows.
        std::vector<QObject*> settlers;
        for (QObject* settler : view->children())
            if (settler->property("active").toBool() && settler->metaObject()->indexOfMethod("footAt(QVariant)") >= 0)
                settlers.push_back(settler);
        QQuickItem* room = view->parentItem();
        QQuickItem* owner = room ? room->parentItem() : nullptr;
        if (room && room->clip() && owner && owner->metaObject()->indexOfMethod("footAt(QVariant)") >= 0)
            settlers.push_back(owner);
        auto* content = view->property("contentItem").value<QQuickItem*>();
        for (QObject* settler : settlers) {
            QVariant foot;
            QMetaObject::invokeMethod(settler, "footAt", Q_RETURN_ARG(QVariant, foot),
                                      Q_ARG(QVariant, item.mapRectToItem(content, item.boundingRect()).top()));
            const qreal below = foot.toReal() - view->property("contentY").toReal() - view->height();
            if (below > 0)
                view->setProperty("contentY", view->property("contentY").toReal() +
                                                  std::min(below, item.mapRectToItem(view, item.boundingRect()).top()));
        }
    }
}

/// Whether a scrolling view has more to show than its height, so that the wheel can move it.
bool Scrolls(const QQuickItem& view) {
    return view.property("contentHeight").toReal() + view.property("topMargin").toReal() +
               view.property("bottomMargin").toReal() >
           view.height() + 1;
}

/// The middle of the part of an item that the items above it, which clip, leave in sight: a room that shows a view
/// only down to its last whole row hides the view's foot.
QPoint MiddleInSight(const QQuickItem& item) {
    QRectF box = item.mapRectToScene(item.boundingRect());
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem())
        if (above->clip())
            box = box.intersected(above->mapRectToScene(above->boundingRect()));
    return box.center().toPoint();
}

/// Calls `visit` on an item and on every item under it as they are drawn: the items that a layout declares are the
/// objects' children of the file that declares them, which need not be the item that they stand in.
void EachItem(QQuickItem& item, const std::function<void(QQuickItem&)>& visit) {
    visit(item);
    for (QQuickItem* child : item.childItems())
        EachItem(*child, visit);
}

/// Whether a scroll view's settler under `root` is still to bring it to rest: it waits a moment after a scroll, on
/// the window's clock, and then glides. A settler belongs to the item that declares it.
bool Settling(QQuickItem& root) {
    bool settling = false;
    EachItem(root, [&settling](const QQuickItem& item) {
        for (const QObject* settler : item.children()) {
            if (settling || !settler->property("spans").isValid())
                continue;
            settling = settler->property("gliding").toBool() ||
                       std::ranges::any_of(settler->children(), [](const QObject* part) {
                           return part->inherits("QQmlTimer") && part->property("running").toBool();
                       });
        }
    });
    return settling;
}

/// The display that JOURNEY_DISPLAY asks for, if any.
struct DisplayOverride {
    QSize size;
    bool phone = false;
};

std::optional<DisplayOverride> RequestedDisplay() {
    static const QRegularExpression format(R"(^(\d+)x(\d+)(phone)?$)");
    const QRegularExpressionMatch match = format.match(qEnvironmentVariable("JOURNEY_DISPLAY"));
    if (!match.hasMatch())
        return std::nullopt;
    return DisplayOverride{{match.captured(1).toInt(), match.captured(2).toInt()}, match.hasCaptured(3)};
}

/// Whether a picture in sight is still being read: pictures load off the main thread.
bool PicturesLoading(const QQuickItem& item) {
    // The value of Image.Loading.
    constexpr int loading = 2;
    if (!item.isVisible())
        return false;
    if (item.inherits("QQuickImageBase") && item.property("status").toInt() == loading)
        return true;
    return std::ranges::any_of(item.childItems(), [](const QQuickItem* child) { return PicturesLoading(*child); });
}

/// The button that closes a screen, by the name that every screen gives it.
const ui::Button* CloseButtonOf(const ui::Screen& screen) {
    for (engine::Object* child : screen.Children())
        if (auto* button = dynamic_cast<const ui::Button*>(child); button && button->Name() == "close")
            return button;
    return nullptr;
}

[[noreturn]] void Stop(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

} // namespace

/// The client's connection, counting the frames of its current link that the client has sent and handled.
class CountedTransport : public engine::Transport {
public:
    CountedTransport() : link_(engine::MakeTcpTransport(1 << 22)) {}

    void Connect(const QString& host, quint16 port) override {
        open = false;
        connecting = true;
        sent = handled = 0;
        link_->Connect(host, port);
    }
    void Disconnect() override {
        open = connecting = false;
        link_->Disconnect();
    }
    void Send(const QByteArray& payload) override {
        // The link drops what is sent before it opens.
        sent += open;
        link_->Send(payload);
    }
    std::optional<Event> Poll() override {
        std::optional<Event> event = link_->Poll();
        if (event && event->kind == Event::Payload) {
            ++handled;
        } else if (event) {
            open = event->kind == Event::Connected;
            connecting = false;
        }
        return event;
    }

    /// Between its connected and disconnected events; connecting from the request to the first of them.
    bool open = false, connecting = false;
    int sent = 0, handled = 0;

private:
    std::shared_ptr<engine::Transport> link_;
};

Journey::Journey() : Journey(std::make_shared<CountedTransport>()) {}

Journey::Journey(std::shared_ptr<CountedTransport> transport) : ClientRig(transport), transport_(std::move(transport)) {
    config.server = server.Address();
}

Journey::~Journey() {
    if (window && HasFailure())
        Picture("failed-" + QString(testing::UnitTest::GetInstance()->current_test_info()->name()).section('/', 0, 0));
}

void Journey::Step() {
    // Sockets are served, but the window's requests to be redrawn are dropped.
    struct NoRedraw : QObject {
        bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
    } noRedraw;
    window->installEventFilter(&noRedraw);
    server.Advance(frame);
    QCoreApplication::processEvents();
    // A drawn frame hands on the finger's moves that the window gathered since the last one; these are not drawn.
    rig::HandOnDelayedTouches(*window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    world.Step(frame);
}

void Journey::LayOut() {
    window->grabWindow();
    Step();
}

void Journey::Settle() {
    Advance(0.25);
    AwaitAnswers();
    LayOut();
}

void Journey::AwaitAnswers() {
    // Under load the stand-in's frames can trail the stepped clock by many frames, and a list would still be
    // filling when it is clicked. What the server sent before the wait and its answers to every request sent
    // before or during it are waited for; what it sends of itself during the wait (battle rounds, say) is not.
    struct Mark {
        int asked, written;
    };
    const auto now = [&] {
        const standin::Session* session = server.Latest();
        return Mark{transport_->sent, session ? session->FramesWritten() : 0};
    };
    const auto reached = [&](Mark mark) {
        const standin::Session* session = server.Latest();
        return (!transport_->connecting && !transport_->open) ||
               (session && session->FramesRead() >= mark.asked &&
                transport_->handled >= std::max(mark.written, session->FramesWrittenAfter(mark.asked)));
    };
    const QDeadlineTimer patience(60'000);
    for (Mark mark = now(); !reached(mark) || mark.asked != transport_->sent;) {
        if (reached(mark)) {
            mark = now();
            continue;
        }
        if (patience.hasExpired())
            Stop("The stand-in's frames had not all arrived after a minute.");
        // The stepped clock runs no faster than real time meanwhile, so that the client's pings cannot outrun
        // their answers.
        for (const QDeadlineTimer frameEnd(int(frame * 1000)); !frameEnd.hasExpired() && !reached(mark);)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, int(frameEnd.remainingTime()));
        Step();
    }
}

void Journey::Open(QSize size) {
    if (const std::optional<DisplayOverride> display = RequestedDisplay()) {
        size = display->size;
        world.platform.android = display->phone;
        world.platform.screenInches = display->phone ? phoneInches : 0;
        GameVariables.forceTouchEnabled = display->phone;
    }
    StartClient(world);
    window = std::make_unique<view::Window>(world);
    window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        Stop("The window did not open.");
    Settle();
}

void Journey::Launch(QSize size) {
    Open(size);
    if (!QTest::qWaitFor([this] { return Step(), !TextOf("MainMenu/announcementText").isEmpty(); }))
        Stop("The stand-in server sent no greeting.");
    Find("Notification").Hide();
    Settle();
}

void Journey::LogIn(QSize size) {
    Launch(size);
    Type("MainMenu/usernameInput", "pilot");
    Type("MainMenu/passwordInput", "secret");
    // Return logs in on a desktop; a phone has only the button.
    if (world.platform.android)
        Click("MainMenu/login");
    else
        Press(Qt::Key_Return);
    Settle();
    AwaitFadeIn();
}

void Journey::AwaitFadeIn() {
    const auto fading = [] {
        return std::ranges::any_of(ui::Screen::All(), [](const ui::Screen* screen) {
            const auto* fade = dynamic_cast<const ScreenFadeIn*>(screen);
            return fade && fade->fadeScreen.Visible();
        });
    };
    for (int frames = 0; fading(); ++frames)
        if (frames > 600)
            Stop("The scene's fade from black did not end.");
        else
            Step();
    Settle();
}

void Journey::Resize(QSize size) {
    window->resize(size);
    if (!QTest::qWaitFor([&] { return world.input.screen == QSizeF(size); }))
        Stop("The window did not take its new size.");
    Settle();
}

void Journey::SubmitLogin() {
    Type("MainMenu/usernameInput", "pilot");
    Type("MainMenu/passwordInput", "secret");
    Click("MainMenu/login");
}

bool Journey::AtLoginScreen() {
    return engine::World::Current().SceneIndex() == LoginScene && MainMenu::instance && MainMenu::instance->Visible() &&
           !MainMenu::instance->loadingScreen.Visible();
}

QQuickItem* Journey::ItemOf(const ui::Widget& widget, bool visibleOnly) const {
    return FindItem(window->contentItem(), visibleOnly,
                    [&](QQuickItem& item) { return item.property("widget").value<QObject*>() == &widget; });
}

QQuickItem& Journey::Reach(const QString& path) {
    // Journeys share a display, so each takes the keyboard for itself without asking it.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(window.get(), &focus);

    ui::Widget& widget = Find(path);
    // A list has items only for the rows in sight.
    for (engine::Object* row = &widget; row->Parent() && !ItemOf(widget); row = row->Parent()) {
        auto* list = dynamic_cast<ui::ListBase*>(row->Parent());
        QQuickItem* view = list ? ItemOf(*list) : nullptr;
        for (int i = 0; view && view->inherits("QQuickItemView") && i < list->Size(); ++i)
            if (list->RowAt(i) == row)
                QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 1));
        LayOut();
    }
    QQuickItem* item = ItemOf(widget);
    if (!item)
        Stop(path + " is not on view.");
    ScrollIntoView(*item);
    return *item;
}

QString Journey::ControlName(const QQuickItem& item) {
    for (const QQuickItem* above = &item; above; above = above->parentItem())
        if (auto* widget = qobject_cast<ui::Widget*>(above->property("widget").value<QObject*>())) {
            auto* screen = widget->Enclosing<ui::Screen>();
            return (screen && screen != widget ? screen->Name() + "/" : QString()) + widget->Name();
        }
    return item.metaObject()->className();
}

void Journey::ClickItem(QQuickItem& item, QPointF within, const QString& what) {
    const QPoint point = item.mapToScene({item.width() * within.x(), item.height() * within.y()}).toPoint();
    const QQuickItem* top = window->ControlAt(point);
    if (!QRect({}, window->size()).contains(point))
        Stop(what + " is off screen.");
    if (!top || (top != &item && !item.isAncestorOf(top)))
        Stop(what + " is covered" + (top ? " by " + ControlName(*top) : QString()) + ".");
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, point);
    Settle();
}

void Journey::Click(const QString& path) {
    Click(path, {0.5, 0.5});
}

void Journey::Click(const QString& path, QPointF within) {
    ClickItem(Reach(path), within, path);
}

void Journey::Choose(const QString& path, int index) {
    const auto isOption = [&](QQuickItem& item) { return item.objectName() == "option" + QString::number(index); };
    QQuickItem* option = FindItem(&Reach(path), true, isOption);
    if (!option) {
        Click(path);
        QQuickItem* popup =
            FindItem(window->contentItem(), true, [](QQuickItem& item) { return item.inherits("QQuickPopupItem"); });
        if (QQuickItem* list =
                popup ? FindItem(popup, true, [](QQuickItem& item) { return item.inherits("QQuickListView"); })
                      : nullptr) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1));
            option = FindItem(list, true, isOption);
        }
    }
    if (!option)
        Stop(path + " has no option " + QString::number(index));
    ClickItem(*option, {0.5, 0.5}, path);
}

void Journey::Type(const QString& path, const QString& text) {
    Click(path);
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Delete);
    Type(text);
}

void Journey::Type(const QString& text) {
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, letter);
        QCoreApplication::sendEvent(window.get(), &press);
    }
    Step();
}

void Journey::Press(Qt::Key key) {
    if (Phone() && key == Qt::Key_Escape && !MenuOpen())
        return CloseScreens();
    // The back key, which also closes an open dropdown; Backspace still deletes in a text.
    const bool typing = window->activeFocusItem() && window->activeFocusItem()->inherits("QQuickTextInput");
    if (Phone() && (key == Qt::Key_Escape || (key == Qt::Key_Backspace && !typing)))
        key = Qt::Key_Back;
    QTest::keyClick(window.get(), key);
    Settle();
    if (Phone() && key == Qt::Key_Return)
        TapWhatReturnPresses();
}

bool Journey::Phone() const {
    return world.platform.android;
}

bool Journey::MenuOpen() const {
    return FindItem(window->contentItem(), true, [](QQuickItem& item) { return item.inherits("QQuickPopupItem"); });
}

void Journey::CloseScreens() {
    // Each close button on view that nothing covers, the topmost first. Where that leaves the main view hidden, the
    // back key until it shows: it reopens the screens of the history one by one, and then closes the last.
    for (int closed = 0; closed < 12; ++closed) {
        QQuickItem* close = nullptr;
        for (const ui::Screen* screen : ui::Screen::All()) {
            const ui::Widget* button = screen->Visible() ? CloseButtonOf(*screen) : nullptr;
            QQuickItem* item = button && button->Visible() ? ItemOf(*button) : nullptr;
            const QQuickItem* top =
                item ? window->ControlAt(item->mapToScene({item->width() / 2, item->height() / 2})) : nullptr;
            if (top && (top == item || item->isAncestorOf(top)))
                close = item;
        }
        if (!close)
            break;
        ClickItem(*close, {0.5, 0.5}, ControlName(*close));
    }
    for (int back = 0; back < 12 && Menu::instance && !Menu::instance->mainView.Visible(); ++back) {
        QTest::keyClick(window.get(), Qt::Key_Back);
        Settle();
    }
}

void Journey::TapWhatReturnPresses() {
    if (MainMenu::instance && MainMenu::instance->mainMenuScreen.Visible())
        return Click("MainMenu/login");
    Menu* menu = Menu::instance;
    if (!menu)
        return;
    if (menu->chat.send.Visible() && !menu->chat.messageInput.Text().isEmpty())
        Click("ChatScreen/send");
    if (menu->cutSceneTextPanel && menu->cutSceneTextPanel->Visible())
        Click("CutsceneText/next");
}

void Journey::Tap(const engine::Node& node, int times) {
    const QVector3D seen = engine::Camera::main->Project(node.Position());
    const QPoint point(qRound(seen.x() * float(window->width())), qRound((1 - seen.y()) * float(window->height())));
    if (seen.z() <= 0 || !QRect({}, window->size()).contains(point) || window->ControlAt(point))
        Stop(node.Name() + " is covered or off screen.");
    for (; times > 0; --times) {
        if (Phone()) {
            Fingers().press(0, point);
            Step();
            Fingers().release(0, point);
        } else {
            QTest::mouseClick(window.get(), Qt::LeftButton, {}, point);
        }
        Advance(0.1);
    }
    Settle();
}

QTest::QTouchEventSequence Journey::Fingers() {
    if (!touchScreen_)
        touchScreen_.reset(QTest::createTouchDevice());
    return QTest::touchEvent(window.get(), touchScreen_.get());
}

void Journey::Drag(QPoint from, QPoint to, bool stops, const std::function<void()>& held) {
    // One sequence for the whole swipe, so that a finger that rests is reported where it rests.
    std::optional<QTest::QTouchEventSequence> finger;
    if (Phone()) {
        finger.emplace(Fingers());
        finger->press(0, from).commit();
    } else {
        QTest::mousePress(window.get(), Qt::LeftButton, {}, from);
    }
    for (int step = 1; step <= 10; ++step) {
        Step();
        if (Phone())
            finger->move(0, from + (to - from) * step / 10).commit();
        else
            QTest::mouseMove(window.get(), from + (to - from) * step / 10);
    }
    Advance(0.2);
    // A view measures a flick's speed by the real clock.
    if (stops) {
        if (Phone())
            finger->stationary(0).commit();
        QTest::qWait(150);
    }
    if (held)
        held();
    if (Phone())
        finger->release(0, to).commit();
    else
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, to);
    Settle();
}

void Journey::Pinch(float spread) {
    // Fingers close from or open to 100 pixels apart, at most 400 pixels in one pinch, as a player pinches again.
    for (float left = spread; std::abs(left) >= 1;) {
        const float now = std::clamp(left, -400.0f, 400.0f);
        left -= now;
        const QPoint middle = OpenSpace(560);
        const auto at = [&](float apart) {
            const int half = qRound(apart / 2);
            return std::pair(middle - QPoint(half, 0), middle + QPoint(half, 0));
        };
        const float start = now > 0 ? 100 : 100 - now;
        auto [left0, right0] = at(start);
        Fingers().press(0, left0).press(1, right0);
        for (int step = 1; step <= 8; ++step) {
            Step();
            const auto [leftNow, rightNow] = at(start + now * float(step) / 8);
            Fingers().move(0, leftNow).move(1, rightNow);
        }
        Step();
        const auto [leftEnd, rightEnd] = at(start + now);
        Fingers().release(0, leftEnd).release(1, rightEnd);
        Step();
    }
    Settle();
}

void Journey::Wheel(QPoint at, int notches) {
    // Over the 3D view, the pinch that zooms as far as the wheel would: the touch handler's pinch and wheel rates
    // differ by view.
    if (Phone() && !window->ControlAt(at) && Menu::instance) {
        const Menu& menu = *Menu::instance;
        const float pixelsPerNotch = menu.starMap.Shown()                                 ? 15 / 0.4f
                                     : menu.touchHandler.touchMode == TouchMode::Overview ? 12 / 0.4f
                                                                                          : 1 / 0.1f;
        return Pinch(float(notches) * pixelsPerNotch);
    }
    QWheelEvent wheel(at, window->mapToGlobal(at), {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.get(), &wheel);
    Settle();
}

QPoint Journey::OpenSpace(int width) {
    const engine::Camera& camera = *GameVariables.cam;
    const QSize size = window->size();
    const auto clear = [&](int x, int y) {
        const engine::Ray through = camera.RayThrough(QVector2D(float(x), float(size.height() - y)));
        return QRect({}, size).contains(x, y) && !window->ControlAt(QPointF(x, y)) && !engine::RayCast(through, 1e6f);
    };
    for (int dy = 0; dy < size.height() / 2; dy += 16)
        for (const int y : {size.height() / 2 + dy, size.height() / 2 - dy})
            for (int dx = 0; dx < size.width() / 2; dx += 16)
                for (const int x : {size.width() / 2 + dx, size.width() / 2 - dx}) {
                    bool open = true;
                    for (int along = -width / 2; open && along <= width / 2; along += 8)
                        open = clear(x + along, y);
                    if (open)
                        return {x, y};
                }
    Stop("No clear stretch of " + QString::number(width) + " pixels.");
}

void Journey::CheckFingers(QQuickItem& root, const QString& where, bool topmostOnly) {
    const double perMm = std::hypot(window->width(), window->height()) / (phoneInches * 25.4);
    const double finger = 7 * perMm;
    const double letter = 2.2 * perMm;
    const double apart = 3 * perMm;
    // Half a pixel for the rounding of the layouts.
    constexpr double slack = 0.5;
    std::vector<std::pair<QQuickItem*, QRectF>> controls;
    std::vector<std::pair<QQuickItem*, QRectF>> dangers;
    std::set<QString> told;
    const auto fail = [&](const QString& what) {
        if (told.insert(what).second)
            ADD_FAILURE() << where.toStdString() << ": " << what.toStdString();
    };
    const auto topmost = [&](QQuickItem& item, QRectF box) {
        const QQuickItem* top = window->ControlAt(box.center());
        return top && (top == &item || item.isAncestorOf(top));
    };
    // A control that a scrolling view clips is beside others only with the part of it on view.
    std::function<void(QQuickItem&, QRectF)> visit = [&](QQuickItem& item, QRectF view) {
        if (!item.isVisible() || item.opacity() == 0)
            return;
        const QRectF box = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
        const QRectF shown = box.intersected(view);
        if (view::Clearance::TakesClicks(item) && (!topmostOnly || topmost(item, shown.isEmpty() ? box : shown))) {
            if (std::min(box.width(), box.height()) < finger - slack)
                fail(QString("%1 is %2 × %3 px")
                         .arg(ControlName(item))
                         .arg(box.width(), 0, 'f', 0)
                         .arg(box.height(), 0, 'f', 0));
            if (!shown.isEmpty()) {
                controls.emplace_back(&item, shown);
                if (item.property("destructive").toBool())
                    dangers.emplace_back(&item, shown);
            }
        }
        if (item.inherits("QQuickText") && !item.property("text").toString().isEmpty()) {
            const double pixels =
                item.property("font").value<QFont>().pixelSize() * item.mapRectToScene(QRectF(0, 0, 0, 1)).height();
            if (pixels < letter - slack)
                fail(QString("\"%1\" in %2 has letters of %3 px")
                         .arg(item.property("text").toString().left(40), ControlName(item))
                         .arg(pixels, 0, 'f', 1));
        }
        for (QQuickItem* child : item.childItems())
            visit(*child, item.clip() ? shown : view);
    };
    visit(root, QRectF(0, 0, window->width(), window->height()));
    for (const auto& [danger, box] : dangers)
        for (const auto& [other, near] : controls) {
            // A surface that holds the button, such as the card or row it sits on, is beneath it, not beside it.
            if (other == danger || other->isAncestorOf(danger) || danger->isAncestorOf(other) || near.contains(box))
                continue;
            const double dx = std::max({0.0, near.left() - box.right(), box.left() - near.right()});
            const double dy = std::max({0.0, near.top() - box.bottom(), box.top() - near.bottom()});
            if (std::hypot(dx, dy) < apart - slack)
                fail(QString("%1 stands %2 px from %3")
                         .arg(ControlName(*danger))
                         .arg(std::hypot(dx, dy), 0, 'f', 0)
                         .arg(ControlName(*other)));
        }
}

QImage Journey::Picture(const QString& name) {
    // The battle's plates are spaced by the sizes that the layout last drew them at, a frame after it did.
    if (Menu::instance && Menu::instance->battleScreen.Visible())
        LayOut();
    // Controls ease into their states in real time.
    const QDeadlineTimer eased(150);
    const auto ready = [&] {
        world.present();
        return !window->Painting() && eased.hasExpired() && !PicturesLoading(*window->contentItem());
    };
    EXPECT_TRUE(QTest::qWaitFor(ready, 240'000));
    // Pictures taken on a requested display go to a folder of their own, beside those of the journeys' own sizes.
    const std::optional<DisplayOverride> display = RequestedDisplay();
    const QDir screens(QCoreApplication::applicationDirPath() + "/../screens" +
                       (display ? "/" + qEnvironmentVariable("JOURNEY_DISPLAY") : QString()));
    screens.mkpath(".");
    const QImage picture = window->grabWindow();
    EXPECT_TRUE(picture.save(screens.filePath(name + ".png"), nullptr, 80));
    if (Phone())
        CheckFingers(*window->contentItem(), name, true);
    if (Menu::instance && Menu::instance->battleScreen.Visible())
        CheckPlatesApart(name);
    CheckNoticeClear(name);
    CheckTipClear(name);
    CheckStarNamesClear(name);
    return picture;
}

void Journey::CheckNoticeClear(const QString& where) {
    // The passing notices on view: the notice with its title and the battle's banner.
    std::vector<QQuickItem*> notices;
    // A notice's plate: the panel that holds one of its texts.
    const auto addPlateOf = [&](QQuickItem* part) {
        while (part && part->metaObject()->indexOfProperty("opaque") < 0)
            part = part->parentItem();
        if (part)
            notices.push_back(part);
    };
    if (MenuShell::instance && MenuShell::instance->smallNotification.Visible())
        addPlateOf(ItemOf(MenuShell::instance->smallNotification.header));
    if (Menu::instance && Menu::instance->battleStatus.Visible())
        if (QQuickItem* banner = ItemOf(Menu::instance->battleStatus.battleStatusChanged))
            notices.push_back(banner);
    if (Menu::instance && Menu::instance->levelUpScreen.Visible())
        addPlateOf(ItemOf(Menu::instance->levelUpScreen.textBody));
    // A leader's level-up pop-ups stand over the screen open under them as the notices do.
    if (Menu::instance && Menu::instance->leaderLevelUps.Visible())
        for (const LeaderLeveledUpScreen& popUp : Menu::instance->leaderLevelUps.popUps.Rows())
            addPlateOf(ItemOf(popUp.levelPointsText));
    // The panels of the dialogs that stand open: those beside a scrim.
    std::vector<std::pair<QRectF, QString>> dialogs;
    const std::function<void(QQuickItem&)> findDialogs = [&](QQuickItem& item) {
        if (!item.isVisible())
            return;
        if (item.objectName() == "scrim" && item.parentItem())
            for (QQuickItem* beside : item.parentItem()->childItems())
                if (beside != &item && beside->isVisible() && beside->metaObject()->indexOfProperty("opaque") >= 0) {
                    // Named by its screen, which the first of its parts that draws a widget tells.
                    QString name = beside->metaObject()->className();
                    for (const QQuickItem* part : beside->findChildren<QQuickItem*>())
                        if (qobject_cast<ui::Widget*>(part->property("widget").value<QObject*>())) {
                            name = ControlName(*part).section('/', 0, 0);
                            break;
                        }
                    dialogs.emplace_back(beside->mapRectToScene(beside->boundingRect()), name);
                }
        for (QQuickItem* child : item.childItems())
            findDialogs(*child);
    };
    if (!notices.empty())
        findDialogs(*window->contentItem());
    const double window = double(this->window->width()) * this->window->height();
    for (QQuickItem* notice : notices) {
        // What the window would hit through the notice, were it not there: no control of the screens beneath, unless
        // it is a surface that takes most of the window, such as the 3D view's or a dialog's scrim, or the surface of
        // a panel.
        const QRectF box = notice->mapRectToScene(notice->boundingRect());
        std::set<QString> covered;
        const bool shown = notice->isVisible();
        QQuickItem* hidden = notice->metaObject()->indexOfProperty("opaque") >= 0 ? notice : nullptr;
        if (hidden)
            hidden->setVisible(false);
        for (double y = box.top() + 4; y < box.bottom(); y += 8)
            for (double x = box.left() + 4; x < box.right(); x += 8) {
                const QQuickItem* under = this->window->ControlAt({x, y});
                const QRectF surface = under ? under->mapRectToScene(under->boundingRect()) : QRectF();
                if (under && surface.width() * surface.height() < window / 2 && under->objectName() != "backdrop")
                    covered.insert(ControlName(*under));
            }
        if (hidden)
            hidden->setVisible(shown);
        // Nor does it stand on a dialog, whose title and words it would hide.
        for (const auto& [dialog, name] : dialogs)
            if (box.intersects(dialog))
                covered.insert("the dialog " + name);
        for (const QString& control : covered)
            ADD_FAILURE() << where.toStdString() << ": the notice covers " << control.toStdString();
    }
}

void Journey::CheckTipClear(const QString& where) {
    if (!Menu::instance || !Menu::instance->guide.overlay.Visible())
        return;
    QQuickItem* tip = ItemOf(Menu::instance->guide.overlay.heading);
    while (tip && tip->objectName() != "tip")
        tip = tip->parentItem();
    if (!tip || !tip->isVisible())
        return;
    const QRectF box = tip->mapRectToScene(tip->boundingRect());
    if (!QRectF(0, 0, window->width(), window->height()).contains(box))
        ADD_FAILURE() << where.toStdString() << ": the tip runs off the window";
    const QQuickItem* layout = window->LayoutOf(Menu::instance->guide.overlay);
    const QQuickItem* ring = layout ? layout->findChild<QQuickItem*>("ring") : nullptr;
    if (ring && ring->isVisible() && ring->width() > 0 && box.intersects(ring->mapRectToScene(ring->boundingRect())))
        ADD_FAILURE() << where.toStdString() << ": the tip covers its ring";
    // Nor any line of the panel that holds the ring's control, the nearest around it that shows a text of its own.
    const QQuickItem* target = ring && ring->isVisible() && ring->parentItem()
                                   ? ring->parentItem()->property("found").value<QQuickItem*>()
                                   : nullptr;
    const auto texts = [&](const QQuickItem& under) {
        std::vector<const QQuickItem*> found;
        const std::function<void(const QQuickItem&)> gather = [&](const QQuickItem& item) {
            if (&item == target || !item.isVisible() || item.opacity() == 0)
                return;
            if (item.inherits("QQuickText") && !item.property("text").toString().isEmpty())
                found.push_back(&item);
            for (const QQuickItem* child : item.childItems())
                gather(*child);
        };
        gather(under);
        return found;
    };
    for (const QQuickItem* up = target ? target->parentItem() : nullptr; up; up = up->parentItem())
        if (const auto lines = texts(*up); !lines.empty()) {
            for (const QQuickItem* line : lines) {
                const QRectF letters =
                    line->mapRectToScene(QRectF(0, 0, std::min(line->width(), line->property("contentWidth").toReal()),
                                                std::min(line->height(), line->property("contentHeight").toReal())));
                if (box.intersects(letters))
                    ADD_FAILURE() << where.toStdString() << ": the tip covers \""
                                  << line->property("text").toString().toStdString() << "\" beside its ring";
            }
            break;
        }
    // Nor the titles of the screens under it, nor the chat's header.
    const std::function<void(const QQuickItem&)> titles = [&](const QQuickItem& item) {
        if (!item.isVisible() || item.opacity() == 0 || &item == tip)
            return;
        if (const QString kept = item.property("keptClear").toString(); !kept.isEmpty()) {
            const QRectF title = item.mapRectToScene(item.boundingRect());
            if (box.intersects(title))
                ADD_FAILURE() << where.toStdString() << ": the tip covers the " << kept.toStdString() << " at "
                              << title.x() << ", " << title.y();
        }
        for (const QQuickItem* child : item.childItems())
            titles(*child);
    };
    titles(*window->contentItem());
    // Nor any control or line of the screens under it, which a player would have to fold or move it to use or read.
    // A list's own surface is not a control: what it holds counts.
    std::set<QString> covered;
    for (double y = box.top() + 4; y < box.bottom(); y += 8)
        for (double x = box.left() + 4; x < box.right(); x += 8) {
            const QQuickItem* under = window->ControlAt({x, y}, tip);
            const QRectF surface = under ? under->mapRectToScene(under->boundingRect()) : QRectF();
            if (under && surface.width() * surface.height() < window->width() * window->height() / 2.0 &&
                view::Clearance::TakesClicks(*under))
                covered.insert("the control " + ControlName(*under));
        }
    const std::function<void(const QQuickItem&, QRectF)> lines = [&](const QQuickItem& item, QRectF clip) {
        if (&item == tip || !item.isVisible() || item.opacity() == 0)
            return;
        if (item.inherits("QQuickText") && !item.property("text").toString().isEmpty() &&
            box.intersects(item.mapRectToScene(view::Clearance::Letters(item)) & clip))
            covered.insert("\"" + item.property("text").toString().left(40) + "\" of " + ControlName(item));
        if (item.clip())
            clip &= item.mapRectToScene(item.boundingRect());
        for (const QQuickItem* child : item.childItems())
            lines(*child, clip);
    };
    lines(*window->contentItem(), QRectF(0, 0, window->width(), window->height()));
    for (const QString& what : covered)
        ADD_FAILURE() << where.toStdString() << ": the tip covers " << what.toStdString();
}

void Journey::CheckStarNamesClear(const QString& where) {
    if (!Menu::instance || !Menu::instance->starMap.Visible())
        return;
    const auto& names = Find<StarNames>("StarNames");
    QQuickItem* layout = window->LayoutOf(names);
    if (!layout)
        return;
    const view::Clearance::Beneath beneath = view::Clearance::Under(*layout, true);
    const QRectF whole(0, 0, window->width(), window->height());
    std::vector<QRectF> shown;
    for (const StarNames::Name& name : names.names.Rows()) {
        QQuickItem* pin = ItemOf(name.pin);
        const QList<QQuickItem*> parts = pin ? pin->childItems() : QList<QQuickItem*>();
        const auto label = std::ranges::find_if(
            parts, [&](QQuickItem* part) { return part->property("widget").value<QObject*>() == &name.text; });
        if (label == parts.end() || !(*label)->isVisible())
            continue;
        const QRectF box = (*label)->mapRectToScene((*label)->boundingRect());
        const auto fail = [&](const char* what) {
            ADD_FAILURE() << where.toStdString() << ": the name of " << name.star->starName.toStdString() << " "
                          << what;
        };
        if (!whole.contains(box))
            fail("runs off the window");
        if (std::ranges::any_of(beneath.panels, [&](const QRectF& panel) { return panel.intersects(box); }))
            fail("shows under a panel");
        if (std::ranges::any_of(beneath.controls, [&](const QRectF& control) { return control.intersects(box); }))
            fail("shows under a control");
        if (std::ranges::any_of(shown, [&](const QRectF& other) { return other.intersects(box); }))
            fail("runs into another name");
        shown.push_back(box);
    }
}

void Journey::CheckPlatesApart(const QString& where) {
    // The boxes on screen of a pin's part that shows, by the slot of the pin's ship; `drawnWhole`, with all that it
    // draws, such as a plate's marks.
    const auto shown = [this](auto& rows, const char* part, bool drawnWhole) {
        std::vector<std::pair<QRectF, int>> boxes;
        for (const auto& row : rows.Rows()) {
            QQuickItem* pin = ItemOf(row.pin);
            auto* item = pin ? pin->findChild<QQuickItem*>(part) : nullptr;
            if (!item || !item->isVisible() || !row.ship)
                continue;
            QRectF box = item->mapRectToScene(item->boundingRect());
            const std::function<void(QQuickItem&)> take = [&](QQuickItem& within) {
                for (QQuickItem* drawn : within.childItems())
                    if (drawn->isVisible() && drawn->width() > 0 && drawn->height() > 0) {
                        box |= drawn->mapRectToScene(drawn->boundingRect());
                        take(*drawn);
                    }
            };
            if (drawnWhole)
                take(*item);
            boxes.emplace_back(box, row.ship->slotID);
        }
        return boxes;
    };
    // Plates that touch read as one: a pixel at least stands between any two.
    const auto plates = shown(Menu::instance->battleScreen.statuses, "plate", true);
    for (size_t i = 0; i < plates.size(); ++i)
        for (size_t j = i + 1; j < plates.size(); ++j)
            if (plates[i]
                    .first.adjusted(-0.5, -0.5, 0.5, 0.5)
                    .intersects(plates[j].first.adjusted(-0.5, -0.5, 0.5, 0.5)))
                ADD_FAILURE() << where.toStdString() << ": the plates of the ships in slots " << plates[i].second
                              << " and " << plates[j].second << " touch or cover each other";
    // A plate's figures read over fire and planets only where its backing hides what is behind it: the most opaque
    // fill that spans the plate, as drawn through the items that hold it.
    int seeThrough = 0;
    QString first;
    for (const BattleHPBar& status : Menu::instance->battleScreen.statuses.Rows()) {
        QQuickItem* pin = ItemOf(status.pin);
        QQuickItem* plate = pin ? pin->findChild<QQuickItem*>("plate") : nullptr;
        if (!plate || !plate->isVisible() || !status.ship)
            continue;
        const QRectF box = plate->mapRectToScene(plate->boundingRect());
        double backing = 0;
        for (QQuickItem* fill : plate->findChildren<QQuickItem*>()) {
            const QRectF spans = fill->mapRectToScene(fill->boundingRect()) & box;
            if (!fill->inherits("QQuickRectangle") || !fill->isVisible() ||
                spans.width() * spans.height() < 0.9 * box.width() * box.height())
                continue;
            double alpha = fill->property("color").value<QColor>().alphaF();
            for (const QQuickItem* up = fill; up; up = up->parentItem())
                alpha *= up->opacity();
            backing = std::max(backing, alpha);
        }
        if (backing < 0.9 && seeThrough++ == 0)
            first = QString("slot %1's is %2% opaque").arg(status.ship->slotID).arg(qRound(backing * 100));
    }
    if (seeThrough > 0)
        ADD_FAILURE() << where.toStdString() << ": " << seeThrough
                      << " plates show what is behind them through their figures (" << first.toStdString() << ")";
    // They keep to the field, off the title, the controls and the ability bar, but for the few pixels that a plate
    // may move before the plates are spaced again.
    const QRectF bounds = Menu::instance->battleScreen.plateField.Bounds();
    const QRectF field(bounds.x() * window->width(), bounds.y() * window->height(), bounds.width() * window->width(),
                       bounds.height() * window->height());
    for (const auto& [plate, slot] : plates)
        if (!field.adjusted(-4, -4, 4, 4).contains(plate))
            ADD_FAILURE() << where.toStdString() << ": the plate of the ship in slot " << slot
                          << " stands outside the field, where the title and the controls are: " << qRound(plate.left())
                          << ", " << qRound(plate.top()) << " to " << qRound(plate.right()) << ", "
                          << qRound(plate.bottom()) << " against " << qRound(field.left()) << ", "
                          << qRound(field.top()) << " to " << qRound(field.right()) << ", " << qRound(field.bottom());
    // A ship's numbers stand on no plate, nor on another ship's numbers.
    const auto numbers = shown(Menu::instance->battleScreen.damageNumbers, "number", false);
    for (size_t i = 0; i < numbers.size(); ++i) {
        for (const auto& [plate, slot] : plates)
            if (numbers[i].first.intersects(plate))
                ADD_FAILURE() << where.toStdString() << ": a number of the ship in slot " << numbers[i].second
                              << " covers the plate of the ship in slot " << slot;
        for (size_t j = i + 1; j < numbers.size(); ++j)
            if (numbers[i].second != numbers[j].second && numbers[i].first.intersects(numbers[j].first))
                ADD_FAILURE() << where.toStdString() << ": numbers of the ships in slots " << numbers[i].second
                              << " and " << numbers[j].second << " cover each other";
    }
    // The battle's lines and its banner are read over the ships: no plate and no number stands on them.
    std::vector<std::pair<QRectF, QString>> read;
    for (const BattleLines::Line& line : Menu::instance->battleLines.battleMsgHolder.Rows())
        if (const QQuickItem* words = ItemOf(line.text))
            // As far as its words reach, which a line wider than its words does not.
            read.emplace_back(
                words->mapRectToScene(QRectF(0, 0, std::min(words->width(), words->implicitWidth()), words->height())),
                "the line \"" + line.text.Text() + "\"");
    if (Menu::instance->battleStatus.Visible())
        if (const QQuickItem* banner = ItemOf(Menu::instance->battleStatus.battleStatusChanged))
            read.emplace_back(banner->mapRectToScene(banner->boundingRect()), "the banner");
    for (const auto& [box, what] : read) {
        for (const auto& [plate, slot] : plates)
            if (box.intersects(plate))
                ADD_FAILURE() << where.toStdString() << ": " << what.toStdString()
                              << " covers the plate of the ship in slot " << slot;
        for (const auto& [number, slot] : numbers)
            if (box.intersects(number))
                ADD_FAILURE() << where.toStdString() << ": " << what.toStdString()
                              << " covers a number of the ship in slot " << slot;
    }
}

QQuickItem& Journey::OutermostView(QQuickItem& item) {
    QQuickItem* outermost = &item;
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem())
        if (above->inherits("QQuickFlickable"))
            outermost = above;
    return *outermost;
}

void Journey::CheckRowsWhole(const QString& path, int notches, const QString& picture) {
    QQuickItem* item = ItemOf(Find(path));
    ASSERT_TRUE(item) << path.toStdString();
    QQuickItem& view = OutermostView(*item);
    // The wheel turns, and the check judges, the view that scrolls the rows: the nearest around the control that can
    // move, which may stand inside a page that cannot.
    QQuickItem* scrolling = item->parentItem();
    while (scrolling && !(scrolling->inherits("QQuickFlickable") && Scrolls(*scrolling)))
        scrolling = scrolling->parentItem();
    QQuickItem& turned = scrolling ? *scrolling : view;
    CheckWholeInSight(view, picture);
    // The room that shows only whole rows is filled: at the top a grid's cells leave no band as tall as a part of a
    // row empty under them, and wherever more rows go on below, a grid none either and rows of differing heights none
    // taller than an eighth of the room. A phone's room holds only a few rows of a list, whose next row may then
    // leave a larger band: there only grids, whose cells grow, are held to it.
    QQuickItem* grid = item->parentItem();
    while (grid && !grid->inherits("QQuickGridView"))
        grid = grid->parentItem();
    QQuickItem* room = item->parentItem();
    while (room && !room->property("shownHeight").isValid())
        room = room->parentItem();
    const auto checkBand = [&](const QString& where, bool top) {
        const auto* rows = room ? qobject_cast<QQuickItem*>(room->property("view").value<QObject*>()) : nullptr;
        if (!rows || (Phone() && !grid))
            return;
        LayOut();
        const qreal shown = room->property("shownHeight").toReal();
        if (!(grid && top) && rows->property("contentY").toReal() + shown >=
                                  rows->property("originY").toReal() + rows->property("contentHeight").toReal() - 1)
            return;
        const qreal cell = grid ? grid->property("cellHeight").toReal() : 0;
        const qreal band = room->height() - shown;
        EXPECT_LE(band, cell > 0 ? cell / 8 : room->height() / 8)
            << where.toStdString() << ": " << qRound(band) << " of " << qRound(room->height())
            << " stand empty under the rows";
    };
    checkBand(picture, true);
    // A grid whose rows are all in sight has nothing to scroll to, and shows no scroll bar.
    if (grid && grid->property("cellWidth").toReal() > 0) {
        const int columns = std::max(1, int(grid->width() / grid->property("cellWidth").toReal()));
        const int lines = (grid->property("count").toInt() + columns - 1) / columns;
        const qreal foot = lines * grid->property("cellHeight").toReal() - grid->property("cellGap").toReal();
        const qreal shown = room ? room->property("shownHeight").toReal() : grid->height();
        if (foot <= shown + 0.5)
            for (const QQuickItem* bar : grid->findChildren<QQuickItem*>())
                if (bar->inherits("QQuickScrollBar") && bar->isVisible())
                    ADD_FAILURE() << picture.toStdString() << ": all " << lines
                                  << " rows are in sight, and a scroll bar shows";
    }
    Picture(picture);
    Wheel(MiddleInSight(turned), -notches);
    CheckWholeInSight(view, picture + "-scrolled");
    checkBand(picture + "-scrolled", false);
    // A grid comes to rest with a row's edge at its top, or at its end, so that no sliver of a card shows.
    if (grid && grid == scrolling) {
        const qreal cell = grid->property("cellHeight").toReal();
        const qreal offset = grid->property("contentY").toReal() - grid->property("originY").toReal();
        const qreal end =
            grid->property("contentHeight").toReal() + grid->property("bottomMargin").toReal() - grid->height();
        const qreal past = cell > 0 ? std::fmod(offset, cell) : 0;
        if (std::min(past, cell - past) > 1 && std::abs(offset - end) > 1)
            ADD_FAILURE() << picture.toStdString() << "-scrolled: the rows rest " << qRound(past)
                          << " past a row's edge";
    }
    Picture(picture + "-scrolled");
    const qreal down = turned.property("contentY").toReal();
    Wheel(MiddleInSight(turned), notches);
    CheckWholeInSight(view, picture + "-scrolled-back");
    // A view that scrolls came to rest on another row after one of the turns, at its top or at its end: one that
    // springs back to where it stood each time shows nothing new.
    if (scrolling) {
        EXPECT_GT(std::abs(turned.property("contentY").toReal() - down), 1)
            << picture.toStdString() << ": the wheel moved no row";
    }
}

void Journey::CheckProseWhole(const QString& screen, int notches, const QString& picture) {
    QQuickItem* root = window->LayoutOf(Find<ui::Screen>(screen));
    ASSERT_TRUE(root) << screen.toStdString();
    CheckWholeInSight(*root, picture);
    Picture(picture);
    std::vector<QQuickItem*> prose;
    for (QQuickItem* view : root->findChildren<QQuickItem*>())
        if (view->inherits("QQuickFlickable") && view->property("prose").toBool() && view->isVisible() &&
            view->height() > 0)
            prose.push_back(view);
    ASSERT_FALSE(prose.empty()) << picture.toStdString() << ": no prose in sight";
    for (QQuickItem* view : prose) {
        const auto at = [view] { return view->property("contentY").toReal(); };
        const bool scrolls = view->property("contentHeight").toReal() > view->height() + 1;
        for (const int turn : {-notches, notches}) {
            const qreal before = at();
            Wheel(Middle(*view), turn);
            CheckWholeInSight(*root, picture + (turn < 0 ? "-scrolled" : "-scrolled-back"));
            if (scrolls) {
                EXPECT_GT(std::abs(at() - before), 1) << picture.toStdString() << ": the wheel moved no line";
            }
        }
    }
}

QPoint Journey::Middle(const QQuickItem& item) {
    return item.mapToScene({item.width() / 2, item.height() / 2}).toPoint();
}

void Journey::CheckWholeInSight(QQuickItem& root, const QString& where) {
    // The controls and texts in sight, and those cut by the edge of an item above them that clips: a scrolling view,
    // or the room that shows only a view's whole rows. A text counts as far as its letters reach.
    struct Sight {
        int whole = 0;
        std::vector<std::string> cut;
    };
    const std::function<void(QQuickItem&, Sight&)> look = [&](QQuickItem& item, Sight& sight) {
        if (!item.isVisible() || item.opacity() == 0)
            return;
        const bool text = item.inherits("QQuickText") && !item.property("text").toString().isEmpty();
        if (item.inherits("QQuickAbstractButton") || text) {
            const QRectF own = text ? QRectF(0, 0, std::min(item.width(), item.property("contentWidth").toReal()),
                                             std::min(item.height(), item.property("contentHeight").toReal()))
                                    : item.boundingRect();
            // A text of many lines may be cut between two of them, where the text laid them out; so may a tile whose
            // face is such a text.
            const QRectF lines = item.mapRectToScene(own);
            std::vector<qreal> edges;
            QQuickItem* face = text ? &item : item.property("contentItem").value<QQuickItem*>();
            if (face && face->inherits("QQuickText"))
                for (const auto& [top, foot] : view::TextLines::Of(face))
                    edges.push_back(face->mapToScene({0, foot}).y());
            const auto betweenLines = [&](qreal edge) {
                return edges.size() > 1 &&
                       std::any_of(edges.begin(), edges.end(), [edge](qreal at) { return std::abs(at - edge) < 1; });
            };
            bool seen = true, whole = true;
            QRectF cutBox, inSight = lines;
            qreal cutBy = 0;
            for (QQuickItem* clipper = item.parentItem(); clipper && seen; clipper = clipper->parentItem()) {
                if (!clipper->clip())
                    continue;
                const QRectF room = clipper->mapRectToScene(clipper->boundingRect()).adjusted(-0.5, -0.5, 0.5, 0.5);
                seen = inSight.intersects(room.adjusted(1, 1, -1, -1));
                const bool cutAbove = inSight.top() < room.top() && !betweenLines(room.top());
                const bool cutBelow = inSight.bottom() > room.bottom() && !betweenLines(room.bottom());
                const bool cutAcross = inSight.left() < room.left() || inSight.right() > room.right();
                if (seen && whole && (cutAbove || cutBelow || cutAcross)) {
                    whole = false;
                    cutBox = item.mapRectToItem(clipper, own);
                    cutBy = clipper->height();
                }
                inSight = inSight.intersected(room);
            }
            if (seen && !whole)
                sight.cut.push_back(ControlName(item).toStdString() + (text ? " (\"" : "") +
                                    (text ? item.property("text").toString().left(24).toStdString() + "\")" : "") +
                                    " is cut by the edge of its view, at " + std::to_string(qRound(cutBox.top())) +
                                    " to " + std::to_string(qRound(cutBox.bottom())) + " of " +
                                    std::to_string(qRound(cutBy)));
            sight.whole += seen && whole;
        }
        for (QQuickItem* child : item.childItems())
            look(*child, sight);
    };
    // A view comes to rest on the window's own clock, a pause after the scroll and then a short glide, which moves
    // on only while the window's requests to be redrawn are served: wait until no settler is pending and the views
    // have stood still for longer than that pause with nothing cut. Where frames are drawn slowly, as under load, the
    // pause outlasts that much time of the machine's own clock.
    const auto places = [&root] {
        std::vector<qreal> at;
        EachItem(root, [&at](const QQuickItem& item) {
            if (item.inherits("QQuickFlickable"))
                at.push_back(item.property("contentY").toReal());
        });
        return at;
    };
    Sight sight;
    std::vector<qreal> at = places();
    QElapsedTimer still;
    still.start();
    for (const QDeadlineTimer patience(5'000);;) {
        LayOut();
        if (const std::vector<qreal> now = places(); now != at) {
            at = now;
            still.restart();
        }
        sight = {};
        look(root, sight);
        if ((sight.cut.empty() && sight.whole > 0 && still.elapsed() >= 300 && !Settling(root)) ||
            patience.hasExpired())
            break;
        QTest::qWait(20);
    }
    for (const std::string& cut : sight.cut)
        ADD_FAILURE() << where.toStdString() << ": " << cut;
    EXPECT_GT(sight.whole, 0) << where.toStdString() << ": no control in sight";
}

} // namespace Tessaryne
