/*
 * Messages about planets are handed to the ownership, terraforming, custom settings and
 * consumables screens. Most handlers only forward their data; the consumables are written here
 * field by field, and the custom settings are also sent from here.
 */
#include "requests/planet_management.h"

#include "catalogue/planet_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/shell/custom_debug.h"
#include "screens/framework/menu.h"
#include "screens/progression/consumables.h"
#include "screens/progression/extreme_custom.h"
#include "screens/progression/planets_owned.h"
#include "screens/progression/terraforming.h"

namespace Tessaryne::PacketHandling {

void ApplyExtremeCustomSettingsToViewedPlanet(const ExtremeCustom& extremeCustom) {
    // Checked before the settings are read, so nothing is collected when no message may go.
    if (!CanSendMessage())
        return;
    // Settings may come back empty, and then nothing is sent.
    if (const auto settings = extremeCustom.Settings())
        SendUnguarded(*settings);
}

void HandlePlanetsOwnedScreen(const PlanetsOwnedScreen& data) {
    Menu::instance->planetsOwned.Fill(data);
}

void HandlePlanetTerraforming(const PlanetTerraforming& data) {
    Menu::instance->terraforming.Fill(data);
}

void HandleExtremeCustomSettings(const ExtremeCustomSettings& data) {
    Menu::instance->extremeCustom.HandleSettings(data);
}

void HandleConsumablesPacket(const SendConsumablesPacket& data) {
    DistributionEntry* entry = Menu::instance->consumables.EntryOf(data.consumableID);
    // An unknown id is logged and dropped before any field changes, and the screen is not marked
    // as arrived.
    if (!entry)
        return CustomDebug::Log("SendConsumablesPacket data.consumableID not a valid ID: " + Format(data.consumableID));
    entry->availableCheckbox.SetSprite(Sprites::GetCheckboxForBool(data.available));
    entry->distributedToggle.SetOn(data.distributing);
    Menu::instance->consumables.Arrived();
}

// The bar and the bonus text are both derived from the one level, so they cannot disagree.
void ShowTourismLevel(quint8 tourismLevel) {
    ConsumablesDistribution& screen = Menu::instance->consumables;
    screen.Arrived();
    screen.planetTourismLevelBar.SetFill(GetFillAmountForTourismLevel(tourismLevel));
    screen.taxBonus.SetText("Current Bonus: " +
                            Yellow("Tourism Profits +" + Format(GetTourismLevelBonus(tourismLevel)) + "%"));
}

} // namespace Tessaryne::PacketHandling
