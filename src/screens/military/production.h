#pragma once

#include "catalogue/ship_models.h"
#include "engine/ui/list.h"
#include "engine/ui/screen.h"
#include "screens/framework/cost_line.h"

namespace Tessaryne {

/// A hull that can be ordered: its figures and price, and buttons to build it and to look at it.
struct ShipProductionRow : ui::Group {
    void Fill(quint8 type);

    quint8 shipID = 0;
    ui::Image icon{this, "icon"};
    ui::Label shipTypeText{this, "shipType"};
    ui::Label combatPowerText{this, "combatPower"};
    ui::Label weaponSlotsText{this, "weaponSlots"};
    ui::Label supportSlotsText{this, "supportSlots"};
    ui::Label upkeepText{this, "upkeep"};
    ui::Label defenseText{this, "defense"};
    ui::Label shieldText{this, "shield"};
    ui::Label armorText{this, "armor"};
    ui::Label hullText{this, "hull"};
    CostList costs{this, "costs"};
    /// Shown until the corporation reaches the hull's level.
    ui::Panel lock{this, "lock"};
    ui::Label lockText{this, "lockText"};
    /// Shown over an alien hull until the campaign has come far enough.
    ui::Panel campaignLock{this, "campaignLock"};
    ui::Button build{this, "build", [this] { BuildShip(); }};
    ui::Button view{this, "view", [this] { ViewShip(); }};

private:
    void BuildShip() const;
    void ViewShip() const;
};

/// A module that can be ordered, or an emblem to look at.
struct ModuleProductionRow : ui::Group {
    void Fill(quint8 id);

    quint8 moduleID = 0;
    ui::Image icon{this, "icon"};
    ui::Label nameText{this, "name"};
    ui::Label descText{this, "desc"};
    ui::Label upkeepText{this, "upkeep"};
    CostList costs{this, "costs"};
    ui::Button build{this, "build", [this] { BuildModule(); }};

private:
    void BuildModule() const;
};

/// The figures of a previewed hull, beside it, with its trait and module bonus.
class ProductionStatsPanel : public ui::Screen {
public:
    ProductionStatsPanel();

    quint8 shipID = 0;
    ui::Label shipTypeText{this, "shipType"};
    ui::Label combatPowerText{this, "combatPower"};
    ui::Label upkeepText{this, "upkeep"};
    ui::Label shieldText{this, "shield"};
    ui::Label armorText{this, "armor"};
    ui::Label hullText{this, "hull"};
    ui::Label defenseText{this, "defense"};
    ui::Label weaponSlotsText{this, "weaponSlots"};
    ui::Label supportSlotsText{this, "supportSlots"};
    ui::Label modifierText{this, "modifier"};
    ui::Label modifier2Text{this, "modifier2"};
    ui::Button build;
    ui::Button back;
};

/// The emblems, to order as cosmetic modules. It opens over the production screen and returns to it.
class HologramScreen : public ui::Screen {
public:
    HologramScreen();

    void OpenHologramScreen();
    void CloseHologramScreen();

    ui::List<ModuleProductionRow> emblems{this, "emblems"};
    ui::Button close{this, "close", [this] { CloseHologramScreen(); }};
};

/// Orders ships and modules: a tab of hulls in four lists, and a tab each of weapon and support modules. Looking at
/// a hull shows it beside the planet with its figures.
class ProductionScreen : public ui::Screen {
public:
    ProductionScreen();

    void OpenProductionScreen();
    void CloseProductionScreen();
    void ToggleShips();
    void ToggleWeaponModules();
    void ToggleSupportModules();
    void RightArrowShipType();
    void LeftArrowShipType();
    void UpdateShipProductionLocks();
    /// Locks or unlocks the row of a hull that the campaign opens.
    void SetCampaignLock(quint8 shipID, bool locked);
    /// Fills the figures beside a previewed hull from its row; a type without a row reads its section's first.
    void GetShipStatsFromShipList(quint8 shipID);
    void BuildShip(quint8 shipID);
    void CloseProductionStats();

    ui::Label title{this, "title"};
    ui::Label shipTypeLabel{this, "shipTypeLabel"};
    /// The server's count of the space ports' and the module facilities' build slots in use.
    ui::Label shipBuildCountText{this, "shipBuildCountText"};
    ui::Label moduleBuildCountText{this, "moduleBuildCountText"};
    ui::Button shipsTab{this, "shipsTab", [this] { ToggleShips(); }};
    ui::Button weaponTab{this, "weaponTab", [this] { ToggleWeaponModules(); }};
    ui::Button supportTab{this, "supportTab", [this] { ToggleSupportModules(); }};
    ui::Button leftArrow{this, "leftArrow", [this] { LeftArrowShipType(); }};
    ui::Button rightArrow{this, "rightArrow", [this] { RightArrowShipType(); }};
    ui::Button holograms;
    ui::Button abilities;
    ui::Button close{this, "close", [this] { CloseProductionScreen(); }};
    /// By section, in the order of `ShipSection`.
    std::array<ui::List<ShipProductionRow>, 4> shipLists{{{this, "standardShipsList"},
                                                          {this, "eliteShipsList"},
                                                          {this, "alienStandardShipsList"},
                                                          {this, "alienEliteShipsList"}}};
    ui::List<ModuleProductionRow> weaponModules{this, "weaponModules"};
    ui::List<ModuleProductionRow> supportModules{this, "supportModules"};

private:
    ui::List<ShipProductionRow>* ShownShipList();
    void ShowShipList(ShipSection section);
    void ShowTab(ui::Button& tab);
};

} // namespace Tessaryne
