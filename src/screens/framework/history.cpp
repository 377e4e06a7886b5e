#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/framework/settings_screen.h"
#include "screens/starmap/challenge_fleets.h"
#include "screens/starmap/special_orders.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne {
namespace {

constexpr size_t historyLength = 9;

struct WayBack {
    bool (*shows)(Menu&);
    void (*reopen)(Menu&);
};

const std::map<ScreenID, WayBack> waysBack{
    // Each screen of the history: whether it shows, and how it is opened again.
    {ScreenID::ChallengeFleets,
     {[](Menu& menu) { return menu.challengeFleets.Shown(); },
      [](Menu& menu) { menu.challengeFleets.OpenChallengeFleetScreen(); }}},
    {ScreenID::StarMap,
     {[](Menu& menu) { return menu.starMap.Shown(); }, [](Menu& menu) { menu.starMap.OpenStarmapClicked(); }}},
    {ScreenID::SpecialOrders,
     {[](Menu& menu) { return menu.specialOrdersScreen.Shown(); },
      [](Menu& menu) { menu.specialOrdersScreen.OpenSpecialOrdersScreen(); }}},
    {ScreenID::Settings,
     {[](Menu& menu) { return menu.settingsScreen.Shown(); }, [](Menu& menu) { menu.settingsScreen.OpenSettings(); }}},
};

} // namespace

void Menu::AddPreviousScreenViewed(ScreenID screenID) {
    auto& history = previousScreensViewed_;
    if (history.empty() || history.back() != screenID)
        history.push_back(screenID);
    if (history.size() > historyLength)
        history.erase(history.begin());
}

void Menu::GoToPreviousScreen() {
    while (!previousScreensViewed_.empty()) {
        const auto way = waysBack.find(previousScreensViewed_.back());
        previousScreensViewed_.pop_back();
        if (way == waysBack.end())
            return;
        if (!way->second.shows(*this)) {
            CloseAllScreens();
            return way->second.reopen(*this);
        }
    }
    CloseAllScreens();
}

} // namespace Tessaryne
