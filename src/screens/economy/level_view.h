#pragma once

#include "core/messages/economy.h"
#include "engine/ui/list.h"
#include "screens/framework/help_box.h"

namespace Tessaryne {

/// A corporation's level and the progress of its four branches. Draw it with `UiLevels`.
class LevelView : public ui::Group {
public:
    struct Branch : ui::Group {
        ui::Label text{this, "text"};
        ui::Image bar{this, "bar"};
        HelpButton help{this, "help"};
    };

    LevelView(engine::Object* owner, QString name);

    void Fill(quint16 totalLevel, const BranchLevels& levels);

    ui::Label corpLevelText{this, "corpLevelText"};
    HelpButton help{this, "help", "corplevel"};
    ui::List<Branch> branches{this, "branches"};
};

} // namespace Tessaryne
