#include "rig/journey.h"

#include "engine/ui/list.h"
#include "engine/ui/pin.h"
#include "engine/view/window.h"

#include <QQuickItem>

namespace Tessaryne {
namespace {

class EveryScreen : public Journey, public testing::WithParamInterface<QSize> {
protected:
    void CheckAll() {
        for (const engine::Ref<ui::Screen>& screen :
             std::vector<engine::Ref<ui::Screen>>(ui::Screen::All().begin(), ui::Screen::All().end()))
            if (screen)
                Check(*screen);
    }

private:
    void Check(ui::Screen& screen) {
        std::vector<engine::Object*> wereHidden;
        for (engine::Object* object = &screen; object; object = object->Parent())
            if (!object->Shown())
                wereHidden.push_back(object);
        for (engine::Object* object : wereHidden)
            object->Show();
        world.present();
        window->grabWindow();
        EXPECT_TRUE(window->LayoutOf(screen)) << screen.Name().toStdString() << " has no layout";
        CheckWidgets(screen, screen.Name());
        for (engine::Object* object : wereHidden)
            object->Hide();
    }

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

    bool Reachable(QQuickItem& item) const {
        for (QQuickItem* above = item.parentItem(); above; above = above->parentItem())
            if (above->inherits("QQuickFlickable") ||
                qobject_cast<ui::Pin*>(above->property("widget").value<QObject*>()))
                return true;
        const QRectF room = QRectF({}, window->size()).adjusted(-1, -1, 1, 1);
        return !item.isVisible() || room.contains(item.mapRectToScene(item.boundingRect()));
    }
};

TEST_P(EveryScreen, ShowsAllItsWidgets) {
    Launch(GetParam());
    CheckAll();
    Settle();
    Picture(QString("login-%1").arg(GetParam().width()));
    Type("MainMenu/usernameInput", "pilot");
    Type("MainMenu/passwordInput", "secret");
    Click("MainMenu/login");
    Picture(QString("main-view-%1").arg(GetParam().width()));
    CheckAll();
    Advance(5);
    Click("MainView/dock/Overview/button");
    Settle();
    Picture(QString("overview-%1").arg(GetParam().width()));
}

INSTANTIATE_TEST_SUITE_P(At, EveryScreen, testing::Values(QSize(1024, 768), QSize(2400, 1080)),
                         [](const auto& info) { return std::to_string(info.param.width()); });

} // namespace
} // namespace Tessaryne
