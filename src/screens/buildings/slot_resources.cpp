/*
 * Shows the deposits, water and sunlight of the selected slot, reached by two ways in. From the
 * building panel the stored state is shown at once and fresh planet data is asked for; from the
 * globe the fields read "Loading" until the slot's packet arrives. Both end in Fill(), which
 * BuildingSlots also calls for each update of the selected slot. The way in is remembered, so that
 * closing leads back to it.
 */
#include "screens/buildings/slot_resources.h"

#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "requests/buildings.h"
#include "requests/planet_view.h"
#include "screens/buildings/building_slots.h"
#include "screens/buildings/building_stats.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/planet/planet_screen.h"

namespace Tessaryne {

SlotResourcesScreen::SlotResourcesScreen() : Screen("SlotResources") {
    // Icons and names are set once, in this order. Fill() matches amounts to rows by position
    // alone, so the packet's deposits must follow the same order.
    for (const quint8 id : depositResources) {
        Row& row = deposits.Add();
        row.icon.SetSprite(Sprites::GetResourceIcon(id));
        row.name.SetText(Materials::Name(id));
    }
    waterIcon.SetSprite(Sprites::GetResourceIcon(Materials::Water));
    sunIcon.SetSprite(Sprites::sunlightSprite);
    refill.action = [] { Menu::instance->buildingSlots.Order(PacketHandling::RefillSlotResources); };
    close.wayOut = true;
    SetToLoading();
}

void SlotResourcesScreen::ViewSlotResources() {
    const BuildingSlot* slot = Menu::instance->buildingSlots.Selected();
    if (!slot)
        return;
    Menu::instance->AddPreviousScreenViewed(ScreenID::SlotResources);
    Fill(slot->state);
    OpenSectorStatsScreen(false);
    PacketHandling::RequestPlanetData();
}

void SlotResourcesScreen::ViewSlotResourcesFromMagnifyingGlass(int slotID) {
    Menu& menu = *Menu::instance;
    // Selecting stands last because it has a lasting effect: a refusal by the action guard or a
    // moving camera leaves the earlier selection alone.
    if (!GameVariables.BeginAction() || !menu.camera.doneLerping || !menu.buildingSlots.Select(slotID))
        return;
    // Wipes the figures of the slot viewed before, which would otherwise pass for this one's until
    // the answer comes.
    SetToLoading();
    OpenSectorStatsScreen(true);
    PacketHandling::OpenBuildingStats(quint8(slotID));
}

void SlotResourcesScreen::OpenSectorStatsScreen(bool fromIcon) {
    resourcesViewedFromIcon_ = fromIcon;
    Menu::instance->MenuOpen(true, false, false, false);
    Menu::instance->planetScreen.ShowPanel(*this);
}

void SlotResourcesScreen::CloseSectorStatsScreen() {
    Menu& menu = *Menu::instance;
    SetToLoading();
    // The globe way in never had the building panel open, so it returns to the slots instead.
    if (resourcesViewedFromIcon_)
        return menu.planetScreen.ShowSlots();
    menu.planetScreen.ShowPanel(menu.buildingStats);
    // Must follow ShowPanel(), since the building panel ignores a refresh while hidden.
    menu.buildingStats.Refresh();
}

void SlotResourcesScreen::Fill(const BuildingSlotPacket& data) {
    for (int i = 0; const Deposit& deposit : data.deposits) {
        Row& row = *deposits.At(i++);
        row.surface.SetText(Format(deposit.surface));
        row.deep.SetText(Format(deposit.deep));
        // A row is dimmed only when both amounts are zero: surface 0 with deep 5 stays at full
        // strength.
        row.SetOpacity(deposit.surface != 0 || deposit.deep != 0 ? 1 : 0.4f);
    }
    waterText.SetText(Format(data.water) + "%");
    sunText.SetText(Format(data.sun) + "%");
    Arrived();
}

void SlotResourcesScreen::SetToLoading() {
    const QString loading = "Loading";
    for (Row& row : deposits.Rows()) {
        row.surface.SetText(loading);
        row.deep.SetText(loading);
    }
    waterText.SetText(loading);
    sunText.SetText(loading);
    // Nothing about the slot is known until its message comes, so the refill waits for it too.
    Await("Surveying the slot…");
}

} // namespace Tessaryne
