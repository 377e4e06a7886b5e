#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

/// Explains the planet screen's two sides in their place, until it is toggled off again.
class PlanetGuideOverlay : public ui::Screen {
public:
    PlanetGuideOverlay() : Screen("PlanetGuideOverlay") {}

    /// Shows the explanations in place of the planet screen's sides, or the sides again.
    void OpenPlanetGuideOverlay();

    ui::Panel planetGuideOverlayLeft{this, "planetGuideOverlayLeft"};
    ui::Panel planetGuideOverlayRight{this, "planetGuideOverlayRight"};
    ui::Button close{&planetGuideOverlayRight, "close", [this] { OpenPlanetGuideOverlay(); }};
};

} // namespace Tessaryne
