/*
 * Drives the raid party screen from the server's answers. Opening it puts up a waiting note and
 * asks for the current state; Fill then shows the player's own party, while ShowPublicParties
 * lists the ones to join, and both end the wait through Arrived. The buttons for joining,
 * inviting, kicking and choosing a raid just send requests, so what is shown of a party changes
 * with the next answer. Folding the raid panel away is local and tells the server nothing.
 */
#include "screens/social/party.h"

#include "catalogue/custom_colors.h"
#include "catalogue/raids.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "requests/social.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"

namespace Tessaryne {
namespace {

const QString fetching = "Fetching the parties…";

} // namespace

void PartyScreen::RaidEntry::JoinRaidPartyClicked() {
    PacketHandling::JoinParty(leaderName);
}

void PartyScreen::GroupMember::KickMember() {
    // The leader's row uses this same button as its mark, so a tap there has to do nothing.
    if (!isLeader)
        PacketHandling::KickFromParty(primaryKey);
}

PartyScreen::PartyScreen() : Screen("PartyScreen") {
    close.wayOut = true;
    raidSetupUnhideTab.Hide();
    // Gives the labels, lists and buttons a consistent state before the first answer comes.
    EnableNoPartyMode();
    Await(fetching);
}

void PartyScreen::OpenPartyScreen() {
    Show();
    // The raid panel may have been folded away on the last visit, so each opening unfolds it and
    // puts the tab away.
    raidSetupScreen.Show();
    raidSetupUnhideTab.Hide();
    Menu::instance->mainView.SetTopPanelShown(false);
    // Until the server says whether the player is in a party, neither view can be trusted.
    Await(fetching);
    RefreshPartyScreen();
}

void PartyScreen::ClosePartyScreen() {
    Hide();
    raidSetupScreen.Hide();
    // Pairs with OpenPartyScreen, which hides the top panel. A way out that skipped this method
    // would leave it hidden.
    Menu::instance->mainView.SetTopPanelShown(true);
}

void PartyScreen::RefreshPartyScreen() {
    PacketHandling::RequestPartyScreen();
}

void PartyScreen::OpenRaidSelectedScreen() {
    raidSetupScreen.Show();
    raidSetupUnhideTab.Hide();
}

// The panel and its tab trade places: the tab is the way to unfold the panel again.
void PartyScreen::CloseRaidSelectedScreen() {
    raidSetupScreen.Hide();
    raidSetupUnhideTab.Show();
}

// The raid panel stays on view here and carries the hint in place of a raid. Emptying the member
// list keeps the rows of a former party from turning up later.
void PartyScreen::EnableNoPartyMode() {
    notInAParty.Show();
    inAParty.Hide();
    selectRaidText.Hide();
    raidSelectedText.SetText("No party");
    raidDescText.SetText("Create a party, or join one of those on the left, to choose a raid.");
    raidSelectedImage.SetSprite(Sprites::GetRaidIcon(0));
    RaidSelectedMemberMode();
    partyMembersParent.Clear();
}

// Switches the panels but not the raid controls. Fill follows it with one of the two RaidSelected
// modes, chosen by the same flag, so both agree on partyLeaderOnly.
void PartyScreen::EnableInAPartyMode(bool isPartyLeader) {
    notInAParty.Hide();
    inAParty.Show();
    selectRaidText.Show();
    partyLeaderOnly.SetShown(isPartyLeader);
}

void PartyScreen::RaidSelectedLeaderMode() {
    partyLeaderOnly.Show();
    selectRaidText.SetText("Select Raid:");
    for (ui::Widget* widget : {&startRaidButton, &cancelRaidButton, &lastRaid, &nextRaid})
        widget->Show();
}

void PartyScreen::RaidSelectedMemberMode() {
    partyLeaderOnly.Hide();
    selectRaidText.SetText("Selected Raid:");
    for (ui::Widget* widget : {&startRaidButton, &cancelRaidButton, &lastRaid, &nextRaid})
        widget->Hide();
}

void PartyScreen::Fill(const SendPartyScreen& data) {
    Arrived();
    partyMembersParent.Clear();
    EnableInAPartyMode(data.isPartyLeader);
    // A current raid wins over the picked one, and 0 means none: current 0 with selected 3 shows
    // raid 3, current 2 with selected 3 shows raid 2.
    const quint8 raid = data.currentRaidID != 0 ? data.currentRaidID : data.selectedRaidID;
    raidSelectedText.SetText(GetRaidNameFromID(raid));
    raidDescText.SetText(GetRaidDesc(raid));
    raidSelectedImage.SetSprite(Sprites::GetRaidIcon(raid));
    SetPartyPublicToggle(data.openToPublic);
    data.isPartyLeader ? RaidSelectedLeaderMode() : RaidSelectedMemberMode();
    // The leader still sees the start, but not as something that can be done while the raid is locked.
    startRaidButton.SetEnabled(RaidUnlocked(raid));
    // Names and keys are parallel lists matched by index, so memberPKList needs an entry for each
    // name.
    for (size_t i = 0; i < data.memberNamesList.size(); ++i) {
        GroupMember& row = partyMembersParent.Add();
        row.primaryKey = data.memberPKList[i];
        row.memberNameText.SetText(literal(data.memberNamesList[i]));
        // The first name in the list is taken as the leader, so the order that the server sends
        // matters.
        row.isLeader = i == 0;
        // A plain member sees the mark on row 0 and nothing on the others; the leader sees the
        // mark on row 0 and a kick button on the rest.
        row.kickImage.SetShown(row.isLeader || data.isPartyLeader);
        row.kickImage.SetSprite(row.isLeader ? Sprites::leaderIcon : Sprites::kickIcon);
        row.kickImage.SetColor(row.isLeader ? CustomColors::yellowMainColor : CustomColors::destroyerRedColor);
    }
}

// Fills the list but does not switch to the view without a party; that is the work of
// EnableNoPartyMode. The counts and raid IDs must be as many as the leader names.
void PartyScreen::ShowPublicParties(const SendPublicParties& data) {
    Arrived();
    raidEntryParent.Clear();
    for (size_t i = 0; i < data.leaderNamesList.size(); ++i) {
        RaidEntry& row = raidEntryParent.Add();
        // The name is kept as it came, because joining sends it back; the label gets the literal
        // form.
        row.leaderName = data.leaderNamesList[i];
        row.leaderNameText.SetText(literal(row.leaderName));
        row.playerCountText.SetText(QString::number(data.memberCountList[i]) + "/8");
        row.raidNameText.SetText(GetRaidNameFromID(data.raidIDList[i]));
    }
}

void PartyScreen::CreateRaidParty() {
    PacketHandling::CreateParty();
}

void PartyScreen::JoinRaidParty() {
    PacketHandling::JoinParty(joinRaidInput.Text());
}

void PartyScreen::InviteRaidParty() {
    PacketHandling::InviteToParty(inviteRaidInput.Text());
}

void PartyScreen::NextRaid() {
    PacketHandling::NextRaid();
}

void PartyScreen::LastRaid() {
    PacketHandling::LastRaid();
}

void PartyScreen::StartRaidParty() {
    PacketHandling::StartRaid();
}

void PartyScreen::CancelRaid() {
    PacketHandling::CancelRaid();
}

void PartyScreen::LeaveParty() {
    PacketHandling::LeaveParty();
}

// The check mark doubles as the stored state: the request asks for the opposite of what it shows,
// so a visible mark sends false.
void PartyScreen::TogglePartyOpentoPublic() {
    // The mark changes only when the server sends the party again.
    PacketHandling::TogglePartyPublic(!raidPublicCheckmark.Shown());
}

} // namespace Tessaryne
