#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

/// The check that the server can order against macros: one button in a random place. A macro that goes on clicking
/// where it did before ends the client.
class BotCheck : public ui::Screen {
public:
    BotCheck() : Screen("AntiMacroScreen", ui::Layer::Loading) {}

    /// Does nothing while the check is open.
    void OpenAntiBotScreen();

    // The button's place, in canvas units right and up from the middle.
    ui::Slider across{this, "across", -600, 600};
    ui::Slider upward{this, "upward", -200, 200};
    ui::Button notABotButton{this, "notABotButton", [this] { Hide(); }};
    ui::Button background{this, "background", [this] { AntiBotBackgroundClicked(); }};

private:
    void AntiBotBackgroundClicked();

    int clicksOnBackground_ = 0;
};

} // namespace Tessaryne
