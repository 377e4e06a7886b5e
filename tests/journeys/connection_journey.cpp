#include "rig/journey.h"

#include "core/shell/scenes.h"
#include "requests/account.h"
#include "scene/battle/battle.h"
#include "screens/framework/menu.h"
#include "screens/social/trade.h"

#include <QTest>

namespace Tessaryne {
namespace {

/// The connection to the server is cut at one step of playing; the player must land at the login screen and be
/// able to log in again.
class ConnectionCut : public Journey {
protected:
    // Each poll moves the client on by one step and then looks, through the comma operator. The
    // limit of 30,000 ms is real time, not the game's clock.
    void WaitForLoginScreen() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return Step(), AtLoginScreen(); }, 30'000))
            << "The client did not return to the login screen.";
        Settle();
    }

    void LogInAgain() {
        WaitForLoginScreen();
        // Not every cut leaves a notification, so it is closed only where one shows.
        if (Find("Notification").Visible())
            Click("Notification/close");
        SubmitLogin();
        // The order matters: the view is looked up only once the game's scene is in, and its text
        // only once the view shows. The planet's name proves that the data arrived too.
        const auto inGame = [this] {
            return Step(), InGameScene() && Find("MainView").Visible() &&
                               TextOf("MainView/planetNameText") == "Planet: New Haven";
        };
        ASSERT_TRUE(QTest::qWaitFor(inGame, 30'000)) << "Logging in again failed.";
        Settle();
    }
};

TEST_F(ConnectionCut, WhileNoServerListens) {
    // The port is read before closing, as a closed server no longer reports it, and the server
    // must come back where the client looks for it.
    const quint16 port = server.serverPort();
    server.close();
    Open();
    Advance(11);
    EXPECT_THAT(TextOf("Notification/body").toStdString(), testing::StartsWith("Unable to connect!"));
    Picture("connection-refused");
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, port));
    LogInAgain();
}

TEST_F(ConnectionCut, BeforeTheGreeting) {
    // The exchange makes the handler cut the first session alone: cut is true once and false from
    // then on, so the second login gets through. It is set before Open so that the first session
    // meets it.
    server.onSession = [cut = true](standin::Session& session) mutable {
        if (std::exchange(cut, false))
            session.CutAt<Ready>();
    };
    Open();
    Advance(1);
    EXPECT_EQ(TextOf("MainMenu/announcementText"), "");
    LogInAgain();
    EXPECT_FALSE(TextOf("MainView/solarSystemText").isEmpty());
}

TEST_F(ConnectionCut, AtTheLoginScreen) {
    Launch();
    Server().Close();
    Advance(0.5);
    EXPECT_TRUE(AtLoginScreen());
    LogInAgain();
}

TEST_F(ConnectionCut, WhileTheLoginIsAnswered) {
    Launch();
    Server().CutAt<LoginPacket>();
    SubmitLogin();
    LogInAgain();
}

TEST_F(ConnectionCut, WhileTheGameLoads) {
    Launch();
    // SendByte carries many commands under one id, so the body is read to find the one that asks
    // for the login data. Any other envelope yields nullopt, which counts as no match.
    Server().CutAt([](const Envelope& envelope) {
        const auto command = envelope.id == SendByte::id ? Deserialize<SendByte>(envelope.body) : std::nullopt;
        return command && CodeOf(*command) == PacketHandling::Code::requestLoginData;
    });
    SubmitLogin();
    WaitForLoginScreen();
    EXPECT_TRUE(Find("CenterMessage").Visible());
    Picture("connection-lost-loading");
    LogInAgain();
}

TEST_F(ConnectionCut, InABattle) {
    LogIn();
    Click("MainView/encounterButton");
    Click("FleetEncounterScreen/fight");
    Advance(1.4);
    ASSERT_TRUE(Menu::instance->battle.Visible());
    Server().Close();
    WaitForLoginScreen();
    EXPECT_TRUE(Find("CenterMessage").Visible());
    Picture("connection-lost-battle");
    LogInAgain();
    EXPECT_FALSE(Menu::instance->battle.Visible());
    EXPECT_FALSE(Find("BattleScreen").Visible());
    // A new battle starts from the beginning.
    Click("MainView/encounterButton");
    Click("FleetEncounterScreen/fight");
    Advance(1.4);
    // Ships kept from the cut battle would raise this count.
    EXPECT_EQ(Menu::instance->battle.Ships().size(), 28u);
}

TEST_F(ConnectionCut, InATrade) {
    LogIn();
    Click("MainView/rail/Trade/button");
    Type("TradeRequestScreen/tradeRequestNameInput", "Mira Stenholm");
    Click("TradeRequestScreen/request");
    // Something is put into the trade before the cut, so that the empty list at the end proves
    // that it was cleared.
    Click("TradeScreen/storageLines/0/add");
    ASSERT_TRUE(Menu::instance->trade.Visible());
    Server().Close();
    WaitForLoginScreen();
    LogInAgain();
    EXPECT_FALSE(Menu::instance->trade.Visible());
    Click("MainView/rail/Trade/button");
    Type("TradeRequestScreen/tradeRequestNameInput", "Mira Stenholm");
    Click("TradeRequestScreen/request");
    EXPECT_EQ(Menu::instance->trade.sendingEntryParent.Size(), 0);
}

} // namespace
} // namespace Tessaryne
