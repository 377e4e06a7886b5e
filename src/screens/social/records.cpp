/*
 * Runs three screens that show what the server sends: the rankings, the corporation's log and the
 * bulletin board. The rankings and the board ask again on each opening and show a waiting state
 * until their Fill runs, while the log is requested once and then grows line by line through
 * AddLine. The rankings and the log open over the corporation hub and return to it, sharing
 * OpenFromHub and ReturnToHub; the board stands apart and sets the menu itself.
 */
#include "screens/social/records.h"

#include "catalogue/game_variables.h"
#include "catalogue/table.h"
#include "catalogue/text.h"
#include "core/shell/game_logic.h"
#include "requests/planet_view.h"
#include "requests/social.h"
#include "scene/audio/button_audio.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"

namespace Tessaryne {
namespace {

// The rows are made once, in the constructor, and Fill writes into them without adding any, so
// this also caps how much of an answer is shown.
constexpr int rankedPlayers = 10;
const QString fetching = "Fetching the posts…";
// Separates the text of a log line from the primary key of the planet it concerns.
const QChar logKeyMarker(0x263C);

Menu& menu() {
    return *Menu::instance;
}

/// Over the whole view, from the corporation hub.
void OpenFromHub(ui::Screen& screen, ScreenID id) {
    menu().AddPreviousScreenViewed(id);
    menu().corpHub.CloseShipDeckScreen();
    menu().HandleHidePlanets();
    menu().TempHideChat();
    menu().MenuOpen(true, false, false, false);
    screen.Show();
}

void ReturnToHub(ui::Screen& screen) {
    screen.Hide();
    menu().MenuOpen(false, false, true, false);
    menu().corpHub.OpenShipDeckScreen(true);
}

} // namespace

TopPlayersScreen::TopPlayersScreen() : Screen("TopPlayersScreen") {
    for (int i = 0; i < rankedPlayers; ++i)
        ranks.Add().placeText.SetText(QString::number(i + 1));
    close.wayOut = true;
    Await();
}

void TopPlayersScreen::OpenTopPlayersList() {
    // Set before the index, so that if the choice reported the change, RequestTopPlayersList would
    // find the same ID and not send a second request.
    topID = 1;
    rankings.SetIndex(0);
    Await();
    PacketHandling::OpenTopPlayersScreen(topID);
    OpenFromHub(*this, ScreenID::TopPlayers);
    menu().quickSelectPlace.Hide();
}

void TopPlayersScreen::RequestTopPlayersList(int id) {
    // Choosing the ranking already on view sends nothing, and neither does an ID outside 1 to 6.
    if (id == topID || id < 1 || id > 6)
        return;
    topID = quint8(id);
    Await();
    PacketHandling::OpenTopPlayersScreen(topID);
}

void TopPlayersScreen::CloseTopPlayersScreen() {
    ReturnToHub(*this);
}

void TopPlayersScreen::Fill(const TopPlayersPacket& data) {
    static const Table<QString> titles{{1, "Credit Consolidators"}, {2, "Space Ship Connoisseurs"},
                                       {3, "Planet Colonizers"},    {4, "Iridium Hoarders"},
                                       {5, "Pirate Destroyers"},    {6, "PvPers"}};
    Arrived();
    // Every row is reset first, so an answer with seven names leaves rows 8 to 10 at "None" and
    // "0" and not with the players of the ranking before.
    for (Rank& rank : ranks.Rows()) {
        rank.nameText.SetText("None");
        rank.valueText.SetText("0");
    }
    // IDs count from 1 and the choice from 0: ID 4 gives "Iridium Hoarders" and index 3. An
    // unknown ID keeps the old title and choice, but the rows are still filled.
    if (const auto title = titles.find(data.topID); title != titles.end()) {
        topPlayerTitle.SetText(title->second);
        rankings.SetIndex(data.topID - 1);
    }
    // Stops at the shorter of the ten rows and the names received. The values are matched by
    // index, so there must be one for each name.
    for (int i = 0; i < rankedPlayers && i < int(data.namesList.size()); ++i) {
        ranks.At(i)->nameText.SetText(literal(data.namesList[size_t(i)]));
        ranks.At(i)->valueText.SetText(Format(data.valueList[size_t(i)], "#,##0"));
    }
}

void LogScreen::Log::GoToLogClicked() {
    // A line without a planet leads nowhere.
    if (planetPrimaryKey == 0)
        return;
    ButtonAudio::PlayViewSound();
    // Leaves the log without ReturnToHub, which would open the hub again over the planet that the
    // player wants to see.
    menu().logs.Hide();
    menu().corpHub.CloseShipDeckScreen();
    menu().HandleUnhidePlanets();
    menu().MenuOpen(false, false, true, false);
    PacketHandling::GoToPlanetByPrimaryKey(planetPrimaryKey);
}

LogScreen::LogScreen() : Screen("LogScreen") {}

void LogScreen::OpenLog() {
    // The flag is cleared as it is read, so the log is requested on the first opening and later
    // ones show the lines already gathered.
    if (std::exchange(firstTimeOpeningLogs, false))
        PacketHandling::RequestLogs();
    OpenFromHub(*this, ScreenID::Logs);
    logParent.ScrollToEnd();
}

void LogScreen::CloseLog() {
    ReturnToHub(*this);
}

void LogScreen::AddLine(const LogsMessagesPacket& data) {
    // The first line of a batch empties the list, so a log sent afresh replaces the old one and
    // does not repeat it.
    if (data.firstMessage)
        logParent.Clear();
    Log& row = logParent.Add();
    // The server writes the log, and may colour it.
    const qsizetype marker = data.logMessage.indexOf(logKeyMarker);
    // With the marker shown as ☼, "Base built☼42" gives the text "Base built" and key 42. Without
    // a marker the whole message is text and the key is 0; a key that cannot be parsed also
    // becomes 0, which hides the eye.
    row.logText.SetText(marker < 0 ? data.logMessage : data.logMessage.first(marker));
    row.planetPrimaryKey =
        marker < 0 ? 0 : engine::Parse<qint32>(QStringView(data.logMessage).sliced(marker + 1)).value_or(0);
    row.logEye.SetShown(row.planetPrimaryKey != 0);
}

BulletinBoardScreen::BulletinBoardScreen() : Screen("BulletinBoardScreen") {
    close.wayOut = true;
    Await(fetching);
    bulletinBoardSearchInput.onSubmit = [this] { BulletinBoardSearch(); };
}

void BulletinBoardScreen::OpenBulletinBoard() {
    // A tap while the camera is still moving is ignored.
    if (!menu().camera.doneLerping)
        return;
    menu().AddPreviousScreenViewed(ScreenID::BulletinBoard);
    GameVariables.actionDelay = true;
    // The posts of the last visit, or "no posts", would show until the server's answer.
    Await(fetching);
    Show();
    menu().MenuOpen(true, false, false, false);
    BulletinBoardRefresh();
}

void BulletinBoardScreen::CloseBulletinBoard() {
    Hide();
    menu().MenuOpen(false, false, false, false);
}

void BulletinBoardScreen::BulletinBoardRefresh() {
    PacketHandling::RequestBulletinBoard();
}

void BulletinBoardScreen::BulletinBoardSearch() {
    // The filter removes rows for good, so a search fetches all the posts again and leaves this
    // flag for Fill to apply the keyword to the fresh list.
    searchingBulletins = true;
    BulletinBoardRefresh();
}

void BulletinBoardScreen::Fill(const BulletinBoard& data) {
    Arrived();
    bulletinBoardParent.Clear();
    for (const QString& post : data.postsArray) {
        // The author is what follows the last line feed, which the server adds, so that no post can forge it.
        const qsizetype feed = post.lastIndexOf('\n');
        ClickableChat& row = bulletinBoardParent.Add();
        // "Hi\nall\nBob" gives the author "Bob" and the text "Hi\nall". A post without a line feed
        // is shown whole, with no author.
        row.playerName = feed < 0 ? QString() : post.sliced(feed + 1);
        // The unescaped text with the author's name is what the keyword is tested against, so a
        // search finds authors too.
        row.message = feed < 0 ? post : post.first(feed) + " - " + row.playerName;
        row.textObject.SetText(feed < 0 ? literal(post)
                                        : literal(post.first(feed)) +
                                              Colored(CustomColors::greyColorString, " - " + literal(row.playerName)));
    }
    // Cleared as it is read, so a later plain refresh shows every post again.
    if (std::exchange(searchingBulletins, false))
        BulletinSearchByKeyword();
}

void BulletinBoardScreen::BulletinSearchByKeyword() {
    const QString keyword = bulletinBoardSearchInput.Text();
    // Runs from the end, because removing a row moves those after it, and they have been checked
    // by then. The match is case-sensitive, and an empty keyword keeps every row.
    for (int i = bulletinBoardParent.Size() - 1; i >= 0; --i)
        if (!bulletinBoardParent.At(i)->message.contains(keyword))
            bulletinBoardParent.RemoveAt(i);
}

void BulletinBoardScreen::BulletinBoardPost() {
    const QString text = bulletinBoardPostInput.Text();
    if (text.isEmpty())
        return;
    if (text.size() >= 500)
        return GameLogic::SmallNotification("Sorry!", "The character limit for the Bulletin Board is 500 characters!",
                                            5);
    PacketHandling::BulletinBoardPost(text);
}

void BulletinBoardScreen::BulletinBoardDeletePost() {
    PacketHandling::BulletinBoardDeletePost();
}

} // namespace Tessaryne
