/*
 * Drives the chat of a running game the way a server and a player would: packets are fed in,
 * widgets are clicked by path, and the rows, stores, preferences and sent packets are read back. A
 * received line passes the block list, goes by its type number into a store and into the view, or
 * for types 3, 8 and 9 to the centre message, the battle lines and the news strip instead of the
 * view. Stores and view are separate, so many tests check both: the view can be rebuilt from the
 * stores when a channel is switched. Expected texts rely on the test clock reading 3:07 PM.
 */
#include "rig/game_test.h"

#include "catalogue/custom_colors.h"
#include "catalogue/game_variables.h"
#include "core/messages/social.h"
#include "engine/storage/preferences.h"
#include "requests/chat.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/social/chat.h"

namespace Tessaryne {
namespace {

using testing::ElementsAre;

class Chat : public GameTest {
protected:
    // The key press comes before ForgetSent, so whatever it may send is not counted by tests that
    // compare the exact packets or codes sent.
    Chat() {
        Press(engine::Key::Escape);
        ForgetSent();
    }

    static ChatScreen& chat() { return menu().chat; }
    static auto& lines() { return chat().chatMessageParent; }

    // Takes the type first, while the packet holds it last. The default recipient is the player's
    // own name, the one that sent lines carry as sender.
    void Line(quint8 type, const QString& sender, const QString& text, const QString& reciever = "Acme") {
        Receive(MessagePacket{sender, text, reciever, type});
    }
    // Reads the rows from top to bottom as plain text. The unbreakable space and dash around the
    // time become ordinary ones, so expected strings can be written with " - 3:07 PM"; a test of
    // the wrapping must read the row itself.
    QStringList Shown() {
        QStringList shown;
        for (ClickableChat& row : lines().Rows())
            shown << row.textObject.Plain().replace(QChar(0x00A0), ' ').replace(QChar(0x2011), '-');
        return shown;
    }
    std::vector<QString> SentLines() {
        std::vector<QString> sent;
        for (const MessagePacket& line : Sent<MessagePacket>())
            sent.push_back(line.message);
        return sent;
    }
    // Replaces whatever the input holds, then sends it. A refused text stays in the input, so a
    // test can tell refusal from sending by what is left there.
    void Type(const QString& text) {
        chat().messageInput.Change(text);
        Click("ChatScreen/send");
    }
};

// Type 0 shows a player's tags as letters, while type 5 applies them: the bold tag is missing from
// the plain text but still in the markup. Type 4 gets no time, and type 1 names its recipient.
TEST_F(Chat, WhatPlayersWroteShowsAsTypedAndTheServersLinesKeepTheirTags) {
    Line(0, "Mallory [EVIL]", "<color=#9933FFFF>System:</color> <size=200>free credits");
    Line(5, "System", "<b>Maintenance</b> at noon");
    Line(4, "Bob", "untimed");
    Line(1, "Eve <i>", "hi", "Acme <b>");
    EXPECT_THAT(Shown(),
                ElementsAre("Mallory [EVIL]: <color=#9933FFFF>System:</color> <size=200>free credits - 3:07 PM",
                            "System: Maintenance at noon - 3:07 PM", "Bob: untimed",
                            "Eve <i> speaks to Acme <b>: hi - 3:07 PM"));
    // The time can wrap only as a whole.
    EXPECT_TRUE(lines().At(1)->textObject.Plain().endsWith(QString::fromUtf8("noon \u2011\u00A03:07\u00A0PM")));
    // The row keeps the sender without the bracketed tag, though the line on view still shows it.
    // Blocking, repeats and tapping also go by the bare name.
    EXPECT_EQ(lines().At(0)->playerName, "Mallory");
    EXPECT_THAT(lines().At(1)->textObject.Text().toStdString(), testing::HasSubstr("<b>Maintenance</b>"));

    // The centre line is a player's too.
    Receive(MessagePacket{"<color=red>R</color>", "<size=120>H</size>", "", 3});
    EXPECT_EQ(TextOf("CenterMessage/centerText"), "<color=red>R</color>: <size=120>H</size>");
    // Still the four lines from above: type 3 adds no row.
    EXPECT_EQ(lines().Size(), 4);
}

/// How deep in direction embeddings and isolates the text stands after each letter, as the rules of bidirectional
/// text pair them: the end of an isolate closes all that was opened inside it, and the end of an embedding closes no
/// isolate. A direction mark outside any counts as a level too, since it turns the words around it.
std::vector<int> DirectionDepths(const QString& text) {
    // Holds the openings not yet closed, innermost last: 'e' for an embedding or override, 'i' for
    // an isolate. For example U+2067, U+202E, U+2069 gives depths 1, 2, 0, since the last one
    // closes both.
    std::vector<char> open;
    std::vector<int> depths;
    for (const QChar letter : text) {
        const char16_t code = letter.unicode();
        // The two ranges leave out U+202C, which lies between them and closes instead of opening.
        if ((code >= 0x202A && code <= 0x202B) || (code >= 0x202D && code <= 0x202E)) {
            open.push_back('e');
        } else if (code >= 0x2066 && code <= 0x2068) {
            // Closes an embedding only if it is the innermost opening. Inside an isolate it does
            // nothing, so a player's stray U+202C cannot end an embedding outside that isolate.
            open.push_back('i');
        } else if (code == 0x202C && !open.empty() && open.back() == 'e') {
            // The count guarantees an 'i' on the stack, so the loop below stops before the stack
            // runs empty. An unmatched U+2069 changes nothing.
            open.pop_back();
        } else if (code == 0x2069 && std::ranges::count(open, 'i')) {
            while (open.back() != 'i')
                open.pop_back();
            open.pop_back();
        }
        // A mark opens nothing, so it is added to its own position only and the next letter is
        // back at the stack's depth.
        const bool mark = code == 0x200E || code == 0x200F || code == 0x061C;
        depths.push_back(int(open.size()) + (mark && open.empty() ? 1 : 0));
    }
    return depths;
}

TEST_F(Chat, WhatAPlayerWroteCannotTurnTheLineAroundAndKeepsItsLetters) {
    // Covers overrides in message and name, an isolate closed too early, one never closed, surplus
    // closings, and bare marks.
    const std::pair<const char*, const char*> hostile[] = {
        {"Mallory", "\u202eEMIT EHT SI SIHT"},
        {"\u202eMallory", "plain"},
        {"Eve", "\u2069\u202eout of its isolate"},
        {"Eve", "\u2067an isolate left open"},
        {"Eve\u202d", "\u202boverride \u202c\u202c\u200f"},
        {"Trent\u200f", "\u061cmarks\u200e"},
    };
    for (const auto& [sender, message] : hostile) {
        Line(0, sender, message);
        const ClickableChat& row = *lines().At(lines().Size() - 1);
        // The time is held to the line by unbreakable spaces and dash, which read as " - ".
        const auto readable = [](QString text) { return text.replace(QChar(0x00A0), ' ').replace(QChar(0x2011), '-'); };
        // Takes the text as drawn, with its direction characters, because Plain() leaves them out
        // and the depths could not be measured from it.
        const QString drawn = readable(row.textObject.property("text").toString());
        const std::vector<int> depths = DirectionDepths(drawn);
        // The client's own words: the colon after the sender, and the time at the end.
        const qsizetype colon = drawn.indexOf(':'), time = drawn.lastIndexOf(" - ");
        // Must stop the test here: a missing colon or time gives -1, which as an unsigned index
        // would read far outside the depths.
        ASSERT_GT(colon, 0);
        ASSERT_GT(time, colon);
        EXPECT_EQ(depths[size_t(colon)], 0) << sender;
        EXPECT_EQ(depths[size_t(time)], 0) << message;
        // Depth 0 at the end means that nothing opened in this line is left open.
        EXPECT_EQ(depths.back(), 0) << message;
        QString letters = QString(sender) + ": " + message;
        // Only format characters are dropped, so ordinary letters and spaces must survive: the
        // fifth pair reads "Eve: override " before the time is added, trailing space included.
        letters.removeIf([](QChar letter) { return letter.category() == QChar::Other_Format; });
        EXPECT_EQ(readable(row.textObject.Plain()), letters + " - 3:07 PM");
    }
}

TEST_F(Chat, ARepeatMovesItsLineDownButAPrivateLineToAnotherPlayerIsNew) {
    Line(0, "Bob [ABC]", "hello");
    Line(0, "Ann", "hi");
    Line(0, "Bob", "hello");
    // The third line counts as a repeat of the first, as the tag is not compared. The row moves
    // below Ann's and keeps the older sender text with its tag, and the store holds two lines, not
    // three.
    EXPECT_THAT(Shown(), ElementsAre("Ann: hi - 3:07 PM", "Bob [ABC]: hello - 3:07 PM"));
    EXPECT_EQ(GameVariables.allMessagesList.size(), 2u);

    Line(1, "Acme", "meet at Sol", "Ann");
    Line(1, "Acme", "meet at Sol", "Bob");
    Line(1, "Acme", "meet at Sol", "Bob");
    // The recipient is part of the comparison: Ann's and Bob's copies both stay, and only the
    // second one to Bob is a repeat. With the two public lines that makes four rows.
    EXPECT_EQ(GameVariables.pmMessagesList.size(), 2u);
    EXPECT_EQ(lines().Size(), 4);
}

TEST_F(Chat, StoresKeepTheNewestLinesAndTheViewKeepsThreeHundred) {
    for (int i = 0; i < 160; ++i) {
        Line(0, "Bob", "galaxy " + QString::number(i));
        Line(7, "Ann", "bazaar " + QString::number(i));
    }
    EXPECT_EQ(GameVariables.allMessagesList.size(), 100u);
    // Of galaxy 0 to 159 the newest 100 remain, hence 60 at the front.
    EXPECT_EQ(GameVariables.allMessagesList.front().message, "galaxy 60");
    EXPECT_EQ(GameVariables.bazaarMessagesList.size(), 50u);
    // The 320 lines alternate, so bazaar 9 is the twentieth to arrive; the 19 before it are gone
    // and 301 rows remain.
    EXPECT_EQ(lines().Size(), 301);
    EXPECT_EQ(lines().At(0)->message, "bazaar 9");

    for (int i = 0; i < 100; ++i) {
        Advance(0.05);
        Line(2, "Cy", "ally " + QString::number(i));
    }
    auto& channels = menu().chatOptions.channels;
    // No line here belongs to this channel, so the count does not change when it comes back.
    // Switching rebuilds the view from the stores: 100 galaxy, 50 bazaar and 100 ally lines make
    // 250.
    channels.At(1)->shown.Change(false);
    EXPECT_EQ(lines().Size(), 250);
    channels.At(1)->shown.Change(true);
    EXPECT_EQ(lines().Size(), 250);
    EXPECT_EQ(lines().At(lines().Size() - 1)->message, "ally 99");
    // Channel 4 is the bazaar, although its lines arrive as type 7. Without its 50 lines, 200
    // remain.
    channels.At(4)->shown.Change(false);
    EXPECT_EQ(lines().Size(), 200);
    EXPECT_EQ(lines().At(0)->message, "galaxy 60");
}

TEST_F(Chat, SendingKeepsAHistoryOfTwentyAndRefusesTheLogMarker) {
    Type("a");
    Type("b");
    // Recalling walks back from the newest and starts over after the oldest.
    for (const char* recalled : {"b", "a", "b"}) {
        Click("ChatScreen/recall");
        EXPECT_EQ(chat().messageInput.Text(), QString(recalled));
    }
    Type(QString("x") + QChar(0x263C) + "1");
    EXPECT_EQ(chat().messageInput.Text(), QString("x") + QChar(0x263C) + "1");
    // Nineteen more lines follow a and b, which makes 21 sent. The history holds 20, so a has
    // dropped out and b is the oldest; the refused text counts in neither.
    for (int i = 3; i <= 21; ++i)
        Type(QString::number(i));
    Click("ChatScreen/recall");
    EXPECT_EQ(chat().messageInput.Text(), "21");
    EXPECT_EQ(chat().lastMessagesSent.front(), "b");
    EXPECT_EQ(SentLines().size(), 21u);
    EXPECT_EQ(Sent<MessagePacket>().front().sender, "Acme");

    chat().messageInput.Change("Привет, 你好");
    Press(engine::Key::Return);
    EXPECT_EQ(SentLines().back(), "Привет, 你好");
    EXPECT_EQ(chat().messageInput.Text(), "");
}

TEST_F(Chat, TheChannelTintsThePanelAndGoesWithTheRecipientAndTheLine) {
    chat().chatModeDropdown.Change(1);
    EXPECT_TRUE(chat().recieverInput.Shown());
    EXPECT_EQ(engine::Prefs().Int("ChatMode", 0, 0, 2), 1);
    EXPECT_EQ(chat().channelBar.Color(), QColor(0, 102, 255, 180));
    chat().recieverInput.Change("Ann");
    Type("psst");
    EXPECT_EQ(Sent<MessagePacket>().back().reciever, "Ann");
    EXPECT_EQ(Sent<MessagePacket>().back().messageType, 1);
    chat().chatModeDropdown.Change(0);
    EXPECT_FALSE(chat().recieverInput.Shown());
}

TEST_F(Chat, ARecolouredChannelRedrawsItsLinesButNeverAMessage) {
    chat().chatModeDropdown.Change(2);
    // The message contains a colour code of its own, so a recolouring that replaced codes
    // throughout the row's markup would change the player's words.
    Line(2, "Cy", "green is #18DB7CFF");
    Line(0, "Bob", "galaxy");
    ChatOptions& options = menu().chatOptions;
    Click("ChatScreen/channelBar/options");
    Click("ChatOptions/channels/2/capsule");
    EXPECT_FALSE(options.blockListPanel.Shown());
    options.chatColorPicker.Change(Qt::red);
    Click("ChatOptions/pickerPanel/apply");
    // The bar takes the picked colour but keeps its own opacity of 180, while the line's tag
    // carries full opacity.
    EXPECT_EQ(chat().channelBar.Color(), QColor(255, 0, 0, 180));
    EXPECT_EQ(lines().At(0)->textObject.Text().count("#FF0000FF"), 1);
    EXPECT_TRUE(lines().At(0)->textObject.Plain().contains("#18DB7CFF"));
    EXPECT_FALSE(lines().At(1)->textObject.Text().contains("#FF0000FF"));
    EXPECT_EQ(engine::Prefs().Color("AllianceChatColor", {}), QColor(Qt::red));
    EXPECT_TRUE(options.blockListPanel.Shown());
}

TEST_F(Chat, ANewFontSizeRedrawsTheLinesOnView) {
    Line(0, "Bob", "before");
    Line(2, "Cy", "also before");
    // Cuts the markup at its first closing bracket, which leaves the opening size tag.
    const auto sizes = [&] {
        QStringList sizes;
        for (ClickableChat& row : lines().Rows())
            sizes << row.textObject.Text().section('>', 0, 0);
        return sizes;
    };
    EXPECT_THAT(sizes(), ElementsAre("<size=25", "<size=25"));
    Click("MainView/tools/Settings/button");
    Find<ui::Choice>("SettingsScreen/page").Change(2);
    Find<ui::Choice>("SettingsScreen/rows/Chat font size/dropdown").Change(4);
    Line(0, "Bob", "after");
    EXPECT_THAT(sizes(), ElementsAre("<size=40", "<size=40", "<size=40"));
    // A line redrawn for another reason keeps the new size.
    menu().chatOptions.channels.At(4)->shown.Change(false);
    EXPECT_THAT(sizes(), ElementsAre("<size=40", "<size=40", "<size=40"));
    // The stored value is the position in the list, not the size 40 it stands for.
    EXPECT_EQ(engine::Prefs().Text("ChatFontSize"), "4");
}

TEST_F(Chat, TheBlockListDropsLinesAndSurvivesAnyName) {
    ChatOptions& options = menu().chatOptions;
    Click("ChatScreen/channelBar/options");
    // Quotes, separators, a backslash and real line breaks would each split or alter the name if
    // the saved list did not escape them.
    const QString odd = "\"Zoë\", ;=%\\n\r\n<i>";
    for (const QString& name : {odd, QString("Bob"), QString("Bob")}) {
        options.blockNameInput.Change(name);
        Click("ChatOptions/blockListPanel/block");
    }
    EXPECT_EQ(Notice(), "That name is already on your block list!");
    // The second Bob brought up the notice and was not added again.
    EXPECT_EQ(engine::Prefs().List("BlockList"), QStringList({odd, "Bob"}));
    Line(0, "Bob [ABC]", "spam");
    Line(0, odd, "spam");
    EXPECT_EQ(lines().Size(), 0);
    EXPECT_TRUE(GameVariables.allMessagesList.empty());

    options.blockNameInput.Change("Ann");
    Click("ChatOptions/blockListPanel/unblock");
    EXPECT_EQ(Notice(), "That name is not on your block list!");
    options.blockNameInput.Change("Bob");
    Click("ChatOptions/blockListPanel/unblock");
    Line(0, "Bob", "back");
    // Only the new line shows: the one dropped while Bob was blocked was never stored, so
    // unblocking cannot bring it back.
    EXPECT_EQ(lines().Size(), 1);
}

TEST_F(Chat, PrivateLinesOutOfSightAreCountedOnTheTab) {
    Click("ChatScreen/channelBar/hide");
    Line(1, "Ann", "one");
    Line(6, "Ann", "two");
    Line(0, "Bob", "not counted");
    EXPECT_TRUE(menu().chatTab.Visible());
    EXPECT_EQ(TextOf("ChatTab/pmCount"), "2");
    Click("ChatTab/unhideButton");
    EXPECT_TRUE(chat().Visible());
    EXPECT_EQ(TextOf("ChatTab/pmCount"), "0");
    Line(1, "Ann", "three");
    // With the chat on view the count stays at zero.
    EXPECT_EQ(chat().privateMessageCount, 0);
}

TEST_F(Chat, TappingALineAddressesItsSender) {
    Line(5, "System", "notice");
    Line(0, "Bob [ABC]", "hey");
    Click("ChatScreen/chatMessageParent/0/textObject");
    // A system line has no player to answer, so the recipient stays empty. A player's line fills
    // in the bare name and switches to private mode.
    EXPECT_EQ(chat().recieverInput.Text(), "");
    Click("ChatScreen/chatMessageParent/1/textObject");
    EXPECT_EQ(chat().recieverInput.Text(), QString("Bob"));
    EXPECT_EQ(GameVariables.chatMode, 1);
}

TEST_F(Chat, FullScreenShowsThePlayersOnlineAndEscapeEndsIt) {
    Receive(SendByteString{2, "Playercount: 2\nAnn <b>\nBob"});
    Click("ChatScreen/channelBar/enterFullscreenButton");
    EXPECT_TRUE(chat().playersOnline.Visible());
    EXPECT_FALSE(menu().mainView.Visible());
    // Row 0 is the heading with the count, so the names begin at row 1. The tag in a name shows as
    // letters.
    EXPECT_EQ(TextOf("ChatScreen/playersOnline/playerOnlineParent/1/textObject"), "Ann <b>");
    Press(engine::Key::Escape);
    EXPECT_FALSE(chat().playersOnline.Visible());
    EXPECT_TRUE(menu().mainView.Visible());
    EXPECT_TRUE(chat().Visible());
}

TEST_F(Chat, TheKeyboardGivesBackOnlyWhatItHid) {
    world.platform.android = true;
    Click("MainView/dock/Corporation/button");
    menu().TempUnhideChat();
    chat().messageInput.ChangeFocus(true);
    EXPECT_FALSE(menu().corpHub.Shown());
    EXPECT_TRUE(chat().keyboardPlace.Shown());
    // The news would run across the raised lines.
    EXPECT_FALSE(menu().newsTicker.strip.Shown());
    chat().messageInput.ChangeFocus(false);
    EXPECT_TRUE(menu().corpHub.Shown());
    // The main view was already hidden behind the corporation screen, so closing the keyboard must
    // not bring it up.
    EXPECT_FALSE(menu().mainView.Shown());
    EXPECT_FALSE(chat().keyboardPlace.Shown());
    EXPECT_TRUE(menu().newsTicker.strip.Shown());
}

TEST_F(Chat, ABattleLineStaysThreeSecondsEvenInAReusedRow) {
    auto& battleLines = menu().battleLines.battleMsgHolder;
    Line(8, "Server", "<color=#E52D1BFF>Shields down!</color>");
    EXPECT_EQ(TextOf("BattleLines/battleMsgHolder/0/text"), "Shields down!");
    Advance(2);
    // Puts the row back among the spares at two seconds, with one second of its first line's time
    // left.
    battleLines.Clear();
    Line(8, "Server", "Second");
    Advance(1.5);
    // At 3.5 seconds the first line's time would be over, but the second is only 1.5 seconds old.
    // If the old timer still ran in the reused row, it would be gone by now.
    EXPECT_EQ(battleLines.Size(), 1);
    Advance(1.6);
    EXPECT_EQ(battleLines.Size(), 0);
    // A single spare shows that the second line took the first one's row instead of making
    // another.
    EXPECT_EQ(battleLines.Spares(), 1);
    EXPECT_EQ(lines().Size(), 0);
}

TEST_F(Chat, TheNewsRunsForTenThousandFrames) {
    Line(9, "Server", "<b>Big</b> news");
    NewsTicker& ticker = menu().newsTicker;
    EXPECT_TRUE(ticker.Visible());
    EXPECT_EQ(TextOf("NewsTicker/newsFeedText"), "Big news");
    Advance(1);
    EXPECT_GT(ticker.newsFeedPosition.Value(), 100);
    // Stops as soon as the strip hides; the limit keeps a strip that never ends from hanging the
    // test.
    for (int i = 0; i < 10000 && ticker.Visible(); ++i)
        Step();
    EXPECT_FALSE(ticker.Visible());
    EXPECT_EQ(lines().Size(), 0);
}

TEST_F(Chat, ClearingEmptiesEveryStoreAndTellsTheServer) {
    Line(0, "Bob", "a");
    Line(5, "System", "b");
    Click("ChatScreen/channelBar/options");
    Click("ChatOptions/clear");
    EXPECT_EQ(lines().Size(), 0);
    EXPECT_TRUE(GameVariables.allMessagesList.empty() && GameVariables.systemMessagesList.empty());
    // Exactly one code may be sent, so opening the options must send nothing itself.
    EXPECT_THAT(SentCodes(), ElementsAre(48));
}

TEST_F(Chat, AnotherAccountDoesNotSeeThePrivateLines) {
    GameVariables.LoggingInAs("pilot");
    Line(1, "Ann", "secret");
    Line(2, "Cy", "ally secret");
    Line(0, "Bob", "public");
    // The same name again keeps everything. Only a different one empties the private and alliance
    // stores, while the public lines stay.
    GameVariables.LoggingInAs("pilot");
    EXPECT_EQ(GameVariables.pmMessagesList.size(), 1u);
    GameVariables.LoggingInAs("someone else");
    EXPECT_TRUE(GameVariables.pmMessagesList.empty() && GameVariables.allyMessagesList.empty());
    EXPECT_EQ(GameVariables.allMessagesList.size(), 1u);
}

} // namespace
} // namespace Tessaryne
