/*
 * Drives the login screen and the shell around it through a test rig. A test fills in forms,
 * clicks or presses keys, hands in server messages and moves time on, then checks what was sent,
 * shown, logged and stored. LoginTest cases start the client themselves with Launch or LogIn,
 * while GameTest cases use it at once. The form helpers and the login tests share
 * MainMenu::instance, which is null once the home system has arrived, so forms have to be filled
 * before that.
 */
#include "rig/game_test.h"

#include "catalogue/game_variables.h"
#include "catalogue/names.h"
#include "core/connection/main_menu.h"
#include "core/shell/game_logic.h"
#include "core/shell/scenes.h"
#include "core/shell/timers.h"
#include "core/shell/word_filter.h"
#include "engine/storage/preferences.h"
#include "requests/planet_view.h"
#include "screens/framework/menu.h"
#include "screens/social/chat.h"

namespace Tessaryne {
namespace {

using testing::ElementsAre;

void FillLogin(const QString& username, const QString& password) {
    MainMenu::instance->usernameInput.SetText(username);
    MainMenu::instance->passwordInput.SetText(password);
}

// The inputs are filled in the order username, password, corporation, star, email.
// QStringList::value gives a null string past the end, so a list of four entries also clears an
// email left by an earlier call.
void FillRegistration(const QStringList& entries) {
    MainMenu& menu = *MainMenu::instance;
    int i = 0;
    for (auto* input : {&menu.desiredUsernameInput, &menu.desiredPasswordInput, &menu.desiredCorpNameInput,
                        &menu.desiredStarNameInput, &menu.emailInput})
        input->SetText(entries.value(i++));
}

TEST_F(LoginTest, TheOverlayStaysUntilTheFirstSystemArrives) {
    LogIn();
    EXPECT_EQ(Sent<Ready>().size(), 1u);
    EXPECT_EQ(Sent<LoginPacket>().at(0).password, "secret");
    EXPECT_THAT(SentCodes(), ElementsAre(2));
    EXPECT_TRUE(MainMenu::instance->loadingScreen.Visible());
    Receive(HomeSystemPacket{});
    EXPECT_FALSE(MainMenu::instance);
    Advance(32);
    EXPECT_TRUE(InGameScene());
    EXPECT_EQ(Sent<Ping>().size(), 16u);
    EXPECT_FALSE(log.join('\n').contains("secret"));
}

TEST_F(LoginTest, MessagesRightBehindTheSceneOrderReachTheGameScene) {
    Launch();
    // The order goes straight into the transport's queue, with the system message handed in behind
    // it. A scene is replaced only between frames, so the second message must not be judged by the
    // login scene that still stands.
    transport.events.push_back({engine::Transport::Event::Payload, *Serialize(SceneChangePacket{2})});
    Receive(GameTest::SmallSystem());
    Step();
    EXPECT_TRUE(GameVariables.planetSelected);
}

TEST_F(LoginTest, OnlyUnreadableAndEarlyMessagesCloseTheConnection) {
    // Each pair is a payload and whether the connection survives it. A message opens with two id
    // bytes, so the lone 07 cannot be read, nor can the notification that lacks its last byte. The
    // id ffff and the scene order 3 are tolerated.
    const std::pair<QByteArray, bool> cases[] = {
        {QByteArray::fromHex("ffff01"), true},
        {*Serialize(SceneChangePacket{3}), true},
        {*Serialize(SendByte{3}), false},
        {QByteArray::fromHex("07"), false},
        {Serialize(NotificationPacket{})->chopped(1), false},
    };
    Launch();
    for (const auto& [payload, staysOpen] : cases) {
        // A refused payload leaves the transport closed, so each round connects again first.
        PresistantManager::instance->networkManager.Connect({"host", 1});
        ReceiveBytes(payload);
        EXPECT_EQ(transport.open, staysOpen) << payload.toHex().toStdString();
        EXPECT_EQ(world.SceneIndex(), LoginScene);
    }
}

TEST_F(LoginTest, ALoginWithoutASystemTimesOutAndGameMessagesAreThenDropped) {
    LogIn();
    Advance(31.2);
    EXPECT_EQ(world.SceneIndex(), LoginScene);
    EXPECT_EQ(TextOf("Notification/header"), "Timed Out");
    // After the time-out a late system changes nothing: the connection stays open and the login
    // menu stays up.
    Receive(GameTest::SmallSystem());
    EXPECT_TRUE(transport.open);
    EXPECT_TRUE(MainMenu::instance);
}

TEST_F(LoginTest, ARefusedLoginLeavesNoTimeOutForTheNextAttempt) {
    Launch();
    FillLogin("pilot", "wrong");
    Press(engine::Key::Return);
    Receive(NotificationPacket{"Error", "Wrong password"});
    EXPECT_FALSE(MainMenu::instance->loadingScreen.Shown());
    // The second attempt starts 25 seconds after the first, and 10 more seconds pass. A time-out
    // left over from the first would strike at about 31 seconds and take down the overlay of an
    // attempt that is not yet 10 seconds old.
    Advance(25);
    Press(engine::Key::Return);
    Advance(10);
    EXPECT_TRUE(MainMenu::instance->loadingScreen.Shown());
}

TEST_F(LoginTest, AServerThatIsDownIsReported) {
    transport.reachable = false;
    Launch();
    Advance(10);
    EXPECT_TRUE(Notice().endsWith("missing an update?"));
    FillLogin("pilot", "secret");
    Click("MainMenu/login");
    Advance(15.2);
    EXPECT_TRUE(Notice().endsWith("an update from Steam."));

    transport.reachable = true;
    Click("MainMenu/login");
    Advance(1);
    EXPECT_EQ(Sent<LoginPacket>().size(), 1u);
}

TEST_F(LoginTest, FormsAreCheckedInOrder) {
    Launch();
    const QString tooLong(21, 'a');
    for (const auto& [username, password, notice] : {std::tuple<QString, QString, QString>{"", "", "tap register"},
                                                     {"a", "", "your Password!"},
                                                     {"a", tooLong, "between 1 and 20"}}) {
        FillLogin(username, password);
        MainMenu::instance->LoginClicked();
        EXPECT_TRUE(Notice().contains(notice)) << Notice().toStdString();
    }
    // Some entries break more than one rule, and the notice shows which check comes first. In the
    // second, the username is too short as well, yet the complaint is about Admin, so the names
    // are checked before the lengths.
    const std::pair<QStringList, QString> registrations[] = {
        {{"abc", "abc", "", ""}, "for your Corporation"},
        {{"a", "abc", "Admin", "Star"}, "Corporation name contains"},
        {{"abc", "abc", "Acme", "Sta-r"}, "Star name contains"},
        {{"ab", "abc", "Acme", "Star"}, "between 3 and 20"},
        {{"abc", "abc", "Acme", "Star", QString(41, 'a')}, "over 40"},
    };
    for (const auto& [entries, notice] : registrations) {
        FillRegistration(entries);
        MainMenu::instance->RegisterClicked();
        EXPECT_TRUE(Notice().contains(notice)) << Notice().toStdString();
    }
    EXPECT_TRUE(Sent<LoginPacket>().empty() && Sent<RegisterPacket>().empty());
}

TEST_F(LoginTest, OnlyARegistrationThatWasSentIsRememberedAndLoggedIn) {
    credentials->secrets["StoredPassword"] = "old";
    Launch();
    // This message confirms a registration, but none was sent in this run, so the stored password
    // must survive it.
    Receive(SendByteNonAuth{1});
    EXPECT_EQ(credentials->secrets["StoredPassword"], "old");

    FillRegistration({"pilot", "fresh", "Acme", "Star"});
    MainMenu::instance->RegisterClicked();
    // The list has no fifth entry, so the email field was given a null string. The packet must
    // still carry an empty one, because the two differ on the wire: 0000 for null, 0100 for empty.
    EXPECT_FALSE(Sent<RegisterPacket>().at(0).email.isNull());
    Receive(SendByteNonAuth{1});
    EXPECT_EQ(Sent<LoginPacket>().at(0).password, "fresh");
    EXPECT_EQ(credentials->secrets["StoredPassword"], "fresh");
    EXPECT_EQ(engine::Prefs().Text("StoredUsername"), "pilot");
}

// An older version kept the password in the clear among the preferences. It moves into protected storage where
// that takes it, and is forgotten where it does not; either way the preferences on disk never hold it again.
TEST_F(LoginTest, APlainStoredPasswordNeverStaysOnDisk) {
    // Reads the raw file instead of asking Prefs, so text left on disk is seen even when the key
    // is gone from memory. A file that cannot be opened reads as empty, which is why the ASSERT
    // below first proves that the plain password can be found.
    const auto onDisk = [this] {
        QFile file(folder.filePath("preferences.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    bool launched = false;
    for (const bool protectedStorage : {true, false}) {
        SCOPED_TRACE(protectedStorage);
        credentials->secrets.clear();
        credentials->available = protectedStorage;
        engine::Prefs().SetText("StoredPassword", "plain");
        ASSERT_TRUE(onDisk().contains("plain"));
        if (!std::exchange(launched, true))
            Launch();
        else
            LoadScene(LoginScene);
        Step();
        EXPECT_FALSE(engine::Prefs().Has("StoredPassword"));
        EXPECT_FALSE(onDisk().contains("plain"));
        EXPECT_EQ(credentials->secrets.value("StoredPassword"), protectedStorage ? "plain" : "");
        // This run still logs in with it.
        EXPECT_EQ(MainMenu::instance->passwordInput.Text(), "plain");
    }

    // Storing a password never puts it among the preferences either, whether the protected storage takes it or not.
    for (const bool protectedStorage : {false, true}) {
        credentials->available = protectedStorage;
        MainMenu::instance->passwordInput.SetText("typed");
        Click("MainMenu/storePassword");
        EXPECT_EQ(TextOf("Notification/header"), protectedStorage ? "Saved" : "Error");
        EXPECT_FALSE(onDisk().contains("typed"));
    }
    EXPECT_EQ(credentials->secrets.value("StoredPassword"), "typed");
}

TEST_F(LoginTest, ThreePasswordResetsAreAllowed) {
    Launch();
    MainMenu& menu = *MainMenu::instance;
    // This call sends nothing, since the first packet below already carries the filled-in email.
    // Of the four calls in the loop, three send and the fourth is turned down.
    menu.ResetPasswordClicked();
    menu.resetUsernameInput.SetText("pilot");
    menu.resetEmailInput.SetText("Pilot@Example.org");
    menu.resetNewPasswordInput.SetText("fresh");
    for (int i = 0; i < 4; ++i)
        menu.ResetPasswordClicked();
    ASSERT_EQ(Sent<PasswordResetPacket>().size(), 3u);
    EXPECT_EQ(Sent<PasswordResetPacket>()[0].email, "pilot@example.org");
    EXPECT_EQ(TextOf("Notification/header"), "Too many attempts!");
}

TEST_F(LoginTest, AnotherVersionBlocksLoginUntilTheHiddenSwitch) {
    Launch();
    Receive(LoginScreenPacket{"", "1.0 "});
    FillLogin("pilot", "secret");
    Click("MainMenu/login");
    EXPECT_EQ(TextOf("Notification/header"), "Update Released!");

    // The first round waits 5 seconds before the third click and must have no effect, which the
    // host check at the start of the second round proves. Without the pause the same clicks move
    // the client to the other host.
    for (const double pause : {5.0, 0.0}) {
        EXPECT_EQ(transport.host, "live.example");
        Click("MainMenu/secretFirst");
        Click("MainMenu/secretSecond");
        Advance(pause);
        Click("MainMenu/secretThird");
    }
    EXPECT_EQ(transport.host, "test.example");
    Click("MainMenu/login");
    EXPECT_EQ(Sent<LoginPacket>().size(), 1u);
}

TEST_F(GameTest, TheSendBudgetStartsAfreshEachSecond) {
    // The counter leaves room for just one message, so the second call is refused. It is dropped,
    // not held back, or code 59 would appear twice once the new second begins.
    GameVariables.messagesPerSecond = 4999;
    PacketHandling::GoToHomeSystem();
    PacketHandling::ViewStarterPlanet();
    EXPECT_THAT(SentCodes(), ElementsAre(12));
    Advance(1);
    PacketHandling::ViewStarterPlanet();
    EXPECT_THAT(SentCodes(), ElementsAre(12, 59));
}

TEST_F(GameTest, TheNewestNotificationGetsItsFullTime) {
    GameLogic::SmallNotification("One", "first", 2, 1);
    EXPECT_EQ(TextOf("Notification/specialButton"), "Open Research Screen");
    Advance(1.5);
    // The first notice would end at 2.0 seconds and this one, shown at 1.5, ends at 3.5. The
    // checks fall at 3.0 and 3.6, so an end timer left from the first would show up at 3.0.
    GameLogic::SmallNotification("Two", "second", 2, 4);
    Advance(1.5);
    EXPECT_EQ(Notice(), "second");
    EXPECT_FALSE(Find("Notification/specialButton").Shown());
    Advance(0.6);
    EXPECT_EQ(Notice(), "");
}

TEST_F(GameTest, ANoticesSpecialButtonLeadsToItsScreenOrRequest) {
    GameLogic::SmallNotification("Research", "done", 20, 1);
    Click("Notification/specialButton");
    EXPECT_TRUE(Find("ResearchScreen").Visible());
    EXPECT_FALSE(Find("Notification").Visible());

    GameLogic::SmallNotification("Battle", "under attack", 20, 3);
    ForgetSent();
    Click("Notification/specialButton");
    EXPECT_THAT(SentCodes(), ElementsAre(95));
}

TEST_F(GameTest, ACountdownStandsStillWhileHidden) {
    auto& timer = world.Scene().Add<TimerTick>(nullptr, "timer");
    timer.disabledBody = &world.Scene().Add<engine::Object>();
    timer.SetTimeRemaining("ETA: ", 2, true);
    timer.Hide();
    Advance(5);
    timer.Show();
    // The five hidden seconds take nothing off. After two shown ones the text has dropped by only
    // one, and it needs a third to reach 00:00.
    Advance(2);
    EXPECT_EQ(timer.Text(), "ETA: 00:01");
    EXPECT_FALSE(timer.disabledBody->Shown());
    Advance(1);
    EXPECT_EQ(timer.Text(), "ETA: 00:00");
    EXPECT_EQ(TextOf("MainView/clock"), "3:07 PM");
}

TEST_F(GameTest, NamesAndChatAreFiltered) {
    for (const QString name : {"", "a-b", "ok\n", "GMail", "Admin", "big SHIT co", "abcdefghijklmnopqrstu"})
        EXPECT_FALSE(WordFilter::SafeName(name)) << name.toStdString();
    EXPECT_EQ(Notice(), "Max characters is 20. Number of characters entered: 21");
    EXPECT_TRUE(WordFilter::SafeName("Gmail Admin 2"));
    // Words are replaced inside longer words too, whatever their case: Shitake becomes splitake.
    EXPECT_EQ(WordFilter::CleanForChat("We are FUCKED, Shitake"), "We are probed, splitake");

    for (int i = 0; i < 500; ++i)
        for (const QString& name : {NameGenerator::GenerateCorpName(), NameGenerator::GenerateStellarName(),
                                    NameGenerator::GeneratePlanetName(), NameGenerator::GenerateFleetName()})
            ASSERT_TRUE(WordFilter::SafeName(name)) << name.toStdString();
    EXPECT_EQ(milkyWayNames().size(), 500);
    EXPECT_EQ(tessaryneNames().size(), 500);
}

TEST_F(GameTest, EachShellActsOnceOnLowMemoryAndOnlyOnSmallDevices) {
    const auto reports = [this] {
        return std::ranges::count_if(log, [](const QString& line) { return line.contains("low on memory"); });
    };
    const auto reportLowMemory = [this] {
        world.lowMemory = true;
        Advance(0.1);
    };
    const auto newShell = [this](int memoryMB) {
        world.platform.memoryMB = memoryMB;
        LoadScene(LoginScene);
        Advance(0.1);
    };
    // The log is not cleared in between, so the counts add up: two reports to one shell give one
    // line, a new shell adds a second, and at 2001 MB, just over the limit of 2000, the count
    // stays at 2.
    newShell(2000);
    reportLowMemory();
    reportLowMemory();
    EXPECT_EQ(reports(), 1);
    newShell(2000);
    reportLowMemory();
    EXPECT_EQ(reports(), 2);
    newShell(2001);
    reportLowMemory();
    EXPECT_EQ(reports(), 2);
}

TEST_F(GameTest, LowMemoryWarnsInTheChatOnceAShell) {
    world.platform.memoryMB = 1500;
    for (int report = 0; report < 2; ++report) {
        world.lowMemory = true;
        Advance(0.1);
    }
    const auto& lines = menu().chat.chatMessageParent;
    const auto warnings = std::ranges::count_if(
        lines.Rows(), [](const ClickableChat& line) { return line.message.contains("low on memory"); });
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(lines.At(lines.Size() - 1)->sender, "Debug");
}

} // namespace
} // namespace Tessaryne
