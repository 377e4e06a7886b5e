#pragma once

#include "engine/ui/screen.h"
#include "screens/economy/level_view.h"
#include "screens/framework/menu_button.h"
#include "screens/progression/trackers.h"

namespace Tessaryne {

class ShipDeck;

/// The corporation's home screen: its levels and the way to everything that it owns, over a ship's deck.
class CorpHubScreen : public ui::Screen {
public:
    CorpHubScreen();

    void OpenShipDeckScreen(bool enableMenu);
    /// Leaves the main buttons off: the caller decides what shows next.
    void CloseShipDeckScreen();
    /// The same, but it leaves the touch mode alone when the hub is not open.
    void CloseIfShown();

    ui::Label title{this, "title"};
    LevelView levels{this, "levels"};
    ui::List<MenuButton> buttons{this, "buttons"};
    TrackerChoice trackerOneDropdown{this, "trackerOneDropdown", 1}, trackerTwoDropdown{this, "trackerTwoDropdown", 2};
    ui::Button close{this, "close", [this] { ReturnToMainView(); }};

private:
    void AddButtons();
    void ReturnToMainView();

    engine::Ref<ShipDeck> shipDeck_;
};

} // namespace Tessaryne
