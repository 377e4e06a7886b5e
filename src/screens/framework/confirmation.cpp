/*
 * Asks one of a fixed set of questions and keeps the caller's action until the player answers.
 * Opening stores the action, and the yes button takes it out and runs it.
 */
#include "screens/framework/confirmation.h"

#include "scene/audio/button_audio.h"

namespace Tessaryne {

void ConfirmationScreen::OpenConfirmationScreen(Confirm confirmationType, std::function<void()> action) {
    static const std::map<Confirm, std::pair<QString, QString>> questions{
        {Confirm::EraseFleet,
         {"Erase Fleet",
          "Are you sure you want to <color=red>Erase</color> this fleet?\nErasing a fleet  will not actually destroy "
          "any ships.\nShips from this fleet will be returned to your ship inventory."}},
        {Confirm::ScuttleShip,
         {"Scuttle Ship", "Are you sure you want to <color=red>Destroy</color> this ship?\nScuttling a ship will "
                          "destroy any land units onboard, modules will be unequipped.\nIf the ship isn't damaged you "
                          "will get 25% of the build cost back."}},
        {Confirm::DestroyModule,
         {"Destroy Module", "Are you sure you want to <color=red>Destroy</color> this Module?"}},
        {Confirm::UnfleetAllShips,
         {"Unfleet All Ships", "\nAre you sure you want to <color=red>Remove</color> all ships from their fleets?"}},
        {Confirm::DismissLeader,
         {"Dismiss Leader", "\nAre you sure you want to <color=red>Dismiss</color> this Leader?"}},
        {Confirm::UnassignLeader,
         {"Unassign Leader", "\nAre you sure you want to <color=red>Unassign</color> this Leader?"}},
        {Confirm::ResetPoints,
         {"Reset Points",
          "\nAre you sure you want to spend a Time Crystal to reset all of this Leader's perk points?"}},
    };
    ButtonAudio::PlayAreYouSureSound();
    // at() throws for a type without an entry, so a new value of Confirm needs its text in the map
    // above.
    const auto& [header, body] = questions.at(confirmationType);
    confirmationHeaderText.SetText(header);
    confirmationBodyText.SetText(body);
    // Replaces an action left from an earlier question, which `no` merely hides and does not
    // clear.
    action_ = std::move(action);
    Arrived();
    Show();
}

void ConfirmationScreen::ConfirmButtonClicked() {
    Hide();
    // The action is taken out before it runs, so a second click finds nothing to repeat. Hiding
    // first and emptying `action_` first also let the action open another question without losing
    // it.
    if (const auto action = std::exchange(action_, nullptr))
        action();
}

} // namespace Tessaryne
