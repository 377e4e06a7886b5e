/*
 * Turns a table entry into a working button, which looks up the current menu at each press.
 */
#include "screens/framework/menu_button.h"

#include "screens/framework/menu.h"

namespace Tessaryne {

void MenuButton::Fill(const MenuEntry& entry) {
    setObjectName(entry.caption);
    button.SetText(entry.caption);
    button.SetSprite(QString("Icons/Ui/") + entry.glyph);
    button.action = [action = entry.action] { action(*Menu::instance); };
}

} // namespace Tessaryne
