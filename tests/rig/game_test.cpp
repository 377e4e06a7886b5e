/*
 * Brings the client to a known state through its own connection and login form. The fake transport
 * queues events for the client to poll and keeps what it sends. LoginTest builds on it to launch
 * and log in, and GameTest goes on to a small solar system.
 */
#include "rig/game_test.h"

#include "app/client.h"
#include "catalogue/corporation.h"
#include "core/messages/account.h"
#include "screens/framework/menu.h"

namespace Tessaryne {

void FakeTransport::Connect(const QString& toHost, quint16) {
    host = toHost;
    open = reachable;
    events = {{reachable ? Event::Connected : Event::Disconnected}};
}

// Events still queued are dropped and no Disconnected event is raised; only a failed Connect
// queues one.
void FakeTransport::Disconnect() {
    open = false;
    events.clear();
}

std::optional<engine::Transport::Event> FakeTransport::Poll() {
    if (events.empty())
        return std::nullopt;
    Event event = std::move(events.front());
    events.pop_front();
    return event;
}

// The world shares ownership of the transport and, as a base member, outlives this reference.
LoginTest::LoginTest()
    : ClientRig(std::make_shared<FakeTransport>()), transport(static_cast<FakeTransport&>(*world.platform.transport)) {
    config.server = "live.example";
    config.testServer = "test.example";
}

void LoginTest::Launch() {
    StartClient(world);
    Advance(0.1);
    // With an unreachable server there is no greeting, and the client stays as the failed
    // connection left it.
    if (transport.open)
        Receive(LoginScreenPacket{"Welcome", config.version});
    Find("Notification").Hide();
}

void LoginTest::LogIn() {
    Launch();
    SubmitLogin();
}

void LoginTest::SubmitLogin() {
    Find<ui::TextInput>("MainMenu/usernameInput").SetText("pilot");
    Find<ui::TextInput>("MainMenu/passwordInput").SetText("secret");
    Click("MainMenu/login");
    Receive(SceneChangePacket{2});
}

void LoginTest::ReceiveBytes(const QByteArray& payload) {
    transport.events.push_back({engine::Transport::Event::Payload, payload});
    Step();
}

void LoginTest::Click(const QString& path) {
    ui::Button& button = Find<ui::Button>(path);
    EXPECT_TRUE(button.Visible()) << path.toStdString() << " is hidden";
    button.Click();
    Advance(0.12);
}

void LoginTest::Press(engine::Key key) {
    world.input.keys.push_back(key);
    Advance(0.12);
}

GameTest::GameTest() {
    LogIn();
    Corporation::instance->corpName = "Acme";
    Receive(SmallSystem());
    // Comes last, so that requests made by the login and by loading the system don't show up in a
    // test's results.
    ForgetSent();
}

Menu& GameTest::menu() {
    return *Menu::instance;
}

SolarSystemPacket GameTest::SmallSystem() {
    // The arrays run in parallel, one index to a planet: index 3 is type 12, key 13, "Brontes",
    // owner "None". Indexes 0 and 2 are empty slots, with zeros and empty names. The owner "Acme"
    // must match the corpName set in the constructor for the planet to count as the player's.
    SolarSystemPacket system{.systemName = "Vesper", .starmapID = 30000, .selectedPlanet = 11};
    system.planetTypeArray = {0, 2, 0, 12, 220};
    system.planetPKArray = {0, 11, 0, 13, 14};
    system.planetNameArray = {"", "Haven", "", "Brontes", "Rock"};
    system.planetOwnerNameArray = {"", "Acme", "", "None", "None"};
    system.moonTypeArray = {0, 239};
    system.moonPKArray = {0, 12};
    system.moonNameArray = {"", "Lantern"};
    return system;
}

} // namespace Tessaryne
