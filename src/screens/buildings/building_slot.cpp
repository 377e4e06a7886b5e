/*
 * Draws one building slot from its latest packet and handles its buttons. Apply stores the packet
 * as the state, and the timer, the warnings and the buttons all read that state afterwards.
 * Between packets only the remaining seconds change, counted down locally once a second.
 */
#include "screens/buildings/building_slot.h"

#include "catalogue/building_kinds.h"
#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "requests/buildings.h"
#include "screens/buildings/building_stats.h"
#include "screens/buildings/slot_resources.h"
#include "screens/framework/menu.h"

namespace Tessaryne {

// Sets the two icons that Apply never touches, then clears the rest by applying a packet that
// holds only the slot's number.
void BuildingSlot::Reset(quint8 slotID) {
    timeCrystalIcon.SetSprite(Sprites::timeCrystalSprite);
    demolishIcon.SetSprite("Icons/Ui/trash");
    Apply({.slotID = slotID});
}

void BuildingSlot::Apply(const BuildingSlotPacket& data) {
    state = data;
    buildingIcon.SetSprite(Sprites::GetBuildingIcon(data.buildingID, data.slotID));
    specialtyIcon.SetShown(data.slotSpecialty != 0 && SlotTypeOf(data.slotID) != DefenseSlot);
    specialtyIcon.SetSprite(specialtyIcon.Shown() ? Sprites::GetSpecialtyIcon(data.slotSpecialty) : QString());
    tierText.SetText("T" + Format(data.tier));
    tierText.SetShown(data.tier != 0);
    for (size_t i = 0; i < stars.size(); ++i)
        stars[i].SetShown(BuiltAddons(data)[i]);

    const BuildingKind* kind = BuildingKind::Find(data.buildingID);
    // Storage filled exactly to its maximum, such as 500 of 500, counts as full.
    const bool storageHasSpace = Corporation::instance->storageUsed < Corporation::instance->storageMax;
    const auto effect = kind ? kind->IncomeEffect(data, storageHasSpace) : std::nullopt;
    incomeEffect.SetShown(effect.has_value());
    if (effect)
        incomeEffect.SetSprite(Sprites::GetIncomeIcon(*effect));

    StartTimer();
    // The old warning goes first, since HandleWarning only ever shows one. It must also run after
    // the income icon is set, because a warning hides that icon.
    warningImage.Hide();
    // Full storage matters only to buildings that fill it. An empty slot, with id 0, passes this
    // test too.
    if (data.owned)
        HandleWarning(storageHasSpace || (kind ? !kind->fillsStorage : data.buildingID == 0));
}

void BuildingSlot::HandleWarning(bool storageHasSpace) {
    using namespace Sprites;
    // The order is the priority, as the first failed test decides the picture: a building both
    // inactive and without power shows the inactive sign. A blockade is reported only for real
    // buildings, not for an empty slot or ids 130 to 149.
    const std::pair<bool, const QString&> tests[] = {
        {state.active, inactiveSprite},
        {state.hasResearch, noResearchSprite},
        {state.hasPower, noPowerSprite},
        {state.hasResources, noResourcesSprite},
        {state.enoughWorkers, notEnoughWorkersSprite},
        {state.hasSpecialty, specialtyNeededSprite},
        {storageHasSpace, noStorageSprite},
        {state.hasWater, noWaterSprite},
        {!state.blockaded || !isABuilding(), blockadedSprite},
    };
    for (const auto& [passes, sprite] : tests) {
        if (!passes) {
            warningImage.SetSprite(sprite);
            warningImage.Show();
            incomeEffect.Hide();
            return;
        }
    }
}

void BuildingSlot::StartTimer() {
    // Ends the previous packet's countdown even when the new state has no time left.
    ticking_.Stop();
    timer.SetShown(state.secondsRemaining >= 1);
    if (!timer.Shown())
        return;
    // Demolition uses the same timer panel, but offers to stop and shows no crystal price.
    const bool demolishing = state.buildingMode == demolitionMode;
    skip.SetText(demolishing ? "Stop" : "Skip");
    demolishIcon.SetShown(demolishing);
    timeCrystalIcon.SetShown(!demolishing);
    skipCost.SetShown(!demolishing);
    SetTimeRemainingText(state.secondsRemaining);
    ticking_ = Repeat(1, 1, [this] { OneSecondTimer(); });
}

// From 1 second left, the next tick shows zero and the one after it hides the panel.
void BuildingSlot::OneSecondTimer() {
    if (state.secondsRemaining > 0)
        SetTimeRemainingText(--state.secondsRemaining);
    else
        timer.Hide();
}

void BuildingSlot::SetTimeRemainingText(qint16 seconds) {
    constexpr int secondsPerCrystal = 1800;
    timerText.SetText(SecondsToTimeString(seconds));
    // One crystal for each full 1800 seconds, and never less than one: 900 seconds cost 1, 3599
    // still 1, and 3600 cost 2.
    skipCost.SetText("x " + Format(std::max(seconds / secondsPerCrystal, 1)));
}

void BuildingSlot::BuildingInfo() {
    Menu::instance->buildingStats.OpenBuildingStatsScreen(state.slotID);
    // Makes a building list closed later return to the planet screen and not to the list of owned
    // planets.
    Menu::instance->returnToPlanetsOwnedScreen = false;
}

void BuildingSlot::ViewSlotResources() {
    Menu::instance->slotResources.ViewSlotResourcesFromMagnifyingGlass(state.slotID);
}

// Sends the same request whether the button reads "Skip" or "Stop".
void BuildingSlot::SkipButton() {
    if (GameVariables.BeginAction())
        PacketHandling::SkipBuildingWait(state.slotID);
}

} // namespace Tessaryne
