#pragma once

#include "core/shell/timers.h"
#include "engine/ui/list.h"
#include "engine/ui/screen.h"
#include "screens/military/land_units.h"
#include "screens/modules/module_slot.h"
#include "screens/ships/ship_slot.h"

namespace Tessaryne {

struct ShipStatsPacket;

/// One ship in full: its figures, its module slots and the land units that it carries, beside its preview.
class ShipStatsScreen : public ui::Screen {
public:
    ShipStatsScreen();

    /// Opens the screen for a row of the inventory or of a fleet.
    void ViewShip(qint32 primaryKey, quint8 shipType);
    /// Opens the screen for the ship last viewed, and asks for it again.
    void OpenShipStats();
    void CloseShipStats();
    void Fill(const ShipStatsPacket& data);

    ui::Button close{this, "close", [this] { CloseShipStats(); }};
    ui::Label shipTypeText{this, "shipTypeText", "Ship Stats"};
    ui::Label selectAShipText{this, "selectAShipText", "Pick a ship in the ship inventory to see it here."};
    ui::Label shipOwnerNameText{this, "shipOwnerNameText"};
    ui::Panel untradableIcon{this, "untradableIcon"};
    ui::Label combatPowerText{this, "combatPowerText"};
    ui::Label upkeepText{this, "upkeepText"};
    ui::Label crewStatusText{this, "crewStatusText"};
    ui::Label levelText{this, "levelText"};
    ui::Label expText{this, "expText"};
    ui::Image expBarImage{this, "expBarImage"};
    ui::Label shieldText{this, "shieldText"};
    ui::Image shieldBarImage{this, "shieldBarImage"};
    ui::Label armorText{this, "armorText"};
    ui::Image armorBarImage{this, "armorBarImage"};
    ui::Label hpText{this, "hpText"};
    ui::Image hpBarImage{this, "hpBarImage"};
    ui::Label energyText{this, "energyText"};
    ui::Label defenseText{this, "defenseText"};
    ui::Label modifierText{this, "modifierText"};
    ui::Label modifier2Text{this, "modifier2Text"};

    ui::Panel timerPanel{this, "timerPanel"};
    ui::Label shipStatsRepairingText{&timerPanel, "shipStatsRepairingText"};
    TimerTick shipStatsTimerText{&timerPanel, "shipStatsTimerText"};
    ui::Button shipStatsSkipTimerButton{&timerPanel, "skipTimer", [this] { ShipStatsSkipShipTimer(); }};
    /// The two ways to repair a ship that is not yet repaired: beside its hull, and among the screen's actions.
    ui::Button repairShipButton{this, "repairShip", [this] { RepairShip(); }};
    ui::Button shipStatsRepairButton{this, "repair", [this] { RepairShipFromShipStats(); }};
    ui::Button mothballButton{this, "mothball", [this] { MothballClicked(); }};
    ui::Button scuttle{this, "scuttle", [this] { ScuttleClicked(); }};
    ui::Button unequipAllModulesButton{this, "unequipAll", [this] { RemoveAllModules(); }};
    ui::Button paint{this, "paint", [] { OpenColorScreen(1); }};
    /// Shown while the ship wears the default paint, whose first change costs a time crystal.
    ui::Panel timeCrystalColorCost{this, "timeCrystalColorCost"};
    ui::Button hologramColorChangeButton{this, "hologramColors", [] { OpenColorScreen(2); }};

    ui::List<ModuleSlot> weaponModuleSlots{this, "weaponModuleSlots"};
    ui::List<ModuleSlot> supportModuleSlots{this, "supportModuleSlots"};
    ModuleSlot hologramModuleSlot{this, "hologramModuleSlot"};
    ui::Panel landUnitShipSlotsParent{this, "landUnitShipSlotsParent"};
    /// The three land units that a transport ship carries.
    ui::List<LandUnitSlot> landUnitShipSlotsArray{&landUnitShipSlotsParent, "landUnitShipSlots"};

    /// The ship that the repair, mothball and skip buttons act on.
    qint32 shipStatsRepairPK = 0;
    bool shipTimerTicking = false, mothballTimerTicking = false;

private:
    void ShipStatsSkipShipTimer();
    void RepairShip();
    void RepairShipFromShipStats();
    void MothballClicked();
    void ScuttleClicked();
    void RemoveAllModules();
    /// Before a ship is picked there is nothing to act on.
    void ShowNoShip();
    void FillModuleSlots(const ShipStatsPacket& data);
    void ShowOnPreview(const ShipStatsPacket& data);
    static void OpenColorScreen(int type);
};

} // namespace Tessaryne
