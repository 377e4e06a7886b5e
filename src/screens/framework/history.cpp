#include "screens/framework/ability_guide.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/framework/settings_screen.h"

namespace Tessaryne {
namespace {

constexpr size_t historyLength = 9;

struct WayBack {
    bool (*shows)(Menu&);
    void (*reopen)(Menu&);
};

const std::map<ScreenID, WayBack> waysBack{
    // Each screen of the history: whether it shows, and how it is opened again.
    {ScreenID::AbilityGuide,
     {[](Menu& menu) { return menu.abilityGuideScreen.Shown(); },
      [](Menu& menu) { menu.abilityGuideScreen.OpenAbilityGuide(); }}},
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
