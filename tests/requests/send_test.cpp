/*
 * Checks the request budget from three sides: the messagesPerSecond counter, the exact log lines
 * and the payloads the fake transport kept.
 */
#include "rig/game_test.h"

#include "catalogue/game_variables.h"
#include "requests/account.h"

namespace Tessaryne {
namespace {

using SendGuard = GameTest;
using testing::ElementsAre;

TEST_F(SendGuard, FiveThousandRequestsPassEachSecond) {
    Advance(1); // to just after a reset of the budget
    log.clear();
    // One below the limit: the first request takes the count to 5000 and leaves, the second is
    // refused, logged and not counted.
    GameVariables.messagesPerSecond = 4999;
    PacketHandling::DeleteAccount();
    EXPECT_EQ(GameVariables.messagesPerSecond, 5000);
    PacketHandling::SendLogoutPacket();
    EXPECT_EQ(GameVariables.messagesPerSecond, 5000);
    EXPECT_THAT(log, ElementsAre("CanSendMessage() messagesPerSecond > 5000"));
    Step();
    EXPECT_THAT(SentCodes(), ElementsAre(16));

    Advance(1);
    ForgetSent();
    PacketHandling::SendLogoutPacket();
    PacketHandling::DeleteAccount();
    Step();
    // The reverse order of the calls shows which code belongs to which request: 33 to the logout,
    // 16 to the deletion.
    EXPECT_THAT(SentCodes(), ElementsAre(33, 16));
}

TEST_F(SendGuard, NothingLeavesWhileDisconnectedButEachTryCounts) {
    PresistantManager::instance->networkManager.Disconnect();
    Advance(1);
    log.clear();
    ForgetSent();
    const qint16 before = GameVariables.messagesPerSecond;
    PacketHandling::DeleteAccount();
    PacketHandling::ResetPassword("ann", "ann@example.org", "secret");
    // Unlike a request over the budget, one refused for lack of a connection still adds to the
    // count.
    EXPECT_EQ(GameVariables.messagesPerSecond, before + 2);
    EXPECT_THAT(log, ElementsAre("CanSendMessage() false", "CanSendMessage() false"));
    Step();
    EXPECT_TRUE(transport.sent.empty());
}

} // namespace
} // namespace Tessaryne
