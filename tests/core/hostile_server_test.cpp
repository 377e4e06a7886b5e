#include "catalogue/corporation.h"
#include "core/connection/presistant_manager.h"
#include "core/shell/scenes.h"
#include "engine/core/log.h"
#include "rig/game_test.h"
#include "rig/message_types.h"
#include "rig/wild_values.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"

#include <chrono>
#include <iostream>

namespace Tessaryne {
namespace {

struct Kind {
    quint16 id;
    QByteArray (*make)(std::mt19937&);
};

/// A maker of wild messages for each type that the client registers, or only for those that need no login.
std::vector<Kind> KindsRegistered(bool onlyOpen = false) {
    const Registry& registry = PresistantManager::instance->networkManager.registry;
    std::vector<Kind> kinds;
    AllMessages::ForEach([&]<class Message>() {
        const Registry::Entry* entry = registry.Find(Message::id);
        if (entry && (!onlyOpen || entry->needs == Needs::Nothing))
            kinds.push_back({Message::id, [](std::mt19937& random) {
                                 return Serialize(WildValues::Make<Message>(random)).value();
                             }});
    });
    return kinds;
}

/// A server that sends well-formed messages of every registered type, filled with extreme values, in any order,
/// between scene changes, solar systems, battles and the player's clicks. `HOSTILE_MESSAGES` and `HOSTILE_SEED`
/// in the environment ask for a longer run or another sequence.
class HostileServer : public GameTest {
protected:
    static int FromEnvironment(const char* name, int fallback) {
        bool ok = false;
        const int value = qEnvironmentVariableIntValue(name, &ok);
        return ok ? value : fallback;
    }

    int Roll(int sides) { return std::uniform_int_distribution(0, sides - 1)(random); }

    /// Servers send in streams of one kind, such as a list's rows or a battle's shots, so a third of the messages
    /// come from a few kinds that change now and then.
    void Refocus() {
        focus.clear();
        for (int count = 1 + Roll(5); count > 0; --count)
            focus.push_back(size_t(Roll(int(kinds.size()))));
    }

    QByteArray AnyMessage() {
        for (;;) {
            const Kind& kind =
                kinds[Roll(3) ? size_t(Roll(int(kinds.size()))) : focus[size_t(Roll(int(focus.size())))]];
            // A new scene costs many frames' work, so the server orders one a tenth as often as it sends the rest.
            if (kind.id == SceneChangePacket::id && Roll(10) != 0)
                continue;
            // No frame can carry more.
            if (QByteArray payload = kind.make(random); payload.size() <= config.largestFrame)
                return payload;
        }
    }

    /// What a player does meanwhile: opens a screen from the main view's buttons or by going back to it, or
    /// closes everything.
    void Meddle() {
        if (!InGameScene())
            return;
        MainView& view = menu().mainView;
        std::vector<ui::Button*> buttons;
        for (ui::List<MenuButton>* list : {&view.dock, &view.rail, &view.tools})
            for (MenuButton& row : list->Rows())
                buttons.push_back(&row.button);
        const int roll = Roll(6);
        if (roll == 0) {
            world.input.keys.push_back(engine::Key::Escape);
        } else if (roll < 3) {
            menu().AddPreviousScreenViewed(ScreenID(1 + Roll(int(ScreenID::BattleManagement))));
            world.input.keys.push_back(engine::Key::Backspace);
        } else {
            buttons[size_t(Roll(int(buttons.size())))]->Click();
        }
    }

    /// A battle whose ships sit in real slots, so that the shots, effects and health that follow find them.
    void EnterBattle() {
        auto battle = WildValues::Make<BattleShipsPacket>(random);
        for (std::vector<Ship>* side : {&battle.attackerShipsArray, &battle.defenderShipsArray})
            for (size_t slot = 0; slot < side->size(); ++slot) {
                (*side)[slot].fleetSlotID = quint8(slot);
                (*side)[slot].currentHP = std::max((*side)[slot].currentHP, 1);
            }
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

    std::mt19937 random;
    std::vector<Kind> kinds = KindsRegistered();
    std::vector<size_t> focus;
    int battles = 0;
};

TEST_F(HostileServer, WellFormedNonsenseOfEveryTypeDoesNoHarm) {
    std::set<quint16> covered;
    for (const Kind& kind : kinds)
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
    std::vector<Kind> kinds = KindsRegistered(true);
    // The scene order is the answer to a login, which would end this test.
    std::erase_if(kinds, [](const Kind& kind) { return kind.id == SceneChangePacket::id; });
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
