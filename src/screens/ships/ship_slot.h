#pragma once

#include "core/shell/timers.h"
#include "screens/framework/cost_line.h"

namespace Tessaryne {

struct ShipEntryPacket;
struct Ship;

/// A ship's shield, armour and hull, each a number over a bar.
struct HealthBars : ui::Group {
    using Group::Group;

    /// A bar whose maximum is 0 or less is empty.
    void Set(qint32 shield, qint32 maxShield, qint32 armor, qint32 maxArmor, qint32 hp, qint32 maxHP);

    ui::Label shieldText{this, "shieldText"};
    ui::Image shieldBar{this, "shieldBar"};
    ui::Label armorText{this, "armorText"};
    ui::Image armorBar{this, "armorBar"};
    ui::Label hpText{this, "hpText"};
    ui::Image hpBar{this, "hpBar"};
};

/// Current over maximum, or 0 when there is no maximum.
float FillOf(qint32 current, qint32 maximum);

/// One ship: a row of the ship inventory, or one of a fleet's twelve slots. It carries the ship's own actions.
struct ShipSlot : ui::Group {
    ShipSlot();

    /// What the action button does: 0 none, 1 add to the fleet being filled, 2 unfleet, 3 add to a trade.
    void AddButtonFunction(quint8 functionID);
    /// Fills an inventory row.
    void Fill(const ShipEntryPacket& data);
    /// Fills a fleet slot; a slot without a ship offers to add one.
    void FillFleetSlot(const Ship* ship);
    void SetRepairCostTexts();

    /// The ship's server key; 0 in an empty fleet slot.
    qint32 primaryKey = 0;
    quint8 shipType = 0;
    bool needsRepair = false, beingBuilt = false;
    /// The fleet slot 0 to 11, or -1 in the inventory.
    int fleetSlot = -1;
    quint8 addRemoveTradeFunctionID = 0;

    ui::Image shipIcon{this, "shipIcon"};
    ui::Label shipNameText{this, "shipNameText"};
    ui::Label combatPowerText{this, "combatPowerText"};
    ui::Label weaponSlotsText{this, "weaponSlotsText"};
    ui::Label supportSlotsText{this, "supportSlotsText"};
    ui::Label shipLevelText{this, "shipLevelText"};
    ui::Label expText{this, "expText"};
    ui::Label upkeepText{this, "upkeepText"};
    HealthBars hpBar{this, "hpBar"};
    ui::Panel timerPanel{this, "timerPanel"};
    TimerTick timerTick{&timerPanel, "timerTick"};
    ui::Button skipTimer{&timerPanel, "skipTimer", [this] { SkipShipBuildtime(); }};
    ui::Panel repairPanel{this, "repairPanel"};
    CostList costList{&repairPanel, "costList"};
    ui::Panel repairedPanel{this, "repairedPanel"};
    ui::Button repairIcon{this, "repairIcon", [this] { RepairShip(); }};
    ui::Panel untradableIcon{this, "untradableIcon"};
    ui::Button mothballedIcon{this, "mothballedIcon", [this] { Mothballship(); }};
    ui::Button addRemoveTradeButton{this, "addRemoveTradeButton", [this] { AddRemoveCancelTradeClicked(); }};
    ui::Button removeFromFleetButton{this, "removeFromFleetButton", [this] { RemoveShipFromFleetScreen(); }};
    ui::Button view{this, "view", [this] { ViewClicked(); }};
    ui::Button scuttle{this, "scuttle", [this] { ScuttleClicked(); }};

private:
    void AddRemoveCancelTradeClicked();
    void ViewClicked();
    void ScuttleClicked();
    void SkipShipBuildtime();
    void RepairShip();
    void Mothballship();
    void AddShip();
    void RemoveShipFromFleetScreen();
};

} // namespace Tessaryne
