/*
 * Declares the rankings, the log and the bulletin board as screens whose widgets call back into
 * them. Each takes its packets through one method, Fill or AddLine, and keeps a small piece of
 * state that decides what the next request or answer does. Posts reuse the chat's line type, which
 * is why the chat header is needed here.
 */
#pragma once

#include "core/messages/social.h"
#include "screens/social/chat.h"

namespace Tessaryne {

/// The six rankings of ten players.
class TopPlayersScreen : public ui::Screen {
public:
    // One place in a ranking. The place number is written once; name and value change with each
    // answer.
    struct Rank : ui::Group {
        ui::Label placeText{this, "placeText"};
        ui::Label nameText{this, "nameText"};
        ui::Label valueText{this, "valueText"};
    };

    TopPlayersScreen();

    void OpenTopPlayersList();
    void RequestTopPlayersList(int id);
    void CloseTopPlayersScreen();
    void Fill(const TopPlayersPacket& data);

    ui::Button close{this, "close", [this] { CloseTopPlayersScreen(); }};
    ui::Label topPlayerTitle{this, "topPlayerTitle"};
    // The order of the names must follow the server's ranking IDs, as index 0 stands for ID 1 and
    // index 5 for ID 6.
    ui::Choice rankings{this,
                        "rankings",
                        {"Credits", "Ships", "Planets", "Iridium", "Pirates", "PvP"},
                        [this](int index) { RequestTopPlayersList(index + 1); }};
    ui::List<Rank> ranks{this, "ranks"};
    // The ranking last asked for, from 1 to 6; asking for it again is ignored.
    quint8 topID = 1;
};

/// The corporation's event log. A line that concerns a planet leads there.
class LogScreen : public ui::Screen {
public:
    struct Log : ui::Group {
        // 0 when the line concerns no planet, in which case the eye is hidden and a tap does
        // nothing.
        qint32 planetPrimaryKey = 0;
        ui::Label logText{this, "logText"};
        ui::Button logEye{this, "logEye", [this] { GoToLogClicked(); }};

        void GoToLogClicked();
    };

    LogScreen();

    void OpenLog();
    void CloseLog();
    void AddLine(const LogsMessagesPacket& data);

    ui::Button close{this, "close", [this] { CloseLog(); }};
    ui::List<Log> logParent{this, "logParent"};
    // True until the log has been requested.
    bool firstTimeOpeningLogs = true;
};

/// Short public posts, with a word filter; each player has one post of their own.
class BulletinBoardScreen : public ui::Screen {
public:
    BulletinBoardScreen();

    void OpenBulletinBoard();
    void CloseBulletinBoard();
    void Fill(const BulletinBoard& data);
    void BulletinSearchByKeyword();

    ui::Button close{this, "close", [this] { CloseBulletinBoard(); }};
    ui::Button refresh{this, "refresh", [] { BulletinBoardRefresh(); }};
    ui::TextInput bulletinBoardSearchInput{this, "bulletinBoardSearchInput"};
    ui::Button search{this, "search", [this] { BulletinBoardSearch(); }};
    ui::List<ClickableChat> bulletinBoardParent{this, "bulletinBoardParent"};
    ui::TextInput bulletinBoardPostInput{this, "bulletinBoardPostInput"};
    ui::Button post{this, "post", [this] { BulletinBoardPost(); }};
    ui::Button deletePost{this, "deletePost", [] { BulletinBoardDeletePost(); }};
    // Set by a search and used up by the next Fill, which then drops the posts without the
    // keyword.
    bool searchingBulletins = false;

private:
    static void BulletinBoardRefresh();
    static void BulletinBoardDeletePost();
    void BulletinBoardSearch();
    void BulletinBoardPost();
};

} // namespace Tessaryne
