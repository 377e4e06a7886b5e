#pragma once

#include "core/messages/economy.h"
#include "engine/ui/list.h"
#include "screens/framework/help_box.h"

namespace Tessaryne {

/// What can be mined on the selected slot, and its water and sunlight.
class SlotResourcesScreen : public ui::Screen {
public:
    struct Row : ui::Group {
        ui::Image icon{this, "icon"};
        ui::Label name{this, "name"}, surface{this, "surface"}, deep{this, "deep"};
    };

    SlotResourcesScreen();

    /// From the building information, to which closing returns.
    void ViewSlotResources();
    /// From a slot on the globe, to which closing returns.
    void ViewSlotResourcesFromMagnifyingGlass(int slotID);
    void CloseSectorStatsScreen();
    void Fill(const BuildingSlotPacket& data);

    ui::List<Row> deposits{this, "deposits"};
    ui::Image waterIcon{this, "waterIcon"}, sunIcon{this, "sunIcon"};
    ui::Label waterText{this, "waterText"}, sunText{this, "sunText"};
    ui::Button refill{this, "refill", nullptr};
    HelpButton refillHelp{this, "refillHelp", "refill"}, help{this, "help", "resources"};
    ui::Button close{this, "close", [this] { CloseSectorStatsScreen(); }};

private:
    void OpenSectorStatsScreen(bool fromIcon);
    void SetToLoading();

    bool resourcesViewedFromIcon_ = false;
};

} // namespace Tessaryne
