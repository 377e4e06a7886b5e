/*
 * Applies incoming star map, shop and special order packets to the screens reached through
 * `Menu::instance`. The star map packet names and colours the ordinary stars of a loaded galaxy,
 * while the info, marker and exploration packets each change a single star. Stars are looked up by
 * their starmap ID, and nothing is kept for later, so an update for a star that the map does not
 * have is dropped.
 */
#include "requests/star_map.h"
#include "screens/social/party.h"

#include "catalogue/text.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/starmap/npc_shop.h"
#include "screens/starmap/special_orders.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne::PacketHandling {
namespace {

StarmapScreen& Map() {
    return Menu::instance->starMap;
}

} // namespace

void HandleStarMapPacket(const StarMapPacket& data) {
    // States apply only while the map shows the same galaxy, and galaxies from `AlienHomeworld` on
    // take none. Without the ID check, a late packet could recolour stars of another galaxy that
    // share an ID.
    const bool loaded = Map().map && Map().map->galaxyID == data.galaxyID && data.galaxyID < AlienHomeworld;
    for (const StarState& state : data.stars) {
        // IDs from `starterSystemID` up are passed over here. The starter gets its name after the
        // loop, even when the galaxy did not match.
        Star* star = loaded && state.starMapID < starterSystemID ? Map().GetStarByStarmapID(state.starMapID) : nullptr;
        if (!star)
            continue;
        star->starName = StarName(state.starMapID);
        star->SetStarColor(state.status);
        star->allianceColor = state.allianceColor;
        star->enemyFTLD = state.enemyFTLD;
    }
    if (Star* starter = Map().GetStarByStarmapID(starterSystemID))
        starter->starName = StarName(starterSystemID);
    // Comes last, so that a jump finds the names and colours already set.
    Map().AttemptToJumpToStoredStar();
}

void HandleStarMapInfoPacket(const StarMapInfoPacket& data) {
    Star* star = Map().GetStarByStarmapID(data.starMapID);
    if (!star)
        return;
    // Party systems and all IDs above them count as explored, whatever the packet says. Below
    // `firstPartySystemID` the packet decides, and an unexplored star gets the placeholder name
    // and status 0.
    const bool explored = data.explored || data.starMapID >= firstPartySystemID;
    const bool partySystem = data.starMapID >= firstPartySystemID && data.starMapID < starterSystemID;
    star->starName = explored ? StarName(data.starMapID) : "Unexplored";
    star->secondsLeft = data.secondsLeft;
    // The icon waits for the countdown: with 30 seconds left it stays off even if the packet
    // reports the fleet, and at 0 it shows.
    star->hasSelectedFleetIcon = data.hasSelectedFleet && data.secondsLeft == 0;
    star->linkedToStarter = data.wormholeLinked;
    star->SetStarColor(explored ? data.status : 0);
    // A party system keeps the counts it had, as the packet's counts are not applied to it.
    if (!partySystem) {
        star->totalPlanets = data.totalPlanets;
        star->habitedPlanets = data.habitedPlanets;
        star->ownedPlanets = data.planetsIOwn;
        star->asteroidCount = data.asteroidCount;
    }
    Map().ShowExploration(data.secondsLeft);
    if (data.currentlyViewed)
        Map().ShowStar(*star, explored);
}

void HandleSelectedFleetStarmapPacket(const SelectedFleetStarmapPacket& data) {
    Map().selectedFleetNameText.SetText("Selected Fleet:\n" + literal(data.selectedFleetName));
    Map().antimatterFuelBar.SetFill(data.antimatterFuelPercent / 100);
    Map().fuelBarPercentFullText.SetText(Format(data.antimatterFuelPercent, "0.#") + "%");
}

void HandleStarMapPlanetCountPacket(const StarmapPlanetCountPacket& data) {
    Map().planetsCountText.SetText("Planet Count: " + Format(data.starMapPlanetCount));
    Map().planetsUninhabitedText.SetText("Planets Uninhabited: " + Format(data.starMapUninhabitedPlanetCount));
    Map().asteroidsText.SetText("Asteroids: " + Format(data.asteroids));
}

void HandleStarMarker(const SendByteShort& data) {
    enum { FleetArrives = 4, FleetLeaves, DailyEntry, HubEntry };
    Star* star = Map().GetStarByStarmapID(data.myShort);
    if (!star)
        return;
    // The codes run from 4 to 7. Code 6 stores link 1 and code 7 stores link 2, as does any other
    // value that reaches the last branch.
    if (data.myByte == FleetArrives)
        star->EnableSelectedFleetIcon();
    else if (data.myByte == FleetLeaves)
        star->hasSelectedFleetIcon = false;
    else
        star->linkedToStarter = data.myByte == DailyEntry ? 1 : 2;
}

void HandleExplorationTime(const SendByteShortShort& data) {
    if (Star* star = Map().GetStarByStarmapID(data.myShort1))
        star->secondsLeft = data.myShort2;
}

void HandleOpenGalaxy(const SendByteByte& data) {
    Menu::instance->party.ClosePartyScreen();
    Map().OpenGalaxyID(data.myByte2);
    // Other galaxies leave the top panel as it is.
    if (data.myByte2 == AlienHomeworld)
        Menu::instance->mainView.SetTopPanelShown(true);
}

void HandleNPCShopPacket(const NPCShopPacket& data) {
    Menu::instance->npcShopScreen.HandleShopPacket(data);
}

void HandleNPCItemPacket(const NPCItemPacket& data) {
    Menu::instance->npcShopScreen.HandleItemPacket(data.item);
}

void HandleSpecialOrdersPacket(const SpecialOrdersPacket& data) {
    Menu::instance->specialOrdersScreen.Fill(data);
}

} // namespace Tessaryne::PacketHandling
