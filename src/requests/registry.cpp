/*
 * Connects the typed messages from the server to the functions that act on them. On is given a
 * function and no message name, so the message type comes from the handler's parameter; a handler
 * therefore has to stay a single function, since an overloaded name could not be resolved here. A
 * handler that is declared but not listed is not connected by RegisterMessages, as with
 * HandleTradeRequest, whose SendByteString is a generic command.
 */
#include "requests/registry.h"

#include "requests/account.h"
#include "requests/battles.h"
#include "requests/bazaar.h"
#include "requests/buildings.h"
#include "requests/chat.h"
#include "requests/economy.h"
#include "requests/fleets.h"
#include "requests/land_units.h"
#include "requests/leaders.h"
#include "requests/missions.h"
#include "requests/modules.h"
#include "requests/planet_management.h"
#include "requests/planet_view.h"
#include "requests/research.h"
#include "requests/ships.h"
#include "requests/social.h"
#include "requests/solar_system.h"
#include "requests/star_map.h"
#include "requests/storage.h"

namespace Tessaryne::PacketHandling {

void RegisterMessages(Registry& registry) {
    registry.On(HandleNotification, Needs::Nothing);
    registry.On(HandleMessagePacket, Needs::Nothing);
    registry.On(HandleTopPlayersPacket);
    // Each message adds one line to the log, so none may be skipped in favour of a newer one.
    registry.On(HandleLogsMessages);
    registry.On(HandleAllianceScreen);
    registry.On(HandleAllianceMemberData);
    registry.On(HandleSendPartyScreen);
    registry.On(HandleSendPublicParties);
    registry.On(HandleBulletinBoard);
    // Defined in social.cpp, although social.h does not declare it.
    registry.On(HandleSendBazaarListings);
    registry.On(HandleTradeScreenPacket);
    // Ignored unless the trade screen's trading flag is set.
    registry.On(HandleTradeUpdatePacket);
    // Both system handlers destroy the old system through BeginSystem, so dropping an older
    // message unhandled loses nothing; that is why their ids form one group below.
    registry.On(HandleSolarSystem);
    registry.On(HandleHomeSystemPacket);
    // Each system replaces the one before it whole.
    registry.OnlyTheLatest({SolarSystemPacket::id, HomeSystemPacket::id});
    registry.On(HandleStarMapPacket);
    registry.On(HandleStarMapInfoPacket);
    registry.On(HandleSelectedFleetStarmapPacket);
    registry.On(HandleStarMapPlanetCountPacket);
    registry.On(HandleNPCShopPacket);
    registry.On(HandleNPCItemPacket);
    registry.On(HandleSpecialOrdersPacket);
    // A function in spite of its name: it handles PlanetScreenPacket.
    registry.On(PlanetDataPacket);
    registry.On(HandlePlanetFleetDataPacket);
    registry.On(HandleSelectedFleetPacket);
    registry.On(HandleAsteroidMass);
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
    // Updates a single research row, while HandleResearchScreenPacket goes through every line of
    // its packet. Both end in UpdateResearchScreenText.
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
    registry.On(HandleEnemiesEncountered);
    registry.On(HandleBattleShipsPacket);
    registry.On(HandleAttackPacket);
    registry.On(ShipHealthPacket);
    registry.On(HandleEffect);
    registry.On(HandleBattleResults);
    registry.On(HandleBattleManagementPacket);
    registry.On(HandleShipSelected);
    registry.On(HandleLootScreen);
    registry.On(HandleSendLandUnitsCounts);
    registry.On(HandleLandUnitEntryPacket);
    registry.On(HandleLandUnitsPlanetPacket);
    registry.On(HandleInvadePlanet);
    registry.On(HandleLandBattleHPPacket);
    // Ship rows arrive one to a message, so these too must all be handled.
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
    registry.On(HandlePlanetsOwnedScreen);
    registry.On(HandlePlanetTerraforming);
    registry.On(HandleExtremeCustomSettings);
    registry.On(HandleConsumablesPacket);
}

} // namespace Tessaryne::PacketHandling
