#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "screens/framework/confirmation.h"
#include "screens/framework/links.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/starmap/challenge_fleets.h"
#include "screens/starmap/special_orders.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne {
namespace {

void LeaveOverview(Menu& menu) {
    if (menu.solarSystem.planetsEnlarged && menu.solarSystem.currentStar)
        menu.solarSystem.currentStar->PlanetClicked();
}

/// The steps by their place in the order, which decides the order of the close notices that the server gets.
/// Dialogs stand at 0.
const std::multimap<int, void (*)(Menu&)> closingSteps{
    {0, [](Menu& menu) { menu.MenuShell::CloseAllScreens(); }},
    {0, [](Menu& menu) { menu.confirmation.Hide(); }},
    {0, [](Menu& menu) { menu.links.Hide(); }},
    {1, [](Menu& menu) { menu.starMap.CloseSystemsScreen(); }},
    {1, [](Menu& menu) { menu.specialOrdersScreen.CloseSpecialOrdersScreen(); }},
    {7, LeaveOverview},
    {21, [](Menu& menu) { menu.navTabs.Hide(); }},
    {25, [](Menu& menu) { menu.challengeFleets.Hide(); }},
    {28, [](Menu& menu) { menu.HandleUnhidePlanets(); }},
    {29, [](Menu& menu) { menu.MenuOpen(false, false, true, false); }},
    {30, [](Menu& menu) { menu.uiHidden = false; }},
};

} // namespace

void Menu::CloseAllScreens() {
    for (const auto& [place, step] : closingSteps)
        step(*this);
}

} // namespace Tessaryne
