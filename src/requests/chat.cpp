/*
 * Sorts arriving chat messages by type: centre messages go to the menu shell, battle and news
 * lines to their own displays, and channel lines into a capped store and, if the channel is on,
 * onto the screen. A blocked sender or a line already on view ends the work before anything is
 * stored. Drawing is separate from storing, which lets SystemMessage show a line that is never
 * kept.
 */
#include "requests/chat.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/text.h"
#include "core/shell/scenes.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "scene/feedback/banners.h"
#include "screens/framework/menu.h"
#include "screens/social/chat.h"

namespace Tessaryne::PacketHandling {
namespace {

/// More lines than this on view and the oldest goes first.
constexpr int liveLines = 300;

// Holds pointers to members, which are applied to GameVariables when a line arrives. Types may
// share a store: galaxy and galaxyUntimed both fill allMessagesList, so its cap of 100 counts
// their lines together.
struct Channel {
    std::deque<StoredMessage> ClientState::*store;
    size_t cap;
    bool ClientState::*enabled;
};

/// The kept channels, by message type.
const std::map<quint8, Channel> channels{
    {ChatType::galaxy, {&ClientState::allMessagesList, 100, &ClientState::allEnabled}},
    {ChatType::privateLine, {&ClientState::pmMessagesList, 100, &ClientState::pmEnabled}},
    {ChatType::alliance, {&ClientState::allyMessagesList, 100, &ClientState::allyEnabled}},
    {ChatType::galaxyUntimed, {&ClientState::allMessagesList, 100, &ClientState::allEnabled}},
    {ChatType::system, {&ClientState::systemMessagesList, 50, &ClientState::systemEnabled}},
    {ChatType::privateReply, {&ClientState::pmMessagesList, 100, &ClientState::pmEnabled}},
    {ChatType::bazaar, {&ClientState::bazaarMessagesList, 50, &ClientState::bazaarEnabled}},
};

bool IsPrivate(quint8 messageType) {
    return messageType == ChatType::privateLine || messageType == ChatType::privateReply;
}

/// Brings a line that is already on view back to the bottom; false when there is none.
bool RepeatLine(ui::List<ClickableChat>& lines, const MessagePacket& data, const QString& name) {
    bool found = false;
    // Runs from the last row down because moving row i to the end shifts only the rows after it.
    // With matches at 2 and 5, row 5 moves first and the other is still at 2.
    for (int i = lines.Size() - 1; i >= 0; --i) {
        const ClickableChat& row = *lines.At(i);
        // A private line is the same only when it goes to the same player.
        if (row.messageType == data.messageType && row.playerName == name && row.message == data.message &&
            (!IsPrivate(data.messageType) || row.reciever == data.reciever)) {
            lines.MoveToEnd(i);
            found = true;
        }
    }
    return found;
}

} // namespace

void HandleMessagePacket(const MessagePacket& data) {
    if (data.messageType == ChatType::centre) {
        if (MenuShell::instance)
            MenuShell::instance->centerMessage.Display(literal(data.sender) + ": " + literal(data.message));
        // Leaves before the scene check below, so a centred message needs only the menu shell.
        return;
    }
    // Outside the game scene a line is dropped, not stored for later.
    if (!InGameScene() || !Menu::instance)
        return;
    Menu& menu = *Menu::instance;
    const QString name = TrimAllianceTag(data.sender);
    if (menu.chat.Blocks(name))
        return;
    // A repeated line is not stored again and does not count as another unread private message.
    if (RepeatLine(menu.chat.chatMessageParent, data, name))
        return;

    const QDateTime now = engine::Device().localTime();
    if (const auto channel = channels.find(data.messageType); channel != channels.end()) {
        auto& store = GameVariables.*channel->second.store;
        store.push_back({data.message, data.sender, data.reciever, now, data.messageType});
        // Trims after adding, so the newest line always stays: on the system channel the 51st line
        // pushes out the first.
        while (store.size() > channel->second.cap)
            store.pop_front();
        // The switch governs drawing only; the line is already in the store.
        if (GameVariables.*channel->second.enabled)
            CreateChatMessage(data.message, data.sender, data.reciever, now, data.messageType);
    } else if (data.messageType == ChatType::battle) {
        menu.battleLines.CreateBattleMessage(data.message);
    } else if (data.messageType == ChatType::news) {
        menu.newsTicker.PlayNewsTicker(data.message);
    }
}

void CreateChatMessage(const QString& message, const QString& sender, const QString& reciever,
                       const QDateTime& timestamp, quint8 messageType) {
    if (!Menu::instance)
        return;
    ChatScreen& chat = Menu::instance->chat;
    auto& lines = chat.chatMessageParent;
    if (lines.Size() > liveLines)
        lines.RemoveAt(0);
    ClickableChat& row = lines.Add();
    // The trimmed name is what RepeatLine compares, while `sender` keeps the name as it came.
    row.playerName = TrimAllianceTag(sender);
    row.message = message;
    row.sender = sender;
    row.reciever = reciever;
    row.timeSent = timestamp;
    row.messageType = messageType;
    row.color = markup::Hex(ChannelColor(messageType));
    row.fontSize = GameVariables.chatFontSize;
    if (IsPrivate(messageType))
        chat.CountUnreadPrivateMessage();
    row.Draw();
    lines.ScrollToEnd();
}

void SystemMessage(const QString& message) {
    const QString corpName = Corporation::instance ? Corporation::instance->corpName : QString();
    CreateChatMessage(message, "System", corpName, engine::Device().localTime(), ChatType::system);
}

} // namespace Tessaryne::PacketHandling
