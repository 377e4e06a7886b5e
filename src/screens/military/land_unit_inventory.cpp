#include "screens/military/land_unit_inventory.h"

#include "requests/land_units.h"
#include "scene/audio/button_audio.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"

namespace Tessaryne {

LandUnitInventoryScreen::LandUnitInventoryScreen()
    : Screen("LandUnitInventoryScreen"), categoryTabs(this, "categoryTabs", {"All", "Defensive", "Mobile"},
                                                      [this](int index) { ChangeLandUnitCategory(index); }),
      pager(this, "pager",
            [this](int page) { PacketHandling::ChangeLandUnitCategory(currentLandUnitCategory, qint16(page)); }) {}

void LandUnitInventoryScreen::OpenLandUnitInventoryScreen() {
    Menu::instance->AddPreviousScreenViewed(ScreenID::LandUnits);
    // The list always opens on its first page, and says so.
    pager.SetPage(1);
    PacketHandling::RequestLandUnitScreen(currentLandUnitCategory);
}

void LandUnitInventoryScreen::CloseLandUnitInventoryScreen() {
    Hide();
    Menu& menu = *Menu::instance;
    menu.corpHub.OpenShipDeckScreen(true);
    menu.TempUnhideChat();
    menu.HandleUnhidePlanets();
}

void LandUnitInventoryScreen::ChangeLandUnitCategory(int category) {
    ButtonAudio::PlayChangeTabSound();
    currentLandUnitCategory = quint8(category);
    pager.SetPage(1);
    categoryTabs.SetIndex(category);
    PacketHandling::ChangeLandUnitCategory(currentLandUnitCategory, 1);
}

} // namespace Tessaryne
