#pragma once

#include "engine/core/ref.h"
#include "engine/ui/list.h"
#include "engine/ui/pin.h"
#include "engine/ui/screen.h"

#include <tuple>
#include <vector>

namespace Tessaryne {

class Planet;

/// What the overview lays over the lined-up bodies: their names and owners, the system's name and the way back.
class OverviewScreen : public ui::Screen {
public:
    struct Name : ui::Group {
        ui::Pin pin{this, "pin"};
        ui::Label text{this, "text"};
        /// The body the name belongs to, which no name may cover, its own included.
        engine::Ref<Planet> body;
    };

    OverviewScreen() : Screen("OverviewScreen", ui::Layer::Pins) {}

    /// Labels a body with its name above it and, unless it is an asteroid, its owner below.
    void SpawnPlanetNames(Planet& planet);
    void UnspawnPlanetNames() { names.Clear(); }

    ui::List<Name> names{this, "names"};
    /// Where the names may stand, under the top strip, and the panel with the way back, which they keep clear of.
    ui::Area field{this, "field"};
    ui::Area backPanel{this, "backPanel"};
    ui::Label solarSystemZoomStarNameText{this, "starName"};
    ui::Label solarSystemZoomGalaxyNameText{this, "galaxyName"};
    ui::Button close{this, "close", [this] { Close(); }};

protected:
    void OnPoll() override;

private:
    void Close();
    /// Moves each name that would cover one before it or a body, leave the field or run under the way back to the
    /// nearest place where it does none of these.
    void SpaceNames();

    // What the names were last spaced for: each one's point, size and sight, and the field and the panel.
    std::vector<std::tuple<QPointF, QSizeF, bool>> spacedFor_;
    QRectF spacedField_, spacedBack_;
};

} // namespace Tessaryne
