/*
 * Swaps the planet screen's two regular sides for the explanations and back, going by whether the
 * overlay is shown at present.
 */
#include "screens/progression/planet_guide.h"

#include "screens/framework/menu.h"
#include "screens/planet/planet_screen.h"

namespace Tessaryne {

void PlanetGuideOverlay::OpenPlanetGuideOverlay() {
    PlanetScreen& planet = Menu::instance->planetScreen;
    const bool guiding = !Shown();
    SetShown(guiding);
    planet.planetRegularModeLeft.SetShown(!guiding);
    planet.planetRegularModeRight.SetShown(!guiding);
}

} // namespace Tessaryne
