#pragma once

#include "core/messages/planets.h"
#include "engine/ui/list.h"
#include "engine/ui/screen.h"
#include "screens/framework/pager.h"

namespace Tessaryne {

struct PlanetsOwnedEntry;

/// One building slot of a row, in miniature. A tap opens that slot's building.
struct PlanetsOwnedBuildingSlot : ui::Group {
    void BuildingIconClicked() const;

    const PlanetsOwnedEntry* parentEntry = nullptr;
    quint8 slotID = 0;
    ui::Button buildingIcon{this, "buildingIcon", [this] { BuildingIconClicked(); }};
    ui::Label tierText{this, "tierText"};
    ui::Image addon1{this, "addon1"}, addon2{this, "addon2"}, addon3{this, "addon3"};
    ui::Image slotSpecialty{this, "slotSpecialty"};
    ui::Image warning{this, "warning"};
};

struct WarningIcon : ui::Group {
    ui::Image icon{this, "icon"};
};

/// One of the corporation's planets.
struct PlanetsOwnedEntry : ui::Group {
    PlanetsOwnedEntry();

    void Fill(const OwnedPlanet& planet);
    /// Up to three warnings show; later ones are only counted.
    void ShowWarning(quint8 warningType);
    void HandleBuildingData(const std::array<Building, 22>& buildingData);
    void ViewPlanet() const;
    /// Shows the buildings, or the warnings in their place.
    void DisplayBuildings(bool displayBuildings);

    qint32 primaryKey = 0;
    float pop = 0;
    quint8 slotsUnused = 0, landUnitCount = 0, headType = 0, numberOfWarnings = 0;
    ui::Button view{this, "view", [this] { ViewPlanet(); }};
    ui::Image planetIcon{this, "planetIcon"};
    ui::Label planetNameText{this, "planetNameText"};
    ui::Label starNameText{this, "starNameText"};
    ui::Label popText{this, "popText"};
    ui::Label slotsUnusedText{this, "slotsUnusedText"};
    ui::Label landUnitCountText{this, "landUnitCountText"};
    ui::Label fleetNameText{this, "fleetNameText"};
    ui::Label fleetCPText{this, "fleetCPText"};
    ui::Image repIcon{this, "repIcon"};
    ui::List<WarningIcon> activeWarningList{this, "warnings"};
    ui::Panel buildingPanel{this, "buildingPanel"};
    ui::List<PlanetsOwnedBuildingSlot> buildingSlotsArray{&buildingPanel, "slots"};
};

/// The corporation's planets, a page at a time, each with its warnings and its buildings.
class PlanetsOwnedList : public ui::Screen {
public:
    PlanetsOwnedList();

    void OpenPlanetsOwnedList();
    void ClosePlanetsOwnedList();
    void SortPlanetsOwnedList(int sortMode);
    void PlanetsOwnedDisplayBuildingsToggle(bool displayBuildings);
    void Fill(const PlanetsOwnedScreen& data);

    bool planetsOwnedBuildingsDisplayed = true;

    ui::Button close{this, "close", [this] { ClosePlanetsOwnedList(); }};
    Pager pages;
    ui::Choice sort{this, "sort", {}, [this](int index) { SortPlanetsOwnedList(index); }};
    ui::Toggle buildingsDisplayed{this, "buildingsDisplayed",
                                  [this](bool on) { PlanetsOwnedDisplayBuildingsToggle(on); }};
    ui::List<PlanetsOwnedEntry> rows{this, "rows"};

private:
    /// Asks for a page of the list, which waits for it.
    void RequestPage(int page);
};

} // namespace Tessaryne
