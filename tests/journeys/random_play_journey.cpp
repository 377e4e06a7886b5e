#include "rig/journey.h"

#include "core/shell/scenes.h"
#include "engine/ui/screen.h"
#include "engine/view/window.h"
#include "screens/framework/menu.h"
#include "screens/guide/cutscene.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <deque>
#include <random>

namespace Tessaryne {
namespace {

int FromEnvironment(const char* name, int otherwise) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : otherwise;
}

void CollectControls(QQuickItem* item, std::vector<QQuickItem*>& controls) {
    if (!item->isVisible() || item->inherits("QQuick3DViewport"))
        return;
    if (item->acceptedMouseButtons() && !item->inherits("QQuickText") && !item->inherits("QQuickOverlay") &&
        item->width() >= 2 && item->height() >= 2)
        controls.push_back(item);
    for (QQuickItem* child : item->childItems())
        CollectControls(child, controls);
}

/// Plays the client at random, with clicks on whatever controls are on view and with keys, and checks often that
/// Escape, or the login button once logged out, leads back to the main view. The seed and the number of actions
/// come from RANDOM_PLAY_SEED and RANDOM_PLAY_ACTIONS.
class RandomPlay : public Journey {
protected:
    /// One random action. Returns what it did, for the record of a failure.
    QString Act() {
        const int kind = Pick(100);
        if (kind < 72)
            return ClickControl();
        if (kind < 82)
            return TypeText();
        if (kind < 94)
            return PressKey();
        if (kind < 98)
            return ClickAnywhere();
        return Scroll();
    }

    /// Escape must leave the game scene's main view with nothing over it; after a log-out, logging in must.
    void CheckWayBack(int action) {
        if (!InGameScene()) {
            ASSERT_TRUE(QTest::qWaitFor([this] { return Step(), AtLoginScreen(); }, 60'000))
                << "No login screen after action " << action << "\n"
                << Recent();
            LeaveScreens(action, {"MainMenu"});
            if (HasFailure())
                return;
            Choose("MainMenu/form", 0);
            SubmitLogin();
            ASSERT_TRUE(QTest::qWaitFor([this] { return Step(), InGameScene() && Find("MainView").Visible(); }, 60'000))
                << "Logging in again failed after action " << action << "\n"
                << Recent();
            ++logins;
        }
        LeaveScreens(action, mainViewScreens);
        ASSERT_TRUE(InGameScene() && Find("MainView").Visible()) << "No main view after action " << action;
    }

    /// Escape closes what it can. Some screens stay by design, such as a trade under way or a help page, and then a
    /// button of theirs must be the way out.
    void LeaveScreens(int action, const QSet<QString>& staying) {
        PlayThroughIntro();
        // An open dropdown takes the first Escape for itself.
        if (MenuOpen()) {
            Record("way back: Escape closes a dropdown");
            Press(Qt::Key_Escape);
        }
        Press(Qt::Key_Escape);
        QStringList over = ScreensOver(staying);
        for (int tries = 0; tries < 6 && !over.isEmpty(); ++tries) {
            QQuickItem* out = WayOut(over);
            if (!out)
                break;
            Record("way back: " + ControlName(*out));
            const QPointF centre = out->mapToScene({out->width() / 2, out->height() / 2});
            QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
            Settle();
            if (MenuOpen())
                Press(Qt::Key_Escape);
            Press(Qt::Key_Escape);
            over = ScreensOver(staying);
        }
        EXPECT_TRUE(over.isEmpty()) << "After action " << action << ", nothing leads away from "
                                    << over.join(", ").toStdString() << ".\n"
                                    << Recent();
        if (!over.isEmpty())
            Picture(QString("random-play-dead-end-%1").arg(action));
    }

    /// A new player's intro has no way out but through: its Next button, and the battle that it leads to, which the
    /// server ends once the battle's guide is closed. It is over when its narration is gone for good.
    void PlayThroughIntro() {
        const auto panel = [] { return Menu::instance ? Menu::instance->cutSceneTextPanel.Get() : nullptr; };
        if (!panel() || !panel()->Visible())
            return;
        Record("way back: through the intro");
        for (int tries = 0; tries < 600 && panel(); ++tries) {
            Settle();
            if (Find("BattleGuide").Visible()) {
                Click("BattleGuide/close");
            } else if (panel()->Visible()) {
                // What the play opened in the battle may still stand over the narration.
                QQuickItem* next = ItemOf(Find("CutsceneText/next"));
                const QPointF centre = next ? next->mapToScene({next->width() / 2, next->height() / 2}) : QPointF();
                QQuickItem* out =
                    next && window->ControlAt(centre) == next ? next : WayOut(ScreensOver(mainViewScreens));
                if (out)
                    QTest::mouseClick(window.get(), Qt::LeftButton, {},
                                      out->mapToScene({out->width() / 2, out->height() / 2}).toPoint());
                else
                    Press(Qt::Key_Escape);
            }
            Advance(0.2);
        }
    }

    /// A button on view of one of the screens that closes it.
    QQuickItem* WayOut(const QStringList& screens) {
        static const QRegularExpression ways("close|cancel|back|^no$|^ok$|^done$|^decline$",
                                             QRegularExpression::CaseInsensitiveOption);
        std::vector<QQuickItem*> controls;
        CollectControls(window->contentItem(), controls);
        for (QQuickItem* item : controls) {
            auto* button = qobject_cast<ui::Button*>(item->property("widget").value<QObject*>());
            const auto* screen = button ? button->Enclosing<ui::Screen>() : nullptr;
            const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
            if (screen && screens.contains(screen->Name()) && ways.match(button->Name()).hasMatch() &&
                window->ControlAt(centre) == item)
                return item;
        }
        return nullptr;
    }

    /// The screens on view besides those that belong where the player should be.
    QStringList ScreensOver(const QSet<QString>& staying) const {
        QStringList over;
        for (ui::Screen* screen : ui::Screen::All())
            if (screen->Visible() && !staying.contains(screen->Name()) && !transient.contains(screen->Name()))
                over << screen->Name();
        return over;
    }

    QSet<QString> VisibleScreens() const {
        QSet<QString> names;
        for (ui::Screen* screen : ui::Screen::All())
            if (screen->Visible())
                names << screen->Name();
        return names;
    }

public:
    /// Prints the actions that led to a warning, which fails the play as any warning fails a journey.
    void Warned(const QString& line) const {
        std::printf("Warning \"%s\"\n%s\n", qPrintable(line), Recent().c_str());
        std::fflush(stdout);
    }

protected:
    std::string Recent() const {
        return ("Last actions:\n  " + QStringList(history.begin(), history.end()).join("\n  ")).toStdString();
    }

    /// With RANDOM_PLAY_TRACE set, every action is printed as it happens, so that a crash shows what it followed.
    void Trace(const QString& line) const {
        if (tracing) {
            std::printf("%s\n", qPrintable(line));
            std::fflush(stdout);
        }
    }

    void Record(const QString& action) {
        history.push_back(action);
        if (history.size() > 25)
            history.pop_front();
    }

    int Pick(int below) { return std::uniform_int_distribution(0, below - 1)(random); }

    std::mt19937 random{quint32(FromEnvironment("RANDOM_PLAY_SEED", 16))};
    /// The screens of the bare main view, as the first Escape after login leaves them.
    QSet<QString> mainViewScreens;
    /// Parts of the main view that come and go with its state, and notices that the server may raise at any time.
    const QSet<QString> transient{"ChatTab",       "BattleStatusBanner", "Notification",      "OneLineNotification",
                                  "CenterMessage", "LevelUpScreen",      "ModuleGainedPanel", "LeaderGainedScreen"};
    std::deque<QString> history;
    const bool tracing = qEnvironmentVariableIsSet("RANDOM_PLAY_TRACE");
    int logins = 0, clicks = 0, skipped = 0;

private:
    QString ClickControl() {
        std::vector<QQuickItem*> controls;
        CollectControls(window->contentItem(), controls);
        // Only controls that would take the click, not those covered by others.
        std::erase_if(controls, [this](QQuickItem* item) {
            const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
            return window->ControlAt(centre) != item || !QRectF({}, window->size()).contains(centre) ||
                   leaves.contains(ControlName(*item).section('/', -1));
        });
        if (controls.empty()) {
            ++skipped;
            return "no control on view";
        }
        QQuickItem* item = controls[Pick(int(controls.size()))];
        const QPointF within(0.1 + 0.8 * Pick(100) / 100.0, 0.1 + 0.8 * Pick(100) / 100.0);
        // A control may reach past the window's edge; the click stays inside.
        const QPoint seen = item->mapToScene({item->width() * within.x(), item->height() * within.y()}).toPoint();
        const QPoint point(std::clamp(seen.x(), 0, window->width() - 1), std::clamp(seen.y(), 0, window->height() - 1));
        const QString name = ControlName(*item);
        Trace("  clicking " + name);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, point);
        ++clicks;
        Pass(0.1);
        return "click " + name;
    }

    QString TypeText() {
        static const QString letters = "abcxyz 0123456789-.,<>&\"'/\\é漢😀";
        QString text;
        for (int n = 1 + Pick(8); n > 0; --n)
            text += letters.mid(Pick(int(letters.size())), 1);
        // A lone half of a surrogate pair is what a broken keyboard would send too.
        Type(text);
        return "type " + text;
    }

    QString PressKey() {
        static const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Tab,
                                       Qt::Key_Delete, Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Space};
        const Qt::Key key = keys[Pick(std::size(keys))];
        QTest::keyClick(window.get(), key);
        Pass(0.1);
        return "key " + QKeySequence(key).toString();
    }

    QString ClickAnywhere() {
        const QPoint point(Pick(window->width()), Pick(window->height()));
        if (QQuickItem* control = window->ControlAt(point);
            control && leaves.contains(ControlName(*control).section('/', -1)))
            return "no click on " + ControlName(*control);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, point);
        if (Pick(3) == 0)
            QTest::mouseDClick(window.get(), Qt::LeftButton, {}, point);
        Pass(0.1);
        return QString("click at %1, %2").arg(point.x()).arg(point.y());
    }

    QString Scroll() {
        const QPoint from(Pick(window->width()), Pick(window->height()));
        if (Pick(2)) {
            const int notches = Pick(9) - 4;
            Wheel(from, notches);
            return QString("wheel %1 at %2, %3").arg(notches).arg(from.x()).arg(from.y());
        }
        const QPoint to(Pick(window->width()), Pick(window->height()));
        Drag(from, to);
        return QString("drag from %1, %2 to %3, %4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
    }

    /// Lets some time pass, and lays the screens out so that the next pick sees them.
    void Pass(double seconds) {
        Advance(seconds);
        window->grabWindow();
        Step();
    }

    /// Controls that end the program, or switch to the live server, which the stand-in is not.
    const QSet<QString> leaves{"exit", "secretFirst", "secretSecond", "secretThird"};
};

/// The play that is running, so that a warning can say which action it followed.
RandomPlay* playing = nullptr;
QtMessageHandler recordWarning = nullptr;

void WarnAfterAction(QtMsgType type, const QMessageLogContext& context, const QString& line) {
    if (playing && type != QtInfoMsg && type != QtDebugMsg)
        playing->Warned(line);
    recordWarning(type, context, line);
}

TEST_F(RandomPlay, AlwaysFindsTheWayBack) {
    playing = this;
    recordWarning = qInstallMessageHandler(WarnAfterAction);
    const auto restore = qScopeGuard([] {
        qInstallMessageHandler(recordWarning);
        playing = nullptr;
    });
    const int actions = FromEnvironment("RANDOM_PLAY_ACTIONS", 600);
    const int checkEvery = 150;
    LogIn({1280, 720});
    Press(Qt::Key_Escape);
    mainViewScreens = VisibleScreens();
    QElapsedTimer clock;
    clock.start();
    int done = 0;
    while (done < actions && !HasFatalFailure()) {
        const int action = ++done;
        Record(QString::number(action) + ": " + Act());
        Trace(history.back());
        if (quit)
            FAIL() << "The client quit.\n" << Recent();
        if (action % checkEvery == 0 || action == actions)
            CheckWayBack(action);
        if (action % 1000 == 0) {
            std::printf("%d actions in %.0f s\n", action, double(clock.elapsed()) / 1000);
            std::fflush(stdout);
        }
    }
    Picture("random-play-end");
    std::printf("Random play: %d actions, %d clicks on controls, %d with none on view, %d logins, %.0f s\n", done,
                clicks, skipped, logins, double(clock.elapsed()) / 1000);
}

} // namespace
} // namespace Tessaryne
