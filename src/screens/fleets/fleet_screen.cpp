/*
 * Shows one fleet and sends the orders given to it. ViewFleet and ViewSelectedFleet mark the
 * screen as waiting, request the fleet by ID and open the screen, and ViewLastFleet picks a fleet
 * and goes through ViewFleet. Fill then ends the wait and stores the packet's fleet in
 * GameVariables.viewingFleetID, which the rename-free orders such as selecting, going to the fleet
 * and quick select read afterwards. Where closing leads depends on returnToChallengeScreen and on
 * the menu's returnToMainScreenOnClose.
 */
#include "screens/fleets/fleet_screen.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/ship_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/messages/fleets.h"
#include "core/shell/custom_debug.h"
#include "requests/fleets.h"
#include "scene/audio/button_audio.h"
#include "scene/space/planet.h"
#include "screens/economy/corp_hub.h"
#include "screens/fleets/fleet_list.h"
#include "screens/fleets/program_ai.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/framework/screen_id.h"
#include "screens/guide/guide.h"
#include "screens/military/ship_preview.h"
#include "screens/planet/name_entry.h"
#include "screens/progression/leaders.h"
#include "screens/starmap/challenge_fleets.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne {
namespace {

// Slot IDs run from 0 to 11 and match the position of the row in `slots`, which is how Fill finds
// the row of a ship.
constexpr int fleetSlots = 12;

QString Field(const QString& label, const QString& value) {
    return Yellow(label) + "\n" + Italic(value);
}

} // namespace

// The rows are made once here and reused for every fleet, so Fill has to overwrite or empty each
// of them. The commander is filled from an empty packet with `own` false, which gives the "No
// Fleet Commander" state until data comes.
FleetScreen::FleetScreen() : Screen("FleetScreen") {
    for (int slot = 0; slot < fleetSlots; ++slot) {
        ShipSlot& ship = slots.Add();
        ship.fleetSlot = slot;
        ship.FillFleetSlot(nullptr);
    }
    secondsLeftExploringText.Hide();
    FillCommander({}, false);
    close.wayOut = true;
    Await();
}

void FleetScreen::OpenFleetScreen() {
    Menu& menu = *Menu::instance;
    if (!GameVariables.BeginAction())
        return;
    menu.AddPreviousScreenViewed(ScreenID::Fleet);
    // Has to be read before the next line hides that screen, because afterwards nothing would tell
    // CloseFleetScreen to bring it back.
    returnToChallengeScreen = menu.challengeFleets.Shown();
    menu.challengeFleets.Hide();
    if (!menu.camera.doneLerping)
        return;
    menu.returnToPlanetsOwnedScreen = false;
    if (menu.starMap.Shown())
        menu.starMap.CloseSystemsScreen();
    menu.navTabs.ShowTabScreen(*this, NavTab::Fleet);
}

void FleetScreen::CloseFleetScreen() {
    Menu& menu = *Menu::instance;
    PacketHandling::CloseFleetScreen();
    menu.shipPreview.ExitSpaceshipPreview();
    menu.HandleUnhidePlanets();
    // The three ways back are tried in order: the challenge screen, the main view, then the ship
    // deck of the corporation hub. The exchange clears the flag as it reads it, so one visit from
    // the challenge screen does not affect a later close.
    if (std::exchange(returnToChallengeScreen, false)) {
        menu.challengeFleets.Show();
    } else if (menu.returnToMainScreenOnClose) {
        menu.MenuOpen(false, false, true, false);
    } else {
        menu.corpHub.OpenShipDeckScreen(true);
        menu.TempUnhideChat();
    }
    Hide();
    menu.navTabs.Hide();
}

void FleetScreen::ViewFleet(qint32 primaryKey, bool returnToMainScreen) {
    ButtonAudio::PlayViewSound();
    Menu::instance->returnToMainScreenOnClose = returnToMainScreen;
    Await();
    PacketHandling::RequestFleetDataFromID(primaryKey);
    OpenFleetScreen();
    Menu::instance->guide.Follow(TutorialStep::FleetStats, TutorialStep::AddShip);
}

// A press while the camera is still in flight is dropped before anything changes or is sent.
void FleetScreen::ViewSelectedFleet() {
    Menu& menu = *Menu::instance;
    if (!menu.camera.doneLerping)
        return;
    menu.MenuOpen(true, false, false, false);
    menu.returnToMainScreenOnClose = true;
    Await();
    PacketHandling::RequestFleetDataFromID(GameVariables.selectedFleetID);
    OpenFleetScreen();
}

void FleetScreen::ViewLastFleet() {
    // Zero stands for no fleet in both variables. With 0 viewed and 7 selected, fleet 7 opens;
    // with 5 viewed and 7 selected, fleet 5 does; with both 0 the list opens instead.
    const qint32 fleet =
        GameVariables.viewingFleetID != 0 ? GameVariables.viewingFleetID : GameVariables.selectedFleetID;
    if (fleet == 0)
        return Menu::instance->fleetList.OpenFleetListScreen(false);
    ViewFleet(fleet, false);
}

// Runs for each fleet shown on the same widgets, so whatever a fleet lacks must be hidden or
// emptied here, or it would linger from the fleet before.
void FleetScreen::Fill(const FleetScreenPacket& data) {
    Arrived();
    GameVariables.viewingFleetID = data.fleetID;
    fleetScreenFleetName.SetText(Field("Fleet Name:", literal(data.fleetName)));
    aroundStarText.SetText(Field("Around Star:", literal(data.aroundStar)));
    inOrbitAroundText.SetText(Field("In Orbit Around:", literal(data.inOrbitAround)));
    fleetOwnerNameText.SetText(Field("Owner:", literal(data.ownerName)));
    fleetScreenCombatPower.SetText(Yellow("Combat Power: ") + Italic(Format(data.combatPower)));
    fleetScreenUpkeep.SetText(Yellow("Military Budget:") + " " + Italic(Format(data.upkeepCredits * 12)));
    // The status text carries a heading of its own, which the label's heading replaces.
    fleetScreenCrewStatus.SetText(Field("Crew status:", GetCrewStatusString(data.crewStatus).section('\n', 1)));
    // A fleet that is not exploring has 0 seconds left; its countdown is hidden and not started.
    secondsLeftExploringText.SetShown(data.secondsLeftExploring > 0);
    if (data.secondsLeftExploring > 0)
        secondsLeftExploringText.SetTimeRemaining(Yellow("Returns In:") + " ", data.secondsLeftExploring, true);
    quickSelectFleetCheckmark.SetOn(data.addToQuickSelect);

    // The packet names only the ships that the fleet has, so all slots are emptied first;
    // otherwise a ship of the previous fleet would stay in a slot that is now free.
    for (ShipSlot& slot : slots.Rows())
        slot.FillFleetSlot(nullptr);
    // A ship with fleetSlotID 3 goes into the fourth row. An ID without a row is logged and that
    // ship left out, while the remaining ships are still placed.
    for (const Ship& ship : data.shipsArray) {
        if (ShipSlot* slot = slots.At(ship.fleetSlotID))
            slot->FillFleetSlot(&ship);
        else
            CustomDebug::Log("Bad Ship SlotID: " + Format(ship.fleetSlotID));
    }
    // Only the owner may change a fleet.
    const bool own = Corporation::instance->corpName == data.ownerName;
    // Reads the key of each slot, so it has to follow the placing of the ships. In the player's
    // own fleet a slot with key 0 offers adding and any other offers removal, never both; in
    // another's fleet neither shows.
    for (ShipSlot& slot : slots.Rows()) {
        slot.addRemoveTradeButton.SetShown(own && slot.primaryKey == 0);
        slot.removeFromFleetButton.SetShown(own && slot.primaryKey != 0);
    }
    renameFleetButton.SetShown(own);
    selectFleetButton.SetShown(own);
    programAI.SetShown(own);
    quickSelectFleetCheckmark.SetShown(own);
    FillCommander(data, own);
}

// A leader key of 0 means that there is no commander, and the other leader fields of the packet
// are then ignored in favour of zeros and placeholder texts.
void FleetScreen::FillCommander(const FleetScreenPacket& data, bool own) {
    FleetCommander& leader = fleetLeaderEntry;
    leader.primaryKey = data.leaderPrimaryKey;
    const bool led = data.leaderPrimaryKey != 0;
    // Kept between 0 and 1 for the bar: 0.5 fills half of it and reads "50.00%", 1.3 counts as 1,
    // and zero or less gives an empty bar with "0%".
    const float progress = led && data.leaderEXPPercent > 0 ? std::min(data.leaderEXPPercent, 1.0f) : 0.0f;
    leader.nameText.SetText(led ? literal(data.leaderName) : "No Fleet Commander");
    leader.levelText.SetText(Format(led ? data.leaderLevel : 0));
    leader.unspentText.SetText(Format(led ? data.leaderUnspent : 0));
    leader.expBar.SetFill(progress);
    leader.expText.SetText(progress > 0 ? Format(progress * 100.0, "0.00") + "%" : "0%");
    leader.portrait.SetSprite(Sprites::GetLeaderPortrait(led ? data.headType : 0));
    leader.fleetComTraitText.SetText(led ? TraitText(data.leaderTrait, true) : QString());
    leader.fleetComTraitText.SetShown(led);
    leader.noCommanderText.SetShown(!led);
    // Another's commander can be neither changed nor given points.
    leader.perks.SetShown(led && own);
    leader.assign.SetShown(own);
}

// Sends only the fleet, not the new state of the toggle, so one message serves for both adding and
// removing.
void FleetScreen::AddFleetToQuickSelect() {
    PacketHandling::AddRemoveFleetQuickSelect(GameVariables.viewingFleetID);
}

void FleetScreen::RenameFleet() {
    Menu::instance->nameEntry.OpenNameEntry(NameType::RenameFleet);
}

void FleetScreen::SelectFleet() {
    if (!GameVariables.BeginAction())
        return;
    PacketHandling::SelectFleet(GameVariables.viewingFleetID);
    // The local choice changes at once, without waiting for an answer, so ViewSelectedFleet
    // requests the new fleet from here on.
    GameVariables.selectedFleetID = GameVariables.viewingFleetID;
    Menu::instance->guide.Follow(TutorialStep::SelectFleet, TutorialStep::ShipStats);
}

void FleetScreen::GoToFleetFromFleetStats() {
    Menu::instance->fleetList.GoToFleet(GameVariables.viewingFleetID);
}

void FleetScreen::OpenProgramAIScreen() {
    Menu::instance->programAI.OpenProgramAIScreen();
}

void FleetScreen::EnterOrbit() {
    // The order names a body: without one selected there is nothing to send.
    Planet* planet = GameVariables.planetSelected;
    // The body is tested first, so a press without one never reaches BeginAction. The order
    // carries only the body's key and no fleet.
    if (!planet || !GameVariables.BeginAction())
        return;
    PacketHandling::EnterOrbit(planet->primaryKey);
    Menu::instance->guide.Follow(TutorialStep::EnterOrbit, TutorialStep::DoubleTapPlanet);
}

} // namespace Tessaryne
