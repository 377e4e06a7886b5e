#pragma once

#include "engine/ui/screen.h"
#include "screens/framework/menu_button.h"

namespace Tessaryne {

enum class NavTab { ShipInventory = 1, ShipStats, FleetList, Fleet, Modules, Production, Storage };

/// The tabs in the top strip that lead between the ship, fleet, module, production and storage screens.
class NavTabs : public ui::Screen {
public:
    NavTabs();

    /// Also shows the tabs.
    void SetNavTabHighlighted(NavTab tabID);
    void CloseAllOtherNavTabScreens();
    /// Brings a screen of the tabs in front of the planet view, in the place of the others.
    void ShowTabScreen(ui::Screen& screen, NavTab tabID);

    ui::List<MenuButton> tabs{this, "tabs"};
};

} // namespace Tessaryne
