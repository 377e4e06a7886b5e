#include "rig/journey.h"

#include "app/client.h"
#include "catalogue/game_variables.h"
#include "core/connection/main_menu.h"
#include "core/shell/scenes.h"
#include "engine/net/transport.h"
#include "engine/space/camera.h"
#include "engine/ui/list.h"
#include "engine/view/window.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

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

/// JOURNEY_DISPLAY ("1024x768", or "2400x1080phone" for a phone) plays every journey at one window size, and keeps its
/// pictures apart in a folder of that name.
QString DisplayOverride() {
    return qEnvironmentVariable("JOURNEY_DISPLAY").trimmed();
}

QSize Displayed(QSize asked) {
    const QString display = DisplayOverride();
    const QStringList sides = QString(display).remove("phone").split('x');
    if (sides.size() != 2)
        return asked;
    const QSize size(sides[0].toInt(), sides[1].toInt());
    return size.isValid() && !size.isEmpty() ? size : asked;
}

[[noreturn]] void Stop(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

} // namespace

Journey::Journey() : ClientRig(engine::MakeTcpTransport(1 << 22)) {
    config.server = server.Address();
    const bool phone = DisplayOverride().endsWith("phone");
    world.platform.android = phone;
    GameVariables.forceTouchEnabled = phone;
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
    LayOut();
}

void Journey::Open(QSize size) {
    StartClient(world);
    window = std::make_unique<view::Window>(world);
    size = Displayed(size);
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
    // A phone's player taps the button; the desktop's presses Return.
    if (world.platform.android)
        Click("MainMenu/login");
    else
        Press(Qt::Key_Return);
    Settle();
}

void Journey::Resize(QSize size) {
    size = Displayed(size);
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

void Journey::ClickItem(QQuickItem& item, QPointF within, const QString& what) {
    const QPoint point = item.mapToScene({item.width() * within.x(), item.height() * within.y()}).toPoint();
    const QQuickItem* top = window->ControlAt(point);
    if (!QRect({}, window->size()).contains(point) || !top || (top != &item && !item.isAncestorOf(top)))
        Stop(what + " is covered or off screen" +
             (top && top != &item ? QString(" (under ") + top->metaObject()->className() + ")" : QString()) + ".");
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
        return !window->Painting() && eased.hasExpired();
    };
    EXPECT_TRUE(QTest::qWaitFor(ready, 240'000));
    const QDir screens(QCoreApplication::applicationDirPath() + "/../screens/" + DisplayOverride());
    screens.mkpath(".");
    const QImage picture = window->grabWindow();
    EXPECT_TRUE(picture.save(screens.filePath(name + ".png"), nullptr, 80));
    return picture;
}

} // namespace Tessaryne
