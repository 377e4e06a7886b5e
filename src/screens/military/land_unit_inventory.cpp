#include "screens/military/land_unit_inventory.h"

#include "requests/land_units.h"
#include "scene/audio/button_audio.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"

namespace Tessaryne {
namespace {

const QString fetching = "Fetching your land units…";

} // namespace

LandUnitInventoryScreen::LandUnitInventoryScreen()
    : Screen("LandUnitInventoryScreen"), categoryTabs(this, "categoryTabs", {"All", "Defensive", "Mobile"},
                                                      [this](int index) { ChangeLandUnitCategory(index); }),
      pager(this, "pager", [this](int page) { RequestPage(page); }) {
    close.wayOut = true;
    Await(fetching);
}

void LandUnitInventoryScreen::OpenLandUnitInventoryScreen() {
    Menu::instance->AddPreviousScreenViewed(ScreenID::LandUnits);
    // The list always opens on its first page, and says so.
    pager.SetPage(1);
    Await(fetching);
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
    RequestPage(1);
}

void LandUnitInventoryScreen::RequestPage(int page) {
    // The rows of the page before do not stand in for the new one, nor do its arrows answer meanwhile.
    Await(fetching);
    PacketHandling::ChangeLandUnitCategory(currentLandUnitCategory, qint16(page));
}

} // namespace Tessaryne
