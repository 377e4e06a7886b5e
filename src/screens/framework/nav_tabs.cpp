#include "screens/framework/nav_tabs.h"

#include "screens/economy/storage.h"
#include "screens/framework/menu.h"
#include "screens/military/production.h"

namespace Tessaryne {
namespace {

struct Tab {
    MenuEntry entry;
    void (*hide)(Menu&);
};

const std::map<NavTab, Tab> navTabs{
    // Each tab: its button, and how its screen is hidden.
    {NavTab::Production,
     {{"Production", "factory", [](Menu& menu) { menu.production.OpenProductionScreen(); }},
      [](Menu& menu) { menu.production.Hide(); }}},
    {NavTab::Storage,
     {{"Storage", "crate", [](Menu& menu) { menu.storage.OpenResourcesScreen(true); }},
      [](Menu& menu) { menu.storage.Hide(); }}},
};

} // namespace

NavTabs::NavTabs() : Screen("NavTabs", ui::Layer::Chat) {
    for (const auto& [id, tab] : navTabs)
        tabs.Add().Fill(tab.entry);
}

void NavTabs::SetNavTabHighlighted(NavTab tabID) {
    int index = 0;
    for (const auto& [id, tab] : navTabs)
        tabs.At(index++)->button.SetSelected(id == tabID);
    Show();
}

void NavTabs::CloseAllOtherNavTabScreens() {
    for (const auto& [id, tab] : navTabs)
        tab.hide(*Menu::instance);
}

} // namespace Tessaryne
