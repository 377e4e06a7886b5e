#include "rig/game_test.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "core/messages/market.h"
#include "core/messages/social.h"
#include "screens/economy/buy_sell.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/framework/notification.h"
#include "screens/social/alliance.h"
#include "screens/social/bazaar.h"
#include "screens/social/chat.h"
#include "screens/social/party.h"
#include "screens/social/records.h"
#include "screens/social/trade.h"

namespace Tessaryne {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Named = std::vector<std::pair<int, QString>>;

class Social : public GameTest {
protected:
    Social() {
        Press(engine::Key::Escape);
        ForgetSent();
    }
    Named NamedRequests() const {
        Named requests;
        for (const SendByteString& request : Sent<SendByteString>())
            requests.emplace_back(request.myByte, request.myString);
        return requests;
    }
};

TEST_F(Social, AllianceMembersShowTheirStandingAndTheLeaderActsOnTheOneViewed) {
    AllianceScreen& alliance = menu().alliance;
    alliance.OpenAllianceScreen();
    EXPECT_TRUE(alliance.Waiting());
    EXPECT_THAT(SentCodes(), ElementsAre(36));
    Receive(SendByte{9});
    Receive(
        AllianceScreenPacket{"<b>Fleet</b>", "Ann", {"Ann-Chairman", "Bo-Jo-Member", "Solo", "<size=90>Cy-"}, true});
    EXPECT_FALSE(alliance.Waiting());
    EXPECT_EQ(TextOf("AllianceScreen/myAllianceScreen/membersCountText"), "4/255");
    EXPECT_EQ(TextOf("AllianceScreen/myAllianceScreen/leaderNameText"), "Ann");
    QStringList rows;
    for (AllianceMemberRow& row : alliance.memberNameParent.Rows())
        rows << row.playerName + "|" + row.textObject.Plain();
    EXPECT_EQ(rows, QStringList({"Ann|Ann  -  Chairman", "Bo|Bo  -  Jo", "Solo|Solo", "<size=90>Cy|<size=90>Cy  -  "}));
    EXPECT_EQ(TextOf("AllianceScreen/myAllianceScreen/allianceNameText"), "<b>Fleet</b>");

    Click("AllianceScreen/myAllianceScreen/memberOptionsButton");
    Click("AllianceScreen/myAllianceScreen/memberOptionsPanel/kick");
    EXPECT_EQ(Notice(), "No member selected!");
    EXPECT_THAT(NamedRequests(), IsEmpty());
    Click("AllianceScreen/myAllianceScreen/memberNameParent/1/textObject");
    Click("AllianceScreen/myAllianceScreen/memberOptionsPanel/promote");
    EXPECT_EQ(NamedRequests(), (Named{{7, "Bo"}, {10, "Bo"}}));

    for (const auto& [rank, status] : std::vector<std::pair<quint8, QString>>{{1, "Chairman - Online"},
                                                                              {2, "Director - Online"},
                                                                              {3, "Member - Online"},
                                                                              {4, "Offline"},
                                                                              {0, "Member - Online"}}) {
        Receive(AllianceMemberData{"Bo", rank, 3, 9, 1'500'000});
        EXPECT_EQ(TextOf("AllianceScreen/myAllianceScreen/memberPanel/allianceMemberRankText"), "Status: " + status);
    }
    EXPECT_EQ(TextOf("AllianceScreen/myAllianceScreen/memberPanel/allianceMemberCreditsText"), "Credits: 1500000");

    Receive(SendByte{10});
    EXPECT_TRUE(alliance.leaveAllianceScreen.Visible());
    ForgetSent();
    Click("AllianceScreen/leaveAllianceScreen/confirmLeave");
    // The hub comes back, and asks for the levels.
    EXPECT_THAT(SentCodes(), ElementsAre(38, 81, 60));
    EXPECT_FALSE(alliance.Visible());
}

TEST_F(Social, AnInvitationThatComesLaterTakesThePromptAndTheEarlierRequestWaits) {
    Receive(SendByteString{3, "Applicant"});
    Receive(SendByteString{6, "Host"});
    EXPECT_EQ(TextOf("JoinRequestScreen/joinRequestBodyText"), "Host invites you to join their party.");
    Click("JoinRequestScreen/accept");
    EXPECT_EQ(NamedRequests(), (Named{{16, "Host"}}));
    EXPECT_EQ(menu().joinRequest.allianceJoinName, "Applicant");
    menu().joinRequest.DeclineJoinRequest();
    EXPECT_EQ(NamedRequests(), (Named{{16, "Host"}}));
}

TEST_F(Social, OnlyTheLeaderMayRemoveMembers) {
    PartyScreen& party = menu().party;
    Click("MainView/rail/Raids/button");
    EXPECT_THAT(SentCodes(), ElementsAre(54));
    Receive(SendPartyScreen{true, 3, 0, true, {"Lead", "Two", "Three"}, {10, 20, 30}});
    EXPECT_EQ(TextOf("PartyScreen/raidSetupScreen/selectRaidText"), "Select Raid:");
    EXPECT_EQ(party.raidSelectedImage.Sprite(), Sprites::GetRaidIcon(3));
    EXPECT_EQ(party.partyMembersParent.At(0)->kickImage.Sprite(), Sprites::leaderIcon);
    EXPECT_EQ(party.partyMembersParent.At(2)->kickImage.Sprite(), Sprites::kickIcon);
    ForgetSent();
    Click("PartyScreen/inAParty/partyMembersParent/0/kickImage");
    Click("PartyScreen/inAParty/partyMembersParent/2/kickImage");
    Click("PartyScreen/inAParty/partyLeaderOnly/publicToggle");
    EXPECT_EQ(Sent<SendByteInt>().size(), 1u);
    EXPECT_EQ(Sent<SendByteInt>()[0].myInt, 30);
    EXPECT_FALSE(Sent<SendByteBool>().at(0).myBool);

    Receive(SendPartyScreen{false, 3, 2, false, {"Lead", "Two", "Three"}, {10, 20, 30}});
    EXPECT_EQ(party.raidSelectedImage.Sprite(), Sprites::GetRaidIcon(2));
    std::vector<bool> marks;
    for (PartyScreen::GroupMember& member : party.partyMembersParent.Rows())
        marks.push_back(member.kickImage.Shown());
    EXPECT_THAT(marks, ElementsAre(true, false, false));
    EXPECT_FALSE(party.startRaidButton.Shown());

    Receive(SendByte{20});
    Receive(SendPublicParties{{"Host <i>"}, {3}, {1}});
    EXPECT_EQ(TextOf("PartyScreen/notInAParty/raidEntryParent/0/playerCountText"), "3/8");
    EXPECT_EQ(TextOf("PartyScreen/notInAParty/raidEntryParent/0/leaderNameText"), "Host <i>");
    Click("PartyScreen/notInAParty/raidEntryParent/0/join");
    EXPECT_EQ(NamedRequests(), (Named{{13, "Host <i>"}}));
}

TEST_F(Social, ALockedRaidCannotBeStarted) {
    Click("MainView/rail/Raids/button");
    // Raid 2 is named from campaign step 50 and open from 65; the party's current raid counts before its choice.
    struct Case {
        qint16 step;
        quint8 selected, current;
        bool startable;
    };
    for (const auto& [step, selected, current, startable] :
         {Case{49, 2, 0, false}, Case{64, 2, 0, false}, Case{65, 2, 0, true}, Case{0, 2, 10, true},
          Case{100, 10, 2, true}, Case{30, 10, 2, false}}) {
        SCOPED_TRACE(step);
        Corporation::instance->campaignID = step;
        Receive(SendPartyScreen{true, selected, current, false, {"Lead"}, {10}});
        ForgetSent();
        Click("PartyScreen/raidSetupScreen/startRaidButton");
        EXPECT_EQ(SentCodes(), startable ? std::vector<int>{52} : std::vector<int>{});
        EXPECT_TRUE(menu().party.cancelRaidButton.Live());
    }
}

TEST_F(Social, RankingsFillTenRowsAndTheShownTabSendsNothing) {
    TopPlayersScreen& top = menu().topPlayers;
    top.OpenTopPlayersList();
    Receive(TopPlayersPacket{4, {"A", "B", "C", "<b>D</b>"}, {1234567, 2, 3, 4}});
    EXPECT_EQ(TextOf("TopPlayersScreen/topPlayerTitle"), "Iridium Hoarders");
    EXPECT_EQ(TextOf("TopPlayersScreen/ranks/0/valueText"), "1,234,567");
    EXPECT_EQ(TextOf("TopPlayersScreen/ranks/3/nameText"), "<b>D</b>");
    EXPECT_EQ(TextOf("TopPlayersScreen/ranks/4/nameText"), "None");
    EXPECT_EQ(TextOf("TopPlayersScreen/ranks/9/valueText"), "0");
    ForgetSent();
    top.rankings.Change(3);
    top.rankings.Change(1);
    EXPECT_EQ(Sent<SendByteByte>().size(), 1u);
    EXPECT_EQ(Sent<SendByteByte>()[0].myByte2, 2);
}

TEST_F(Social, ALogLineLeadsToItsPlanetOnlyWithAKey) {
    LogScreen& logs = menu().logs;
    const QString marker(QChar(0x263C));
    Receive(LogsMessagesPacket{true, "Raid at Haven" + marker + "9001"});
    Receive(LogsMessagesPacket{false, "Zero" + marker + "0"});
    Receive(LogsMessagesPacket{false, "Odd" + marker + "12ab"});
    Receive(LogsMessagesPacket{false, "<color=#16C659FF>Plain</color>"});
    std::vector<std::pair<qint32, bool>> rows;
    for (LogScreen::Log& row : logs.logParent.Rows())
        rows.emplace_back(row.planetPrimaryKey, row.logEye.Shown());
    EXPECT_EQ(rows, (std::vector<std::pair<qint32, bool>>{{9001, true}, {0, false}, {0, false}, {0, false}}));
    EXPECT_EQ(TextOf("LogScreen/logParent/3/logText"), "Plain");

    logs.OpenLog();
    logs.CloseLog();
    logs.OpenLog();
    EXPECT_EQ(std::ranges::count(SentCodes(), 24), 1);
    // The first line of a new log takes the rows back; a reused row forgets its planet.
    Receive(LogsMessagesPacket{true, "No planet"});
    EXPECT_EQ(logs.logParent.Size(), 1);
    ForgetSent();
    logs.logParent.At(0)->logEye.action();
    EXPECT_TRUE(Sent<SendByteInt>().empty());
    Receive(LogsMessagesPacket{false, "Raid" + marker + "77"});
    Click("LogScreen/logParent/1/logEye");
    EXPECT_EQ(Sent<SendByteInt>().at(0).myInt, 77);
    EXPECT_FALSE(logs.Visible());
}

TEST_F(Social, APostsAuthorFollowsItsLastLineFeed) {
    BulletinBoardScreen& board = menu().bulletinBoard;
    Click("MainView/rail/Board/button");
    Receive(BulletinBoard{{"Selling ore\nAnn", "forged\nAnn\nMallory", "no author at all", "selling Ore\nBo"}});
    QStringList rows;
    for (ClickableChat& row : board.bulletinBoardParent.Rows())
        rows << row.playerName + "|" + row.textObject.Plain();
    EXPECT_EQ(rows, QStringList({"Ann|Selling ore - Ann", "Mallory|forged\nAnn - Mallory", "|no author at all",
                                 "Bo|selling Ore - Bo"}));

    board.bulletinBoardSearchInput.Change("ore");
    Click("BulletinBoardScreen/search");
    Receive(BulletinBoard{{"Selling ore\nAnn", "selling Ore\nBo", "ore and more\nCy"}});
    EXPECT_EQ(board.bulletinBoardParent.Size(), 2);
    Receive(BulletinBoard{{"Selling ore\nAnn", "selling Ore\nBo"}});
    EXPECT_EQ(board.bulletinBoardParent.Size(), 2);

    ForgetSent();
    for (const int length : {0, 499, 500}) {
        board.bulletinBoardPostInput.Change(QString(length, 'x'));
        Click("BulletinBoardScreen/post");
    }
    EXPECT_EQ(NamedRequests().size(), 1u);
    EXPECT_EQ(NamedRequests()[0].second.size(), 499);
    EXPECT_EQ(Notice(), "The character limit for the Bulletin Board is 500 characters!");
}

class Bazaar : public Social {
protected:
    Bazaar() {
        menu().buySell.selectedResourceID = Materials::Diamond;
        Corporation::instance->SetStock(Materials::Diamond, 80.7f);
        Corporation::instance->credits = 1000;
        screen().OpenBazaarScreen();
        Listings({});
        ForgetSent();
    }
    static BazaarScreen& screen() { return menu().bazaar; }
    void Listings(std::vector<BazaarListing> listings, bool mine = false) {
        Receive(SendBazaarListings{mine, false, std::move(listings)});
    }
};

TEST_F(Bazaar, ANewListingIsCheckedBeforeItIsSent) {
    struct Case {
        const char *price, *count, *notice;
    };
    for (const Case& listing : std::vector<Case>{{"10000000", "1000000", ""},
                                                 {"10000001", "5", "Max price is 10000000."},
                                                 {"5", "1000001", "Max count is 1000000."},
                                                 {"2.5", "3", "Please enter a Price and Amount to sell."},
                                                 {"4", "", "Please enter a Price and Amount to sell."},
                                                 {"-4", "2", "Please enter a Price and Amount to sell."}}) {
        SCOPED_TRACE(listing.price);
        menu().smallNotification.Hide();
        screen().bazaarSellPriceInput.Change(listing.price);
        screen().bazaarSellCountInput.Change(listing.count);
        Click("BazaarScreen/createListing");
        EXPECT_EQ(Notice(), listing.notice);
    }
    ASSERT_EQ(Sent<AddBazaarListing>().size(), 1u);
    EXPECT_EQ(Sent<AddBazaarListing>()[0].price, 10'000'000);
    EXPECT_EQ(Sent<AddBazaarListing>()[0].resourceID, Materials::Diamond);
}

TEST_F(Bazaar, TheMostToListStaysWithinWhatCanBeSent) {
    screen().buyMode.Click();
    Listings({});
    for (const auto& [price, count] :
         std::vector<std::pair<QString, QString>>{{"300", "3"}, {"0", "3"}, {"-5", "3"}, {"x", "3"}, {"0.001", "3"}}) {
        screen().bazaarSellPriceInput.Change(price);
        Click("BazaarScreen/maxCount");
        EXPECT_EQ(screen().bazaarSellCountInput.Text(), count) << price.toStdString();
    }
    Corporation::instance->credits = 1e12;
    screen().bazaarSellPriceInput.Change("1");
    Click("BazaarScreen/maxCount");
    EXPECT_EQ(screen().bazaarSellCountInput.Text(), QString("1000000"));
    Click("BazaarScreen/sellMode");
    Listings({});
    Click("BazaarScreen/maxCount");
    EXPECT_EQ(screen().bazaarSellCountInput.Text(), QString("80"));
}

TEST_F(Bazaar, TheAmountPanelFollowsTheRowsOwnKind) {
    Listings(
        {{7, "Ann", Materials::Diamond, 40, 50, false}, {8, "Bo", Materials::GoldBar, 10'000'000, 1'000'000, true}});
    EXPECT_EQ(TextOf("BazaarScreen/bazaarResourceName"), "Diamond(81)");
    EXPECT_EQ(TextOf("BazaarScreen/bazaarListingsParent/0/addRemoveButtonText"), "Buy");
    Click("BazaarScreen/bazaarListingsParent/0/addRemoveButtonText");
    Click("BazaarScreen/bazaarbuyingAmountPanel/purchaseMax");
    EXPECT_EQ(screen().bazaarBuyAmountInput.Text(), QString("25"));
    Corporation::instance->credits = 5000;
    Click("BazaarScreen/bazaarbuyingAmountPanel/purchaseMax");
    EXPECT_EQ(screen().bazaarBuyAmountInput.Text(), QString("50"));

    // Selling into a buy listing, whatever the screen's mode.
    Click("BazaarScreen/bazaarListingsParent/1/addRemoveButtonText");
    EXPECT_EQ(TextOf("BazaarScreen/bazaarbuyingAmountPanel/bazaarBuyTypeAndPriceText"),
              "Sell up to 1,000,000 GoldBar 10,000,000 CR each. (10,000,000,000,000)");
    EXPECT_EQ(screen().newListingIcon.Sprite(), Sprites::GetResourceIcon(Materials::GoldBar));
    Corporation::instance->SetStock(Materials::GoldBar, 2e6f);
    Click("BazaarScreen/bazaarbuyingAmountPanel/purchaseMax");
    EXPECT_EQ(screen().bazaarBuyAmountInput.Text(), QString("1000000"));
    Click("BazaarScreen/bazaarbuyingAmountPanel/bazaarBuySellHowManyButtonText");
    ASSERT_EQ(Sent<SendByteByteIntInt>().size(), 1u);
    EXPECT_EQ(Sent<SendByteByteIntInt>()[0].myInt1, 8);
    EXPECT_EQ(Sent<SendByteByteIntInt>()[0].myByte2, Materials::GoldBar);

    for (const char* amount : {"0", "1000001"}) {
        Click("BazaarScreen/bazaarListingsParent/1/addRemoveButtonText");
        screen().bazaarBuyAmountInput.Change(amount);
        Click("BazaarScreen/bazaarbuyingAmountPanel/bazaarBuySellHowManyButtonText");
        EXPECT_FALSE(screen().bazaarbuyingAmountPanel.Shown());
    }
    EXPECT_EQ(Sent<SendByteByteIntInt>().size(), 1u);
    EXPECT_EQ(Notice(), "You need to enter a non zero whole number. How many of this resource do you want to buy?");
}

TEST_F(Bazaar, OwnListingsAreCancelledAndAnEmptyListKeepsTheLowestPrice) {
    Listings({{5, "Me", Materials::GoldBar, 33, 9, true}, {6, "Me", Materials::Diamond, 12, 9, false}}, true);
    EXPECT_EQ(TextOf("BazaarScreen/bazaarResourceName"), "My Listings");
    EXPECT_EQ(TextOf("BazaarScreen/bazaarSellerResourceTypeText"), "Resource:");
    EXPECT_EQ(TextOf("BazaarScreen/bazaarListingsParent/0/sellerText"), "GoldBar");
    EXPECT_EQ(TextOf("BazaarScreen/bazaarListingsParent/0/addRemoveButtonText"), "Cancel(B)");
    Click("BazaarScreen/bazaarListingsParent/1/addRemoveButtonText");
    ASSERT_EQ(Sent<SendByteByteInt>().size(), 1u);
    EXPECT_EQ(Sent<SendByteByteInt>()[0].myInt1, 6);
    Listings({});
    EXPECT_EQ(screen().bazaarListingsParent.Size(), 0);
    Click("BazaarScreen/matchLowest");
    EXPECT_EQ(screen().bazaarSellPriceInput.Text(), QString("33"));
}

TEST_F(Social, TradeAmountsAreCheckedAndUpdatesNeedAWindow) {
    TradeScreen& trade = menu().trade;
    Receive(TradeUpdatePacket{{{0, Materials::Diamond, 5}}, {}});
    EXPECT_EQ(trade.sendingEntryParent.Size(), 0);

    // A close with no trade open leaves the screens alone.
    menu().MenuOpen(true, false, false, false);
    Receive(SendByte{7});
    EXPECT_FALSE(menu().mainView.Visible());
    menu().MenuOpen(false, false, false, false);
    Receive(TradeScreenPacket{true, "Acme", "Ann <b>"});
    EXPECT_EQ(TextOf("TradeScreen/receivingFromName"), "Receiving (Ann <b>)");
    for (const char* amount : {"ten", "0", "-3", "12"}) {
        trade.priceEntry.Change(amount);
        Click("TradeScreen/storageLines/1/add");
    }
    ASSERT_EQ(Sent<SendByteByteInt>().size(), 1u);
    EXPECT_EQ(Sent<SendByteByteInt>()[0].myInt1, 12);
    EXPECT_EQ(Sent<SendByteByteInt>()[0].myByte2, trade.storageLines.At(1)->resourceID);

    TradedResource module{2, 0, 0, {}, {}};
    module.tradedModule.moduleID = 1;
    module.tradedModule.tier = 3;
    Receive(TradeUpdatePacket{{{0, Materials::Diamond, 1500}, {0, Materials::GoldBar, 2}}, {module}});
    Receive(
        TradeUpdatePacket{{{0, Materials::Diamond, 1500}, {0, Materials::GoldBar, 2}, {9, 0, 0, {}, {}}}, {module}});
    EXPECT_EQ(trade.sendingEntryParent.Size(), 2);
    EXPECT_EQ(trade.receivingEntryParent.Size(), 1);
    EXPECT_EQ(TextOf("TradeScreen/sendingEntryParent/0/nameOrAmountText"), "Diamond:\n1,500");
    EXPECT_EQ(TextOf("TradeScreen/receivingEntryParent/0/tierText"), "Tier: 3");

    Receive(SendByte{5});
    Receive(SendByte{6});
    ForgetSent();
    Click("TradeScreen/cancelTrade");
    EXPECT_FALSE(trade.senderAccepted.Shown() || trade.recieverAccepted.Shown());
    EXPECT_THAT(SentCodes(), ElementsAre(23));
    menu().chat.OpenFullscreen();
    EXPECT_EQ(Notice(), "Please close the trade screen to enter fullscreen chat.");
    Receive(SendByte{7});
    EXPECT_FALSE(trade.Visible());
    Receive(TradeUpdatePacket{{{0, Materials::Diamond, 5}}, {}});
    EXPECT_EQ(trade.sendingEntryParent.Size(), 0);
}

TEST_F(Social, ATradeWindowClosesOnlyWhileNoTradeRuns) {
    TradeScreen& trade = menu().trade;
    trade.Show();
    ForgetSent();
    Click("TradeScreen/close");
    EXPECT_FALSE(trade.Visible());
    EXPECT_TRUE(transport.sent.empty()) << "there is no trade to cancel";

    Receive(TradeScreenPacket{true, "Acme", "Vega"});
    EXPECT_FALSE(trade.close.Shown()) << "a running trade is cancelled, and the server closes it";
    Receive(SendByte{7});
    trade.Show();
    EXPECT_TRUE(trade.Waiting()) << "the ended trade is not shown again";
    EXPECT_TRUE(trade.close.Shown());
}

TEST_F(Social, ABlockedPlayersTradeRequestIsAtMostASystemLine) {
    menu().chat.blockedNameList = {"Pest"};
    GameVariables.systemEnabled = false;
    Receive(SendByteString{1, "Pest"});
    EXPECT_FALSE(menu().tradeAccept.Visible());
    EXPECT_EQ(menu().chat.chatMessageParent.Size(), 0);
    GameVariables.systemEnabled = true;
    Receive(SendByteString{1, "Pest"});
    EXPECT_EQ(TextOf("ChatScreen/chatMessageParent/0/textObject"),
              "System: Pest tried to trade with you but they are on your block list. \u2011\u00A03:07\u00A0PM");
    EXPECT_TRUE(Sent<SendByte>().empty());

    Receive(SendByteString{1, "Ann"});
    EXPECT_EQ(TextOf("TradeAcceptScreen/requestersNameText"), "Begin trade with:\nAnn?");
    Press(engine::Key::Escape);
    EXPECT_THAT(SentCodes(), ElementsAre(19));
}

} // namespace
} // namespace Tessaryne
