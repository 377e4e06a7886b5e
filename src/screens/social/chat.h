#pragma once

#include "catalogue/game_variables.h"
#include "engine/ui/list.h"
#include "engine/ui/pin.h"
#include "engine/ui/screen.h"

namespace Tessaryne {

/// One line of text that names a player: a chat line, a player online or a bulletin post. A tap on it makes that
/// player the one to write to and to trade with.
struct ClickableChat : ui::Group {
    ClickableChat();

    /// The player, without an alliance tag.
    QString playerName;
    QString message, sender, reciever;
    QDateTime timeSent;
    quint8 messageType = 0;
    /// The channel colour that the line is drawn in, "#RRGGBBAA".
    QString color;
    /// The chat font size when the line came.
    quint8 fontSize = 1;

    /// Writes the line from its parts. What players wrote shows as typed; the server's own lines keep their tags.
    void Draw();

    ui::Button textObject{this, "textObject", nullptr};

protected:
    void MessageClicked();
};

/// The chat panel in the corner of the game view, and the same panel over the whole screen with the players online.
class ChatScreen : public ui::Screen {
public:
    ChatScreen();

    void SendChatMessage();
    void CopyLastMessageSent();
    void SetChatChannel(int chatMode);
    void SetChatScreenColor(QColor color);
    /// Rebuilds the shown lines from the channels that are on.
    void PopulateChat();
    void ClearMessages(bool clearStored);
    /// Draws the lines that used one channel colour in another.
    void UpdateChatColor(const QColor& previousColor, const QColor& newColor);
    void OpenFullscreen();
    void CloseFullscreen();
    /// The player's hide button and its way back.
    void HideChat();
    void UnhideChat();
    void UnhideChatTrade();
    void ViewProfile();
    /// A private line has come while the panel is out of sight.
    void CountUnreadPrivateMessage();
    void ShowPlayersOnline(const QString& names);
    bool Blocks(const QString& name) const { return blockedNameList.contains(name); }

    ui::Panel channelBar{this, "channelBar"};
    ui::Choice chatModeDropdown{
        &channelBar, "chatModeDropdown", {"Galaxy", "Private", "Alliance"}, [this](int mode) { SetChatChannel(mode); }};
    ui::TextInput recieverInput{&channelBar, "recieverInput"};
    ui::Button viewProfile{&channelBar, "viewProfile", [this] { ViewProfile(); }};
    ui::Button options{&channelBar, "options", [this] { OpenChatOptions(); }};
    ui::Button enterFullscreenButton{&channelBar, "enterFullscreenButton", [this] { OpenFullscreen(); }};
    ui::Button exitFullscreenButton{&channelBar, "exitFullscreenButton", [this] { CloseFullscreen(); }};
    ui::Button hide{&channelBar, "hide", [this] { HideChat(); }};

    /// The lines on view, oldest first.
    ui::List<ClickableChat> chatMessageParent{this, "chatMessageParent"};
    ui::Panel playersOnline{this, "playersOnline"};
    ui::List<ClickableChat> playerOnlineParent{&playersOnline, "playerOnlineParent"};

    ui::TextInput messageInput{this, "messageInput"};
    ui::Button recall{this, "recall", [this] { CopyLastMessageSent(); }};
    ui::Button send{this, "send", [this] { SendChatMessage(); }};
    /// Shown while the panel stands above the on-screen keyboard.
    ui::Panel keyboardPlace{this, "keyboardPlace"};

    QStringList blockedNameList;
    std::vector<QString> lastMessagesSent;
    quint8 lastMessageCurrentIndex = 0;
    bool chatHidden = false;
    qint16 privateMessageCount = 0;

protected:
    void OnStart() override;

private:
    void OpenChatOptions();
    void KeyboardOpened();
    void KeyboardClosed();

    /// What the on-screen keyboard hid, to show again when it closes.
    ui::Screen* hiddenForKeyboard_ = nullptr;
};

/// The tab that brings a hidden chat back, with the count of private lines unread.
class ChatTab : public ui::Screen {
public:
    ChatTab();

    ui::Button unhideButton{this, "unhideButton", nullptr};
    ui::Label pmCount{this, "pmCount", "0"};
};

/// Which channels show, their colours, and the players whose lines are dropped.
class ChatOptions : public ui::Screen {
public:
    /// A channel of the options: its switch, and the capsule that shows its colour and opens the picker.
    struct Channel : ui::Group {
        quint8 channelID = 0;
        ui::Label channelName{this, "channelName"};
        ui::Toggle shown{this, "shown"};
        ui::Button capsule{this, "capsule", nullptr};
    };

    ChatOptions();

    void ChangeChatColorClicked(int channelID);
    void SetChatColor();
    void AddNameToBlockList();
    void RemoveNameFromBlockList();
    void UpdateBlockListText();
    void CloseChatOptions() { Hide(); }
    /// Paints each capsule in its channel's colour.
    void PaintCapsules();

    ui::Button close{this, "close", [this] { CloseChatOptions(); }};
    ui::List<Channel> channels{this, "channels"};
    ui::Button clear{this, "clear", [] { Chat().ClearMessages(true); }};

    ui::Panel blockListPanel{this, "blockListPanel"};
    ui::TextInput blockNameInput{&blockListPanel, "blockNameInput"};
    ui::Button block{&blockListPanel, "block", [this] { AddNameToBlockList(); }};
    ui::Button unblock{&blockListPanel, "unblock", [this] { RemoveNameFromBlockList(); }};
    ui::Label blockedNamesText{&blockListPanel, "blockedNamesText"};

    ui::Panel pickerPanel{this, "pickerPanel"};
    ui::Label pickerTitle{&pickerPanel, "pickerTitle"};
    ui::ColorPicker chatColorPicker{&pickerPanel, "chatColorPicker"};
    ui::Button apply{&pickerPanel, "apply", [this] { SetChatColor(); }};
    ui::Button cancel{&pickerPanel, "cancel", [this] { ShowBlockList(); }};

    quint8 chatColorBeingChanged = 0;

private:
    static ChatScreen& Chat();
    void ShowBlockList();
};

/// The line of news that runs along the top of the view.
class NewsTicker : public ui::Screen {
public:
    NewsTicker();

    void PlayNewsTicker(const QString& message);

    /// The strip that the news runs along. It stands aside while the chat is raised over a phone's keyboard, where
    /// it would cross the lines.
    ui::Panel strip{this, "strip"};
    ui::Label newsFeedText{this, "newsFeedText"};
    /// How far the text has run from its start at the right edge, in canvas units.
    ui::Slider newsFeedPosition{this, "newsFeedPosition", 0, 1e6f};
    /// Canvas units a second, leftwards.
    float newsFeedSpeed = 140;
    quint16 newsTicker = 0;
    bool moveNewsTicker = false;

protected:
    void OnUpdate() override;
};

/// The short lines that the server sends about a battle, each on view for three seconds.
class BattleLines : public ui::Screen {
public:
    struct Line : ui::Group {
        ui::Label text{this, "text"};
    };

    BattleLines();

    void CreateBattleMessage(const QString& message);

    ui::List<Line> battleMsgHolder{this, "battleMsgHolder"};
    /// Where the lines stand, as the layout reports it: the battle's plates and numbers keep out of it. None until
    /// the layout tells.
    ui::Area band{this, "band"};
};

/// The colour of a channel, by message type.
QColor& ChannelColor(quint8 messageType);

} // namespace Tessaryne
