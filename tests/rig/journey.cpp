#include "rig/journey.h"

#include "app/client.h"
#include "catalogue/game_variables.h"
#include "core/connection/main_menu.h"
#include "core/shell/scenes.h"
#include "engine/net/transport.h"
#include "engine/space/camera.h"
#include "engine/ui/list.h"
#include "engine/view/window.h"
#include "scene/feedback/fade_out.h"

#include <QDir>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <optional>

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
        const QRectF box = item.mapRectToItem(view, item.boundingRect());
        const qreal shift = box.top() < 0 ? box.top() : std::max(0.0, box.bottom() - view->height());
        view->setProperty("contentY", view->property("contentY").toReal() + shift);
    }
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
    QTest::keyClick(window.get(), key);
    Settle();
}

void Journey::Tap(const engine::Node& node, int times) {
    const QVector3D seen = engine::Camera::main->Project(node.Position());
    const QPoint point(qRound(seen.x() * float(window->width())), qRound((1 - seen.y()) * float(window->height())));
    if (seen.z() <= 0 || !QRect({}, window->size()).contains(point) || window->ControlAt(point))
        Stop(node.Name() + " is covered or off screen.");
    for (; times > 0; --times) {
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, point);
        Advance(0.1);
    }
    Settle();
}

void Journey::Drag(QPoint from, QPoint to) {
    QTest::mousePress(window.get(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 10; ++step) {
        Step();
        QTest::mouseMove(window.get(), from + (to - from) * step / 10);
    }
    Advance(0.2);
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, to);
    Settle();
}

void Journey::Wheel(QPoint at, int notches) {
    QWheelEvent wheel(at, window->mapToGlobal(at), {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.get(), &wheel);
    Settle();
}

QImage Journey::Picture(const QString& name) {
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
    return picture;
}

} // namespace Tessaryne
