/*
 * Turns the buttons of a land battle into requests and changes no slot itself; the screen awaits
 * its data from construction on, and closing it hands over to Menu::MenuOpen.
 */
#include "screens/military/invasion.h"

#include "requests/land_units.h"
#include "screens/framework/menu.h"

namespace Tessaryne {

InvasionScreen::InvasionScreen() : Screen("InvasionScreen") {
    close.wayOut = true;
    Await();
}

void InvasionScreen::InvadePlanetClicked() {
    PacketHandling::InvadePlanet();
}

void InvasionScreen::UnloadOrbitingFleet() {
    PacketHandling::UnloadOrbitingFleet();
}

void InvasionScreen::FullRetreat() {
    PacketHandling::FullLandUnitRetreat();
}

void InvasionScreen::CloseInvasionScreen() {
    Hide();
    Menu::instance->MenuOpen(false, false, true, false);
}

} // namespace Tessaryne
