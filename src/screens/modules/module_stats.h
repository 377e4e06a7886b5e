/*
 * Declares the module stats screen and the panel for a module just gained. The stats screen opens
 * first and is filled by a later packet, while the panel is filled and shown in one call. Widgets
 * name their parent when they are built, so the order and nesting of the fields matter.
 */
#pragma once

#include "core/messages/ships.h"
#include "engine/ui/screen.h"
#include "screens/framework/cost_line.h"

namespace Tessaryne {

/// The figures of a module and the prices of its next tier and quality.
class ModuleStatsScreen : public ui::Screen {
public:
    ModuleStatsScreen();

    // Opens the screen from the inventory, which it hides, and makes the module the selected one.
    void ViewModuleClicked(const Module& module);
    // Only opens the screen; it neither selects a module nor requests its figures, so the caller
    // must see to both.
    void OpenModuleStatsScreen(bool returnsToShip);
    // Also called once an equip request has been sent.
    void ModuleStatsScreenBack();
    // Takes the figures from the packet and leaves the selected module untouched.
    void Fill(const UpdateModuleStatsPacket& data);
    void HandleModuleQualityUpgrade();
    void SetModuleUpgradeReqTexts(quint8 moduleID, quint8 tier);
    /// Asks before the module selected is destroyed.
    void BeginDestroyModule();

    ui::Button back{this, "back", [this] { ModuleStatsScreenBack(); }};
    ui::Image moduleStatsIcon{this, "moduleStatsIcon"};
    // Hidden at quality 0.
    ui::Image moduleStatsGlow{this, "moduleStatsGlow"};
    ui::Label moduleStatsNameText{this, "moduleStatsNameText"};
    ui::Label moduleStatsTierText{this, "moduleStatsTierText"};
    ui::Label moduleStatsBonusText{this, "moduleStatsBonusText"};
    ui::Label moduleStatsNextBonusText{this, "moduleStatsNextBonusText"};
    ui::Label moduleStatsDescText{this, "moduleStatsDescText"};
    ui::Label moduleStatsUpkeepText{this, "moduleStatsUpkeepText"};

    // Must stay declared above the widgets that take its address, as members are built in order of
    // declaration. Hiding it takes the prices and the upgrade button with it.
    ui::Panel moduleTierUpgradePanel{this, "moduleTierUpgradePanel"};
    CostList moduleStatsReqTexts{&moduleTierUpgradePanel, "moduleStatsReqTexts"};
    ui::Button upgrade{&moduleTierUpgradePanel, "upgrade", [this] { UpgradeModuleButton(); }};
    ui::Panel moduleQualityUpgradePanel{this, "moduleQualityUpgradePanel"};
    ui::Image componentIcon{&moduleQualityUpgradePanel, "componentIcon"};
    ui::Image glowIcon{&moduleQualityUpgradePanel, "glowIcon"};
    // How many of the matching component the corporation holds, not how many the upgrade costs.
    ui::Label componentCountText{&moduleQualityUpgradePanel, "componentCountText"};
    ui::Label qualityUpgradeText{&moduleQualityUpgradePanel, "qualityUpgradeText"};
    ui::Button upgradeQuality{&moduleQualityUpgradePanel, "upgradeQuality", [this] { UpgradeModuleQuality(); }};
    ui::Button equip{this, "equip", [this] { EquipSelectedModule(); }};
    ui::Button destroy{this, "destroy", [this] { BeginDestroyModule(); }};

    // True when Back leads to the ship's stats, false when it leads to the inventory. Set each
    // time the screen opens.
    bool moduleStatsReturnsToShip = false;

private:
    void UpgradeModuleButton();
    void UpgradeModuleQuality();
    void EquipSelectedModule();

    /// The module on show, without its key. None before the first figures arrive.
    std::optional<Module> shown_;
};

/// Announces a module that the corporation has just gained.
class ModuleGainedPanel : public ui::Screen {
public:
    ModuleGainedPanel();

    // Replaces the figures of any module announced before.
    void Display(const ModuleGained& data);

    ui::Image moduleGainedIcon{this, "moduleGainedIcon"};
    ui::Image moduleGainedGlow{this, "moduleGainedGlow"};
    ui::Label moduleGainedNameText{this, "moduleGainedNameText"};
    ui::Label moduleGainedTierText{this, "moduleGainedTierText"};
    ui::Label moduleGainedDescText{this, "moduleGainedDescText"};
    ui::Button close{this, "close", [this] { Hide(); }};
};

} // namespace Tessaryne
