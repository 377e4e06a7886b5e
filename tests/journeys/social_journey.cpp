#include "rig/journey.h"

#include "catalogue/game_variables.h"
#include "screens/framework/menu.h"
#include "screens/social/chat.h"

namespace Tessaryne {
namespace {

TEST_F(Journey, ChatsOnEveryChannel) {
    LogIn();
    ChatScreen& chat = Menu::instance->chat;
    EXPECT_GE(chat.chatMessageParent.Size(), 9);
    Picture("chat");

    Type("ChatScreen/messageInput", "Привет, 你好 — anyone trading Diamond?");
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

} // namespace
} // namespace Tessaryne
