/*
 * Shows the player's fleets and passes on what is done to them. Opening only sends a request; the
 * fleets then come one packet at a time through HandleEntry, and the final one brings the screen
 * into view. Each row remembers its fleet's ID and uses it in its button handlers, which send a
 * request directly or go through the list screen. Nothing here reorders, repairs or removes a row
 * by itself.
 */
#include "screens/fleets/fleet_list.h"

#include "catalogue/game_variables.h"
#include "catalogue/text.h"
#include "core/messages/fleets.h"
#include "requests/fleets.h"
#include "scene/audio/button_audio.h"
#include "screens/economy/corp_hub.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/confirmation.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/framework/screen_id.h"
#include "screens/guide/guide.h"
#include "screens/military/ship_preview.h"
#include "screens/planet/name_entry.h"

namespace Tessaryne {
namespace {

FleetListScreen& list() {
    return Menu::instance->fleetList;
}

} // namespace

// The first row has no way up and the final one no way down, so a lone fleet shows neither arrow.
void Fleet::Fill(const FleetEntryPacket& data, bool first) {
    fleetID = data.fleetID;
    // The member keeps the name as sent, while the label gets it through literal(), because labels
    // also take markup such as the colours below.
    fleetName = data.fleetName;
    combatPower = data.combatPower;
    fleetNameText.SetText(literal(data.fleetName));
    combatPowerText.SetText("Combat Power: " + Red(Format(data.combatPower)));
    shipCountText.SetText("Ships: " + Yellow(Format(data.shipCount) + "/12"));
    hpText.SetText("HP: " + Green(Format(data.currentCombinedHP) + "/" + Format(data.maxCombinedHP)));
    // Shown multiplied by twelve: an upkeep of 50 reads 600.
    upkeepText.SetText("Military Budget: " + Yellow(Format(data.upkeepCredits * 12)));
    orbitingText.SetText("Orbiting: " + Yellow(data.orbiting.isEmpty() ? "Not in orbit" : literal(data.orbiting)));
    moveUpArrow.SetShown(!first);
    moveDownArrow.SetShown(!data.finalEntry);
    repairButton.SetShown(data.repairsNeeded);
    unmothballButton.SetShown(data.unmothballNeeded);
}

void Fleet::FleetClicked() const {
    Menu::instance->fleetScreen.ViewFleet(fleetID, false);
}

void Fleet::SelectClicked() const {
    list().SelectFleetByID(fleetID);
}

void Fleet::GoToClicked() const {
    list().GoToFleet(fleetID);
}

void Fleet::EraseClicked() const {
    list().BeginEraseFleet(fleetID);
}

void Fleet::RepairFleet() const {
    PacketHandling::RepairFleet(fleetID);
}

void Fleet::UnmothballFleet() const {
    PacketHandling::UnmothballFleet(fleetID);
}

// Sends the request and leaves the rows as they are; a new order appears once entries come in
// again.
void Fleet::MoveFleetUpList() const {
    ButtonAudio::PlaySubtleBeep();
    PacketHandling::MoveFleetUpList(fleetID);
}

void Fleet::MoveFleetDownList() const {
    ButtonAudio::PlaySubtleBeep();
    PacketHandling::MoveFleetDownList(fleetID);
}

// The list shows once its last row has come; until then it has nothing to say, not even that there are no fleets.
FleetListScreen::FleetListScreen() : Screen("FleetList") {
    close.wayOut = true;
    Await();
}

void FleetListScreen::OpenFleetListScreen(bool openedFromTopBar) {
    Menu& menu = *Menu::instance;
    if (!GameVariables.BeginAction())
        return;
    menu.AddPreviousScreenViewed(ScreenID::FleetList);
    if (!menu.camera.doneLerping)
        return;
    // Kept in the menu until closing, where it decides between the main view and the hub.
    menu.returnToMainScreenOnClose = openedFromTopBar;
    // The screen is not shown here. That waits for the final entry.
    PacketHandling::OpenFleetList();
    menu.guide.Follow(TutorialStep::CorpAssets, TutorialStep::NewFleet);
}

void FleetListScreen::CloseFleetListScreen() {
    Menu& menu = *Menu::instance;
    menu.HandleUnhidePlanets();
    menu.shipPreview.ExitSpaceshipPreview();
    Hide();
    menu.navTabs.Hide();
    if (menu.returnToMainScreenOnClose)
        menu.MenuOpen(false, false, true, false);
    else
        menu.corpHub.OpenShipDeckScreen(true);
    menu.TempUnhideChat();
}

// Expects the packets in list order. For fleets A, B and C, the first sets deleteExisting and the
// last finalEntry; A then gets no up arrow and C no down arrow.
void FleetListScreen::HandleEntry(const FleetEntryPacket& data) {
    if (data.deleteExisting)
        rows.Clear();
    // An entry without a name adds no row. If it also clears the list and is final, the screen
    // opens with the message that there are no fleets.
    if (!data.fleetName.isEmpty()) {
        // Read before Add, after which the list is no longer empty.
        const bool first = rows.Empty();
        rows.Add().Fill(data, first);
    }
    noFleetsMsg.SetShown(rows.Empty());
    if (!data.finalEntry)
        return;

    Arrived();
    Menu::instance->navTabs.ShowTabScreen(*this, NavTab::FleetList);
}

void FleetListScreen::BeginEraseFleet(qint32 fleetID) {
    // Remembered until the player confirms, when it is sent and reset to 0. Starting on another
    // fleet before that replaces it.
    erasingFleetID = fleetID;
    Menu::instance->confirmation.OpenConfirmationScreen(
        Confirm::EraseFleet, [this] { PacketHandling::CompleteEraseFleet(std::exchange(erasingFleetID, 0)); });
}

void FleetListScreen::SelectFleetByID(qint32 id) {
    if (!GameVariables.BeginAction())
        return;
    ButtonAudio::PlayButtonClickSound();
    PacketHandling::SelectFleet(id);
    // Set at once, without waiting for an answer to the request.
    GameVariables.selectedFleetID = id;
}

// Gives null for an unknown ID. The pointer leads into the rows, so it must not be kept past the
// next entry that clears them.
const Fleet* FleetListScreen::FindFleet(qint32 fleetID) const {
    for (const Fleet& row : rows.Rows())
        if (row.fleetID == fleetID)
            return &row;
    return nullptr;
}

void FleetListScreen::GoToFleet(qint32 fleetID) {
    // A refused action ends here, with neither sound nor request.
    if (!GameVariables.BeginAction())
        return;
    ButtonAudio::PlayViewSound();
    PacketHandling::GoToFleet(fleetID);
}

void FleetListScreen::NewFleet() {
    Menu::instance->nameEntry.OpenNameEntry(NameType::Fleet);
}

} // namespace Tessaryne
