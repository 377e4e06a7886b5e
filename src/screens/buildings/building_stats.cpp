/*
 * Shows the selected slot's building, obstacle or empty lot, and sends the player's orders for it.
 * Opening selects the slot through BuildingSlots, puts the panel on view and then fills it from
 * the slot's stored state. Server updates reach the same filling code through Refresh(), which
 * does nothing while the panel is hidden or no slot is selected. Orders change nothing here by
 * themselves: the controls go on showing the stored state until the slot's next packet. Most
 * buttons act on the selection held by BuildingSlots, so this class keeps no slot number of its
 * own.
 */
#include "screens/buildings/building_stats.h"

#include "catalogue/building_kinds.h"
#include "catalogue/economy.h"
#include "catalogue/game_variables.h"
#include "catalogue/server_values.h"
#include "catalogue/sprites.h"
#include "catalogue/table.h"
#include "catalogue/text.h"
#include "core/shell/game_logic.h"
#include "requests/buildings.h"
#include "screens/buildings/building_list.h"
#include "screens/buildings/building_slots.h"
#include "screens/buildings/slot_resources.h"
#include "screens/buildings/slot_specialty.h"
#include "screens/economy/storage.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/guide/guide.h"
#include "screens/planet/planet_screen.h"
#include "screens/progression/planets_owned.h"

namespace Tessaryne {

using namespace CustomColors;

namespace {

QString TypeLine(const QString& name) {
    return "Type: " + Colored(tealColorString, name);
}

/// Sends an order for the selected slot and goes back to the slots, where its effect shows.
void OrderAndLeave(void (*send)(quint8 slotID)) {
    Menu& menu = *Menu::instance;
    // The request goes out before the screen is left, while the selection is still the slot that
    // the player was looking at. With no slot selected nothing is sent, but the screen is still
    // left.
    if (const BuildingSlot* slot = menu.buildingSlots.Selected())
        send(slot->state.slotID);
    menu.planetScreen.BuildingStatsScreenBack();
}

void OpenStorageFromBuildingStatsScreen() {
    // The return flag is copied before the panel calls below and written back at the end, so it
    // holds its value for the storage screen whatever those calls do to it.
    Menu& menu = *Menu::instance;
    // Storage itself returns to the list of owned planets that the building was opened from.
    const bool fromOwnedPlanets = menu.returnToPlanetsOwnedScreen;
    if (fromOwnedPlanets)
        menu.planetScreen.PickPanel(menu.planetScreen.planetStatsScreen);
    else
        menu.planetScreen.BuildingStatsScreenBack();
    menu.planetScreen.CloseBuildingSlotsScreen();
    menu.storage.OpenResourcesScreen(true);
    menu.returnToPlanetsOwnedScreen = fromOwnedPlanets;
}

} // namespace

BuildingStatsScreen::BuildingStatsScreen() : Screen("BuildingStats") {
    // Each button captures its own number by value, because the action runs long after the loop
    // variable is gone. The rows follow the order of the server's list, and UpdateAddons later
    // fills them by position.
    for (const quint8 number : ServerValues("addons", 3))
        addons.Add().build.action = [number] {
            Menu::instance->buildingSlots.Order(PacketHandling::BuildAddon, number);
        };
    upgrade.action = [] { Menu::instance->buildingSlots.Order(PacketHandling::BuildUpgrade); };
    build.action = [] { Menu::instance->buildingList.OpenBuildingScreen(); };
    move.action = [] { OrderAndLeave(PacketHandling::MoveBuilding); };
    demolish.action = [] { OrderAndLeave(PacketHandling::DemolishBuilding); };
    resources.action = [] { Menu::instance->slotResources.ViewSlotResources(); };
    specialty.action = [] { Menu::instance->slotSpecialty.OpenAddSlotSpecialtyPanel(); };
    storage.action = OpenStorageFromBuildingStatsScreen;
    back.action = [] { Menu::instance->planetScreen.BuildingStatsScreenBack(); };
    back.wayOut = true;
    // Until a slot is chosen.
    Await();
}

void BuildingStatsScreen::OpenBuildingStatsScreen(int slotID) {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::BuildingInformation);
    menu.planetsOwned.Hide();
    if (!menu.camera.doneLerping)
        return;
    // Selecting comes before anything is drawn, since Refresh() and the orders work on the
    // selection and not on slotID. A refused slot leaves the present panel in place and shows a
    // notice instead.
    if (!menu.buildingSlots.Select(slotID))
        return GameLogic::SmallNotification("Error", "Slot information never recieved from the server!", 3);
    menu.MenuOpen(true, false, false, true);
    // The panel must be on view before Refresh(), which skips a hidden screen and would leave the
    // last slot's texts standing.
    menu.planetScreen.ShowPanel(*this);
    Refresh();
    menu.guide.Follow(TutorialStep::SectorStats, TutorialStep::BuildButton);
}

void BuildingStatsScreen::Refresh() {
    if (const BuildingSlot* slot = Menu::instance->buildingSlots.Selected(); slot && Visible())
        UpdateBuildingStatsScreen(slot->state);
}

void BuildingStatsScreen::UpdateBuildingStatsScreen(const BuildingSlotPacket& slot) {
    // Tier 1 has no entry and takes the green fallback, as does any other tier outside 2 to 4.
    static const Table<QString> tierColors{{2, blueColorString}, {3, orangeColorString}, {4, purpleColorString}};
    // Three cases follow from this lookup: a real building, an obstacle, which has a kind but is
    // not a building, and no kind at all, for an empty slot or an unknown ID. Every use of kind
    // below must allow for null.
    const BuildingKind* kind = BuildingKind::Find(slot.buildingID);
    const bool isBuilding = kind && !kind->obstacle;
    Arrived();

    // ID 0 means an empty slot and gets an icon that depends on the slot. Only an ID that is not 0
    // and has no kind falls back to the question mark.
    icon.SetSprite(kind || slot.buildingID == 0 ? Sprites::GetBuildingIcon(slot.buildingID, slot.slotID)
                                                : Sprites::questionMarkSprite);
    buildingtierText.SetText("Tier: " + Colored(Lookup(tierColors, slot.tier, greenColorString), Format(slot.tier)));
    // The transmitter says what the system needs in its effect instead, and leaves no blank line.
    const bool power = !kind || !kind->hidesPower;
    buildingPowerUsedText.SetText(power ? "Electricity Used:  " + Yellow(Format(slot.powerUsed) + "MW") : QString());
    buildingPowerUsedText.SetShown(power);
    // A building that is switched off shows 0m workers, whatever its packet says it needs.
    workersNeededText.SetText((BuildingRequiresEducatedWorkers(slot.buildingID) ? "Educated Workers Needed: "
                                                                                : "Uneducated Workers Needed: ") +
                              Format(slot.active ? slot.workersNeeded : 0) + "m");
    // Only an active building of a polluting kind counts, at 0.002 per tier: tier 3 gives 3 *
    // 0.002 = 0.006. Switched off, or without a kind, it shows zero.
    buildingPollutionText.SetText(
        "Pollution: " + Format(kind && kind->pollutes && slot.active ? float(slot.tier) * 0.002f : 0.0f) + "%");
    slotSpecialtyText.SetText(GetSlotSpecialtyText(slot.slotSpecialty));
    slotSpecialtyIcon.SetSprite(Sprites::GetSpecialtyIcon(slot.slotSpecialty));
    slotSpecialtyIcon.SetShown(slot.slotSpecialty != 0);

    improvements.SetShown(isBuilding);
    // isBuilding is tested first because it also proves that kind is not null. Turning the two
    // tests round would read through a null pointer on an empty slot.
    buildingModeDropdown.SetShown(isBuilding && !kind->modes.empty());
    activeToggle.SetShown(isBuilding && kind->switchable);
    build.SetShown(slot.buildingID == 0);
    move.SetShown(isBuilding);
    // Wider than the test for moving: obstacles and unknown IDs can be demolished too, but only a
    // known building can be moved.
    demolish.SetShown(slot.buildingID != 0);
    specialty.SetShown(SlotTypeOf(slot.slotID) != DefenseSlot);
    if (isBuilding)
        ShowBuilding(slot, *kind);
    else
        HandleNonBuilding(slot, kind);
}

void BuildingStatsScreen::HandleNonBuilding(const BuildingSlotPacket& slot, const BuildingKind* obstacle) {
    // Indexed by SlotTypeOf(), so the entries must stay in the order of the slot type values, with
    // one for each type that can occur.
    static const std::pair<QString, QString> emptySlots[] = {
        {"Empty Lot", "An empty lot. You can click the 'Build Building' button below to build something on it!"},
        {"Orbital Slot",
         "An empty orbital slot. You can click the 'Build Building' button below to put a satellite here."},
        {"Defensive Slot", "An empty orbital defensive slot. You can click the 'Build Building' button below to put a "
                           "defense platform here."},
    };
    if (slot.buildingID == 0) {
        const auto& [name, description] = emptySlots[SlotTypeOf(slot.slotID)];
        buildingNameText.SetText(TypeLine(name));
        buildingdescText.SetText("Current Effect:\n" + description);
    } else {
        // Reached by obstacles and by IDs without a kind. For the latter obstacle is null, so the
        // name becomes "Unknown" and the effect stays blank.
        buildingNameText.SetText("Type: " + (obstacle ? obstacle->name : "Unknown"));
        buildingdescText.SetText(obstacle ? obstacle->effect : QString());
    }
}

void BuildingStatsScreen::ShowBuilding(const BuildingSlotPacket& slot, const BuildingKind& kind) {
    buildingNameText.SetText(TypeLine(kind.name));
    buildingdescText.SetText(kind.EffectText(slot));
    activeToggle.SetOn(slot.active);

    // The dropdown takes the plain text that is left once the markup of each mode has been
    // translated.
    QStringList modes = kind.GetDropdownMode(slot);
    for (QString& mode : modes)
        mode = markup::Translate(mode).text;
    buildingModeDropdown.SetOptions(modes);
    // Set after the options, so that the number refers to this building's list and not to that of
    // the last one shown.
    buildingModeDropdown.SetIndex(slot.buildingMode);

    // A kind that cannot be upgraded counts as maxed at any tier, which also hides the upgrade
    // button below.
    const bool maxed = slot.tier >= highestBuildingTier || kind.unupgradable;
    buildingNextUpgradeText.SetText(maxed ? "Max Tier reached!"
                                          : "Tier " + Format(slot.tier + 1) + " Upgrade Requirements:");
    // The header disappears only when both hold: the building is at the highest tier and its kind
    // asks for no last header.
    buildingNextUpgradeText.SetShown(slot.tier != highestBuildingTier || !kind.hidesLastHeader);
    // Entry 0 describes the step from tier 1 to 2, so a tier 2 building reads entry 1. An index
    // outside the list gives the fallback, which is blank except at the highest tier.
    buildingupgradeText.SetText(
        kind.nextTier.value(slot.tier - 1, slot.tier == highestBuildingTier ? "Tier 4: Maxed!" : ""));
    buildingUpgradeCostArray.SetBuildingUpgradeCosts(slot.buildingID, slot.tier);
    upgrade.SetShown(!maxed);
    UpdateAddons(slot, kind);
}

void BuildingStatsScreen::UpdateAddons(const BuildingSlotPacket& slot, const BuildingKind& kind) {
    // One index walks the screen's rows and the kind's addons together, and it advances only on
    // its second use. Both need an entry for each flag that BuiltAddons() yields, in the same
    // order.
    for (size_t i = 0; const bool built : BuiltAddons(slot)) {
        Addon& row = *addons.At(int(i));
        const BuildingKind::Addon& addon = kind.addons.at(i++);
        row.name.SetText(addon.name);
        row.benefit.SetText(addon.benefit);
        row.cost.SetText(addon.CostText());
        row.costIcon.SetSprite(Sprites::GetResourceIcon(addon.resource));
        // The price, its icon and the build button give way to the "Built" label, so a row never
        // shows both states.
        row.cost.SetShown(!built);
        row.costIcon.SetShown(!built);
        row.build.SetShown(!built);
        row.built.SetShown(built);
    }
}

void BuildingStatsScreen::ChangeBuildingMode(int mode) {
    Menu::instance->buildingSlots.Order(PacketHandling::ChangeBuildingMode, quint8(mode));
    // Filling the screen again puts the dropdown back on the stored mode. The player's choice
    // shows once the server has sent the slot with its new mode.
    Refresh();
}

void BuildingStatsScreen::ToggleBuildingActive(bool active) {
    // The switch shows the server's word: it changes when the slot's update arrives.
    activeToggle.SetOn(!active);
    Menu::instance->buildingSlots.Order(PacketHandling::ToggleBuildingActive, active);
    Refresh();
}

} // namespace Tessaryne
