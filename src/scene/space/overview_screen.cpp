#include "scene/space/overview_screen.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/planet_types.h"
#include "catalogue/text.h"
#include "scene/space/planet.h"
#include "screens/framework/menu.h"

namespace Tessaryne {

void OverviewScreen::SpawnPlanetNames(Planet& planet) {
    const auto label = [&](const QString& text, float offset) -> ui::Label& {
        Name& name = names.Add();
        name.pin.Follow(&planet, {0, 0, offset});
        name.text.SetText(literal(text));
        return name.text;
    };
    planet.SetRotation({});
    if (!NotAnAsteroid(planet.planetType)) {
        label(planet.planetName, 9);
        return;
    }
    const float offset = !planet.IsGasGiant() ? 46.0f : planet.planetType >= firstHomeType ? 90.0f : 67.0f;
    label(planet.planetName, offset);
    const bool mine = !planet.ownerName.isEmpty() && planet.ownerName == Corporation::instance->corpName;
    label(planet.ownerName.isEmpty() ? noOwner : planet.ownerName, -offset)
        .SetColor(mine ? CustomColors::yellowMainColor : CustomColors::greyColor);
}

void OverviewScreen::Close() {
    Menu::instance->CloseAllScreens();
}

} // namespace Tessaryne
