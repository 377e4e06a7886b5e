#include "requests/registry.h"

#include "requests/account.h"
#include "requests/buildings.h"
#include "requests/economy.h"
#include "requests/leaders.h"
#include "requests/missions.h"
#include "requests/planet_management.h"
#include "requests/planet_view.h"
#include "requests/research.h"
#include "requests/solar_system.h"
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
    registry.On(HandleResearchScreenPacket);
    registry.On(HandleSingleResearch);
    registry.On(HandleSendOneTimeResearch);
    registry.On(HandleComputersMax);
    registry.On(HandleMissionsCompletePacket);
    registry.On(HandleBoosterTimerUpdate);
    registry.On(HandleLeaderRecruitPool);
    registry.On(HandleLeaderInventory);
    registry.On(HandleStellarRep);
    registry.On(HandleLeaderGained);
    registry.On(HandleLeaderPerks);
    registry.On(HandlePlanetsOwnedScreen);
    registry.On(HandlePlanetTerraforming);
    registry.On(HandleExtremeCustomSettings);
    registry.On(HandleConsumablesPacket);
}

} // namespace Tessaryne::PacketHandling
