#include "requests/registry.h"

#include "requests/account.h"
#include "requests/planet_view.h"
#include "requests/solar_system.h"
#include "requests/star_map.h"

namespace Tessaryne::PacketHandling {

void RegisterMessages(Registry& registry) {
    registry.On(HandleNotification, Needs::Nothing);
    registry.On(HandleSolarSystem);
    registry.On(HandleHomeSystemPacket);
    registry.On(HandleStarMapPacket);
    registry.On(HandleStarMapInfoPacket);
    registry.On(HandleSelectedFleetStarmapPacket);
    registry.On(HandleStarMapPlanetCountPacket);
    registry.On(HandleNPCShopPacket);
    registry.On(HandleNPCItemPacket);
    registry.On(HandleSpecialOrdersPacket);
    registry.On(PlanetDataPacket);
    registry.On(HandlePlanetFleetDataPacket);
    registry.On(HandleSelectedFleetPacket);
}

} // namespace Tessaryne::PacketHandling
