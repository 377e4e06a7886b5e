#pragma once

#include "engine/ui/screen.h"
#include "screens/progression/trackers.h"

#include <limits>

namespace Tessaryne {

/// Every income that the server sends is shown multiplied by this.
inline constexpr float incomeFactor = 12;

/// The money bar over every screen: credits, time crystals, the two resource trackers and the military budget.
class MenuText : public ui::Screen {
public:
    struct Readout : ui::Group {
        using Group::Group;

        ui::Image icon{this, "icon"};
        ui::Label text{this, "text", ":0"};
    };

    MenuText();

    void UpdateCreditsText(double credits);
    void UpdateTimeCrystalsText(qint64 timeCrystals);
    /// Redraws the trackers that follow a resource, with its change since the last report if `showIncome`.
    void UpdateTrackerText(quint8 resourceID, double count, bool showIncome);
    void UpdateMilitaryBudget(float militaryBudget);

    Readout credits{this, "credits"}, crystals{this, "crystals"};
    Readout trackerOne{this, "trackerOne"}, trackerTwo{this, "trackerTwo"};
    TrackerChoice trackerOneDropdown{this, "trackerOneDropdown", 1}, trackerTwoDropdown{this, "trackerTwoDropdown", 2};
    ui::Label militaryBudgetText{this, "militaryBudgetText"};

    // Other screens add their own read-outs to these.
    std::vector<ui::Label*> creditsTextArray{&credits.text}, creditsPlusEarnedTextArray;
    std::vector<ui::Label*> militaryBudgetTextArray{&militaryBudgetText};

protected:
    void OnStart() override { LoadSavedResourceTrackerID(); }

private:
    void LoadSavedResourceTrackerID();

    /// Not a number until the first report, which has nothing to change from and so shows no change.
    double previousCredits_ = std::numeric_limits<double>::quiet_NaN();
};

} // namespace Tessaryne
