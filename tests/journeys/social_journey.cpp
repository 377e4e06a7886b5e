#include "rig/journey.h"

#include "catalogue/game_variables.h"
#include "screens/framework/menu.h"
#include "screens/social/alliance.h"
#include "screens/social/bazaar.h"
#include "screens/social/chat.h"
#include "screens/social/records.h"
#include "screens/social/trade.h"

namespace Tessaryne {
namespace {

TEST_F(Journey, ChatsOnEveryChannel) {
    LogIn();
    ChatScreen& chat = Menu::instance->chat;
    EXPECT_GE(chat.chatMessageParent.Size(), 9);
    Picture("chat");

    Type("ChatScreen/messageInput", "Привет, 你好 — anyone trading Diamond?");
    // A phone's player taps the button; the desktop's presses Return.
    if (world.platform.android)
        Click("ChatScreen/send");
    else
        Press(Qt::Key_Return);
    Settle();
    const auto last = [&] { return chat.chatMessageParent.At(chat.chatMessageParent.Size() - 1)->message; };
    EXPECT_EQ(last(), QString("Привет, 你好 — anyone trading Diamond?"));
    Click("ChatScreen/recall");
    EXPECT_EQ(chat.messageInput.Text(), QString("Привет, 你好 — anyone trading Diamond?"));

    Click("ChatScreen/chatMessageParent/1/textObject");
    EXPECT_EQ(GameVariables.chatMode, 1);
    EXPECT_EQ(chat.recieverInput.Text(), QString("Dax Korrigan"));
    Type("ChatScreen/messageInput", "See you at the belt.");
    Click("ChatScreen/send");
    Advance(1.5);
    EXPECT_EQ(last(), QString("Got it, thanks."));

    Click("ChatScreen/channelBar/viewProfile");
    EXPECT_EQ(TextOf("CorpStats/corpNameText"), QString("Corporation Name: Dax Korrigan"));
    Press(Qt::Key_Escape);

    Click("ChatScreen/channelBar/enterFullscreenButton");
    Picture("chat-fullscreen");
    Click("ChatScreen/channelBar/exitFullscreenButton");

    Click("ChatScreen/channelBar/options");
    Click("ChatOptions/channels/0/shown");
    Type("ChatOptions/blockListPanel/blockNameInput", "Sable Wren");
    Click("ChatOptions/blockListPanel/block");
    Click("ChatOptions/channels/2/capsule");
    Picture("chat-options-colour");
    Click("ChatOptions/pickerPanel/apply");
    Picture("chat-options");
    Click("ChatOptions/close");
    for (ClickableChat& row : chat.chatMessageParent.Rows())
        EXPECT_NE(row.messageType, 0);

    Click("ChatScreen/channelBar/hide");
    Click("ChatTab/unhideButton");
    EXPECT_TRUE(chat.Visible());
}

TEST_F(Journey, RunsAnAllianceAndReadsTheRecords) {
    LogIn();
    Click("MainView/dock/Corporation/button");
    Click("CorpHub/buttons/Alliance/button");
    Advance(1.5);
    Picture("alliance-join-request");
    Click("JoinRequestScreen/accept");
    EXPECT_EQ(TextOf("AllianceScreen/myAllianceScreen/membersCountText"), "Members: 4/255");
    Click("AllianceScreen/myAllianceScreen/memberNameParent/0/textObject");
    EXPECT_EQ(TextOf("AllianceScreen/myAllianceScreen/memberPanel/allianceMemberRankText"),
              "Status: Chairman - Online");
    Click("AllianceScreen/myAllianceScreen/memberOptionsButton");
    Picture("alliance");
    Click("AllianceScreen/myAllianceScreen/leave");
    Click("AllianceScreen/leaveAllianceScreen/stay");
    Click("AllianceScreen/myAllianceScreen/leave");
    Click("AllianceScreen/leaveAllianceScreen/confirmLeave");
    Click("CorpHub/buttons/Alliance/button");
    Type("AllianceScreen/joinAllianceScreen/createAllianceInput", "Ночные Совы");
    Type("AllianceScreen/joinAllianceScreen/createAllianceTagInput", "OWL");
    Picture("alliance-found");
    Click("AllianceScreen/joinAllianceScreen/create");
    EXPECT_EQ(TextOf("AllianceScreen/myAllianceScreen/allianceNameText"), QString("Ночные Совы"));
    Click("AllianceScreen/close");

    Click("CorpHub/buttons/Top Players/button");
    Choose("TopPlayersScreen/rankings", 3);
    EXPECT_EQ(TextOf("TopPlayersScreen/topPlayerTitle"), "Iridium Hoarders");
    EXPECT_EQ(TextOf("TopPlayersScreen/ranks/9/nameText"), "None");
    Picture("top-players");
    Click("TopPlayersScreen/close");

    Click("CorpHub/buttons/Log/button");
    Picture("log");
    EXPECT_FALSE(Find("LogScreen/logParent/2/logEye").Shown());
    Click("LogScreen/logParent/0/logEye");
    EXPECT_TRUE(Find("MainView").Visible());

    Click("MainView/rail/Board/button");
    Type("BulletinBoardScreen/bulletinBoardSearchInput", "Crimson");
    Click("BulletinBoardScreen/search");
    EXPECT_EQ(Menu::instance->bulletinBoard.bulletinBoardParent.Size(), 1);
    Type("BulletinBoardScreen/bulletinBoardSearchInput", "");
    Click("BulletinBoardScreen/search");
    Picture("bulletin-board");
    Click("BulletinBoardScreen/close");

    Click("MainView/rail/Raids/button");
    Click("PartyScreen/notInAParty/createRaid");
    Click("PartyScreen/raidSetupScreen/nextRaid");
    Click("PartyScreen/inAParty/partyLeaderOnly/publicToggle");
    EXPECT_TRUE(Find("PartyScreen/inAParty/partyLeaderOnly/raidPublicCheckmark").Shown());
    Picture("raid-party");
    Click("PartyScreen/close");
}

TEST_F(Journey, TradesOnTheBazaarAndWithAPlayer) {
    LogIn();
    Click("MainView/dock/Storage/button");
    Choose("StorageScreen/tabs", 1);
    Click("StorageScreen/citizenStorage/Fruit/open");
    Click("BuySellScreen/bazaar");
    BazaarScreen& bazaar = Menu::instance->bazaar;
    EXPECT_EQ(bazaar.bazaarListingsParent.Size(), 5);
    Click("BazaarScreen/bazaarListingsParent/0/addRemoveButtonText");
    Click("BazaarScreen/bazaarbuyingAmountPanel/purchaseMax");
    Picture("bazaar");
    Click("BazaarScreen/bazaarbuyingAmountPanel/bazaarBuySellHowManyButtonText");
    Click("BazaarScreen/buyMode");
    Type("BazaarScreen/bazaarSellPriceInput", "55");
    Click("BazaarScreen/maxCount");
    Click("BazaarScreen/createListing");
    Click("BazaarScreen/toggleListingModeButtonText");
    EXPECT_EQ(TextOf("BazaarScreen/bazaarResourceName"), "My Listings");
    Click("BazaarScreen/close");
    Press(Qt::Key_Escape);

    Click("MainView/rail/Trade/button");
    Type("TradeRequestScreen/tradeRequestNameInput", "Mira Stenholm");
    Click("TradeRequestScreen/request");
    TradeScreen& trade = Menu::instance->trade;
    EXPECT_TRUE(trade.Visible());
    Type("TradeScreen/priceEntry", "25");
    Click("TradeScreen/storageLines/0/add");
    EXPECT_EQ(trade.sendingEntryParent.Size(), 1);
    Click("TradeScreen/acceptTrade");
    Advance(1.5);
    Picture("trade");
    EXPECT_TRUE(trade.recieverAccepted.Shown());
    Click("TradeScreen/cancelTrade");
    EXPECT_FALSE(trade.Visible());
}

} // namespace
} // namespace Tessaryne
