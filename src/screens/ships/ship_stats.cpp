/*
 * Shows one ship in full and sends the player's actions on it. ViewShip and OpenShipStats open the
 * screen and request the ship; Fill takes the answer, sets the figures and buttons, and passes the
 * packet on to ShowOnPreview and FillModuleSlots. Two keys are kept: GameVariables.selectedShipID
 * is set as soon as a ship is chosen and lets OpenShipStats ask again, while shipStatsRepairPK is
 * set by Fill. The repair, mothball and scuttle handlers do nothing while that second key is 0.
 */
#include "screens/ships/ship_stats.h"

#include "catalogue/game_variables.h"
#include "catalogue/ship_models.h"
#include "catalogue/ship_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/shell/custom_debug.h"
#include "engine/core/log.h"
#include "requests/modules.h"
#include "requests/ships.h"
#include "scene/audio/button_audio.h"
#include "scene/battle/hologram.h"
#include "scene/battle/ship_object.h"
#include "scene/space/planet.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/framework/screen_id.h"
#include "screens/guide/guide.h"
#include "screens/military/color_screen.h"
#include "screens/military/ship_preview.h"
#include "screens/modules/module_stats.h"
#include "screens/ships/ship_inventory.h"

namespace Tessaryne {
namespace {

constexpr int slotsOfAKind = 6;
constexpr int carriedUnits = 3;
constexpr quint8 transportShip = 102;

QString Figure(double amount) {
    return Format(float(amount));
}

} // namespace

ShipStatsScreen::ShipStatsScreen() : Screen("ShipStats") {
    // Slot IDs share one range of numbers: weapons take 0 to 5, supports 100 to 105 and the
    // hologram 150. FillModuleSlots subtracts the 100 again to find a support slot's row, so the
    // two places must agree.
    for (int slot = 0; slot < slotsOfAKind; ++slot) {
        weaponModuleSlots.Add().moduleSlotID = quint8(slot);
        supportModuleSlots.Add().moduleSlotID = quint8(100 + slot);
    }
    hologramModuleSlot.moduleSlotID = 150;
    for (int slot = 0; slot < carriedUnits; ++slot)
        landUnitShipSlotsArray.Add();
    close.wayOut = true;
    ShowNoShip();
}

// Each widget hidden here is set again by Fill or ShowOnPreview, four of them unconditionally and
// the rest according to the packet. A widget added to this list needs a matching line there, or it
// stays hidden once a ship arrives.
void ShipStatsScreen::ShowNoShip() {
    selectAShipText.Show();
    for (ui::Widget* action : std::initializer_list<ui::Widget*>{
             &timerPanel, &repairShipButton, &shipStatsRepairButton, &mothballButton, &scuttle,
             &unequipAllModulesButton, &paint, &timeCrystalColorCost, &hologramColorChangeButton})
        action->Hide();
}

void ShipStatsScreen::ViewShip(qint32 primaryKey, quint8 shipType) {
    Menu& menu = *Menu::instance;
    // Leaves before any screen is closed or the selection changes, so a refused view keeps the
    // player where they were.
    if (!GameVariables.BeginAction() || GameVariables.tradingShips)
        return;
    menu.AddPreviousScreenViewed(ScreenID::ShipStats);
    menu.returnToPlanetsOwnedScreen = false;
    ButtonAudio::PlayViewSound();
    menu.CloseAllScreens();
    // Stored before the answer comes, so that OpenShipStats can return to this ship. Fill writes
    // both values again from the packet.
    GameVariables.selectedShipID = primaryKey;
    GameVariables.selectedShipType = shipType;
    // Pairs with Arrived, which Fill calls when the ship's data is in.
    Await();
    PacketHandling::ViewShip(primaryKey);
    menu.MenuOpen(true, false, true, false);
    Show();
    menu.guide.Follow(TutorialStep::ShipStats, TutorialStep::AddModule);
    menu.navTabs.SetNavTabHighlighted(NavTab::ShipStats);
}

void ShipStatsScreen::OpenShipStats() {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::ShipStats);
    menu.returnToPlanetsOwnedScreen = false;
    menu.ToggleOffMainButtons();
    menu.corpHub.CloseIfShown();
    menu.navTabs.CloseAllOtherNavTabScreens();
    menu.TempHideChat();
    // A preview that already stands is kept. Otherwise one is made from the remembered type at
    // once, without waiting for the ship's data.
    if (!menu.shipPreview.previewedShip)
        menu.shipPreview.PreviewSpaceship(GameVariables.selectedShipType, false);
    if (GameVariables.selectedShipID != 0) {
        Await();
    } else {
        // With no ship selected no request goes out below, so no answer would end an earlier wait;
        // it is ended here instead.
        Arrived();
        ShowNoShip();
    }
    Show();
    menu.navTabs.SetNavTabHighlighted(NavTab::ShipStats);
    if (GameVariables.selectedShipID != 0)
        PacketHandling::ViewShip(GameVariables.selectedShipID);
}

void ShipStatsScreen::CloseShipStats() {
    Menu& menu = *Menu::instance;
    // selectedShipID is left as it is, so opening the screen again asks for the same ship.
    PacketHandling::CloseShipStatsScreen();
    Hide();
    menu.navTabs.Hide();
    // Back to the planet view, which removes the preview, with the main view's controls: without them a player who
    // closed the stats had no way on but Escape or the back key.
    menu.shipPreview.ExitSpaceshipPreview();
    menu.ToggleOnMainButtons();
    menu.HandleUnhidePlanets();
    menu.TempUnhideChat();
}

// The packet decides which ship is selected: if it names another ship than the one asked for, the
// selection moves to it. It is applied in full even while the screen is hidden, and only the end
// of the method decides whether to show the screen.
void ShipStatsScreen::Fill(const ShipStatsPacket& data) {
    Menu& menu = *Menu::instance;
    GameVariables.selectedShipID = data.shipID;
    GameVariables.selectedShipType = data.shipType;
    Arrived();
    selectAShipText.Hide();
    for (ui::Widget* action :
         std::initializer_list<ui::Widget*>{&unequipAllModulesButton, &mothballButton, &scuttle, &paint})
        action->Show();
    ShowOnPreview(data);

    shipTypeText.SetText("Ship Type: " + GetShipNameFromByte(data.shipType, true));
    combatPowerText.SetText("Combat Power:\n" + Red(Format(data.combatPower, "#,##0")));
    upkeepText.SetText("Military Budget: " + Yellow(data.untradable ? "Free!" : Figure(data.upkeepBudget * 12.0)));
    // For a mothballed ship this label gives the budget needed to bring it back, in place of the
    // crew's status.
    crewStatusText.SetText(data.mothballed ? "Military Budget required to unmothball: " +
                                                 Yellow(Figure(data.requiredBudgetToUnmothball * 12.0))
                                           : GetCrewStatusString(data.crewStatus));
    shieldText.SetText("Shield: " + Format(data.currentShield, "#,##0") + "/" + Format(data.maxShield, "#,##0"));
    armorText.SetText("Armor: " + Format(data.currentArmor, "#,##0") + "/" + Format(data.maxArmor, "#,##0"));
    hpText.SetText("HP: " + Format(data.currentHP, "#,##0") + "/" + Format(data.maxHP, "#,##0"));
    // FillOf returns 0 for a maximum of 0, so a ship with no neededEXP gets an empty bar and no
    // division by zero.
    expBarImage.SetFill(FillOf(data.currentEXP, data.neededEXP));
    shieldBarImage.SetFill(FillOf(data.currentShield, data.maxShield));
    armorBarImage.SetFill(FillOf(data.currentArmor, data.maxArmor));
    hpBarImage.SetFill(FillOf(data.currentHP, data.maxHP));
    levelText.SetText("Level: " + Yellow(Format(data.level)));
    expText.SetText("EXP: " + Format(data.currentEXP, "#,##0") + "/" + Format(data.neededEXP, "#,##0"));
    energyText.SetText("Max Energy: " + Colored("#00B097FF", Format(data.maxEnergy)));
    defenseText.SetText("Defense: " + Colored(CustomColors::orangeColorString, Format(data.defense) + "%"));
    modifierText.SetText(GetModifierTextByShipID(data.shipType));
    modifier2Text.SetText(GetModifier2TextByShipID(data.shipType));
    shipOwnerNameText.SetText("Property of: " + Yellow(literal(data.ownerName) + " "));
    untradableIcon.SetShown(data.untradable);
    timeCrystalColorCost.SetShown(IsDefaultPaint(data.primaryColor, data.secondaryColor));
    repairShipButton.SetShown(!data.repairPaid);
    shipStatsRepairButton.SetShown(!data.repairPaid);

    // Both flags are cleared first because each branch below sets at most one: shipTimerTicking
    // follows the packet for an active ship, and mothballTimerTicking is set only for a mothballed
    // ship with time left.
    mothballTimerTicking = false;
    shipTimerTicking = false;
    if (!data.mothballed) {
        shipStatsSkipTimerButton.SetShown(data.secondsRemaining > 0);
        shipTimerTicking = data.timerTicking;
        mothballButton.SetSprite(Sprites::mothballIconImage);
        mothballButton.SetText("Mothball Ship");
    } else if (data.secondsRemaining < 1) {
        mothballButton.SetSprite(Sprites::unmothballIconImage);
        mothballButton.SetText("Unmothball Ship");
    } else {
        mothballTimerTicking = true;
        mothballButton.SetSprite(Sprites::mothballIconImage);
        mothballButton.SetText("Readying Ship...");
    }
    // From here on the repair, mothball, scuttle and skip handlers act on this ship.
    shipStatsRepairPK = data.shipID;
    shipStatsRepairingText.SetText(data.beingBuilt ? "Building..." : data.mothballed ? "Readying..." : "Repairing...");
    // A mothballed ship with 90 seconds left gets the prefix and a running countdown. At 0 seconds
    // neither flag is set, so nothing ticks, and the panel is hidden below.
    shipStatsTimerText.SetTimeRemaining(mothballTimerTicking ? "Ready in: " : "", data.secondsRemaining,
                                        shipTimerTicking || mothballTimerTicking);
    timerPanel.SetShown(data.secondsRemaining > 0);

    FillModuleSlots(data);
    // The packet lists only the units aboard, so the slots are emptied first. Without this, a ship
    // with one unit viewed after a ship with three would still show the last two.
    for (LandUnitSlot& slot : landUnitShipSlotsArray.Rows())
        slot.SetSlotEmpty();
    // A ship carries three at most; more are not shown.
    for (int i = 0; i < std::min(int(data.landUnits.size()), carriedUnits); ++i) {
        const CarriedLandUnit& unit = data.landUnits[size_t(i)];
        landUnitShipSlotsArray.At(i)->Fill(unit.landUnitID, unit.hp, unit.armor);
    }
    // The slots are filled whatever the type; showing their parent is what limits them to
    // transport ships.
    landUnitShipSlotsParent.SetShown(data.shipType == transportShip);

    // While the module screen is open, the data above is still refreshed, but this screen is not
    // brought up over it.
    if (menu.moduleStats.Shown())
        return;
    menu.corpHub.CloseIfShown();
    Show();
}

void ShipStatsScreen::ShowOnPreview(const ShipStatsPacket& data) {
    Menu& menu = *Menu::instance;
    ShipPreview& preview = menu.shipPreview;
    const quint8 hologramID = data.hologramModule.moduleID;
    // Only module IDs from 150 up count as a hologram: 150 is kept and 149 becomes 0, which means
    // no emblem in the steps below.
    preview.lastShipHologramID = hologramID > 149 ? hologramID : 0;
    hologramColorChangeButton.SetShown(hologramID > 149);
    // Fill calls Show only after this method, so a packet that finds the screen hidden makes no
    // preview. One that already stands is still updated.
    if (!preview.previewedShip && Shown())
        preview.PreviewSpaceship(data.shipType, false);

    // While the player picks colours, the pickers' choice stands on the preview.
    const bool picking = menu.colorScreen.Shown();
    // Only the four colours are held back while picking. The hologram's ID was stored above, so a
    // changed emblem still reaches the preview.
    if (!picking) {
        preview.hologramPrimaryColor = data.hologramPrimaryColor;
        preview.hologramSecondaryColor = data.hologramSecondaryColor;
        preview.shipPrimaryColor = data.primaryColor;
        preview.shipSecondaryColor = data.secondaryColor;
    }
    ShipObject* ship = preview.previewedShip;
    // The values stored above stay in ShipPreview even when there is no ship object to apply them
    // to.
    if (!ship)
        return;
    // An emblem that the ship no longer wears goes; another one takes its place.
    if (ship->myHologram && ship->myHologram->hologramID != preview.lastShipHologramID)
        ship->myHologram->DestroySelf();
    // Serves a ship that had no emblem as well as one whose emblem was just removed. A replacement
    // appears in this same pass only if DestroySelf has cleared myHologram.
    if (!ship->myHologram && preview.lastShipHologramID != 0)
        ship->SpawnHologram(preview.lastShipHologramID);
    if (ship->myHologram)
        ship->myHologram->SetColor(preview.hologramPrimaryColor, preview.hologramSecondaryColor);
    // Takes the colours from the preview, not from the packet, so a choice still being made in the
    // pickers is not overwritten.
    ship->SetColor(preview.shipPrimaryColor, preview.shipSecondaryColor);
}

void ShipStatsScreen::OpenColorScreen(int type) {
    Menu::instance->colorScreen.OpenColorScreen(type);
}

// Works in two passes: the first resets the slots and shows as many as the ship has, and the
// second relies on Shown to accept or refuse a module. With a weaponSlotsMax of 4, slots 0 to 3
// are shown, and a module that names slot 4 is logged and left out.
void ShipStatsScreen::FillModuleSlots(const ShipStatsPacket& data) {
    // Slots past the six of each kind do not exist on any ship.
    for (auto [slots, count] :
         {std::pair{&weaponModuleSlots, data.weaponSlotsMax}, {&supportModuleSlots, data.supportSlotsMax}})
        for (int i = 0; i < slotsOfAKind; ++i) {
            // The reset comes before SetShown, so that the ship's slot count has the last word on
            // what is visible.
            slots->At(i)->ToggleOnSlot();
            slots->At(i)->SetShown(i < count);
        }
    for (const Module& fitted : data.weaponSlotsArray) {
        // The module's ID tells its kind: below 100 a weapon, 100 to 149 a support module. An
        // entry in the wrong list is logged and skipped, and the loop goes on with the rest.
        if (fitted.moduleID >= 100)
            CustomDebug::Log("Error: Support module in weapon module list!");
        else if (ModuleSlot* slot = weaponModuleSlots.At(fitted.moduleSlotID); slot && slot->Shown())
            slot->HandleModuleData(fitted, data.ownerName);
        else
            engine::Log("moduleSlot == null. data.weaponSlotsList[i].moduleSlotID: " + Format(fitted.moduleSlotID));
    }
    for (const Module& fitted : data.supportSlotsArray) {
        // Kind and slot number are both checked before 100 is subtracted, so the row index cannot
        // be negative. A module in slot 103 goes to row 3.
        if (fitted.moduleID < 100 || fitted.moduleID > 149)
            CustomDebug::Log("Error: Weapon module in support module list!");
        else if (fitted.moduleSlotID < 100)
            CustomDebug::Log("Error: Support module in weapon module slot!");
        else if (ModuleSlot* slot = supportModuleSlots.At(fitted.moduleSlotID - 100); slot && slot->Shown())
            slot->HandleModuleData(fitted, data.ownerName);
        else
            engine::Log("moduleSlot == null.  module.moduleSlotID: " + Format(fitted.moduleSlotID));
    }
    // Reset for every packet and filled only when a hologram is fitted, which a primaryKey other
    // than 0 tells.
    hologramModuleSlot.ToggleOnSlot();
    if (data.hologramModule.primaryKey != 0)
        hologramModuleSlot.HandleModuleData(data.hologramModule, data.ownerName);
}

void ShipStatsScreen::ShipStatsSkipShipTimer() {
    // Needs no test of the key for 0: the button sits in timerPanel, which ShowNoShip hides and
    // Fill shows again only after setting the key.
    if (GameVariables.BeginAction())
        PacketHandling::ShipStatsSkipShipTimer(shipStatsRepairPK);
}

void ShipStatsScreen::RepairShip() {
    if (shipStatsRepairPK != 0)
        PacketHandling::RepairShip(shipStatsRepairPK);
}

void ShipStatsScreen::RepairShipFromShipStats() {
    // Sends a different request from RepairShip for the same key, so the two buttons are not
    // interchangeable. RepairShip's request is the one that inventory rows use as well.
    if (shipStatsRepairPK != 0)
        PacketHandling::RepairShipFromMenu(shipStatsRepairPK);
}

void ShipStatsScreen::MothballClicked() {
    if (shipStatsRepairPK != 0)
        PacketHandling::MothballShip(shipStatsRepairPK);
}

void ShipStatsScreen::ScuttleClicked() {
    // Takes the same path as the scuttle button of an inventory row; no request is sent from here.
    if (shipStatsRepairPK != 0)
        Menu::instance->shipInventory.BeginScuttleShip(shipStatsRepairPK);
}

void ShipStatsScreen::RemoveAllModules() {
    // Acts on the selected ship, not on shipStatsRepairPK. Fill sets both to the same ID, but
    // ViewShip moves the selection before the answer arrives, so until then the two can differ.
    if (GameVariables.BeginAction())
        PacketHandling::RemoveAllModules(GameVariables.selectedShipID);
}

} // namespace Tessaryne
