#include "requests/registry.h"

#include "requests/account.h"
#include "requests/buildings.h"
#include "requests/economy.h"
#include "requests/fleets.h"
#include "requests/modules.h"
#include "requests/planet_view.h"
#include "requests/solar_system.h"
#include "requests/ships.h"
#include "requests/star_map.h"
#include "requests/storage.h"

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
    registry.On(HandleMoneyPacket);
    registry.On(HandleCorpDataPacket);
    registry.On(HandleCorpWideStats);
    registry.On(HandleMoreDataPacket);
    registry.On(HandleCorpLevel);
    registry.On(HandleBuildingSlotPacket);
    registry.On(HandleStorageSpacePacket);
    registry.On(HandleIncomeMaterialsPacket);
    registry.On(HandleMaterial);
    registry.On(HandleMaterialsPacket);
    registry.On(HandleShipsListEntry);
    registry.On(HandleShipStatsPacket);
    registry.On(HandleModulesEntryPacket);
    registry.On(HandleModuleTypeCounts);
    registry.On(HandleUpdateModuleStatsPacket);
    registry.On(HandleModuleGained);
    registry.On(HandleFleetListEntry);
    registry.On(HandleFleetScreenPacket);
    registry.On(HandleQuickSelectFleetsList);
    registry.On(HandleSendProgramAIScreen);
}

} // namespace Tessaryne::PacketHandling
