/*
 * Uses one dialog for both abandoning and destroying the selected planet: Ask stores which was
 * meant, and AbandonOrDestroyPlanet sends that choice after the player confirms.
 */
#include "screens/planet/abandon.h"

#include "catalogue/game_variables.h"
#include "requests/buildings.h"
#include "requests/planet_view.h"
#include "scene/space/planet.h"

namespace Tessaryne {

void AbandonScreen::OpenDestroyScreen() {
    if (GameVariables.planetSelected && GameVariables.planetSelected->destroyingPlanet)
        PacketHandling::OpenDestroyScreen();
    else
        Ask(false, "Destroy", "Are you sure you want to destroy this planet?");
}

void AbandonScreen::Ask(bool abandon, const QString& verb, const QString& question) {
    if (!GameVariables.planetSelected)
        return;
    abandonSelected_ = abandon;
    title.SetText(verb + " Planet");
    abandonScreenText.SetText(question);
    confirm.SetText(verb);
    Arrived();
    Show();
}

void AbandonScreen::AbandonOrDestroyPlanet() {
    if (!GameVariables.BeginAction())
        return;
    Hide();
    // The selection is checked again because it can have gone since Ask looked at it.
    if (GameVariables.planetSelected)
        PacketHandling::AbandonOrDestroy(abandonSelected_);
}

} // namespace Tessaryne
