#pragma once

#include "engine/ui/list.h"
#include "engine/ui/pin.h"
#include "engine/ui/screen.h"

namespace Tessaryne {

class Planet;

/// What the overview lays over the lined-up bodies: their names and owners, the system's name and the way back.
class OverviewScreen : public ui::Screen {
public:
    struct Name : ui::Group {
        ui::Pin pin{this, "pin"};
        ui::Label text{this, "text"};
    };

    OverviewScreen() : Screen("OverviewScreen", ui::Layer::Pins) {}

    /// Labels a body with its name above it and, unless it is an asteroid, its owner below.
    void SpawnPlanetNames(Planet& planet);
    void UnspawnPlanetNames() { names.Clear(); }

    ui::List<Name> names{this, "names"};
    ui::Label solarSystemZoomStarNameText{this, "starName"};
    ui::Label solarSystemZoomGalaxyNameText{this, "galaxyName"};
    ui::Button close{this, "close", [this] { Close(); }};

private:
    void Close();
};

} // namespace Tessaryne
