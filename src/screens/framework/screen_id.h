/*
 * Numbers the screens in one byte, starting from 1, so that 0 names none of them.
 */
#pragma once

#include <QtGlobal>

namespace Tessaryne {

/// The screens that the back key can return to.
enum class ScreenID : quint8 {
    ShipInventory = 1,
    ShipStats,
    FleetList,
    Fleet,
    ModulesInventory,
    Production,
    Storage,
    PlanetsOwned,
    CorpStats,
    MoreData,
    PlanetStats,
    SolarSystemStats,
    Defences,
    BuildingList,
    BuySell,
    LandUnits,
    Hologram,
    ModuleStats,
    Missions,
    Invasion,
    // Invasion is 20, so 21 stays unused and the names below count on from 22: Research is 23 and
    // BattleManagement 45. A name put in between would shift those after it.
    TopPlayers = 22,
    Research,
    Logs,
    Alliance,
    Bazaar,
    LeaderRecruitment,
    FleetCommanders,
    StellarReps,
    LeaderPerks,
    PlanetCreation,
    ChallengeFleets,
    CorporationHub,
    BulletinBoard,
    Help,
    StarMap,
    AbilityGuide,
    SpecialOrders,
    SlotResources,
    BuildingInformation,
    Consumables,
    Settings,
    Terraforming,
    ProgramAI,
    BattleManagement,
};

} // namespace Tessaryne
