/*
 * Declares the list of buildings on offer and its entries, which are made anew whenever the kind
 * of list changes.
 */
#pragma once

#include "engine/ui/screen.h"
#include "screens/framework/cost_line.h"
#include "screens/framework/help_box.h"

namespace Tessaryne {

struct BuildingEntry : ui::Group {
    quint8 buildingID = 0;
    // Has no action until FillList gives it one that carries the entry's building id.
    ui::Button build{this, "build", nullptr};
    ui::Image icon{this, "icon"};
    ui::Label name{this, "name"};
    ui::Label effect{this, "effect"};
    CostList requirements{this, "requirements"};
};

/// What can be built on the selected slot, with its price.
class BuildingListScreen : public ui::Screen {
public:
    BuildingListScreen() : Screen("BuildingList") {}

    void OpenBuildingScreen();
    /// Returns to the planet screen.
    void CloseBuildingScreen();

    ui::Label buildingTypesText{this, "buildingTypesText"};
    // Matters for surface slots only; FillList hides the tabs for orbital and defense slots and
    // ignores their index.
    ui::Choice surfaceTabs{
        this, "surfaceTabs", {"Civilian", "Industrial", "Military", "Terraforming"}, [this](int) { FillList(); }};
    ui::List<BuildingEntry> buildings{this, "buildings"};
    HelpButton advice{this, "advice", "whattobuild"}, help{this, "help", "buildingtabs"};
    ui::Button close{this, "close", [this] { CloseBuildingScreen(); }};
    ui::Button tree{this, "tree", nullptr};

private:
    void FillList();
    void BuildBuilding(quint8 buildingID);

    // Name of the list the entries were built from, kept while the screen is hidden so that
    // reopening the same list need not rebuild it.
    QString listShown_;
};

} // namespace Tessaryne
