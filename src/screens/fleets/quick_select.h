#pragma once

#include "engine/ui/list.h"
#include "engine/ui/screen.h"

namespace Tessaryne {

struct QuickSelectFleetsList;

/// One fleet of the quick-select bar: a tap selects it, another views it.
struct QuickSelectFleet : ui::Group {
    void SetFleetSelected();
    void SetFleetUnselected();

    qint32 primaryKey = 0;
    ui::Label fleetNameText{this, "fleetNameText"};
    ui::Button selectButton{this, "selectButton", [this] { SelectClicked(); }};
    ui::Button view{this, "view", [this] { ViewClicked(); }};

private:
    void SelectClicked() const;
    void ViewClicked() const;
};

/// Up to six fleets at hand on the main view, or a tab that brings them back.
class QuickSelectBar : public ui::Screen {
public:
    QuickSelectBar();

    void OpenQuickSelect();
    void CloseQuickSelect();
    /// Shows the bar or its tab, as the player last chose.
    void QuickSelectCanBeOpen();
    void Fill(const QuickSelectFleetsList& data);
    /// Marks the fleet that the server has selected.
    void MarkSelected(qint32 fleetID);

    ui::Panel bar{this, "bar"};
    ui::List<QuickSelectFleet> quickSelectList{&bar, "fleets"};
    ui::Button hide{&bar, "hide", [this] { CloseQuickSelect(); }};
    ui::Button quickSelectFleetEnableTab{this, "enableTab", [this] { OpenQuickSelect(); }};

    bool quickSelectEnabled = true;
};

} // namespace Tessaryne
