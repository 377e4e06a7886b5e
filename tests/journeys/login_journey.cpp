/*
 * Drives the login forms: one test signs in by keyboard, loses the connection and signs in again,
 * while the other resets a password and registers. The first reads its outcome from texts on view,
 * the second also from the scene's index and the stored credentials.
 */
#include "rig/journey.h"

#include "core/messages/social.h"
#include "engine/view/window.h"

namespace Tessaryne {
namespace {

TEST_F(Journey, LogsInWithTheKeyboardAlone) {
    Launch();
    Type("pilot");
    Press(Qt::Key_Tab);
    Type("secret");
    Picture("login");
    EXPECT_EQ(Find<ui::TextInput>("MainMenu/usernameInput").Text(), "pilot");
    // Return submits the form from the password field, with no click on the login button.
    Press(Qt::Key_Return);
    EXPECT_EQ(TextOf("MainView/planetNameText"), "Planet: New Haven");
    // The fade from black over the new scene lets clicks through.
    ASSERT_TRUE(Find("ScreenFadeIn/fadeScreen").Visible());
    Picture("main-view-fading");
    // Has to come before AwaitFadeIn: once the fade is over, the click would show nothing about
    // it.
    Click("MainView/resetCamera");
    AwaitFadeIn();
    Server().Send(MessagePacket{"Server", "Maintenance begins in ten minutes. Dock your fleets.", {}, 3});
    Settle();
    EXPECT_EQ(TextOf("CenterMessage/centerText"), "Server: Maintenance begins in ten minutes. Dock your fleets.");
    Picture("main-view-broadcast");

    Server().Close();
    Settle();
    // The broadcast outlasts the connection that brought it.
    EXPECT_TRUE(Find("CenterMessage").Visible());
    Picture("login-connection-lost");
    Type("MainMenu/usernameInput", "pilot");
    Type("MainMenu/passwordInput", "secret");
    Click("MainMenu/login");
    Advance(1.5);
    EXPECT_EQ(TextOf("MainView/planetNameText"), "Planet: New Haven");
}

TEST_F(Journey, ResetsAPasswordAndRegisters) {
    Launch({1024, 768});
    // As a phone the forms scroll as one page: wherever a finger leaves it, it comes to rest with no field cut at the
    // window's edges.
    QQuickItem& page = OutermostView(*ItemOf(Find("MainMenu/form")));
    const auto swipeUp = [&](const QString& where) {
        const QSize size = window->size();
        // At 1024 by 768 the finger goes from (25, 512) to (25, 384), 128 pixels up near the left
        // edge. When not run as a phone, only the check below happens.
        if (Phone())
            Drag({size.width() / 40, size.height() * 2 / 3}, {size.width() / 40, size.height() / 2}, true);
        CheckWholeInSight(page, where);
    };
    Choose("MainMenu/form", 2);
    Type("MainMenu/resetUsernameInput", "pilot");
    Type("MainMenu/resetEmailInput", "pilot@example.org");
    Type("MainMenu/resetNewPasswordInput", "fresh");
    Click("MainMenu/resetPassword");
    EXPECT_EQ(TextOf("Notification/header"), "Password Reset");
    swipeUp("login-reset");
    Picture("login-reset");
    Click("Notification/close");

    Choose("MainMenu/form", 1);
    Type("MainMenu/desiredUsernameInput", "pilot");
    Type("MainMenu/desiredPasswordInput", "secret");
    Click("MainMenu/generateCorpName");
    Click("MainMenu/generateStarName");
    swipeUp("login-register");
    Picture("login-register");
    Click("MainMenu/emailHelp");
    Picture("login-help");
    Click("HelpBox/close");
    Click("MainMenu/createAccount");
    Settle();
    EXPECT_EQ(world.SceneIndex(), 2);
    // The reset form was given "fresh", so this value tells the registered password from the reset
    // one.
    EXPECT_EQ(credentials->secrets["StoredPassword"], "secret");
}

} // namespace
} // namespace Tessaryne
