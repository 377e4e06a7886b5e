/*
 * Declares the panel for the selected slot: labels and images that are only written to, and
 * controls that send orders. The public part opens or refreshes it, and the private methods split
 * the filling by what stands on the slot. Widgets attach themselves to the parent given in their
 * initialisers, so a parent must be declared before its children.
 */
#pragma once

#include "core/messages/economy.h"
#include "engine/ui/screen.h"
#include "screens/framework/cost_line.h"

namespace Tessaryne {

// A forward declaration is enough here, as the methods below take the kind only by pointer or
// reference.
struct BuildingKind;

/// Everything about the selected slot's building, and the orders for it. Nothing changes until the server answers.
class BuildingStatsScreen : public ui::Screen {
public:
    // One addon's row. Either the cost and the build button are on view or the built label is,
    // never both.
    struct Addon : ui::Group {
        ui::Label name{this, "name"}, benefit{this, "benefit"}, cost{this, "cost"};
        ui::Image costIcon{this, "costIcon"};
        ui::Button build{this, "build", nullptr};
        ui::Label built{this, "built", "Built"};
    };

    BuildingStatsScreen();

    // Has no effect on the panel while the camera is still moving or when the slot cannot be
    // selected.
    void OpenBuildingStatsScreen(int slotID);
    /// Fills the screen afresh if it is on view.
    void Refresh();

    ui::Image icon{this, "icon"};
    ui::Label buildingNameText{this, "buildingNameText"}, buildingtierText{this, "buildingtierText"};
    ui::Label buildingdescText{this, "buildingdescText"}, buildingPowerUsedText{this, "buildingPowerUsedText"};
    ui::Label buildingPollutionText{this, "buildingPollutionText"}, workersNeededText{this, "workersNeededText"};
    ui::Label slotSpecialtyText{this, "slotSpecialtyText"};
    ui::Image slotSpecialtyIcon{this, "slotSpecialtyIcon"};
    ui::Choice buildingModeDropdown{this, "buildingModeDropdown", {}, [this](int mode) { ChangeBuildingMode(mode); }};
    ui::Toggle activeToggle{this, "activeToggle", [this](bool active) { ToggleBuildingActive(active); }};

    /// What only a building has.
    ui::Panel improvements{this, "improvements"};
    // This label and the other children of improvements are hidden with it, so a slot without a
    // building needs no separate handling for them.
    ui::Label buildingNextUpgradeText{&improvements, "buildingNextUpgradeText"};
    ui::Label buildingupgradeText{&improvements, "buildingupgradeText"};
    CostList buildingUpgradeCostArray{&improvements, "upgradeCosts"};
    ui::Button upgrade{&improvements, "upgrade", nullptr};
    ui::List<Addon> addons{&improvements, "addons"};

    // The null actions are filled in by the constructor, whose source file includes the menu and
    // the requests that they call.
    ui::Button build{this, "build", nullptr}, move{this, "move", nullptr}, demolish{this, "demolish", nullptr};
    ui::Button resources{this, "resources", nullptr}, specialty{this, "specialty", nullptr};
    ui::Button storage{this, "storage", nullptr}, back{this, "back", nullptr};

private:
    void UpdateBuildingStatsScreen(const BuildingSlotPacket& slot);
    // obstacle is null for an empty slot and for a building ID without a kind.
    void HandleNonBuilding(const BuildingSlotPacket& slot, const BuildingKind* obstacle);
    void ShowBuilding(const BuildingSlotPacket& slot, const BuildingKind& kind);
    void UpdateAddons(const BuildingSlotPacket& slot, const BuildingKind& kind);
    void ChangeBuildingMode(int mode);
    void ToggleBuildingActive(bool active);
};

} // namespace Tessaryne
