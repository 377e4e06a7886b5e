/*
 * Shows one ship either as an inventory row, filled by Fill from a streamed packet, or as a fleet
 * slot, filled by FillFleetSlot from a pointer that may be null; fleetSlot tells the two apart.
 * Both paths store primaryKey and shipType, and the click handlers read those stored values later,
 * so a click acts on the ship filled last. The handlers change no ship data themselves: they send
 * a request or hand the ship to the inventory or stats screen.
 */
#include "screens/ships/ship_slot.h"
#include "core/messages/ships.h"

#include "catalogue/game_variables.h"
#include "catalogue/ship_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/shell/game_logic.h"
#include "requests/fleets.h"
#include "requests/ships.h"
#include "scene/audio/button_audio.h"
#include "screens/framework/menu.h"
#include "screens/ships/ship_inventory.h"
#include "screens/ships/ship_stats.h"

namespace Tessaryne {
namespace {

// Indexed by function ID, so the order must match the IDs tested in AddRemoveCancelTradeClicked.
// The text for ID 0 is not seen, because that ID hides the button.
const std::array<QString, 4> buttonTexts{"", "Add to Fleet", "Unfleet", "Add to Trade"};

QString Budget(const QString& label, const QString& amount) {
    return label + ": " + Yellow(amount);
}

} // namespace

// Both values must be above 0, which rules out a division by zero and a negative fill. Dividing as
// double makes 50 of 200 give 0.25, where integers would give 0. The result is not capped: 300 of
// 200 gives 1.5.
float FillOf(qint32 current, qint32 maximum) {
    return maximum > 0 && current > 0 ? float(double(current) / maximum) : 0.0f;
}

void HealthBars::Set(qint32 shield, qint32 maxShield, qint32 armor, qint32 maxArmor, qint32 hp, qint32 maxHP) {
    shieldText.SetText(Format(shield, "#,##0"));
    shieldBar.SetFill(FillOf(shield, maxShield));
    armorText.SetText(Format(armor, "#,##0"));
    armorBar.SetFill(FillOf(armor, maxArmor));
    hpText.SetText(Format(hp, "#,##0"));
    hpBar.SetFill(FillOf(hp, maxHP));
}

// Fill never touches removeFromFleetButton, so hiding it here keeps it out of inventory rows; of
// the two fill methods only FillFleetSlot shows it.
ShipSlot::ShipSlot() {
    timerPanel.Hide();
    repairPanel.Hide();
    repairIcon.Hide();
    untradableIcon.Hide();
    mothballedIcon.Hide();
    removeFromFleetButton.Hide();
    AddButtonFunction(0);
}

void ShipSlot::AddButtonFunction(quint8 functionID) {
    addRemoveTradeFunctionID = functionID;
    // Keeps the index below inside the array. The ID is already stored by then, so an ID of 4 or
    // more is remembered while the button keeps its old text and visibility.
    if (functionID >= buttonTexts.size())
        return;
    addRemoveTradeButton.SetShown(functionID != 0);
    addRemoveTradeButton.SetText(buttonTexts[functionID]);
}

void ShipSlot::Fill(const ShipEntryPacket& data) {
    primaryKey = data.shipID;
    shipType = data.shipType;
    shipIcon.SetSprite(Sprites::GetShipIcon(shipType));
    shipNameText.SetText(GetShipNameFromByte(shipType, true));
    combatPowerText.SetText("Combat Power: " + Red(Format(data.combatPower, "#,##0")));
    weaponSlotsText.SetText("Weapon Slots: " + Red(Format(data.weaponSlotsUsed) + "/" + Format(data.weaponSlotsMax)));
    supportSlotsText.SetText("Support Slots: " +
                             Green(Format(data.supportSlotsUsed) + "/" + Format(data.supportSlotsMax)));
    shipLevelText.SetText("Level: " + Yellow(Format(data.shipLevel)));
    expText.SetText("EXP: " + Yellow(Format(data.currentEXP, "#,##0") + "/" + Format(data.neededEXP, "#,##0")));
    hpBar.Set(data.currentShield, data.maxShield, data.currentArmor, data.maxArmor, data.currentHP, data.maxHP);
    untradableIcon.SetShown(data.untradable);
    // Trading takes precedence over a waiting fleet slot. 255 means that no slot is waiting, which
    // hides the button; AddShip stores the slot's own number there, which leads to function 1.
    AddButtonFunction(GameVariables.tradingShips ? 3 : GameVariables.fleetSlotSelected == 255 ? 0 : 1);

    // A mothballed ship can have seconds left too, while it is being readied. That state is told
    // by the text of mothballedIcon, so it does not count here.
    const bool needsTimer = data.secondsRemaining >= 1 && !data.mothballed;
    // A ship still being built does not count as needing repair, even when repairPaid is false.
    needsRepair = !data.beingBuilt && !data.repairPaid;
    beingBuilt = data.beingBuilt;
    repairPanel.SetShown(needsRepair);
    repairedPanel.SetShown(!needsRepair);
    repairIcon.SetShown(needsRepair);
    // A reused row starts with the icon as made, hidden, so only a mothballed ship shows it.
    mothballedIcon.SetShown(data.mothballed && !needsRepair && !beingBuilt);
    mothballedIcon.SetSprite(data.secondsRemaining < 1 ? Sprites::mothballIconImage : Sprites::unmothballIconImage);
    mothballedIcon.SetText(data.secondsRemaining < 1 ? "Unmothball" : "Readying...");
    // A ship being built keeps the panel open even at 0 seconds. With 30 seconds left on a
    // finished, active ship, the panel opens if the repair is paid and stays closed if it is not.
    timerPanel.SetShown(beingBuilt || (!needsRepair && needsTimer));
    if (timerPanel.Shown())
        timerTick.SetTimeRemaining("", data.secondsRemaining, data.ticking);
    else
        timerTick.StopTimer();

    // The first state that matches decides the text, so the order matters. Budgets are multiplied
    // by 12 for display: an upkeepBudget of 50 reads 600.
    if (beingBuilt)
        upkeepText.SetText(Budget("Military Budget", "0"));
    else if (needsRepair)
        upkeepText.SetText("Repair Cost");
    else if (data.mothballed)
        upkeepText.SetText(
            Budget("Military Budget to Unmothball", Format(data.requiredBudgetToUnmothball * 12, "#,##0")));
    else
        upkeepText.SetText(
            Budget("Military Budget", data.untradable ? "Free!" : Format(data.upkeepBudget * 12, "#,##0")));
    // The price is looked up by the shipType member, so this must run after that has been set.
    if (needsRepair)
        SetRepairCostTexts();
}

// A null ship empties the slot. Key and type become 0, the values that RepairShip and ViewClicked
// test before they act.
void ShipSlot::FillFleetSlot(const Ship* ship) {
    primaryKey = ship ? ship->primaryKey : 0;
    shipType = ship ? ship->shipType : 0;
    shipIcon.SetShown(ship);
    addRemoveTradeButton.SetShown(!ship);
    addRemoveTradeButton.SetText("Add Ship");
    removeFromFleetButton.SetShown(ship);
    view.SetShown(ship);
    // The four status displays are hidden first, so the one branch taken below leaves just one of
    // them showing.
    hpBar.Hide();
    timerPanel.Hide();
    repairIcon.Hide();
    mothballedIcon.Hide();
    if (!ship)
        return timerTick.StopTimer();

    shipIcon.SetSprite(Sprites::GetShipIcon(shipType));
    shipNameText.SetText(GetShipNameFromByte(shipType, false));
    // The order sets the priority. An active ship at 0 HP with its repair paid and 60 seconds left
    // skips this branch and shows the timer; an unpaid ship with some HP left also falls through
    // to the later states.
    if (!ship->repairPaid && ship->currentHP == 0) {
        repairIcon.Show();
    } else if (ship->mothballed) {
        mothballedIcon.Show();
        mothballedIcon.SetSprite(ship->secondsRemaining <= 0 ? Sprites::mothballIconImage
                                                             : Sprites::unmothballIconImage);
    } else if (ship->secondsRemaining > 0) {
        timerTick.SetTimeRemaining("", ship->secondsRemaining, ship->isTicking);
        timerPanel.Show();
    } else {
        hpBar.Set(ship->currentShield, ship->maxShield, ship->currentArmor, ship->maxArmor, ship->currentHP,
                  ship->maxHP);
        hpBar.Show();
    }
}

void ShipSlot::SetRepairCostTexts() {
    // A type that needs nothing listed shows no lines, rather than the lines of the row's last ship.
    costList.SetCosts(ListedPrice("ship repairs", shipType));
}

void ShipSlot::AddRemoveCancelTradeClicked() {
    // FillFleetSlot shows this button only while the slot is empty, so in a fleet the click goes
    // straight to AddShip and the function ID is not consulted.
    if (fleetSlot >= 0)
        return AddShip();
    if (addRemoveTradeFunctionID == 1)
        Menu::instance->shipInventory.AddShipToFleet(primaryKey);
    else if (addRemoveTradeFunctionID == 3)
        Menu::instance->shipInventory.AddShipToTrade(primaryKey);
}

void ShipSlot::ViewClicked() {
    ButtonAudio::PlayViewSound();
    if (shipType != 0)
        Menu::instance->shipStats.ViewShip(primaryKey, shipType);
}

void ShipSlot::ScuttleClicked() {
    Menu::instance->shipInventory.BeginScuttleShip(primaryKey);
}

void ShipSlot::SkipShipBuildtime() {
    if (!GameVariables.BeginAction())
        return;
    // The same key goes out in a different request depending on whether the ship is shown in a
    // fleet or in the inventory.
    if (fleetSlot >= 0)
        PacketHandling::FleetSkipShipTimer(primaryKey);
    else
        PacketHandling::SkipShipBuildTime(primaryKey);
}

void ShipSlot::RepairShip() {
    if (primaryKey == 0)
        return;
    if (fleetSlot >= 0)
        PacketHandling::RepairShipFromFleet(primaryKey);
    else
        PacketHandling::RepairShip(primaryKey);
}

void ShipSlot::Mothballship() {
    // In a fleet slot the icon only shows the state; a click sends nothing.
    if (fleetSlot < 0)
        PacketHandling::MothballShipFromInv(primaryKey);
}

void ShipSlot::AddShip() {
    Menu& menu = *Menu::instance;
    if (GameVariables.viewingFleetID == 0) {
        GameLogic::SmallNotification(
            "Problem", "No fleet selected! You should go to the Fleet Inventory and select or create a fleet first.",
            5);
        return;
    }
    ButtonAudio::PlaySubtleButtonClick();
    // Rows filled after this method read fleetSlotSelected, set below, and so offer to add their
    // ship to the fleet.
    PacketHandling::OpenShipInventoryPacket();
    menu.ToggleOffMainButtons();
    // The inventory's last row swaps the screens.
    GameVariables.fleetSlotSelected = quint8(fleetSlot);
}

void ShipSlot::RemoveShipFromFleetScreen() {
    ButtonAudio::PlayRemoveSound();
    // Names the slot and the fleet, not the ship. The slot's display stays as it is until
    // FillFleetSlot runs again.
    PacketHandling::RemoveShipFromFleetScreen(quint8(fleetSlot), GameVariables.viewingFleetID);
}

} // namespace Tessaryne
