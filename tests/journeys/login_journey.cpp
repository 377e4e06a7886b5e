#include "rig/journey.h"

#include "core/messages/social.h"

namespace Tessaryne {
namespace {

TEST_F(Journey, LogsInWithTheKeyboardAlone) {
    Launch();
    Type("pilot");
    Press(Qt::Key_Tab);
    Type("secret");
    Picture("login");
    EXPECT_EQ(Find<ui::TextInput>("MainMenu/usernameInput").Text(), "pilot");
    Press(Qt::Key_Return);
    EXPECT_EQ(TextOf("MainView/planetNameText"), "Planet: New Haven");
    // The fade from black over the new scene lets clicks through.
    ASSERT_TRUE(Find("ScreenFadeIn/fadeScreen").Visible());
    Picture("main-view-fading");
    Click("MainView/resetCamera");
    AwaitFadeIn();
    Server().Send(MessagePacket{"Server", "Maintenance begins in ten minutes. Dock your fleets.", {}, 3});
    Settle();
    EXPECT_EQ(TextOf("CenterMessage/centerText"), "Server: Maintenance begins in ten minutes. Dock your fleets.");
    Picture("main-view-broadcast");

    Server().Close();
    Settle();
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
    Choose("MainMenu/form", 2);
    Type("MainMenu/resetUsernameInput", "pilot");
    Type("MainMenu/resetEmailInput", "pilot@example.org");
    Type("MainMenu/resetNewPasswordInput", "fresh");
    Click("MainMenu/resetPassword");
    EXPECT_EQ(TextOf("Notification/header"), "Password Reset");
    Picture("login-reset");
    Click("Notification/close");

    Choose("MainMenu/form", 1);
    Type("MainMenu/desiredUsernameInput", "pilot");
    Type("MainMenu/desiredPasswordInput", "secret");
    Click("MainMenu/generateCorpName");
    Click("MainMenu/generateStarName");
    Picture("login-register");
    Click("MainMenu/emailHelp");
    Picture("login-help");
    Click("HelpBox/close");
    Click("MainMenu/createAccount");
    Settle();
    EXPECT_EQ(world.SceneIndex(), 2);
    EXPECT_EQ(credentials->secrets["StoredPassword"], "secret");
}

} // namespace
} // namespace Tessaryne
