/*
 * Shows one row for each consumable in a fixed list and sends a request whenever a row's toggle or
 * the button for all planets is used. Opening asks the server for the viewed planet's state and
 * waits, hides the planet screen and locks touch on the scene. Closing undoes this and returns to
 * the planet's statistics.
 */
#include "screens/progression/consumables.h"

#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "requests/planet_management.h"
#include "scene/space/touch_handler.h"
#include "screens/buildings/building_stats.h"
#include "screens/buildings/slot_resources.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/planet/planet_screen.h"

namespace Tessaryne {
namespace {

using namespace Materials;

/// In the order of the rows. Water, grain, coral and exotic wood are not handed out.
constexpr std::array<quint8, 12> consumables{
    Fruit, Meat, Bread, Beer, Wine, HabSuit, Medicine, Jewelery, Handheld, Android, ExoticFurniture, Stimulant};

} // namespace

// Only sends the row's id and the wanted state; nothing on the row is changed here.
void DistributionEntry::ToggleSellConsumable(bool on) const {
    PacketHandling::ConsumableDistributionToggle(consumableID, on);
}

ConsumablesDistribution::ConsumablesDistribution() : Screen("ConsumablesDistribution") {
    // Rows are added in array order, which EntryOf() relies on to turn an id into a row number.
    for (const quint8 id : consumables) {
        DistributionEntry& entry = consumableDistributionEntries.Add();
        entry.consumableID = id;
        entry.icon.SetSprite(Sprites::GetResourceIcon(id));
        entry.nameText.SetText(Materials::Name(id));
        entry.availableCheckbox.SetSprite(Sprites::GetCheckboxForBool(false));
    }
    planetTourismLevelBar.SetFill(0);
    close.wayOut = true;
}

// The id's position in the array is its row: Bread stands third, so it gives row 2. An id outside
// the array gives null, which callers must check.
DistributionEntry* ConsumablesDistribution::EntryOf(quint8 consumableID) const {
    const auto place = std::ranges::find(consumables, consumableID);
    return place == consumables.end() ? nullptr : consumableDistributionEntries.At(int(place - consumables.begin()));
}

void ConsumablesDistribution::OpenConsumablesDistribution() {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::Consumables);
    // Until this planet's answer comes, the rows would show another planet's.
    Await();
    PacketHandling::RequestConsumablesScreen();
    menu.MenuOpen(true, false, false, true);
    // Stays locked until CloseConsumablesDistribution() sets Inspect again, so a new way of
    // leaving this screen must restore it too.
    menu.touchHandler.touchMode = TouchMode::Locked;
    menu.planetScreen.Hide();
    Show();
}

void ConsumablesDistribution::CloseConsumablesDistribution() {
    Menu& menu = *Menu::instance;
    menu.MenuOpen(true, false, true, false);
    menu.touchHandler.touchMode = TouchMode::Inspect;
    Hide();
    menu.planetScreen.ShowPanel(menu.planetScreen.planetStatsScreen);
}

void ConsumablesDistribution::ConsumablesApplyToAllPlanets() {
    PacketHandling::ApplyConsumablesToAllPlanets();
}

} // namespace Tessaryne
