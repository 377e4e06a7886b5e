#pragma once

#include "engine/ui/list.h"
#include "engine/ui/screen.h"
#include "screens/framework/help_box.h"

namespace Tessaryne {

/// One consumable that the corporation's stores can deliver to the viewed planet.
struct DistributionEntry : ui::Group {
    void ToggleSellConsumable(bool on) const;

    quint8 consumableID = 0;
    ui::Image icon{this, "icon"};
    ui::Label nameText{this, "nameText"};
    ui::Image availableCheckbox{this, "availableCheckbox"};
    ui::Toggle distributedToggle{this, "distributedToggle", [this](bool on) { ToggleSellConsumable(on); }};
};

/// Which consumables go to the viewed planet's people, which raises its tourism.
class ConsumablesDistribution : public ui::Screen {
public:
    ConsumablesDistribution();

    void OpenConsumablesDistribution();
    void CloseConsumablesDistribution();
    void ConsumablesApplyToAllPlanets();
    /// None for a consumable without a row.
    DistributionEntry* EntryOf(quint8 consumableID) const;

    ui::Button close{this, "close", [this] { CloseConsumablesDistribution(); }};
    ui::List<DistributionEntry> consumableDistributionEntries{this, "entries"};
    ui::Image planetTourismLevelBar{this, "planetTourismLevelBar"};
    ui::Label taxBonus{this, "taxBonus"};
    ui::Button applyToAll{this, "applyToAll", [this] { ConsumablesApplyToAllPlanets(); }};
    HelpButton help{this, "help", "distribution"};
};

} // namespace Tessaryne
