/*
 * Runs the screens for a corporation's leaders: the pool of recruits, the inventory of commanders
 * or representatives, and the pop-ups for gained levels. The pool and the inventory share the
 * LeaderEntry row, whose buttons send orders for the leader whose primaryKey it holds. The
 * inventory is one screen for both kinds: Open records the kind in viewingStellarRep, which later
 * decides what job an assignment gives and where closing leads. Opening a list also requests its
 * data, so the rows depend on an answer that comes later.
 */
#include "screens/progression/leaders.h"

#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/shell/game_logic.h"
#include "requests/leaders.h"
#include "scene/audio/button_audio.h"
#include "screens/economy/corp_hub.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/framework/confirmation.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/framework/screen_id.h"
#include "screens/progression/leader_perks.h"
#include "screens/progression/solar_system_stats.h"

namespace Tessaryne {
namespace {

// Both tables use this type and have the same length, which lets TraitText bind either one to a
// single reference.
struct Trait {
    const char *title, *effect;
};

// clang-format off
const std::array<Trait, 11> commanderTraits{{
    {"Sharpshooter", "+10% Ballistic Damage\n-10% Electric Damage"},
    {"Laser Expert", "+10% Thermal Damage\n-10% Balistic Damage"},
    {"Electrically Inclined", "+20% Electric Damage\n-10% Explosive Damage"},
    {"Demolitions Expert", "+10% Explosive Damage\n-10% Thermal Damage"},
    {"Aggressive", "+10% Armor Penetration\n-10% Defense"},
    {"Salvager", "-10% Damage Dealt\n+10% Salvage gained"},
    {"Efficient", "+50 Energy for all ships"},
    {"Mechanic", "Repair Beam is 20% more effective"},
    {"Shield Focused", "+10% Shield HP on all ships"},
    {"Armor Focused", "+10% Armor HP on all ships"},
    {"Hull Focused", "+10% Hull HP on all ships"},
}};
// The index is the trait's id, and one id means different traits in the two tables: 6 is
// "Efficient" for a commander and "Alchohol Enthusiast" here. Moving an entry changes what its id
// stands for.
const std::array<Trait, 11> representativeTraits{{
    {"Gardener", "+20% Food Produced"},
    {"Prospector", "+10% Ore Produced"},
    {"Refiner", "+10% Metal Bars Produced"},
    {"Gemologist", "+10% Gems Produced"},
    {"Skilled Manager", "+10% Factory Production"},
    {"Designer", "+6% Max Workers and Tourists"},
    {"Alchohol Enthusiast", "+10% Alchohol Production"},
    {"Communist", "-5% Tourism Profits, +10% to all Production"},
    {"Capitalist", "+5% Tourism Profits, -10% to all Production"},
    {"Socialist", "-3% Tourism Profits, +5% to all Production, +5 SoL"},
    {"Gassy", "+8% Gas Produced"},
}};
// clang-format on

} // namespace

// Id 0 is a real trait, not a sign of none. Ids from 11 up have no entry and give a plain line
// without a colour tag, so an unknown trait still shows something.
QString TraitText(quint8 id, bool commander) {
    const auto& traits = commander ? commanderTraits : representativeTraits;
    if (id >= traits.size())
        return "Not Yet Added";
    return QString(commander ? "<color=#B70000>" : "<color=#F2D318>") + traits[id].title + "</color>\n" +
           traits[id].effect;
}

// Writes one of the two trait labels and leaves the other as it was. In mode 2, a representative's
// trait 0 puts "Representative Trait:" and then "Gardener" on planetaryGovernorTraitText; modes
// other than 1 and 2 choose the label the same way but add no heading.
void LeaderEntry::HandleInnateTrait(quint8 innateTraitID, bool commanderTrait, quint8 screenMode) {
    const QString text = TraitText(innateTraitID, commanderTrait);
    // Has to return before the label is chosen below, or a representative's trait would land on
    // planetaryGovernorTraitText.
    if (screenMode == 1)
        return fleetComTraitText.SetText(text);
    const QString prefix = screenMode != 2  ? QString()
                           : commanderTrait ? "Commander Trait:\n"
                                            : "Representative Trait:\n";
    (commanderTrait ? fleetComTraitText : planetaryGovernorTraitText).SetText(prefix + text);
}

// Type 0 stands for no portrait: the image is hidden and no sprite is looked up.
void LeaderEntry::HandlePortrait(quint8 headType) {
    portrait.SetShown(headType != 0);
    if (headType != 0)
        portrait.SetSprite(Sprites::GetLeaderPortrait(headType));
}

// Hides the orders and leaves the hire buttons as they are. A row on which SetDisplayOnly or
// SetInventory has hidden those does not get them back through this call.
void LeaderEntry::SetRecruit() {
    for (ui::Widget* order : std::initializer_list<ui::Widget*>{&spendPoints, &assign, &unassign, &fire})
        order->Hide();
}

void LeaderEntry::SetDisplayOnly() {
    SetRecruit();
    hireCommander.Hide();
    hireRep.Hide();
}

// Status 0 means there is no job to take the leader from, so unassign is hidden. SetShown works
// both ways, so the same row can be set again when the status changes.
void LeaderEntry::SetInventory(quint8 jobStatus) {
    hireCommander.Hide();
    hireRep.Hide();
    unassign.SetShown(jobStatus != 0);
}

// The check keeps a row without a leader from opening the perk screen and requesting key 0.
void LeaderEntry::SpendPointsClicked() const {
    if (primaryKey != 0)
        Menu::instance->leaderPerks.ViewLeaderPerks(primaryKey);
    else
        GameLogic::SmallNotification("Sorry", "No Leader to view.", 5);
}

// The key is copied into the callback at the click. By the time the player confirms, the row may
// show another leader, and the order still names the one that was clicked.
void LeaderEntry::FireClicked() const {
    Menu::instance->confirmation.OpenConfirmationScreen(Confirm::DismissLeader,
                                                        [key = primaryKey] { PacketHandling::FireLeader(key); });
}

// Copies the key for the same reason as FireClicked.
void LeaderEntry::UnassignLeader() const {
    Menu::instance->confirmation.OpenConfirmationScreen(Confirm::UnassignLeader,
                                                        [key = primaryKey] { PacketHandling::UnassignLeader(key); });
}

// The kind of inventory in view decides the job: true assigns a representative, false a commander.
// The order is sent before closing, so it goes out ahead of the RequestStellarRep that
// CloseLeaderScreen may send.
void LeaderEntry::AssignClicked() const {
    ButtonAudio::PlayButtonClickSound();
    LeaderInventoryScreen& inventory = Menu::instance->leaderInventory;
    PacketHandling::AssignLeader(inventory.viewingStellarRep, primaryKey);
    inventory.CloseLeaderScreen();
}

// The flag has the same sense as in AssignLeader: false for a commander, true for a
// representative. Hiring is sent at once, without the confirmation that FireClicked asks for.
void LeaderEntry::HireCommanderClicked() const {
    ButtonAudio::PlayActionPerformedSound();
    PacketHandling::HireLeader(false, primaryKey);
}

void LeaderEntry::HireRepClicked() const {
    ButtonAudio::PlayActionPerformedSound();
    PacketHandling::HireLeader(true, primaryKey);
}

void LeaderRecruitScreen::OpenLeaderRecruitScreen() {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::LeaderRecruitment);
    Await();
    PacketHandling::RequestLeaderRecruits();
    Show();
    menu.corpHub.CloseShipDeckScreen();
    menu.MenuOpen(true, false, false, false);
}

void LeaderRecruitScreen::CloseLeaderRecruitScreen() {
    Menu& menu = *Menu::instance;
    Hide();
    menu.TempUnhideChat();
    menu.corpHub.OpenShipDeckScreen(true);
    menu.HandleUnhidePlanets();
}

LeaderInventoryScreen::LeaderInventoryScreen() : Screen("LeaderInventory") {
    // Each opening names the kind of leader shown; until then the screen is about leaders at large.
    leaderHeaderText.SetText("Leaders");
    // An empty list at this point means that no answer has come yet, not that the corporation has
    // no leaders.
    inventoryNoLeadersAvailable.Hide();
    close.wayOut = true;
    Await();
}

void LeaderInventoryScreen::OpenStellarRepScreen() {
    Menu::instance->AddPreviousScreenViewed(ScreenID::StellarReps);
    Await();
    PacketHandling::RequestRepInventory();
    Open(true);
}

// Unlike the opening for representatives, this one also puts the fleet screen away;
// CloseLeaderScreen opens it again when leaderInvReturnToShipDeck is false.
void LeaderInventoryScreen::OpenFleetCommandersScreen() {
    Menu::instance->AddPreviousScreenViewed(ScreenID::FleetCommanders);
    Menu::instance->fleetScreen.Hide();
    Await();
    PacketHandling::RequestCommanderInventory();
    Menu::instance->quickSelectPlace.Hide();
    Open(false);
}

void LeaderInventoryScreen::Open(bool representatives) {
    Menu& menu = *Menu::instance;
    viewingStellarRep = representatives;
    leaderHeaderText.SetText(representatives ? "Stellar Representatives" : "Fleet Commanders");
    // Keeps the tab in step when the screen is opened by other means than the tab. Index 1 has to
    // stay the representatives, because SwitchTab reads it that way.
    tabs.SetIndex(representatives ? 1 : 0);
    menu.navTabs.Hide();
    Show();
    menu.TempHideChat();
    menu.corpHub.CloseShipDeckScreen();
    menu.HandleHidePlanets();
    menu.MenuOpen(true, false, !representatives, true);
}

// A switch is a full opening, with a new request and another call to AddPreviousScreenViewed, not
// a filter on rows already loaded.
void LeaderInventoryScreen::SwitchTab() {
    ButtonAudio::PlayChangeTabSound();
    tabs.Index() == 1 ? OpenStellarRepScreen() : OpenFleetCommandersScreen();
}

// For representatives, hiding is enough if the solar system's panel is still up; otherwise that
// panel or the corporation hub follows. For commanders it is the fleet screen or the hub.
// leaderInvReturnToShipDeck picks the hub in both cases and is not reset here, so it also holds
// for later closings until it is changed.
void LeaderInventoryScreen::CloseLeaderScreen() {
    Menu& menu = *Menu::instance;
    Hide();
    SolarSystemStatsScreen& system = menu.solarSystemStats;
    if (viewingStellarRep) {
        if (system.Shown())
            return;
        menu.navTabs.Hide();
        if (!leaderInvReturnToShipDeck) {
            system.Show();
            PacketHandling::RequestStellarRep();
            return;
        }
    } else {
        system.Hide();
        menu.HandleUnhidePlanets();
        if (!leaderInvReturnToShipDeck)
            return menu.fleetScreen.OpenFleetScreen();
        menu.navTabs.Hide();
    }
    menu.HandleUnhidePlanets();
    menu.corpHub.OpenShipDeckScreen(true);
}

void LeaderLeveledUpScreen::Close() {
    ButtonAudio::PlayCloseScreenSound();
    LeaderLevelUps& levelUps = Menu::instance->leaderLevelUps;
    // The list may destroy this pop-up when it removes the row, so the code after this works
    // through levelUps and touches no member of the pop-up.
    levelUps.popUps.RemoveRow(*this);
    if (levelUps.popUps.Size() == 0)
        levelUps.Hide();
}

// Adds a pop-up beside any that are still open, so two levels gained in a row leave two to close.
// Show is repeated on each call because Close hides the screen once the list is empty.
void LeaderLevelUps::DisplayLeaderLeveledUpScreen(quint8 level, quint8 points) {
    popUps.Add().levelPointsText.SetText("Your leader has reached level " + Format(level) + "!\nYou now have " +
                                         Format(points) + " unspent perk points available.");
    Show();
}

} // namespace Tessaryne
