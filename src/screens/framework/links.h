#pragma once

#include "engine/ui/screen.h"
#include "screens/framework/menu_button.h"

namespace Tessaryne {

/// Opens a configured http or https address in the browser, after a notification with `notice`.
void OpenLink(const QString& address, const QString& notice);

/// The game's pages on the web.
class LinksScreen : public ui::Screen {
public:
    LinksScreen();

    ui::List<MenuButton> links{this, "links"};
    ui::Button close{this, "close", [this] { Hide(); }};
};

} // namespace Tessaryne
