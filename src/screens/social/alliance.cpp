/*
 * Turns taps on the alliance views into server requests and writes the answers into labels and
 * rows. Opening the screen puts up a waiting overlay and asks for data; showing the join view or
 * the member view then ends the wait. The member last viewed is kept in GameVariables, where
 * promote, demote, pass and kick find their target. Leaving takes two steps, a first request and
 * then a confirmation that also closes the screen. The dialog at the end answers join requests and
 * party invites, at most once for each name it is given.
 */
#include "screens/social/alliance.h"

#include "catalogue/game_variables.h"
#include "catalogue/text.h"
#include "core/shell/custom_debug.h"
#include "core/shell/game_logic.h"
#include "requests/social.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/social/trade.h"

namespace Tessaryne {
namespace {

// Dereferences the instance without a test, so it may be called only once the menu exists.
Menu& menu() {
    return *Menu::instance;
}

/// The overlay's line until the server says which of the two views applies.
const QString fetchingAllianceScreen = "Fetching your alliance…";

} // namespace

AllianceMemberRow::AllianceMemberRow() {
    // The base constructor has already set this action to MessageClicked. Assigning it here, after
    // the base is built, replaces that, so a tap on a member asks for details and does not switch
    // the chat channel.
    textObject.action = [this] { AllianceMemberClicked(); };
}

// The name also goes into the chat recipient and trade request boxes, so the player can write to
// or trade with the member without typing it.
void AllianceMemberRow::AllianceMemberClicked() {
    menu().chat.recieverInput.SetText(playerName);
    menu().tradeRequest.tradeRequestNameInput.SetText(playerName);
    menu().alliance.ViewAllianceMember(playerName);
}

AllianceScreen::AllianceScreen() : Screen("AllianceScreen") {
    close.wayOut = true;
    Await(fetchingAllianceScreen);
    // Neither view shows until ShowJoinView or ShowMyAllianceView picks one.
    joinAllianceScreen.Hide();
    myAllianceScreen.Hide();
    memberOptionsPanel.Hide();
    leaveAllianceScreen.Hide();
    createAllianceTagInput.SetText("");
}

void AllianceScreen::OpenAllianceScreen() {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::Alliance);
    menu.corpHub.CloseShipDeckScreen();
    menu.HandleHidePlanets();
    menu.TempHideChat();
    menu.MenuOpen(true, false, false, false);
    // The screen object is reused, so it is put back to the waiting state before the request goes
    // out. Otherwise the view from the last visit would stand there until the answer came.
    Await(fetchingAllianceScreen);
    joinAllianceScreen.Hide();
    myAllianceScreen.Hide();
    leaveAllianceScreen.Hide();
    PacketHandling::RequestAllianceData();
    Show();
    memberNameParent.ScrollToTop();
}

void AllianceScreen::CloseAllianceScreen() {
    Hide();
    PacketHandling::CloseAllianceScreen();
    ReturnToView();
}

// Shared by closing and leaving, so both end in the same menu state.
void AllianceScreen::ReturnToView() {
    menu().MenuOpen(false, false, true, false);
    menu().corpHub.OpenShipDeckScreen(true);
}

// Ends the wait and swaps the views. Each of the two methods hides the other's panel, so they may
// be called in any order.
void AllianceScreen::ShowJoinView() {
    Arrived();
    myAllianceScreen.Hide();
    joinAllianceScreen.Show();
}

void AllianceScreen::ShowMyAllianceView() {
    Arrived();
    joinAllianceScreen.Hide();
    myAllianceScreen.Show();
}

// Writes the data but neither ends the wait nor picks a view; ShowMyAllianceView does that. It may
// run again while the view is up, since the rows are cleared first.
void AllianceScreen::Fill(const AllianceScreenPacket& data) {
    // The options button is for the leader. When the flag is gone, the panel has to go too, or it
    // would stay open with no button left to close it.
    memberOptionsButton.SetShown(data.leader);
    if (!data.leader)
        memberOptionsPanel.Hide();
    allianceNameText.SetText(literal(data.allianceName));
    leaderNameText.SetText(literal(data.leaderName));
    membersCountText.SetText(Format(data.members.size()) + "/255");
    memberNameParent.Clear();
    for (const QString& member : data.members) {
        // A name and, after a hyphen, its standing; anything after a further hyphen is not shown. A line without a
        // hyphen is all name.
        const QStringList parts = member.split('-');
        AllianceMemberRow& row = memberNameParent.Add();
        // The split gives at least one piece even for an empty line, so index 0 exists.
        // "Nova-Director" gives the playerName "Nova" and the text "Nova  -  Director", while
        // message keeps the whole line.
        row.playerName = parts[0];
        row.message = member;
        row.textObject.SetText(parts.size() < 2 ? literal(member) : literal(parts[0]) + "  -  " + literal(parts[1]));
    }
}

void AllianceScreen::ShowMember(const AllianceMemberData& data) {
    static const std::map<quint8, QString> ranks{{1, "Chairman - Online"}, {2, "Director - Online"}, {4, "Offline"}};
    // A rank outside the table, such as 0 or 3, is not an error: it reads "Member - Online".
    const auto rank = ranks.find(data.rank);
    allianceMemberNameText.SetText("Name: " + literal(data.name));
    allianceMemberRankText.SetText("Status: " + (rank != ranks.end() ? rank->second : "Member - Online"));
    allianceMemberPlanetsText.SetText("Planet Count: " + Format(data.planets));
    allianceMemberShipsText.SetText("Ship Count: " + Format(data.ships));
    allianceMemberCreditsText.SetText("Credits: " + Format(data.credits));
}

void AllianceScreen::AskToLeave(const QString& text) {
    leaveAllianceText.SetText(text);
    leaveAllianceScreen.Show();
}

// An empty name is dropped without a notice, unlike in CreateAlliance.
void AllianceScreen::JoinAlliance() {
    const QString name = joinAllianceInput.Text();
    if (name.isEmpty())
        return;
    CustomDebug::Log("Join Alliance: " + name);
    PacketHandling::JoinAlliance(name);
}

void AllianceScreen::CreateAlliance() {
    const QString name = createAllianceInput.Text(), tag = createAllianceTagInput.Text();
    // Returning the void call shows the notice and leaves in one statement, so nothing is sent
    // unless both fields hold text.
    if (name.isEmpty() || tag.isEmpty())
        return GameLogic::SmallNotification("Sorry",
                                            "You need to enter a name and 3 character Tag to create an alliance.", 5);
    CustomDebug::Log("Create Alliance: " + name);
    PacketHandling::CreateAlliance(name, tag);
}

// Hides nothing yet. The question appears through AskToLeave, and the player is still a member
// until LeaveAlliance is sent.
void AllianceScreen::BeginLeaveAlliance() {
    PacketHandling::BeginLeaveAlliance();
}

// Sends the leave request first, then closes in the same way as CloseAllianceScreen, including the
// message that the screen is closed.
void AllianceScreen::LeaveAlliance() {
    PacketHandling::LeaveAlliance();
    leaveAllianceScreen.Hide();
    Hide();
    PacketHandling::CloseAllianceScreen();
    ReturnToView();
}

void AllianceScreen::OpenCloseMemberOptions() {
    memberOptionsPanel.SetShown(!memberOptionsPanel.Shown());
}

void AllianceScreen::ViewAllianceMember(const QString& viewedName) {
    if (viewedName.isEmpty())
        return GameLogic::SmallNotification("Error", "No member selected!", 5);
    CustomDebug::Log("View Alliance Member: " + viewedName);
    // Remembered for ActOnMember, which takes no name of its own. An empty name returns above and
    // leaves the earlier choice in place.
    GameVariables.viewedAllianceMemberName = viewedName;
    PacketHandling::ViewAllianceMember(viewedName);
}

void AllianceScreen::ActOnMember(Action action) {
    struct Step {
        const char* log;
        void (*send)(const QString&);
    };
    // Pairs each action with its log text and request. The lookup below uses at, which throws for
    // a missing key, so a new Action needs an entry here.
    static const std::map<Action, Step> steps{
        {Action::Promote, {"Promote Alliance Member: ", PacketHandling::PromoteAllianceMember}},
        {Action::Demote, {"Demote Alliance Member: ", PacketHandling::DemoteAllianceMember}},
        {Action::Pass, {"Pass Leadership To Alliance Member: ", PacketHandling::AlliancePassLeadership}},
        {Action::Kick, {"Kick Alliance Member: ", PacketHandling::KickAllianceMember}},
    };
    // The name stays selected after the request, so several actions can follow for one member.
    const QString& name = GameVariables.viewedAllianceMemberName;
    if (name.isEmpty())
        return GameLogic::SmallNotification("Error", "No member selected!", 5);
    const Step& step = steps.at(action);
    CustomDebug::Log(step.log + name);
    step.send(name);
}

JoinRequestScreen::JoinRequestScreen() : Screen("JoinRequestScreen", ui::Layer::Dialog) {
    decline.wayOut = true;
    Await();
}

// Each mode keeps its name in its own field, and joinRequestMode tells Answer which one the
// visible question is about.
void JoinRequestScreen::ShowRequest(Mode mode, const QString& name) {
    joinRequestMode = mode;
    if (mode == AllianceJoin) {
        joinRequestScreenTitleText.SetText("Alliance Join Request");
        joinRequestBodyText.SetText(literal(name) + " wishes to join your alliance.");
        allianceJoinName = name;
    } else {
        joinRequestScreenTitleText.SetText("Party Invite");
        joinRequestBodyText.SetText(literal(name) + " invites you to join their party.");
        partyJoinName = name;
    }
    Arrived();
    Show();
}

// The dialog closes whatever happens next, even when there is no name to answer for.
void JoinRequestScreen::Answer(bool accepted) {
    Hide();
    QString& name = joinRequestMode == PartyInvite ? partyJoinName : allianceJoinName;
    // The mode is a plain quint8 and can hold values beyond the two known ones. Such a mode, or an
    // empty name, sends nothing.
    if (joinRequestMode > PartyInvite || name.isEmpty())
        return;
    if (joinRequestMode == PartyInvite) {
        CustomDebug::Log((accepted ? "Accept Party Invite: " : "Decline Party Invite: ") + name);
        (accepted ? PacketHandling::AcceptPartyInvite : PacketHandling::DeclinePartyInvite)(name);
    } else {
        CustomDebug::Log((accepted ? "Accept Alliance Member: " : "Decline Alliance Member: ") + name);
        (accepted ? PacketHandling::AcceptAllianceJoin : PacketHandling::DeclineAllianceJoin)(name);
    }
    // A reference to the member itself, so this empties the stored name. It comes after the send,
    // which still needs it, and makes a second answer stop at the check above.
    name.clear();
}

} // namespace Tessaryne
