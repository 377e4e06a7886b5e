#pragma once

#include "core/messages/battle.h"
#include "core/shell/timers.h"
#include "engine/ui/list.h"
#include "engine/ui/pin.h"
#include "engine/ui/screen.h"

namespace Tessaryne {

/// One battle of the three lists: the two fleets, their power, where, and when it starts.
struct BattleEntry : ui::Group {
    void Fill(const BattleEntryData& data);
    void ViewClicked() const;

    quint8 listType = 0;
    qint32 planetPrimaryKey = 0;
    ui::Label enemyNameText{this, "enemyNameText"};
    ui::Label fleetNameText{this, "fleetNameText"};
    ui::Label cpText{this, "cpText"};
    ui::Label enemyCPText{this, "enemyCPText"};
    ui::Label starNameText{this, "starNameText"};
    ui::Label planetNameText{this, "planetNameText"};
    TimerTick timeTillAttackTicker{this, "timeTillAttackTicker"};
    ui::Button view{this, "view", [this] { ViewClicked(); }};
};

/// The battles the corporation fights, the attacks on its way and those on its allies, which the server streams
/// while the screen is open; and the switches of what it shows.
class BattleManagementScreen : public ui::Screen {
public:
    BattleManagementScreen();

    void OpenBattleManagementScreen();
    void CloseBattleManagementScreen();
    void ObserveBattle();
    void HandleList(const BattleManagementPacket& data);

    ui::Label activeBattlesCountText{this, "activeBattlesCountText", "0"};
    ui::Label incomingBattlesCountText{this, "incomingBattlesCountText", "0"};
    ui::Label incomingAllyBattlesCountText{this, "incomingAllyBattlesCountText", "0"};
    ui::Label activeBattlesText{this, "activeBattlesText"};
    ui::Label incomingBattlesText{this, "incomingBattlesText"};
    ui::Label incomingAllyBattlesText{this, "incomingAllyBattlesText"};
    ui::List<BattleEntry> battleEntryActiveParent{this, "battleEntryActiveParent"};
    ui::List<BattleEntry> battleEntryIncomingParent{this, "battleEntryIncomingParent"};
    ui::List<BattleEntry> battleEntryAllyIncomingParent{this, "battleEntryAllyIncomingParent"};
    ui::Toggle viewDefenseBattlesToggle;
    ui::Toggle displayNPCAttacksToggle;
    ui::Toggle displayAllyNPCAttacksToggle;
    ui::Button observe{this, "observe", [this] { ObserveBattle(); }};
    ui::Button close{this, "close", [this] { CloseBattleManagementScreen(); }};
};

/// A battle going on that the player may watch: one of three lines on the main view, set by the server.
struct ActiveBattleLine : ui::Group {
    ActiveBattleLine();

    quint8 battleID = 0;
    ui::Button line;
};

/// A banner that tells for a few seconds that a battle has started or an attack is coming.
class BattleStatusBanner : public ui::Screen {
public:
    BattleStatusBanner();
    void PlayBattleStatusChangedEffect(quint8 effectID);

    ui::Image battleStatusChanged{this, "battleStatusChanged"};
    ui::Label text{this, "text"};
    /// Where the banner stands, in parts of the window, so that the ships' numbers keep out of it.
    ui::Area band{this, "band"};

private:
    unsigned shown_ = 0;
};

} // namespace Tessaryne
