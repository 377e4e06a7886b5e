/*
 * Handles typing, sending and drawing chat, with the tab, options, battle lines and news strip
 * around it. One table ties each channel to its name, saved colour and on or off flag, and
 * start-up, the options and the rebuilding of the list all loop over it. PopulateChat merges the
 * messages stored for each channel in GameVariables by time and makes rows from the newest. The
 * screens reach each other through the menu instance, so it must exist before their handlers run.
 * Channel, colours and block list are saved as soon as they change.
 */
#include "screens/social/chat.h"

#include "catalogue/corporation.h"
#include "catalogue/table.h"
#include "catalogue/text.h"
#include "core/shell/game_logic.h"
#include "core/shell/wait.h"
#include "core/shell/word_filter.h"
#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "requests/chat.h"
#include "scene/audio/button_audio.h"
#include "scene/audio/sound_effects.h"
#include "screens/economy/corp_hub.h"
#include "screens/economy/corp_stats.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/social/trade.h"

#include <QLocale>

namespace Tessaryne {
namespace {

namespace Type = PacketHandling::ChatType;

// How many sent lines can be called back. The position in that list is a quint8, so this has to
// stay within its range.
constexpr size_t historyLength = 20;
// The most rows built when the list is made anew from the stored messages.
constexpr int shownLines = 300;
// A typed line that holds this character is not sent; SendChatMessage drops the whole line.
const QChar logKeyMarker(0x263C);

// Points at shared state and owns none of it: color leads to the live entry in CustomColors, so
// writing through it changes the channel everywhere, and enabled names a flag that is read and set
// on GameVariables.
struct ChannelLook {
    const char* name;
    const char* key;
    QColor* color;
    bool ClientState::*enabled;
};

/// The channels whose colour the player picks, by channel id, in the order of the options.
const std::vector<std::pair<quint8, ChannelLook>> channelLooks{
    {Type::galaxy, {"Galaxy", "GalaxyChatColor", &CustomColors::galaxyChatColor, &ClientState::allEnabled}},
    {Type::privateLine, {"Private", "PrivateChatColor", &CustomColors::privateChatColor, &ClientState::pmEnabled}},
    {Type::alliance, {"Alliance", "AllianceChatColor", &CustomColors::allianceChatColor, &ClientState::allyEnabled}},
    {Type::system, {"System", "SystemChatColor", &CustomColors::systemChatColor, &ClientState::systemEnabled}},
    {Type::bazaar, {"Bazaar", "BazaarChatColor", &CustomColors::bazaarChatColor, &ClientState::bazaarEnabled}},
};

// Gives null for an id without an entry, such as privateReply, so callers have to test the result.
const ChannelLook* LookOf(quint8 channelID) {
    const auto look = std::ranges::find(channelLooks, channelID, &std::pair<quint8, ChannelLook>::first);
    return look != channelLooks.end() ? &look->second : nullptr;
}

Menu& menu() {
    return *Menu::instance;
}

} // namespace

// Returns the live colour and not a copy. Both directions of private talk share one colour, and an
// id without a case gets the galaxy colour.
QColor& ChannelColor(quint8 messageType) {
    switch (messageType) {
    case Type::privateLine:
    case Type::privateReply:
        return CustomColors::privateChatColor;
    case Type::alliance:
        return CustomColors::allianceChatColor;
    case Type::system:
        return CustomColors::systemChatColor;
    case Type::bazaar:
        return CustomColors::bazaarChatColor;
    default:
        return CustomColors::galaxyChatColor;
    }
}

ClickableChat::ClickableChat() {
    // A derived row may put its own action here, as AllianceMemberRow does, since its constructor
    // runs after this one.
    textObject.action = [this] { MessageClicked(); };
}

// Builds the whole line again from the row's fields, so after changing a field such as color the
// row has to be drawn again.
void ClickableChat::Draw() {
    static const Table<int> fontSizes{{0, 20}, {1, 25}, {2, 30}, {3, 35}, {4, 40}};
    // The server writes the system lines, and may colour them.
    const QString text = messageType == Type::system ? message : literal(message);
    // Names come from players, so they pass through literal, which keeps markup in them from
    // taking effect.
    const QString shownSender = literal(sender);
    const QString body = "<color=#ffffff>" + text + "</color>";
    // The time is one unbreakable piece, by unbreakable spaces and an unbreakable dash that read as " - ", after an
    // ordinary space: it shares the last line where it fits and else takes a line of its own, whole, even after a
    // word too long for a line, which breaks anywhere.
    const QChar glue(0x00A0), dash(0x2011);
    // The C locale keeps the same AM and PM text whatever the device's language, as in 3:05 PM.
    // The space inside it is replaced as well, or the time could break there.
    const QString time =
        Colored(CustomColors::greyColorString,
                QString(' ') + dash + glue + QLocale::c().toString(timeSent, "h:mm AP").replace(' ', glue));
    QString line;
    // Private lines name both sides, as in "Ann speaks to Bob: hello". The others name only the
    // sender, and galaxyUntimed leaves the time off.
    if (messageType == Type::privateLine || messageType == Type::privateReply)
        line = Colored(color, shownSender) + " speaks to " + Colored(color, literal(reciever)) + ": " + body + time;
    else if (messageType == Type::galaxyUntimed)
        line = Colored(color, shownSender + ":") + " " + body;
    else
        line = Colored(color, shownSender + ":") + " " + body + time;
    // fontSize is a step from 0 to 4, not a size: step 2 gives 30, and an unknown step gives 25.
    textObject.SetText("<size=" + QString::number(Lookup(fontSizes, fontSize, 25)) + ">" + line + "</size>");
}

void ClickableChat::MessageClicked() {
    // Some rows carry no player to write to: an empty name, a player count or the system. A tap on
    // those does nothing.
    if (playerName.isEmpty() || playerName.contains("Playercount") || playerName == "System" || !Menu::instance)
        return;
    ChatScreen& chat = menu().chat;
    chat.recieverInput.SetText(playerName);
    // Channel ids double as positions in the dropdown, so the id can be passed as it is.
    chat.chatModeDropdown.Change(Type::privateLine);
    menu().tradeRequest.tradeRequestNameInput.SetText(playerName);
}

ChatScreen::ChatScreen() : Screen("ChatScreen", ui::Layer::Chat) {
    exitFullscreenButton.Hide();
    playersOnline.Hide();
    keyboardPlace.Hide();
    recieverInput.Hide();
    viewProfile.Hide();
    // Shown from the start, so that its start step loads the player's chat preferences.
    Show();
    // On focus the layout makes room for the keyboard, and on losing it the layout is put back.
    messageInput.onFocus = [this](bool focused) { focused ? KeyboardOpened() : KeyboardClosed(); };
}

// The saved colours have to be loaded before PaintCapsules and SetChatChannel, which paint with
// them.
void ChatScreen::OnStart() {
    blockedNameList = engine::Prefs().List("BlockList");
    menu().chatOptions.UpdateBlockListText();
    for (const auto& [id, look] : channelLooks)
        *look.color = engine::Prefs().Color(look.key, *look.color);
    menu().chatOptions.PaintCapsules();
    GameVariables.chatMode = quint8(engine::Prefs().Int("ChatMode", 0, 0, 2));
    SetChatChannel(GameVariables.chatMode);
}

void ChatScreen::SendChatMessage() {
    const QString line = messageInput.Text();
    if (line.isEmpty() || line.contains(logKeyMarker))
        return;
    // Stored as typed, before the word filter runs, so calling it back gives the player's own
    // text.
    lastMessagesSent.push_back(line);
    // One line is added at a time, so removing the oldest one is enough to stay at 20.
    if (lastMessagesSent.size() > historyLength)
        lastMessagesSent.erase(lastMessagesSent.begin());
    // Points at the newest line, so the first call to CopyLastMessageSent brings back what was
    // just sent.
    lastMessageCurrentIndex = quint8(lastMessagesSent.size() - 1);
    // The corporation may not exist yet; the message then goes out with an empty corporation name.
    const QString corpName = Corporation::instance ? Corporation::instance->corpName : QString();
    PacketHandling::SendChatMessage(corpName, WordFilter::CleanForChat(line), recieverInput.Text(),
                                    GameVariables.chatMode);
    messageInput.SetText("");
    ButtonAudio::PlaySendMessageSound();
}

// Steps back one line with each call and starts over at the newest after the oldest. With three
// lines stored the order is 2, 1, 0 and then 2 again.
void ChatScreen::CopyLastMessageSent() {
    if (lastMessagesSent.empty())
        return;
    // Brings the position within the list before it is used as an index.
    lastMessageCurrentIndex = std::min<quint8>(lastMessageCurrentIndex, quint8(lastMessagesSent.size() - 1));
    messageInput.SetText(lastMessagesSent[lastMessageCurrentIndex]);
    lastMessageCurrentIndex =
        lastMessageCurrentIndex == 0 ? quint8(lastMessagesSent.size() - 1) : quint8(lastMessageCurrentIndex - 1);
}

void ChatScreen::SetChatChannel(int chatMode) {
    // Only the ids from 0 up to alliance can be written to. System and bazaar have colours and
    // filters but are not channels to send on.
    if (chatMode < 0 || chatMode > Type::alliance)
        return;
    GameVariables.chatMode = quint8(chatMode);
    engine::Prefs().SetInt("ChatMode", chatMode);
    chatModeDropdown.SetIndex(chatMode);
    SetChatScreenColor(ChannelColor(quint8(chatMode)));
    // A recipient and a profile make sense only for private talk, so both controls follow the
    // channel.
    recieverInput.SetShown(chatMode == Type::privateLine);
    viewProfile.SetShown(chatMode == Type::privateLine);
}

// The colour is taken by value, so the alpha of 180 stays on the bar and the send button and the
// stored colour remains opaque.
void ChatScreen::SetChatScreenColor(QColor color) {
    color.setAlpha(180);
    channelBar.SetColor(color);
    send.SetColor(color);
}

void ChatScreen::PopulateChat() {
    // Pointers into the stores avoid copying each message. They hold only while the stores are
    // unchanged, which is why the rows below are cleared with false: true would empty the stores
    // and leave these pointers dangling.
    std::vector<const StoredMessage*> messages;
    for (const auto& [id, look] : channelLooks) {
        if (!(GameVariables.*look.enabled))
            continue;
        // The last arm takes any id not named before it, so a new entry in channelLooks needs an
        // arm of its own here.
        const auto& store = id == Type::galaxy        ? GameVariables.allMessagesList
                            : id == Type::privateLine ? GameVariables.pmMessagesList
                            : id == Type::alliance    ? GameVariables.allyMessagesList
                            : id == Type::system      ? GameVariables.systemMessagesList
                                                      : GameVariables.bazaarMessagesList;
        for (const StoredMessage& message : store)
            messages.push_back(&message);
    }
    // The stores come one after another, so the merged list has to be sorted by time. A stable
    // sort keeps messages with equal times in the order they were gathered.
    std::ranges::stable_sort(messages, {}, &StoredMessage::timeSent);
    // Cut after sorting, so the newest lines across all channels remain. Of 420 messages the
    // oldest 120 are dropped.
    if (messages.size() > shownLines)
        messages.erase(messages.begin(), messages.end() - shownLines);
    ClearMessages(false);
    for (const StoredMessage* message : messages)
        PacketHandling::CreateChatMessage(message->message, message->sender, message->reciever, message->timeSent,
                                          message->messageType);
}

// With false only the rows go, for a rebuild. With true the stored messages go too, so a later
// PopulateChat cannot bring them back.
void ChatScreen::ClearMessages(bool clearStored) {
    if (clearStored) {
        for (auto* store :
             {&GameVariables.allMessagesList, &GameVariables.pmMessagesList, &GameVariables.allyMessagesList,
              &GameVariables.systemMessagesList, &GameVariables.bazaarMessagesList})
            store->clear();
        PacketHandling::ClearMessages();
    }
    chatMessageParent.Clear();
}

void ChatScreen::UpdateChatColor(const QColor& previousColor, const QColor& newColor) {
    // Rows keep their colour as text and not their channel's entry, so the old colour's text is
    // what finds the rows to draw again.
    const QString previous = markup::Hex(previousColor);
    for (ClickableChat& row : chatMessageParent.Rows()) {
        if (row.color == previous) {
            row.color = markup::Hex(newColor);
            row.Draw();
        }
    }
}

void ChatScreen::OpenFullscreen() {
    if (menu().trade.Shown())
        return GameLogic::SmallNotification("Sorry", "Please close the trade screen to enter fullscreen chat.", 5);
    menu().corpHub.CloseIfShown();
    menu().MenuOpen(true, true, false, true);
    ButtonAudio::PlayOpenChatSound();
    // Which of these two buttons is shown is also the record of fullscreen: HideChat asks the exit
    // button and KeyboardOpened the enter button. They have to change together.
    exitFullscreenButton.Show();
    enterFullscreenButton.Hide();
    menu().chatTab.Hide();
    playersOnline.Show();
    keyboardPlace.Hide();
    chatMessageParent.ScrollToEnd();
}

void ChatScreen::CloseFullscreen() {
    menu().MenuOpen(false, true, false, false);
    exitFullscreenButton.Hide();
    enterFullscreenButton.Show();
    menu().chatTab.Hide();
    playersOnline.Hide();
    chatMessageParent.ScrollToEnd();
}

// Fullscreen is left first, since CloseFullscreen puts the menu back and hides the tab; the tab is
// shown only after that, or it would vanish again.
void ChatScreen::HideChat() {
    if (exitFullscreenButton.Shown())
        CloseFullscreen();
    if (!Shown())
        return;
    menu().chatTab.Show();
    chatHidden = true;
    Hide();
}

// Opening the chat counts as reading, so the number of unread private messages returns to 0 here
// and on the tab.
void ChatScreen::UnhideChat() {
    privateMessageCount = 0;
    menu().chatTab.pmCount.SetText("0");
    chatHidden = false;
    menu().chatTab.Hide();
    Show();
    chatMessageParent.ScrollToEnd();
}

void ChatScreen::UnhideChatTrade() {
    ButtonAudio::PlayButtonClickSound();
    menu().TempUnhideChat();
    // If the chat is still not shown after the menu's call, the player had put it away, so it is
    // opened in full, with the unread count reset.
    if (!Shown())
        UnhideChat();
}

void ChatScreen::ViewProfile() {
    // The recipient box also serves as the name to look up, so there is no separate field for it.
    const QString name = recieverInput.Text();
    if (name.isEmpty())
        return GameLogic::SmallNotification(
            "Problem", "Please enter a name in the PM recipient box to view that player's profile.", 5);
    // Those two belong to the player's own corporation.
    menu().corpStats.moreDataButton.Hide();
    menu().corpStats.incomeVisibilityDropdown.Hide();
    PacketHandling::ViewProfile(name);
}

// Does nothing while the chat can be seen. Otherwise the count, the tab's number and the sound go
// together, until UnhideChat resets the count.
void ChatScreen::CountUnreadPrivateMessage() {
    if (Visible())
        return;
    ++privateMessageCount;
    menu().chatTab.pmCount.SetText(QString::number(privateMessageCount));
    SoundEffects::PlayPMSound();
}

void ChatScreen::ShowPlayersOnline(const QString& names) {
    playerOnlineParent.Clear();
    // Tested after clearing, so a null string leaves an empty list and not the names from before.
    if (names.isNull())
        return;
    for (const QString& name : names.split('\n')) {
        ClickableChat& row = playerOnlineParent.Add();
        // The name is what the inherited tap uses, so tapping a player in this list opens a
        // private line to them.
        row.playerName = name;
        row.message = name;
        row.textObject.SetText(literal(name));
    }
}

void ChatScreen::OpenChatOptions() {
    menu().chatOptions.Show();
}

void ChatScreen::KeyboardOpened() {
    // Applies only on Android and outside fullscreen, which the enter button being shown stands
    // for.
    if (!engine::Device().android || !enterFullscreenButton.Shown())
        return;
    // Hides the first of the two screens that is up and remembers it; the loop stops there, so at
    // most one screen has to come back.
    for (ui::Screen* screen : {static_cast<ui::Screen*>(&menu().mainView), static_cast<ui::Screen*>(&menu().corpHub)}) {
        if (screen->Shown()) {
            screen->Hide();
            hiddenForKeyboard_ = screen;
            break;
        }
    }
    // Also marks that room was made for the keyboard: KeyboardClosed does nothing unless this is
    // shown.
    keyboardPlace.Show();
    menu().newsTicker.strip.Hide();
}

void ChatScreen::KeyboardClosed() {
    if (!engine::Device().android || !keyboardPlace.Shown())
        return;
    // Only what the keyboard hid comes back: a screen opened meanwhile may have hidden the main view for good.
    if (hiddenForKeyboard_)
        hiddenForKeyboard_->Show();
    // Forgotten once restored, so the next closing cannot bring back a screen from an earlier
    // time.
    hiddenForKeyboard_ = nullptr;
    keyboardPlace.Hide();
    menu().newsTicker.strip.Show();
}

ChatTab::ChatTab() : Screen("ChatTab", ui::Layer::Chat) {
    unhideButton.action = [] { menu().chat.UnhideChat(); };
}

ChatOptions::ChatOptions() : Screen("ChatOptions", ui::Layer::Dialog) {
    for (const auto& [id, look] : channelLooks) {
        Channel& channel = channels.Add();
        channel.channelID = id;
        channel.channelName.SetText(look.name);
        // Set before the handler is attached, so building the options does not start a rebuild of
        // the chat.
        channel.shown.SetOn(true);
        // The flag's member pointer is copied into the handler because the loop variables are gone
        // by the time it runs. Switching a channel rebuilds the list from the stores, so its
        // earlier messages return when it is switched on again.
        channel.shown.onChange = [enabled = look.enabled](bool on) {
            GameVariables.*enabled = on;
            Chat().PopulateChat();
        };
        channel.capsule.action = [this, id = id] { ChangeChatColorClicked(id); };
    }
    pickerPanel.Hide();
}

ChatScreen& ChatOptions::Chat() {
    return menu().chat;
}

// Colours are read from the shared entries each time, so this has to be called after any of them
// changes.
void ChatOptions::PaintCapsules() {
    for (Channel& channel : channels.Rows())
        if (const ChannelLook* look = LookOf(channel.channelID))
            channel.capsule.SetColor(*look->color);
}

void ChatOptions::ChangeChatColorClicked(int channelID) {
    // Kept for SetChatColor, which runs later and is not told the channel.
    chatColorBeingChanged = quint8(channelID);
    // The block list and the picker take turns; ShowBlockList swaps them back.
    blockListPanel.Hide();
    pickerPanel.Show();
    if (const ChannelLook* look = LookOf(quint8(channelID))) {
        chatColorPicker.SetValue(*look->color);
        pickerTitle.SetText(QString(look->name) + " colour");
    }
}

void ChatOptions::SetChatColor() {
    if (const ChannelLook* look = LookOf(chatColorBeingChanged)) {
        // Copied before the entry is overwritten, because UpdateChatColor needs the old colour to
        // find the rows that use it.
        const QColor previous = *look->color;
        QColor picked = chatColorPicker.Value();
        // Saved as fully opaque whatever the picker returns.
        picked.setAlpha(255);
        *look->color = picked;
        PaintCapsules();
        engine::Prefs().SetColor(look->key, picked);
        // The bar shows the colour of the channel being written to, so it changes only if that is
        // the one edited.
        if (chatColorBeingChanged == GameVariables.chatMode)
            Chat().SetChatScreenColor(picked);
        Chat().UpdateChatColor(previous, picked);
    }
    ShowBlockList();
}

void ChatOptions::ShowBlockList() {
    blockListPanel.Show();
    pickerPanel.Hide();
}

void ChatOptions::AddNameToBlockList() {
    // A reference to the chat screen's own list, so the change applies at once. The text is then
    // rebuilt and the list saved, to keep all three the same.
    QStringList& names = Chat().blockedNameList;
    const QString name = blockNameInput.Text();
    if (names.contains(name))
        return GameLogic::SmallNotification("Problem", "That name is already on your block list!", 5);
    names.append(name);
    UpdateBlockListText();
    engine::Prefs().SetList("BlockList", names);
}

void ChatOptions::RemoveNameFromBlockList() {
    QStringList& names = Chat().blockedNameList;
    // Removes and tests in one call: false means the name was not there, and then nothing is
    // redrawn or saved.
    if (!names.removeOne(blockNameInput.Text()))
        return GameLogic::SmallNotification("Problem", "That name is not on your block list!", 5);
    UpdateBlockListText();
    engine::Prefs().SetList("BlockList", names);
}

// Rebuilds the whole text from the list, one name to a line, so it suits adding, removing and the
// first load alike.
void ChatOptions::UpdateBlockListText() {
    QString text;
    for (const QString& name : Chat().blockedNameList)
        text += literal(name) + "\r\n";
    blockedNamesText.SetText(text);
}

BattleLines::BattleLines() : Screen("BattleLines", ui::Layer::Chat) {
    band.SetBounds({});
    // Always shown, so that the lines' time-outs run.
    Show();
}

// Each message gets a line of its own that takes itself down, so several can stand together and
// end at different times.
void BattleLines::CreateBattleMessage(const QString& message) {
    Line& line = battleMsgHolder.Add();
    line.text.SetText(message);
    // The line owns its time-out, so a line taken down early takes its time-out with it, and a reused line is not
    // cut short by an earlier one's.
    line.After(Wait::threeSeconds, [this, &line] { battleMsgHolder.RemoveRow(line); });
}

NewsTicker::NewsTicker() : Screen("NewsTicker", ui::Layer::Chat) {}

// Starts from the beginning each time. A message still running is replaced, and the frame count
// and position go back to 0 so the new one gets its full run.
void NewsTicker::PlayNewsTicker(const QString& message) {
    newsTicker = 0;
    newsFeedPosition.SetValue(0);
    newsFeedText.SetText(message);
    Show();
    moveNewsTicker = true;
}

void NewsTicker::OnUpdate() {
    if (!moveNewsTicker)
        return;
    // Scaled by the frame time, so the text moves at the same speed at any frame rate.
    newsFeedPosition.SetValue(newsFeedPosition.Value() + newsFeedSpeed * engine::FrameTime());
    // This limit counts frames and not seconds: the strip goes on the 10,001st update, about 167
    // seconds at 60 frames a second.
    if (++newsTicker > 10000) {
        Hide();
        moveNewsTicker = false;
    }
}

} // namespace Tessaryne
