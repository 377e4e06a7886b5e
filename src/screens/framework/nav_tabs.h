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

    ui::List<MenuButton> tabs{this, "tabs"};
};

} // namespace Tessaryne
