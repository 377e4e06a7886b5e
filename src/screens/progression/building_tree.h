#pragma once

#include "engine/ui/list.h"
#include "engine/ui/screen.h"

namespace Tessaryne {

struct TreeBuilding : ui::Group {
    ui::Image icon{this, "icon"};
    ui::Label nameText{this, "nameText"};
    ui::Label needsText{this, "needsText"};
};

struct TreeStage : ui::Group {
    ui::Label titleText{this, "titleText"};
    ui::List<TreeBuilding> buildings{this, "buildings"};
};

/// Which buildings turn what is gathered into what is made, stage by stage, beside the building list.
class BuildingTree : public ui::Screen {
public:
    BuildingTree();

    void OpenBuildingTree();
    void CloseBuildingTree();

    ui::Button close{this, "close", [this] { CloseBuildingTree(); }};
    ui::List<TreeStage> stages{this, "stages"};
};

} // namespace Tessaryne
