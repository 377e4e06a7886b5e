#pragma once

#include "engine/ui/list.h"
#include "engine/ui/screen.h"

namespace Tessaryne {

/// Explains the abilities that ships use in battle.
class AbilityGuideScreen : public ui::Screen {
public:
    struct Ability : ui::Group {
        ui::Image icon{this, "icon"};
        ui::Label title{this, "title"};
        ui::Label cost{this, "cost"};
        ui::Label carriers{this, "carriers"};
        ui::Label effect{this, "effect"};
    };

    AbilityGuideScreen();

    /// Takes the place of the screen that it is opened from, which has already run the open step.
    void OpenAbilityGuide();
    void CloseAbilityGuide();

    ui::List<Ability> abilities{this, "abilities"};
    ui::Button close{this, "close", [this] { CloseAbilityGuide(); }};
};

} // namespace Tessaryne
