#include "core/settings/configuration.h"
#include "requests/planet_view.h"
#include "screens/battle/battle_management.h"
#include "screens/economy/corp_hub.h"
#include "screens/economy/storage.h"
#include "screens/fleets/fleet_list.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/links.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/framework/music_screen.h"
#include "screens/framework/settings_screen.h"
#include "screens/guide/guide.h"
#include "screens/planet/planet_screen.h"
#include "screens/progression/surface_bench.h"
#include "screens/social/party.h"
#include "screens/social/records.h"
#include "screens/social/trade.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne {
namespace {

/// Buttons by their place in a line.
using Buttons = std::multimap<int, MenuEntry>;

/// Along the bottom, in up to two lines of eight: places to go, then the corporation's own affairs.
const Buttons dockButtons{
    {10, {"Overview", "orbits", [](Menu& menu) { menu.camera.ZoomToSolarSystem(); }}},
    {20, {"Star Map", "galaxy", [](Menu& menu) { menu.starMap.OpenStarmapClicked(); }}},
    {30, {"Home", "home", [](Menu&) { PacketHandling::ViewStarterPlanet(); }}},
    {40, {"Sol", "sun", [](Menu&) { PacketHandling::GoToHomeSystem(); }}},
    {50, {"Planet", "planet", [](Menu& menu) { menu.planetScreen.Open(); }}},
    {60, {"Battles", "shield", [](Menu& menu) { menu.battleManagement.OpenBattleManagementScreen(); }}},
    {60, {"Enter Orbit", "enter-orbit", [](Menu&) { FleetScreen::EnterOrbit(); }}},
    {70, {"Fleets", "fleet", [](Menu& menu) { menu.fleetList.OpenFleetListScreen(true); }}},
    {80, {"Corporation", "corporation", [](Menu& menu) { menu.corpHub.OpenShipDeckScreen(true); }}},
    {90, {"Storage", "crate", [](Menu& menu) { menu.storage.OpenResourcesScreen(true); }}},
};

/// Down the right edge, in up to two lines of four: dealings with other players.
const Buttons railButtons{
    {10, {"Guide", "help", [](Menu& menu) { menu.guide.OpenGuideScreen(); }}},
    {10, {"Raids", "party", [](Menu& menu) { menu.party.OpenPartyScreen(); }}},
    {20, {"Board", "board", [](Menu& menu) { menu.bulletinBoard.OpenBulletinBoard(); }}},
    {30, {"Trade", "trade", [](Menu& menu) { menu.tradeRequest.OpenTradeRequestScreen(); }}},
};

/// The top panel, with room for six.
const Buttons toolButtons{
    {20, {"Music", "music", [](Menu& menu) { menu.music.ToggleControls(); }}},
    {30, {"Settings", "settings", [](Menu& menu) { menu.settingsScreen.OpenSettings(); }}},
    {40, {"Links", "link", [](Menu& menu) { menu.links.Show(); }}},
    {50, {"Hide UI", "hide", [](Menu& menu) { menu.HideUI(); }}},
};

/// Added to the top panel only with the development switch.
const Buttons developerButtons{
    {60, {"Bench", "planet", [](Menu& menu) { menu.surfaceBench.Open(); }}},
};

} // namespace

void MainView::AddButtons() {
    for (const auto& [list, buttons] : {std::pair{&dock, &dockButtons}, {&rail, &railButtons}, {&tools, &toolButtons}})
        for (const auto& [place, entry] : *buttons)
            list->Add().Fill(entry);
    for (const auto& [place, entry] : developerButtons)
        if (config.development)
            tools.Add().Fill(entry);
}

} // namespace Tessaryne
