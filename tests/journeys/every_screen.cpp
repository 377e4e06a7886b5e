/*
 * Brings every screen into view at several window sizes and checks that its widgets are laid out,
 * that its buttons act and can be reached, and that a phone's controls fit a finger. CheckAll goes
 * over the screens, Check shows one and puts it back as it was, and the other checks descend its
 * tree of objects. A separate test resizes one running client through several devices to see which
 * layout it picks.
 */
#include "rig/journey.h"

#include "catalogue/game_variables.h"
#include "engine/ui/list.h"
#include "engine/ui/pin.h"
#include "engine/view/window.h"
#include "screens/framework/menu.h"

#include <QQuickItem>

#include <cmath>
#include <ostream>

namespace Tessaryne {
namespace {

/// A window size, and whether the client behaves as on a phone: Android's ways, and touch.
struct Display {
    QSize size;
    bool phone = false;
};

// GoogleTest finds this by its name and argument type and uses it to describe the parameter in its
// messages, as in "2400 × 1080, a phone".
void PrintTo(const Display& display, std::ostream* out) {
    *out << display.size.width() << " × " << display.size.height() << (display.phone ? ", a phone" : "");
}

class EveryScreen : public Journey, public testing::WithParamInterface<Display> {
protected:
    // The base sets up the world first, and the display's traits go in before the test body
    // launches the client, so that it starts with them.
    void SetUp() override {
        Journey::SetUp();
        world.platform.android = GetParam().phone;
        world.platform.screenInches = GetParam().phone ? phoneInches : 0;
        GameVariables.forceTouchEnabled = GetParam().phone;
    }

    // The width alone keeps the pictures apart, as each display in use has its own: 1024, 1920 or
    // 2400.
    QString Size() const { return QString::number(GetParam().size.width()); }

    void CheckAll() {
        // The loop runs over a copy, since showing a screen may change the list of screens; a
        // reference that is empty is passed over.
        for (const engine::Ref<ui::Screen>& screen :
             std::vector<engine::Ref<ui::Screen>>(ui::Screen::All().begin(), ui::Screen::All().end()))
            if (screen)
                Check(*screen);
    }

private:
    // A screen shows only if all its ancestors do, so the hidden ones from the screen up to the
    // root are noted and shown. Only those are hidden again at the end, which leaves the state as
    // the next screen's check expects it.
    void Check(ui::Screen& screen) {
        std::vector<engine::Object*> wereHidden;
        for (engine::Object* object = &screen; object; object = object->Parent())
            if (!object->Shown())
                wereHidden.push_back(object);
        for (engine::Object* object : wereHidden)
            object->Show();
        // A screen that opens hides the chat in play, so it is pictured without it too.
        const bool hidesChat = Menu::instance && !screen.Name().startsWith("Chat") && screen.Name() != "MainView";
        if (hidesChat)
            Menu::instance->TempHideChat();
        world.present();
        // Drawing a frame brings the items' sizes and places up to date for the checks below; the
        // image itself is dropped.
        window->grabWindow();
        // Each screen alone over the view, for looking at by eye; off by default, as it takes a while.
        if (qEnvironmentVariableIsSet("SCREEN_PICTURES"))
            Picture(QString("every-%1-%2").arg(Size(), screen.Name()));
        EXPECT_TRUE(window->LayoutOf(screen)) << screen.Name().toStdString() << " has no layout";
        CheckWidgets(screen, screen.Name());
        if (screen.Waiting())
            CheckWaiting(screen);
        // A missing layout has been reported above and does not end the check, so it is tested
        // again before it is dereferenced.
        if (GetParam().phone && window->LayoutOf(screen))
            CheckFingers(*window->LayoutOf(screen), screen.Name(), false);
        for (engine::Object* object : wereHidden)
            object->Hide();
        if (hidesChat)
            Menu::instance->TempUnhideChat();
    }

    // Descends through widgets only. A nested screen is left out with all below it, because
    // CheckAll takes screens one by one.
    void CheckWidgets(engine::Object& parent, const QString& parentPath) {
        for (engine::Object* child : parent.Children()) {
            auto* widget = dynamic_cast<ui::Widget*>(child);
            if (!widget || dynamic_cast<ui::Screen*>(widget))
                continue;
            const QString path = parentPath + "/" + widget->Name();
            SCOPED_TRACE(path.toStdString());
            // A group may be drawn through its parts alone, and only rows in sight have items.
            QQuickItem* item = ItemOf(*widget, false);
            const bool optional = dynamic_cast<ui::Group*>(widget) || parent.Enclosing<ui::ListBase>();
            EXPECT_TRUE(item || optional) << "no layout shows it";
            if (const auto* button = dynamic_cast<ui::Button*>(widget)) {
                EXPECT_TRUE(button->action) << "it has no action";
                EXPECT_TRUE(!item || Reachable(*item)) << "it is off screen";
            }
            CheckWidgets(*widget, path);
        }
    }

    /// A screen that waits for its data says so, and offers nothing but its ways out.
    void CheckWaiting(ui::Screen& screen) {
        SCOPED_TRACE(screen.Name().toStdString() + ", waiting");
        QQuickItem* layout = window->LayoutOf(screen);
        const auto shown = layout ? layout->findChildren<QQuickItem*>("waiting") : QList<QQuickItem*>{};
        // Without a layout the list is empty, so this fails as well instead of passing unnoticed.
        EXPECT_TRUE(std::ranges::any_of(shown, &QQuickItem::isVisible)) << "it does not say that it waits";
        CheckNothingLive(screen);
    }

    // Goes through every child, also those that are not widgets. A button passes if it has no
    // item, is marked wayOut, or is hidden or disabled.
    void CheckNothingLive(engine::Object& parent) {
        for (engine::Object* child : parent.Children()) {
            const auto* button = dynamic_cast<ui::Button*>(child);
            if (QQuickItem* item = button ? ItemOf(*button, false) : nullptr; item && !button->wayOut) {
                EXPECT_FALSE(item->isVisible() && item->isEnabled()) << button->Name().toStdString() << " is live";
            }
            CheckNothingLive(*child);
        }
    }

    // An item inside a flickable can be scrolled into sight, and one under a Pin is accepted too,
    // so their present place does not count. A hidden item passes as well.
    bool Reachable(QQuickItem& item) const {
        for (QQuickItem* above = item.parentItem(); above; above = above->parentItem())
            if (above->inherits("QQuickFlickable") ||
                qobject_cast<ui::Pin*>(above->property("widget").value<QObject*>()))
                return true;
        // One pixel of slack absorbs rounding: at 1024 × 768 a button may end at 1024.6, but not
        // at 1026.
        const QRectF room = QRectF({}, window->size()).adjusted(-1, -1, 1, 1);
        return !item.isVisible() || room.contains(item.mapRectToScene(item.boundingRect()));
    }
};

TEST_P(EveryScreen, ShowsAllItsWidgets) {
    Launch(GetParam().size);
    CheckAll();
    Settle();
    Picture(QString("login-%1").arg(Size()));
    Type("MainMenu/usernameInput", "pilot");
    Type("MainMenu/passwordInput", "secret");
    Click("MainMenu/login");
    AwaitFadeIn();
    Picture(QString("main-view-%1").arg(Size()));
    // The second round runs with the game loaded, when Menu::instance exists and the game's own
    // screens can be checked.
    CheckAll();
    Advance(5);
    Click("MainView/dock/Overview/button");
    Settle();
    Picture(QString("overview-%1").arg(Size()));
}

/// A touch screen takes the desktop's layout where its controls already fit a finger, as on a large tablet, and the
/// phone's, with a shorter canvas and larger controls, where they would not.
TEST_F(Journey, ATouchScreenTakesTheLayoutThatFitsAFinger) {
    if (qEnvironmentVariableIsSet("JOURNEY_DISPLAY"))
        GTEST_SKIP() << "the cases choose their own displays";
    struct Case {
        const char* device;
        QSize size;
        bool android;
        double inches;
        bool phone;
        double scale;
    };
    // The expected scales keep the canvas at least 1600 wide: 1024 / 0.64 and 1280 / 0.8 both give
    // 1600. The 8-inch tablet needs the phone's layout because a button of 60 would be 48 pixels
    // high there, where 7 mm take about 52; on the 9.7-inch one it is about 77 against 73.
    const Case cases[] = {
        {"a desktop", {1920, 1080}, false, 0, false, 1},
        {"a small desktop window", {1024, 768}, false, 0, false, 0.64},
        {"a 6.5-inch phone", {2400, 1080}, true, 6.5, true, 1.5},
        {"a 9.7-inch tablet", {2048, 1536}, true, 9.7, false, 1.28},
        {"an 8-inch tablet", {1280, 800}, true, 8, true, 0.8},
    };
    Launch({1920, 1080});
    QQuickItem& stage = *window->rootObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // The platform is changed before the resize, so that the layout for the new size is worked
        // out with the new traits.
        world.platform.android = c.android;
        world.platform.screenInches = c.inches;
        window->resize(c.size);
        Settle();
        EXPECT_EQ(stage.property("phone").toBool(), c.phone);
        EXPECT_NEAR(stage.property("canvas").value<QQuickItem*>()->scale(), c.scale, 0.005);
        // The login button is of the kit's usual height.
        const QQuickItem& login = Reach("MainMenu/login");
        const double height = login.mapRectToScene(QRectF(0, 0, login.width(), login.height())).height();
        // Pixels along the diagonal over its length in millimetres. The desktop cases give no
        // inches, so only the Android branch may use it.
        const double perMm = std::hypot(c.size.width(), c.size.height()) / (c.inches * 25.4);
        if (c.android)
            EXPECT_GE(height, 7 * perMm) << "a finger misses it";
        else
            EXPECT_NEAR(height, 60 * c.scale, 0.5) << "the desktop keeps its size";
    }
}

INSTANTIATE_TEST_SUITE_P(At, EveryScreen,
                         testing::Values(Display{{1024, 768}}, Display{{1920, 1080}}, Display{{2400, 1080}, true}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, hence
                             // "1024", "1920" and "2400Phone".
                             return std::to_string(info.param.size.width()) + (info.param.phone ? "Phone" : "");
                         });

} // namespace
} // namespace Tessaryne
