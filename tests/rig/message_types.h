/*
 * Gathers the message types into one compile-time list, so that a test can run the same templated
 * code for each type without naming them itself. The list holds types only and creates no message.
 * KindsRegistered, for one, walks it, looks up each type's id in the client's registry and keeps a
 * maker for those it finds. A listed type that is not registered is skipped there, while a
 * registered type that is not listed gets no maker and goes unnoticed.
 */
#pragma once

#include "core/messages/account.h"
#include "core/messages/battle.h"
#include "core/messages/commands.h"
#include "core/messages/economy.h"
#include "core/messages/fleets.h"
#include "core/messages/land_units.h"
#include "core/messages/leaders.h"
#include "core/messages/market.h"
#include "core/messages/missions.h"
#include "core/messages/planets.h"
#include "core/messages/research.h"
#include "core/messages/ships.h"
#include "core/messages/social.h"
#include "core/messages/star_map.h"
#include "core/messages/storage.h"

namespace Tessaryne {

// ForEach folds over the comma operator, so the visits run one after another in list order and
// their results are dropped. MessageList<Ready, Ping, Pong> visits Ready, then Ping, then Pong; an
// empty list visits nothing. The visitor takes no arguments to deduce the type from, so it needs a
// templated call operator, such as a lambda written []<class Message>().
template <class... Messages> struct MessageList {
    // Counts entries, not distinct types: one listed twice counts, and is visited, twice.
    static constexpr size_t size = sizeof...(Messages);
    /// Calls `visit.template operator()<Message>()` for each.
    template <class Visit> static void ForEach(Visit&& visit) { (visit.template operator()<Messages>(), ...); }
};

/// Every message of either direction, so that tests can reach each by its type.
using AllMessages = MessageList<
    SendByte, SendByteNonAuth, SendByteBool, SendByteByte, SendByteByteByte, SendByteByteByteShort, SendByteByteFloat,
    SendByteByteInt, SendByteByteIntInt, SendByteByteShort, SendByteByteShortShort, SendByteByteString, SendByteFloat,
    SendByteInt, SendByteIntInt, SendByteIntString, SendByteShort, SendByteShortShort, SendByteString,
    SendByteStringString, SendBoolArray, LoginPacket, RegisterPacket, PasswordResetPacket, LoginScreenPacket,
    SceneChangePacket, NotificationPacket, MoneyPacket, CorpDataPacket, CorpWideStats, MoreDataPacket, CorpLevel,
    LootScreenPacket, BuildBuildingPacket, BuildAddonPacket, BuildUpgradePacket, BuildingModePacket, BuildingSlotPacket,
    SendConsumablesPacket, StorageSpacePacket, MaterialPacket, MaterialsPacket, IncomeMaterialsPacket,
    SolarSystemPacket, HomeSystemPacket, ClickedPlanetPacket, SelectedFleetPacket, PlanetFleetDataPacket,
    PlanetScreenPacket, AsteroidMass, ColonizePlanetPacket, PlanetsOwnedScreen, PlanetTerraforming, SpecialOrdersPacket,
    ExtremeCustomSettings, SendLandUnitsCounts, LandUnitEntryPacket, LandUnitsPlanetPacket, InvadePlanet,
    LandBattleHPPacket, ResearchScreenPacket, SendSingleResearch, SendOneTimeResearch, ComputersMaxPacket,
    StarMapPacket, StarMapInfoPacket, SelectedFleetStarmapPacket, StarmapPlanetCountPacket, LeaderRecruitPool,
    LeaderInventory, StellarRep, LeaderGained, LeaderPerks, ShipEntryPacket, ShipSelected, ShipStatsPacket,
    SendShipColors, ModulesEntryPacket, ModuleTypeCounts, UpdateModuleStatsPacket, ModuleGained, EquipModulePacket,
    FleetEntryPacket, FleetScreenPacket, QuickSelectFleetsList, SendProgramAIScreen, EnemiesEncounteredPacket,
    BattleShipsPacket, AttackPacket, ShipHealthPacket, SendEffect, BattleResultPacket, BattleManagementPacket,
    MessagePacket, TopPlayersPacket, LogsMessagesPacket, TradeScreenPacket, TradeUpdatePacket, AllianceScreenPacket,
    AllianceMemberData, SendPartyScreen, SendPublicParties, BulletinBoard, MissionsCompletePacket, BoosterTimerUpdate,
    SendBazaarListings, AddBazaarListing, StartBuySellPacket, NPCShopPacket, NPCItemPacket, Ready, Ping, Pong>;

} // namespace Tessaryne
