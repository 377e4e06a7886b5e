#pragma once

#include "engine/ui/list.h"

namespace Tessaryne {

class Menu;

/// A button of the main view or a navigation tab, as a line of a table.
struct MenuEntry {
    const char* caption;
    /// A picture under Icons/Ui.
    const char* glyph;
    void (*action)(Menu&);
};

struct MenuButton : ui::Group {
    void Fill(const MenuEntry& entry);

    ui::Button button{this, "button", nullptr};
};

} // namespace Tessaryne
