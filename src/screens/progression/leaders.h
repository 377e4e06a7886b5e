#pragma once

#include "engine/ui/list.h"
#include "engine/ui/screen.h"
#include "screens/framework/help_box.h"

namespace Tessaryne {

/// A leader's innate trait: its title in the colour of its kind, and what it does.
QString TraitText(quint8 id, bool commander);

/// One leader: in the recruit pool, the inventory, the solar system's representative panel or the pop-up of a new one.
struct LeaderEntry : ui::Group {
    using Group::Group;

    /// Mode 1, the inventory, writes either trait to the commander's line; mode 2 names which trait it is.
    void HandleInnateTrait(quint8 innateTraitID, bool commanderTrait, quint8 screenMode);
    void HandlePortrait(quint8 headType);
    /// Offers hiring.
    void SetRecruit();
    /// Offers nothing: the row only shows a leader.
    void SetDisplayOnly();
    /// Offers the orders for a leader of the corporation, who has the job of that status.
    void SetInventory(quint8 jobStatus);

    void SpendPointsClicked() const;
    void FireClicked() const;
    void UnassignLeader() const;
    void AssignClicked() const;
    void HireCommanderClicked() const;
    void HireRepClicked() const;

    /// 0 while the row shows no leader.
    qint32 primaryKey = 0;
    ui::Image portrait{this, "portrait"};
    ui::Label nameText{this, "nameText"};
    ui::Label levelText{this, "levelText"};
    ui::Label unspentText{this, "unspentText"};
    ui::Label commandingText{this, "commandingText"};
    ui::Image leaderEXPFillBar{this, "leaderEXPFillBar"};
    ui::Label leaderEXPText{this, "leaderEXPText"};
    ui::Label fleetComTraitText{this, "fleetComTraitText"};
    ui::Label planetaryGovernorTraitText{this, "planetaryGovernorTraitText"};
    ui::Label leaderRecruitCostText{this, "leaderRecruitCostText"};
    ui::Button spendPoints{this, "spendPoints", [this] { SpendPointsClicked(); }};
    ui::Button assign{this, "assign", [this] { AssignClicked(); }};
    ui::Button unassign{this, "unassign", [this] { UnassignLeader(); }};
    ui::Button fire{this, "fire", [this] { FireClicked(); }};
    ui::Button hireCommander{this, "hireCommander", [this] { HireCommanderClicked(); }};
    ui::Button hireRep{this, "hireRep", [this] { HireRepClicked(); }};
};

/// The leaders who are ready to be hired.
class LeaderRecruitScreen : public ui::Screen {
public:
    LeaderRecruitScreen() : Screen("LeaderRecruit") {
        close.wayOut = true;
        Await();
    }

    void OpenLeaderRecruitScreen();
    void CloseLeaderRecruitScreen();

    ui::Button close{this, "close", [this] { CloseLeaderRecruitScreen(); }};
    ui::List<LeaderEntry> recruits{this, "recruits"};
    ui::Label leaderRecruitNoLeadersAvailable{this, "noLeaders", "No leaders are looking for work. Check back soon."};
    HelpButton help{this, "help", "perks"};
};

/// The corporation's fleet commanders or its stellar representatives.
class LeaderInventoryScreen : public ui::Screen {
public:
    LeaderInventoryScreen();

    void OpenStellarRepScreen();
    void OpenFleetCommandersScreen();
    void CloseLeaderScreen();
    /// Whether closing goes back to the corporation hub, or to the screen that the inventory was opened from.
    void LeaderInvReturnToShipDeck(bool value) { leaderInvReturnToShipDeck = value; }

    bool viewingStellarRep = false;
    bool leaderInvReturnToShipDeck = true;

    ui::Label leaderHeaderText{this, "leaderHeaderText"};
    ui::Button close{this, "close", [this] { CloseLeaderScreen(); }};
    ui::Choice tabs{this, "tabs", {"Fleet Commanders", "Stellar Representatives"}, [this](int) { SwitchTab(); }};
    ui::List<LeaderEntry> leaders{this, "leaders"};
    ui::Label inventoryNoLeadersAvailable{this, "noLeaders", "No leaders yet. Recruit one from the corporation hub."};
    ui::Label fleetCommanderCountText{this, "fleetCommanderCountText"};
    ui::Label stellarRepCountText{this, "stellarRepCountText"};

private:
    void Open(bool representatives);
    void SwitchTab();
};

/// The pop-up of a leader that has just joined the corporation.
class LeaderGainedScreen : public ui::Screen {
public:
    LeaderGainedScreen() : Screen("LeaderGained", ui::Layer::Dialog) {
        leaderGainedScreenEntry.SetDisplayOnly();
        // Shows no empty row before the server names a leader.
        close.wayOut = true;
        Await();
    }

    LeaderEntry leaderGainedScreenEntry{this, "entry"};
    ui::Button close{this, "close", [this] { Hide(); }};
};

struct LeaderLeveledUpScreen : ui::Group {
    void Close();

    ui::Label levelPointsText{this, "levelPointsText"};
    ui::Button close{this, "close", [this] { Close(); }};
};

/// One pop-up for each level that a leader has gained, until each is closed.
class LeaderLevelUps : public ui::Screen {
public:
    LeaderLevelUps() : Screen("LeaderLevelUps", ui::Layer::Dialog) {}

    void DisplayLeaderLeveledUpScreen(quint8 level, quint8 points);

    ui::List<LeaderLeveledUpScreen> popUps{this, "popUps"};
};

} // namespace Tessaryne
