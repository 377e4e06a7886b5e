/*
 * Land unit messages are copied into three screens: the inventory, the planet's defences and the
 * invasion. Inventory rows arrive one message at a time and the screen opens on the last, while
 * planet and battle messages carry whole lists that fill slot arrays through the shared helpers.
 * Each handler reaches its screen through Menu::instance, which must exist by then.
 */
#include "requests/land_units.h"

#include "catalogue/text.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/military/defences.h"
#include "screens/military/invasion.h"
#include "screens/military/land_unit_inventory.h"
#include "screens/military/ship_preview.h"
#include "screens/planet/planet_screen.h"

namespace Tessaryne::PacketHandling {
namespace {

// Stationed units bring their primary key into the slot; FillFighters passes none.
void FillSide(LandUnitSlots& slots, const std::vector<StationedLandUnit>& units) {
    slots.FillFrom(units, [](LandUnitSlot& slot, const StationedLandUnit& unit) {
        slot.Fill(unit.landUnitID, unit.hp, unit.armor, unit.primaryKey);
    });
}

// The label is switched both ways on each call, so a 12 left from one update disappears when the
// next brings 0. Negative values are hidden too.
void ShowDamage(ui::Label& label, qint16 value) {
    label.SetText(Format(value));
    label.SetShown(value > 0);
}

void FillFighters(LandUnitSlots& slots, const std::vector<FightingLandUnit>& units) {
    slots.FillFrom(units, [](LandUnitSlot& slot, const FightingLandUnit& unit) {
        slot.Fill(unit.landUnitID, unit.hp, unit.armor);
        ShowDamage(slot.damageDealt, unit.damageDealt);
        ShowDamage(slot.damageTaken, unit.damageTaken);
    });
}

// Shared by the planet message and the invasion message, so both leave the defences screen with
// the same garrison.
void FillPlanetSlots(const std::vector<StationedLandUnit>& units) {
    FillSide(Menu::instance->defences.landUnitSlotsArray, units);
    Menu::instance->defences.Arrived();
}

} // namespace

void HandleSendLandUnitsCounts(const SendLandUnitsCounts& data) {
    LandUnitInventoryScreen& screen = Menu::instance->landUnits;
    screen.totalLandUnitPages = data.pageCount;
    screen.UpdateLandUnitPageText();
    screen.landUnitsAllCount.SetText(Format(data.allCount));
    screen.landUnitsDefensiveCount.SetText(Format(data.defensiveCount));
    screen.landUnitsMobileCount.SetText(Format(data.mobileCount));
}

// An inventory arrives as a run of these messages, steered by flags. An empty one can be a single
// message with deleteExisting and finalEntry set and a key of 0: the old rows go, none is added,
// and the screen still opens.
void HandleLandUnitEntryPacket(const LandUnitEntryPacket& data) {
    Menu& menu = *Menu::instance;
    LandUnitInventoryScreen& screen = menu.landUnits;
    // Clearing must come before adding, or the first new row would be wiped with the old ones.
    if (data.deleteExisting)
        screen.landUnitEntryParent.Clear();
    if (data.primaryKey != 0)
        screen.landUnitEntryParent.Add().Fill(data);
    if (data.finalEntry) {
        menu.corpHub.CloseShipDeckScreen();
        menu.shipPreview.ExitSpaceshipPreview();
        menu.MenuOpen(true, false, false, false);
        screen.Show();
        screen.Arrived();
    }
}

void HandleLandUnitsPlanetPacket(const LandUnitsPlanetPacket& data) {
    FillPlanetSlots(data.units);
}

void HandleInvadePlanet(const Tessaryne::InvadePlanet& data) {
    Menu& menu = *Menu::instance;
    InvasionScreen& screen = menu.invasion;
    // Without this flag the message only refreshes the contents, and leaves the screen history and
    // the open menus alone.
    if (data.openInvasionScreen) {
        menu.AddPreviousScreenViewed(ScreenID::Invasion);
        menu.planetScreen.CloseBuildingSlotsScreen();
        screen.Show();
        menu.MenuOpen(true, false, false, false);
    }
    // The defenders are shown twice, on the defences screen and on the invasion screen below.
    FillPlanetSlots(data.defenders);
    screen.invasionAttackerNameText.SetText(literal(data.attackerName));
    screen.invasionDefenderNameText.SetText(literal(data.defenderName));
    FillSide(screen.landUnitSlotsDefenderArray, data.defenders);
    FillSide(screen.landUnitSlotsAttackerArray, data.attackers);
    screen.Arrived();
}

// Updates both sides in place; it neither shows the screen nor marks it as arrived.
void HandleLandBattleHPPacket(const LandBattleHPPacket& data) {
    InvasionScreen& screen = Menu::instance->invasion;
    FillFighters(screen.landUnitSlotsDefenderArray, data.defenders);
    FillFighters(screen.landUnitSlotsAttackerArray, data.attackers);
}

} // namespace Tessaryne::PacketHandling
