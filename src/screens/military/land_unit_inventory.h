#pragma once

#include "engine/ui/screen.h"
#include "screens/framework/pager.h"
#include "screens/military/land_units.h"

namespace Tessaryne {

/// Every land unit the corporation owns, by category and a page at a time, as the server streams them.
class LandUnitInventoryScreen : public ui::Screen {
public:
    LandUnitInventoryScreen();

    void OpenLandUnitInventoryScreen();
    void CloseLandUnitInventoryScreen();
    void ChangeLandUnitCategory(int category);
    void UpdateLandUnitPageText() { pager.SetPageCount(totalLandUnitPages); }
    /// Asks for a page of the current category and waits for its rows.
    void RequestPage(int page);

    quint8 currentLandUnitCategory = 0;
    qint16 totalLandUnitPages = 1;
    ui::Choice categoryTabs;
    ui::Label landUnitsAllCount{this, "landUnitsAllCount", "0"};
    ui::Label landUnitsDefensiveCount{this, "landUnitsDefensiveCount", "0"};
    ui::Label landUnitsMobileCount{this, "landUnitsMobileCount", "0"};
    ui::List<LandUnitEntry> landUnitEntryParent{this, "landUnitEntryParent"};
    Pager pager;
    ui::Button close{this, "close", [this] { CloseLandUnitInventoryScreen(); }};
};

} // namespace Tessaryne
