#include "rig/journey.h"

#include "catalogue/game_variables.h"
#include "core/connection/main_menu.h"
#include "engine/space/graphics.h"
#include "engine/view/window.h"

#include <QEventLoop>
#include <QTest>

namespace Tessaryne {
namespace {

/// The mean difference of two pictures, from 0 to 255.
double Difference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / a.width() / a.height();
}

TEST_F(Journey, ChangesSettingsBeforeLogin) {
    Launch({1024, 768});
    Click("MainMenu/settings");
    Choose("SettingsScreen/rows/Bloom/dropdown", 3);
    CheckRowsWhole("SettingsScreen/rows/Bloom/dropdown", 3, "settings-graphics");
    Choose("SettingsScreen/page", 1);
    Click("SettingsScreen/rows/Music volume/slider", {0.25, 0.5});
    EXPECT_NEAR(GameVariables.musicVolume, 0.25, 0.05);
    Picture("settings-sound");
    // The long texts scroll in their dialog and rest on whole lines.
    Click("SettingsScreen/changelog");
    CheckProseWhole("ReadingScreen", 3, "settings-changelog");
    Click("ReadingScreen/close");
    Click("SettingsScreen/thanks");
    CheckProseWhole("ReadingScreen", 3, "settings-thanks");
    Click("ReadingScreen/close");
    Click("SettingsScreen/close");
    Picture("login-bloom");
    Type("MainMenu/usernameInput", "pilot");
    MainMenu::instance->loadingScreen.Show();
    Settle();
    Picture("loading");
}

TEST_F(Journey, ComparesLowWithHighAndLogsOut) {
    LogIn({1280, 720});
    std::vector<QImage> views;
    for (const QString quality : {"low", "high"}) {
        Click("MainView/tools/Settings/button");
        Click("SettingsScreen/" + quality);
        Click("SettingsScreen/close");
        Click("MainView/dock/Home/button");
        views.push_back(Picture("quality-" + quality));
    }
    EXPECT_GT(Difference(views[0], views[1]), 0.5);

    Click("MainView/tools/Music/button");
    Click("MusicScreen/nextTrack");
    EXPECT_TRUE(TextOf("MusicScreen/trackName").endsWith(" - Tessaryne"));
    Picture("music");

    Server().Send(SendByte{44});
    Settle();
    Picture("anti-macro");
    Click("AntiMacroScreen/notABotButton");

    Click("MainView/tools/Settings/button");
    Choose("SettingsScreen/page", 2);
    CheckRowsWhole("SettingsScreen/rows/Chat font size/dropdown", 3, "settings-interface");
    Choose("SettingsScreen/page", 3);
    // Backspace in a text field edits it, and does not go back.
    Type("SettingsScreen/deleteInput", "Deletes");
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Find<ui::TextInput>("SettingsScreen/deleteInput").Text(), "Delete");
    EXPECT_TRUE(Find("SettingsScreen").Visible());
    Click("SettingsScreen/deleteAccount");
    EXPECT_EQ(TextOf("Notification/header"), "Delete Account");
    Picture("settings-account");
    Click("SettingsScreen/logOut");
    EXPECT_TRUE(Find("MainMenu/login").Visible());
}

TEST_F(Journey, RestsWhileMinimisedAndWakesOnRestore) {
    LogIn({640, 480});
    engine::graphics.resolution = {640, 480};
    engine::graphics.fullscreen = false;
    window->RunFrames();
    int frames = 0;
    const auto present = world.present;
    world.present = [&] { ++frames, present(); };
    const auto framesInASecond = [&] {
        frames = 0;
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        return frames;
    };
    // Frames flow while shown. Software drawing on a loaded machine may take far longer
    // than a frame's time, so wait for them rather than count them in one second.
    frames = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames >= 10; }, 10000));
    window->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->visibility() == QWindow::Minimized; }));
    // Enough for the connection and the timers, far below any frame limit.
    EXPECT_LE(framesInASecond(), 6);
    window->showNormal();
    frames = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames >= 10; }, 10000));
    world.present = present;
}

} // namespace
} // namespace Tessaryne
