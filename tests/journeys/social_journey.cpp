/*
 * Plays four-part social scenes through the user interface: chat, alliance and records, the raid
 * party, and trading. Each test logs in first, then drives the screens by path with clicks, typing
 * and the wheel, and checks the result either as text on screen or in the lists held by the
 * screens under Menu::instance. Steps build on the state left by earlier ones, so their order
 * matters. Where an answer comes from the other side, Advance lets game time pass before the
 * check. The chat tests also feed messages straight into PacketHandling and then inspect the Qt
 * Quick items that the chat list draws, with CheckTimesWhole examining how their text is laid out.
 */
#include "rig/journey.h"

#include "catalogue/custom_colors.h"
#include "catalogue/game_variables.h"
#include "engine/view/window.h"
#include "requests/chat.h"
#include "rig/qt_inside.h"
#include "screens/framework/menu.h"
#include "screens/social/alliance.h"
#include "screens/social/bazaar.h"
#include "screens/social/chat.h"
#include "screens/social/records.h"
#include "screens/social/trade.h"

#include <QQuickItem>
#include <QTextLayout>

namespace Tessaryne {
namespace {

// Follows one conversation from the public channel to a private one. Clicking the sender's line
// switches the chat mode and fills in the receiver, which the later private message, the profile
// button and the long-name check depend on.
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
    // Reads the newest row afresh at each call, so the same lambda serves for the sent message and
    // later for the reply. It needs a list that is not empty, since it indexes Size() - 1.
    const auto last = [&] { return chat.chatMessageParent.At(chat.chatMessageParent.Size() - 1)->message; };
    EXPECT_EQ(last(), QString("Привет, 你好 — anyone trading Diamond?"));
    Click("ChatScreen/recall");
    EXPECT_EQ(chat.messageInput.Text(), QString("Привет, 你好 — anyone trading Diamond?"));

    Click("ChatScreen/chatMessageParent/1/textObject");
    EXPECT_EQ(GameVariables.chatMode, 1);
    EXPECT_EQ(chat.recieverInput.Text(), QString("Dax Korrigan"));
    Type("ChatScreen/messageInput", "See you at the belt.");
    Click("ChatScreen/send");
    // The reply arrives after a delay. Without this wait, the newest row could still be the
    // player's own message.
    Advance(1.5);
    EXPECT_EQ(last(), QString("Got it, thanks."));
    // Writing to one player takes the name's field and the profile's button beside the lines.
    Picture("chat-private");

    Click("ChatScreen/channelBar/viewProfile");
    EXPECT_EQ(TextOf("CorpStats/corpNameText"), QString("Corporation Name: Dax Korrigan"));
    EXPECT_TRUE(Find("CorpStats/income/incomeHiddenMessage").Visible());
    EXPECT_TRUE(Find("CorpStats/income/tabs").Visible());
    Picture("profile-income-hidden");
    Press(Qt::Key_Escape);

    // A name too long for its field shows from its start once the player writes elsewhere.
    Type("ChatScreen/recieverInput", "Halcyon Ventures of the Outer Reach");
    // Moves the focus out of the name field, since the check is about how the field rests once the
    // player writes elsewhere.
    Click("ChatScreen/messageInput");
    QQuickItem& name = Reach("ChatScreen/recieverInput");
    QRectF first;
    // Asks the field where its character 0 is drawn, in the field's own coordinates. The call goes
    // by name because the item is held as a plain QQuickItem. Text scrolled to its end would put
    // that character far to the left, at a negative x; the check below leaves one pixel for
    // rounding.
    QMetaObject::invokeMethod(&name, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
    EXPECT_GE(first.x(), -1) << "the name shows scrolled past its start";
    Picture("chat-private-long-name");

    Click("ChatScreen/channelBar/enterFullscreenButton");
    Picture("chat-fullscreen");
    Click("ChatScreen/channelBar/exitFullscreenButton");

    Click("ChatScreen/channelBar/options");
    // Switches off channel 0, which is why the loop after the dialog closes expects no row with
    // message type 0.
    Click("ChatOptions/channels/0/shown");
    Type("ChatOptions/blockListPanel/blockNameInput", "Sable Wren");
    Click("ChatOptions/blockListPanel/block");
    Click("ChatOptions/channels/2/capsule");
    // The channels, the picker and its buttons fit the dialog whole, as on a phone, where it would otherwise scroll.
    QQuickItem& options = *window->LayoutOf(Find<ui::Screen>("ChatOptions"));
    CheckWholeInSight(options, "chat-options-colour");
    Picture("chat-options-colour");
    Click("ChatOptions/pickerPanel/apply");
    CheckWholeInSight(options, "chat-options");
    Picture("chat-options");
    Click("ChatOptions/close");
    for (ClickableChat& row : chat.chatMessageParent.Rows())
        EXPECT_NE(row.messageType, 0);

    // Hiding the chat leaves a separate tab, and the button on that tab has to bring the same
    // screen back.
    Click("ChatScreen/channelBar/hide");
    Click("ChatTab/unhideButton");
    EXPECT_TRUE(chat.Visible());
}

// The options redraw the lines where they stand, of one line and of several, while the list shows some of them
// scrolled back and the rest out of sight.
TEST_F(Journey, TheChatOptionsRedrawLinesOfEveryLength) {
    LogIn({1280, 720});
    ChatScreen& chat = Menu::instance->chat;
    // A copy taken before the picker is used, so that the end of the test can tell that the colour
    // really changed.
    const QColor galaxyBefore = CustomColors::galaxyChatColor;
    const QString longLine = "Convoy leaving the belt at dawn, escorts wanted, pay in Diamond and Iridium, ask me for "
                             "the route and bring shields, the pirates there hit hard and often";
    // Five types against a long line at each third message mix fully, as 3 and 5 share no factor:
    // type 0 comes long at n = 0, short at n = 5 and 10, and long again at n = 15. So each type
    // has lines of both lengths to redraw.
    for (int n = 0; n < 90; ++n) {
        static const std::array<quint8, 5> types{0, 1, 2, 5, 7};
        const quint8 type = types[size_t(n) % types.size()];
        PacketHandling::HandleMessagePacket({"Pilot " + QString::number(n % 7),
                                             n % 3 ? "Line " + QString::number(n) : longLine + " " + QString::number(n),
                                             "Halcyon Ventures", type});
        // Lets the list lay out at n = 0, 20, 40, 60 and 80, so the rows arrive in several batches
        // and not in one.
        if (n % 20 == 0)
            Settle();
    }
    Settle();
    const QQuickItem& lines = Reach("ChatScreen/chatMessageParent");
    // Turns the list back from its end, so that the redraws below happen with rows out of sight on
    // both sides.
    Wheel(lines.mapToScene({lines.width() / 2, lines.height() / 2}).toPoint(), 3);

    Click("ChatScreen/channelBar/options");
    for (int round = 0; round < 3; ++round) {
        // Each of the three channels is clicked twice a round, so it ends as it began and its
        // lines return. The size check at the end relies on this even count.
        for (const char* channel : {"0", "1", "3", "1", "0", "3"})
            Click(QString("ChatOptions/channels/%1/shown").arg(channel));
        Click("ChatOptions/channels/0/capsule");
        // The horizontal place moves with the round, to 0.2, 0.5 and 0.8 of the picker's width, so
        // each round applies a different point of it.
        Click("ChatOptions/pickerPanel/chatColorPicker", {0.2 + 0.3 * round, 0.4});
        Click("ChatOptions/pickerPanel/apply");
    }
    Click("ChatOptions/close");
    Picture("chat-redrawn");
    // Every line in sight shows its own row's text, not a text left from the line that its item showed before.
    QQuickItem* content = Reach("ChatScreen/chatMessageParent").property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(content);
    int checked = 0;
    for (QQuickItem* item : content->childItems()) {
        // The list's content may also hold items that are not chat lines. Those have no widget or
        // no content item of their own, and are passed over.
        const auto* label = item->property("widget").value<ui::Label*>();
        const QQuickItem* text = item->property("contentItem").value<QQuickItem*>();
        if (!label || !text || !item->isVisible())
            continue;
        EXPECT_EQ(text->property("text").toString(), label->property("text").toString());
        ++checked;
    }
    // Guards the loop above, which would pass without comparing anything if no line were in sight.
    EXPECT_GT(checked, 0);
    EXPECT_GE(chat.chatMessageParent.Size(), 90);
    EXPECT_NE(CustomColors::galaxyChatColor, galaxyBefore);
    for (const ClickableChat& row : chat.chatMessageParent.Rows())
        if (row.messageType == 0) {
            // The colour is stored with each row as text, so rows that came in before the change
            // must have been rewritten to match.
            EXPECT_EQ(row.color, markup::Hex(CustomColors::galaxyChatColor));
        }
}

// Fails where a chat line in sight breaks its time (" - 3:07 PM") across two rows, or puts it on a row of its own
// where it would have fitted on the row before.
void CheckTimesWhole(QQuickItem& lines, const QString& where) {
    // Looks at the items that the list has created for its rows, not at the rows themselves, since
    // line breaks exist only in drawn text.
    QQuickItem* content = lines.property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(content);
    int checked = 0;
    for (QQuickItem* item : content->childItems()) {
        QQuickItem* face = item->property("contentItem").value<QQuickItem*>();
        if (!face || !item->isVisible() || face->property("text").toString().isEmpty())
            continue;
        QString plain;
        const QTextLayout* layout = rig::LastParagraphOf(face, plain);
        // Searches from the end for the non-breaking hyphen that opens the time, so that the same
        // character within a message is not mistaken for it. A line without one is skipped.
        const int dash = int(plain.lastIndexOf(QChar(0x2011)));
        if (!layout || dash < 0 || layout->lineCount() == 0)
            continue;
        // The time runs from the hyphen to the end of the paragraph, so it is whole when the text
        // rows holding its first and last characters are the same.
        const QTextLine first = layout->lineForTextPosition(dash),
                        last = layout->lineForTextPosition(int(plain.size()) - 1);
        ++checked;
        EXPECT_EQ(first.lineNumber(), last.lineNumber())
            << where.toStdString() << ": a line's time breaks after \""
            << plain.mid(first.textStart(), first.textLength()).right(12).toStdString() << "\"";
        // The width check applies where the time starts a row of its own. When it starts the
        // paragraph's first row, there is no row before it to compare with.
        if (first.textStart() != dash || first.lineNumber() == 0)
            continue;
        const QTextLine before = layout->lineAt(first.lineNumber() - 1);
        // The time deserves its own row only if both texts together are wider than a row. With a
        // row of 300, 250 and 60 make 310 and pass, while 220 and 60 make 280 and fail.
        EXPECT_GT(before.naturalTextWidth() + first.naturalTextWidth(), first.width())
            << where.toStdString() << ": a line's time takes a row of its own, where it fits on the row before";
    }
    EXPECT_GT(checked, 0) << where.toStdString() << ": no time in sight";
}

// However tall one line is, the lines around it stay in view where they belong, and the view is never left blank.
TEST_F(Journey, AVeryTallChatLineLeavesTheOthersInView) {
    LogIn();
    ChatScreen& chat = Menu::instance->chat;
    // Feeds a message in as if it had come from the server, under one of five pilot names and with
    // type 0.
    const auto line = [](int n, const QString& text) {
        PacketHandling::HandleMessagePacket({"Pilot " + QString::number(n % 5), text, "Halcyon Ventures", 0});
    };
    for (int n = 0; n < 40; ++n)
        line(n, "Line " + QString::number(n));
    // The tall line stands at n = 40, with ordinary lines on both sides, so the list must place
    // rows correctly before and after it.
    line(40, QString("<div>").repeated(2000));
    for (int n = 41; n < 46; ++n)
        line(n, "Line " + QString::number(n));
    Settle();
    Click("ChatScreen/channelBar/enterFullscreenButton");
    QQuickItem& lines = Reach("ChatScreen/chatMessageParent");
    // Turns far back first, past the tall line, so that the messages sent next have to bring the
    // list to its end again. The check on the last shown row depends on that.
    Wheel(lines.mapToScene({lines.width() / 2, lines.height() / 2}).toPoint(), 40);
    for (int n = 0; n < 7; ++n) {
        Type("ChatScreen/messageInput", "Sent " + QString::number(n));
        Click("ChatScreen/send");
    }
    Advance(1.5);
    Picture("chat-tall-line");

    // The rows on view, by their place in the list, and how much of the list's height they fill.
    QQuickItem* content = lines.property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(content);
    // The span of the content now in view. The rows' y is measured in the same content
    // coordinates, so the two can be compared directly.
    const double top = lines.property("contentY").toDouble(), bottom = top + lines.height();
    std::vector<std::pair<double, int>> shown;
    double covered = 0;
    double lastHeight = 0;
    for (QQuickItem* item : content->childItems()) {
        const auto* label = item->property("widget").value<ui::Widget*>();
        if (!label || !item->isVisible() || item->y() + item->height() <= top || item->y() >= bottom)
            continue;
        // Finds the row's place in the list by the address of its label, since the drawn item does
        // not carry the index itself.
        for (int i = 0; i < chat.chatMessageParent.Size(); ++i)
            if (&chat.chatMessageParent.At(i)->textObject == label) {
                shown.emplace_back(item->y(), i);
                if (i == chat.chatMessageParent.Size() - 1)
                    lastHeight = item->height();
            }
        // Counts only the part of a row inside the view. With a view from 1000 to 1400, a row at
        // 980 that is 50 high adds 1030 - 1000 = 30.
        covered += std::min(bottom, item->y() + item->height()) - std::max(top, item->y());
    }
    // Child items come in no promised order, so they are sorted by height on screen before their
    // places in the list are compared.
    std::ranges::sort(shown);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().second, chat.chatMessageParent.Size() - 1);
    // Places must rise by exactly one from row to row; a gap, a repeat or a swap fails here.
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].second, shown[i - 1].second + 1);
    // Eight short lines, or as many as the list holds where each is a finger high.
    ASSERT_GT(lastHeight, 0);
    // In a list 300 high, rows of 20 would allow 15, so eight are asked for; rows of 44 allow 6,
    // so six are enough.
    EXPECT_GE(shown.size(), std::min(size_t(8), size_t(lines.height() / lastHeight)));
    EXPECT_GT(covered, 0.8 * lines.height());

    // At rest no line shows cut at the top or the foot, also once the wheel has turned the list back, and each
    // line's time keeps to one row: the last where it fits, else one of its own.
    QQuickItem& layout = *window->LayoutOf(chat);
    CheckWholeInSight(layout, "chat-tall-line");
    CheckTimesWhole(lines, "chat-tall-line");
    Wheel(Middle(lines), 2);
    CheckWholeInSight(layout, "chat-tall-line-scrolled");
    CheckTimesWhole(lines, "chat-tall-line-scrolled");
    Picture("chat-tall-line-scrolled");
}

// Goes through alliance life in order: joining by invitation, leaving, then founding a new one,
// which is possible here because the player has left. The records, the board and a raid party
// follow.
TEST_F(Journey, RunsAnAllianceAndReadsTheRecords) {
    LogIn();
    Click("MainView/dock/Corporation/button");
    Click("CorpHub/buttons/Alliance/button");
    // The join request opens by itself after a delay; no click asks for it.
    Advance(1.5);
    Picture("alliance-join-request");
    Click("JoinRequestScreen/accept");
    EXPECT_EQ(TextOf("AllianceScreen/myAllianceScreen/membersCountText"), "4/255");
    Click("AllianceScreen/myAllianceScreen/memberNameParent/0/textObject");
    EXPECT_EQ(TextOf("AllianceScreen/myAllianceScreen/memberPanel/allianceMemberRankText"),
              "Status: Chairman - Online");
    Click("AllianceScreen/myAllianceScreen/memberOptionsButton");
    CheckWholeInSight(*window->LayoutOf(Find<ui::Screen>("AllianceScreen")), "alliance");
    Picture("alliance");
    Click("AllianceScreen/myAllianceScreen/leave");
    // The question opens where the player sees it, even where the screen scrolls.
    QQuickItem* confirm = ItemOf(Find("AllianceScreen/leaveAllianceScreen/confirmLeave"));
    ASSERT_TRUE(confirm);
    // Maps the button into window coordinates and wants its whole box inside, so a button scrolled
    // partly out of sight fails.
    EXPECT_TRUE(QRectF({}, window->size()).contains(confirm->mapRectToScene(confirm->boundingRect())));
    Picture("alliance-leave");
    Click("AllianceScreen/leaveAllianceScreen/stay");
    // The question is asked a second time because staying dismissed it. The first round shows that
    // declining keeps the player in the alliance.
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
    CheckRowsWhole("TopPlayersScreen/ranks/0/nameText", 3, "top-players");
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
    CheckRowsWhole("BulletinBoardScreen/bulletinBoardParent/0/textObject", 3, "bulletin-board");
    Click("BulletinBoardScreen/close");

    Click("MainView/rail/Raids/button");
    Click("PartyScreen/notInAParty/createRaid");
    Click("PartyScreen/raidSetupScreen/nextRaid");
    Click("PartyScreen/inAParty/partyLeaderOnly/publicToggle");
    EXPECT_TRUE(Find("PartyScreen/inAParty/partyLeaderOnly/raidPublicCheckmark").Shown());
    // The members stand whole however the column scrolls, and on a phone, where the two panels fill the left of the
    // window, no part of the main view's dock shows between or under them.
    QQuickItem& members = OutermostView(Reach("PartyScreen/inAParty/partyLeaderOnly/publicToggle"));
    CheckWholeInSight(*window->LayoutOf(Find<ui::Screen>("PartyScreen")), "raid-party");
    Picture("raid-party");
    Wheel(Middle(members), 3);
    CheckWholeInSight(*window->LayoutOf(Find<ui::Screen>("PartyScreen")), "raid-party-scrolled-back");
    if (Phone()) {
        // A std::function, not auto, so that the lambda can call itself and walk down through the
        // dock's children.
        const std::function<void(engine::Object&)> uncovered = [&](engine::Object& object) {
            for (engine::Object* child : object.Children())
                uncovered(*child);
            QQuickItem* button =
                dynamic_cast<ui::Button*>(&object) ? ItemOf(static_cast<ui::Button&>(object)) : nullptr;
            if (!button)
                return;
            const QRectF box = button->mapRectToScene(button->boundingRect());
            // Probes the button on a grid of 8 pixels, starting 2 inside its edge: a box from 100
            // to 140 is tried at 102, 110, 118, 126 and 134. A point where the window finds this
            // very button is one that the party's panels leave open.
            for (qreal x = box.left() + 2; x < box.right(); x += 8)
                for (qreal y = box.top() + 2; y < box.bottom(); y += 8)
                    if (window->ControlAt({x, y}) == button) {
                        ADD_FAILURE() << ControlName(*button).toStdString() << " shows beside the party, at " << x
                                      << ", " << y;
                        // One report for each button is enough, so the rest of its grid is left
                        // out.
                        return;
                    }
        };
        uncovered(Find("MainView/dock"));
    }
    Click("PartyScreen/close");
}

// Lists and buys on the bazaar, then trades with a player. The bazaar is reached through a
// resource's own dialog, and both screens must be closed before the main view's rail can be used.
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
    CheckWholeInSight(*window->LayoutOf(Find<ui::Screen>("BazaarScreen")), "bazaar");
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
    CheckRowsWhole("TradeScreen/storageLines/0/stockText", 3, "trade-storage");
    // The storage's own list, turned by the wheel over it, comes to rest on whole lines too.
    QQuickItem* storage = ItemOf(trade.storageLines);
    ASSERT_TRUE(storage);
    Wheel(Middle(*storage), -3);
    CheckWholeInSight(*window->LayoutOf(trade), "trade-storage-turned");
    // Shows that the wheel really moved the list; otherwise the check for whole lines would merely
    // repeat the one made at the top.
    EXPECT_GT(storage->property("contentY").toReal(), 1) << "the wheel moved no line of the storage";
    Picture("trade-storage-turned");
    Wheel(Middle(*storage), 3);
    Type("TradeScreen/priceEntry", "25");
    Click("TradeScreen/storageLines/0/add");
    EXPECT_EQ(trade.sendingEntryParent.Size(), 1);
    Click("TradeScreen/acceptTrade");
    // Gives the other player time to accept, which the next check looks for.
    Advance(1.5);
    Picture("trade");
    EXPECT_TRUE(trade.recieverAccepted.Shown());
    Click("TradeScreen/cancelTrade");
    EXPECT_FALSE(trade.Visible());
}

} // namespace
} // namespace Tessaryne
