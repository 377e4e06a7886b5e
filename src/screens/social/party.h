/*
 * Declares the raid party screen as a tree of widgets whose buttons call the screen's own methods.
 * Two panels, notInAParty and inAParty, take turns, while the raid panel stands beside them and
 * can be folded into a tab. Members are built in the order of declaration, so a panel has to stand
 * above the widgets that name it as their parent.
 */
#pragma once

#include "core/messages/social.h"
#include "engine/ui/list.h"
#include "engine/ui/screen.h"

namespace Tessaryne {

/// Raids are fought by parties of up to eight. Outside a party the screen lists the public ones; inside, the members
/// and the raid that the leader picks. The server keeps the party and sends the screen after every change.
class PartyScreen : public ui::Screen {
public:
    /// A public party that the player may join.
    struct RaidEntry : ui::Group {
        ui::Label leaderNameText{this, "leaderNameText"};
        ui::Label playerCountText{this, "playerCountText"};
        ui::Label raidNameText{this, "raidNameText"};
        ui::Button join{this, "join", [this] { JoinRaidPartyClicked(); }};
        // Identifies the party when joining, so it must stay the plain name and not the text
        // prepared for the label.
        QString leaderName;

        void JoinRaidPartyClicked();
    };
    /// A member of the player's party: the leader's mark, or for the leader a way to remove the member.
    struct GroupMember : ui::Group {
        // What the server knows the member by; a kick sends this and not the name.
        qint32 primaryKey = 0;
        ui::Label memberNameText{this, "memberNameText"};
        // Serves as the leader's mark on the first row and as the kick button on the others, with
        // its sprite, colour and visibility set by Fill.
        ui::Button kickImage{this, "kickImage", [this] { KickMember(); }};
        // Makes KickMember ignore taps on the leader's row.
        bool isLeader = false;

        void KickMember();
    };

    PartyScreen();

    void OpenPartyScreen();
    void ClosePartyScreen();
    void EnableNoPartyMode();
    void EnableInAPartyMode(bool isPartyLeader);
    void Fill(const SendPartyScreen& data);
    void ShowPublicParties(const SendPublicParties& data);

    ui::Button close{this, "close", [this] { ClosePartyScreen(); }};
    ui::Button refresh{this, "refresh", [] { RefreshPartyScreen(); }};

    ui::Panel notInAParty{this, "notInAParty"};
    ui::List<RaidEntry> raidEntryParent{&notInAParty, "raidEntryParent"};
    ui::TextInput joinRaidInput{&notInAParty, "joinRaidInput"};
    ui::Button joinRaid{&notInAParty, "joinRaid", [this] { JoinRaidParty(); }};
    ui::Button createRaid{&notInAParty, "createRaid", [] { CreateRaidParty(); }};

    ui::Panel inAParty{this, "inAParty"};
    ui::List<GroupMember> partyMembersParent{&inAParty, "partyMembersParent"};
    ui::Button leaveParty{&inAParty, "leaveParty", [] { LeaveParty(); }};
    // Sits inside inAParty, so hiding that panel takes these controls along. The raid buttons
    // belong to raidSetupScreen instead and are shown or hidden one by one.
    ui::Panel partyLeaderOnly{&inAParty, "partyLeaderOnly"};
    ui::TextInput inviteRaidInput{&partyLeaderOnly, "inviteRaidInput"};
    ui::Button invite{&partyLeaderOnly, "invite", [this] { InviteRaidParty(); }};
    ui::Button publicToggle{&partyLeaderOnly, "publicToggle", [this] { TogglePartyOpentoPublic(); }};
    // Holds the public setting as last sent by the server; the toggle reads it to decide what to
    // ask for.
    ui::Image raidPublicCheckmark{&partyLeaderOnly, "raidPublicCheckmark", "Icons/Ui/check"};

    ui::Panel raidSetupScreen{this, "raidSetupScreen"};
    ui::Label selectRaidText{&raidSetupScreen, "selectRaidText"};
    ui::Label raidSelectedText{&raidSetupScreen, "raidSelectedText"};
    ui::Label raidDescText{&raidSetupScreen, "raidDescText"};
    ui::Image raidSelectedImage{&raidSetupScreen, "raidSelectedImage"};
    ui::Button lastRaid{&raidSetupScreen, "lastRaid", [] { LastRaid(); }};
    ui::Button nextRaid{&raidSetupScreen, "nextRaid", [] { NextRaid(); }};
    ui::Button startRaidButton{&raidSetupScreen, "startRaidButton", [] { StartRaidParty(); }};
    ui::Button cancelRaidButton{&raidSetupScreen, "cancelRaidButton", [] { CancelRaid(); }};
    ui::Button foldRaid{&raidSetupScreen, "foldRaid", [this] { CloseRaidSelectedScreen(); }};
    // A child of the screen and not of raidSetupScreen, since it has to be visible while that
    // panel is hidden.
    ui::Button raidSetupUnhideTab{this, "raidSetupUnhideTab", [this] { OpenRaidSelectedScreen(); }};

private:
    // The static methods here just send a request and need nothing from the screen. Those that
    // read an input or change a widget are ordinary members.
    static void RefreshPartyScreen();
    static void CreateRaidParty();
    static void LeaveParty();
    static void NextRaid();
    static void LastRaid();
    static void StartRaidParty();
    static void CancelRaid();
    void JoinRaidParty();
    void InviteRaidParty();
    void TogglePartyOpentoPublic();
    void OpenRaidSelectedScreen();
    void CloseRaidSelectedScreen();
    void RaidSelectedLeaderMode();
    void RaidSelectedMemberMode();
    void SetPartyPublicToggle(bool on) { raidPublicCheckmark.SetShown(on); }
};

} // namespace Tessaryne
