/*
 * Runs the screen of a system's stellar representative, from which the player spends the system's
 * honorariums. Opening marks the leader inventory as viewing the representative, puts this screen
 * into its waiting state and requests the data; nothing here fills the labels. Closing leads back
 * to the planet's screens, or closes every screen when no planet is selected.
 */
#include "screens/progression/solar_system_stats.h"

#include "catalogue/game_variables.h"
#include "core/shell/game_logic.h"
#include "engine/text/numbers.h"
#include "requests/leaders.h"
#include "scene/space/planet.h"
#include "scene/space/touch_handler.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/planet/planet_screen.h"

namespace Tessaryne {
namespace {

constexpr qint64 mostHonorariums = 29999;

/// What the player typed, as a count; text that is no number counts as none, and a number past 16 bits as too many.
qint64 TypedAmount(const QString& text) {
    // A whole number comes back as typed, even a negative one, which SpendHonorariums turns down.
    // Other text is tried as a double: 40000.5 becomes 30000 and so meets the upper limit, while
    // 12.5 becomes 0 and meets the lower one.
    if (const auto whole = engine::Parse<qint64>(text))
        return *whole;
    const auto number = engine::Parse<double>(text);
    return number && *number > mostHonorariums ? mostHonorariums + 1 : 0;
}

} // namespace

SolarSystemStatsScreen::SolarSystemStatsScreen() : Screen("SolarSystemStats") {
    stellarRepEntry.SetDisplayOnly();
    stellarRepEntry.spendPoints.Show();
    stellarRepEntry.unassign.Show();
    representatives.action = [] {
        LeaderInventoryScreen& inventory = Menu::instance->leaderInventory;
        inventory.LeaderInvReturnToShipDeck(false);
        Menu::instance->solarSystemStats.Hide();
        inventory.OpenStellarRepScreen();
    };
    close.wayOut = true;
    Await();
}

void SolarSystemStatsScreen::OpenSolarSystemStatsScreen() {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::SolarSystemStats);
    menu.leaderInventory.viewingStellarRep = true;
    Await();
    PacketHandling::RequestStellarRep();
    Show();
    menu.planetScreen.Hide();
    menu.MenuOpen(true, false, false, false);
}

void SolarSystemStatsScreen::CloseSolarSystemStatsScreen() {
    Menu& menu = *Menu::instance;
    if (!GameVariables.planetSelected)
        return menu.CloseAllScreens();
    Hide();
    // The planet's stats open only if the building slots report success.
    if (menu.planetScreen.OpenBuildingSlotsScreen())
        menu.planetScreen.OpenPlanetStatsScreen();
    menu.touchHandler.touchMode = TouchMode::Inspect;
}

void SolarSystemStatsScreen::SpendHonorariums() {
    // Narrowing to 16 bits in the last branch loses nothing, as only 1 to 29999 gets that far.
    const qint64 amount = TypedAmount(honorariumInput.Text());
    if (amount <= 0)
        GameLogic::SmallNotification("Problem", "Please enter an amount greater than zero.", 5);
    else if (amount > mostHonorariums)
        GameLogic::SmallNotification("Problem", "Please enter an amount less than 30000.", 5);
    else
        PacketHandling::SpendHonorariums(qint16(amount));
}

} // namespace Tessaryne
