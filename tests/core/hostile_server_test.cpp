#include "catalogue/corporation.h"
#include "core/shell/scenes.h"
#include "engine/core/log.h"
#include "rig/game_test.h"
#include "rig/wild_traffic.h"

#include <chrono>
#include <iostream>

namespace Tessaryne {
namespace {

/// A server that sends well-formed messages of every registered type, filled with extreme values, in any order,
/// between scene changes, solar systems, battles and the player's clicks. `HOSTILE_MESSAGES` and `HOSTILE_SEED`
/// in the environment ask for a longer run or another sequence.
class HostileServer : public GameTest, protected WildTraffic {
protected:
    static int FromEnvironment(const char* name, int fallback) {
        bool ok = false;
        const int value = qEnvironmentVariableIntValue(name, &ok);
        return ok ? value : fallback;
    }

    void Meddle() {
        if (InGameScene())
            WildTraffic::Meddle(world);
    }

    void EnterBattle() {
        auto battle = Battle();
        battles += InGameScene();
        Receive(battle);
    }

    /// A sound game to come back to, as after a login.
    void EnterGame() {
        Receive(SceneChangePacket{GameScene});
        Step();
        if (Corporation::instance)
            Corporation::instance->corpName = "Acme";
        Receive(SmallSystem());
    }

    int battles = 0;
};

TEST_F(HostileServer, WellFormedNonsenseOfEveryTypeDoesNoHarm) {
    std::set<quint16> covered;
    for (const WildKind& kind : kinds)
        covered.insert(kind.id);
    const std::vector<quint16> registered = PresistantManager::instance->networkManager.registry.Ids();
    EXPECT_EQ(covered, std::set(registered.begin(), registered.end())) << "a registered message has no type here";

    const int total = FromEnvironment("HOSTILE_MESSAGES", 4000);
    random.seed(unsigned(FromEnvironment("HOSTILE_SEED", 1)));
    const int escapes = engine::EscapeCount();
    const auto started = std::chrono::steady_clock::now();
    int outside = 0, inGame = 0;
    Refocus();
    for (int sent = 0; sent < total;) {
        const int roll = Roll(100);
        if (roll < 3)
            Receive(SmallSystem());
        else if (roll < 5)
            EnterBattle();
        else if (roll < 10)
            Meddle();
        else if (roll < 12)
            Refocus();
        const int batch = std::min(1 + Roll(24), total - sent);
        for (int i = 0; i < batch; ++i)
            transport.events.push_back({engine::Transport::Event::Payload, AnyMessage()});
        sent += batch;
        inGame += InGameScene() ? batch : 0;
        Roll(20) ? Step() : Advance(0.05 * Roll(40));

        ASSERT_TRUE(transport.open) << "the client hung up on well-formed messages";
        for (const QString& line : log)
            ASSERT_FALSE(line.contains("could not be read")) << line.toStdString();
        log.clear();
        ForgetSent();
        // The server may order the login scene; a while later it lets the player back in.
        if (InGameScene())
            outside = 0;
        else if (++outside > 20)
            EnterGame();
        ASSERT_EQ(engine::EscapeCount(), escapes) << "a handler's failure reached the last-resort guard";
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << total << " messages, " << inGame << " of them in the game scene, " << battles << " battles, in "
              << seconds << " s\n";
}

TEST_F(HostileServer, ABurstOfSystemsBuildsOnlyTheLastOfEachFrame) {
    // Each system selects a body of its own, so that the server is told of each system that is built.
    random.seed(3);
    const auto burst = [&](int first, int count) {
        for (int i = first; i < first + count; ++i) {
            auto system = WildValues::Make<SolarSystemPacket>(random);
            system.systemName = QString("Burst %1").arg(i);
            system.planetTypeArray[0] = 2;
            system.planetPKArray[0] = system.selectedPlanet = 1000 + i;
            transport.events.push_back({engine::Transport::Event::Payload, Serialize(system).value()});
        }
        Step();
    };
    // 50 in one write, then 200 more: a frame with many systems builds only its last, which replaces them all.
    burst(0, 50);
    burst(50, 200);
    std::vector<qint32> told;
    for (const ClickedPlanetPacket& request : Sent<ClickedPlanetPacket>())
        told.push_back(request.clickedPrimaryKey);
    EXPECT_EQ(told, (std::vector{1049, 1249}));
    EXPECT_EQ(TextOf("MainView/solarSystemText"), "Star: Burst 249");
    EXPECT_TRUE(transport.open);
}

TEST_F(HostileServer, ASystemThatIsReplacedMustStillBeReadable) {
    QByteArray broken = Serialize(SmallSystem()).value();
    broken.chop(3);
    transport.events.push_back({engine::Transport::Event::Payload, broken});
    Receive(SmallSystem());
    EXPECT_FALSE(transport.open);
}

TEST_F(LoginTest, BeforeLoginTheOpenMessagesWithExtremeValuesDoNoHarm) {
    Launch();
    std::vector<WildKind> kinds = KindsRegistered(true);
    // The scene order is the answer to a login, which would end this test.
    std::erase_if(kinds, [](const WildKind& kind) { return kind.id == SceneChangePacket::id; });
    ASSERT_GE(kinds.size(), 4u);
    std::mt19937 random(1);
    const int escapes = engine::EscapeCount();
    for (int sent = 0; sent < 2000; ++sent) {
        transport.events.push_back({engine::Transport::Event::Payload, kinds[random() % kinds.size()].make(random)});
        if (sent % 8 == 0)
            Step();
    }
    Advance(1);
    EXPECT_TRUE(transport.open);
    EXPECT_EQ(world.SceneIndex(), LoginScene);
    EXPECT_TRUE(Find("MainMenu/login").Visible());
    EXPECT_EQ(engine::EscapeCount(), escapes);
}

} // namespace
} // namespace Tessaryne
