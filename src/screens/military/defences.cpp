/*
 * Offers the eight kinds of land unit for building on the viewed planet, and passes build and
 * boarding orders on as requests. The offers are filled once from the catalogue, while the
 * planet's own slots wait for its data. Sending an order changes no slot here.
 */
#include "screens/military/defences.h"

#include "catalogue/prices.h"
#include "catalogue/ship_types.h"
#include "catalogue/sprites.h"
#include "requests/land_units.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/military/land_unit_inventory.h"
#include "screens/planet/planet_screen.h"

namespace Tessaryne {

// The handler reads unitID when clicked, so it works although the constructor of DefencesScreen
// sets the id only after the offer exists.
UnitOffer::UnitOffer() : build(this, "build", [this] { Menu::instance->defences.BuildLandUnit(unitID); }) {}

DefencesScreen::DefencesScreen()
    : Screen("DefencesScreen"), inventory(this, "inventory", [this] {
          Hide();
          Menu::instance->landUnits.OpenLandUnitInventoryScreen();
      }) {
    // Ids run from 1 to 8, the range that UnitStats accepts. The odd ones are planet-bound: 1
    // stays, 2 can board.
    for (quint8 unitID = 1; unitID <= 8; ++unitID) {
        UnitOffer& offer = offers.Add();
        offer.unitID = unitID;
        offer.icon.SetSprite(Sprites::GetLandUnitSprite(unitID));
        offer.nameText.SetText(GetLandUnitNameFromByte(unitID));
        offer.kindText.SetText(IsPlanetBound(unitID) ? "Stays on its planet" : "Can board transport ships");
        offer.costs.SetCosts(LandUnitBuildCosts(unitID));
    }
    // The planet's units come with the planet's selection; until then there is nothing to show or build beside.
    close.wayOut = true;
    Await();
}

void DefencesScreen::OpenDefencesScreen() {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::Defences);
    menu.planetScreen.CloseBuildingSlotsScreen();
    menu.MenuOpen(true, false, false, false);
    Show();
}

void DefencesScreen::CloseDefencesScreen() {
    Hide();
    Menu::instance->planetScreen.Open();
}

void DefencesScreen::BuildLandUnit(int unitID) {
    PacketHandling::BuildLandUnit(unitID);
}

void DefencesScreen::SendUnitToShips(int slotID) {
    PacketHandling::SendUnitToShips(quint8(slotID));
}

} // namespace Tessaryne
