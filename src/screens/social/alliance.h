/*
 * Declares the alliance screen, its clickable member rows and the dialog for join requests and
 * party invites. Buttons get their handlers where they are declared, so the path from a tap to a
 * method can be read here. Widgets take the address of their parent, and members are built in
 * declaration order, so a panel has to stand above the widgets placed on it.
 */
#pragma once

#include "core/messages/social.h"
#include "screens/social/chat.h"

namespace Tessaryne {

/// A member of the player's alliance. A tap asks for the member's details.
struct AllianceMemberRow : ClickableChat {
    AllianceMemberRow();

    void AllianceMemberClicked();
};

/// Founding, joining and running an alliance. The server says which view applies and fills it.
class AllianceScreen : public ui::Screen {
public:
    AllianceScreen();

    void OpenAllianceScreen();
    void CloseAllianceScreen();
    void ShowJoinView();
    void ShowMyAllianceView();
    void Fill(const AllianceScreenPacket& data);
    void ShowMember(const AllianceMemberData& data);
    /// The server's question before the player leaves.
    void AskToLeave(const QString& text);
    // Public because a member row calls it from outside; the requests that act on the member are
    // private and start from the buttons below.
    void ViewAllianceMember(const QString& viewedName);

    // The handlers capture this, so the screen has to keep its address for as long as its buttons
    // live.
    ui::Button close{this, "close", [this] { CloseAllianceScreen(); }};

    // Holds two separate forms: joining by name, and founding with a name and a tag.
    ui::Panel joinAllianceScreen{this, "joinAllianceScreen"};
    ui::TextInput joinAllianceInput{&joinAllianceScreen, "joinAllianceInput"};
    ui::Button join{&joinAllianceScreen, "join", [this] { JoinAlliance(); }};
    ui::TextInput createAllianceInput{&joinAllianceScreen, "createAllianceInput"};
    ui::TextInput createAllianceTagInput{&joinAllianceScreen, "createAllianceTagInput"};
    ui::Button create{&joinAllianceScreen, "create", [this] { CreateAlliance(); }};

    ui::Panel myAllianceScreen{this, "myAllianceScreen"};
    ui::Label allianceNameText{&myAllianceScreen, "allianceNameText"};
    ui::Label leaderNameText{&myAllianceScreen, "leaderNameText"};
    ui::Label membersCountText{&myAllianceScreen, "membersCountText"};
    // Cleared and rebuilt by each Fill, so no row or reference to one should be kept across an
    // update.
    ui::List<AllianceMemberRow> memberNameParent{&myAllianceScreen, "memberNameParent"};
    ui::Button leave{&myAllianceScreen, "leave", [this] { BeginLeaveAlliance(); }};
    // Shown only when the last data named the player as leader.
    ui::Button memberOptionsButton{&myAllianceScreen, "memberOptionsButton", [this] { OpenCloseMemberOptions(); }};
    ui::Panel memberOptionsPanel{&myAllianceScreen, "memberOptionsPanel"};
    // These four act on the member last viewed, not on a row of their own, and give a notice if
    // none was chosen.
    ui::Button promote{&memberOptionsPanel, "promote", [this] { ActOnMember(Action::Promote); }};
    ui::Button demote{&memberOptionsPanel, "demote", [this] { ActOnMember(Action::Demote); }};
    ui::Button passLeadership{&memberOptionsPanel, "passLeadership", [this] { ActOnMember(Action::Pass); }};
    ui::Button kick{&memberOptionsPanel, "kick", [this] { ActOnMember(Action::Kick); }};

    ui::Panel memberPanel{&myAllianceScreen, "memberPanel"};
    ui::Label allianceMemberNameText{&memberPanel, "allianceMemberNameText"};
    ui::Label allianceMemberRankText{&memberPanel, "allianceMemberRankText"};
    ui::Label allianceMemberPlanetsText{&memberPanel, "allianceMemberPlanetsText"};
    ui::Label allianceMemberShipsText{&memberPanel, "allianceMemberShipsText"};
    ui::Label allianceMemberCreditsText{&memberPanel, "allianceMemberCreditsText"};

    // A child of the screen and not of myAllianceScreen, so hiding that view does not take the
    // question along; it is hidden by itself.
    ui::Panel leaveAllianceScreen{this, "leaveAllianceScreen"};
    ui::Label leaveAllianceText{&leaveAllianceScreen, "leaveAllianceText"};
    ui::Button confirmLeave{&leaveAllianceScreen, "confirmLeave", [this] { LeaveAlliance(); }};
    // Only closes the question. Nothing is sent, so the player stays a member.
    ui::Button stay{&leaveAllianceScreen, "stay", [this] { leaveAllianceScreen.Hide(); }};

private:
    // Each value needs an entry in the table in ActOnMember.
    enum class Action { Promote, Demote, Pass, Kick };

    void JoinAlliance();
    void CreateAlliance();
    void BeginLeaveAlliance();
    void LeaveAlliance();
    void OpenCloseMemberOptions();
    void ActOnMember(Action action);
    /// Back to the main view, as the alliance screen leaves it.
    void ReturnToView();
};

/// The yes or no to another player: a request to join the alliance, or an invitation to a party.
class JoinRequestScreen : public ui::Screen {
public:
    // Unscoped, so its values compare directly with the quint8 in joinRequestMode.
    enum Mode : quint8 { AllianceJoin = 0, PartyInvite = 1 };

    JoinRequestScreen();

    void ShowRequest(Mode mode, const QString& name);
    void AcceptJoinRequest() { Answer(true); }
    void DeclineJoinRequest() { Answer(false); }

    ui::Label joinRequestScreenTitleText{this, "joinRequestScreenTitleText"};
    ui::Label joinRequestBodyText{this, "joinRequestBodyText"};
    ui::Button accept{this, "accept", [this] { AcceptJoinRequest(); }};
    ui::Button decline{this, "decline", [this] { DeclineJoinRequest(); }};

    // Set by ShowRequest and read by Answer, which checks the range because the type allows more
    // than the two modes.
    quint8 joinRequestMode = AllianceJoin;
    // One name for each mode. Empty means that nothing waits for an answer.
    QString allianceJoinName, partyJoinName;

private:
    // The common end of both buttons: it hides the dialog, sends the answer that fits the mode and
    // clears the name.
    void Answer(bool accepted);
};

} // namespace Tessaryne
