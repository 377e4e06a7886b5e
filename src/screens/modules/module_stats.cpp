/*
 * Shows the figures of one module and sends the requests to upgrade, equip or destroy it.
 * ViewModuleClicked stores the selection, asks for the figures and opens the screen; Fill writes
 * them in when they arrive. The buttons act on the key in GameVariables.selectedModule, not on
 * shown_, which has no key. Each of those requests is sent only if BeginAction agrees. A separate
 * panel announces a module just gained.
 */
#include "screens/modules/module_stats.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "catalogue/module_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/messages/ships.h"
#include "core/shell/game_logic.h"
#include "requests/modules.h"
#include "requests/ships.h"
#include "screens/framework/confirmation.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/framework/screen_id.h"
#include "screens/military/ship_preview.h"
#include "screens/modules/modules_inventory.h"
#include "screens/ships/ship_stats.h"

namespace Tessaryne {
namespace {

// Tier 4 has no next tier, and IDs from 150 up get no upgrade panels.
constexpr quint8 lastTier = 4, firstHologram = 150;
constexpr quint8 weaponComponents = 151, supportComponents = 152;

/// The key of the module picked, when one with a key is.
std::optional<qint32> SelectedModuleKey() {
    // No selection and a selection with key 0 both come back as nullopt, so callers need a single
    // test.
    const auto& module = GameVariables.selectedModule;
    return module && module->primaryKey != 0 ? std::optional(module->primaryKey) : std::nullopt;
}

QString QualityName(quint8 moduleID, quint8 quality) {
    return Colored(markup::Hex(GetModuleQualityColor(quality)),
                   GetModuleNameFromID(moduleID) + " " + GetModuleQualityTag(quality));
}

} // namespace

ModuleStatsScreen::ModuleStatsScreen() : Screen("ModuleStats") {
    back.wayOut = true;
    Await();
}

void ModuleStatsScreen::ViewModuleClicked(const Module& module) {
    Menu& menu = *Menu::instance;
    // A refused action leaves the selection and the current screen as they are.
    if (!GameVariables.BeginAction())
        return;
    GameVariables.selectedModule = module;
    // Puts the screen back to waiting until Fill calls Arrived, as it may have been filled for
    // another module earlier.
    Await();
    PacketHandling::RequestModuleStats(module.primaryKey);
    menu.modulesInventory.Hide();
    OpenModuleStatsScreen(false);
}

void ModuleStatsScreen::OpenModuleStatsScreen(bool returnsToShip) {
    Menu& menu = *Menu::instance;
    menu.MenuOpen(true, false, true, false);
    menu.AddPreviousScreenViewed(ScreenID::ModuleStats);
    menu.shipPreview.ExitSpaceshipPreview();
    // Remembered for ModuleStatsScreenBack, which picks the screen to return to by it.
    moduleStatsReturnsToShip = returnsToShip;
    Show();
    menu.navTabs.Hide();
}

void ModuleStatsScreen::ModuleStatsScreenBack() {
    Menu& menu = *Menu::instance;
    menu.returnToPlanetsOwnedScreen = false;
    Hide();
    // A visit that began at a ship goes back to that ship's stats. Any other asks for the
    // inventory again, so that upgrades or a loss made here show up in the list.
    if (moduleStatsReturnsToShip) {
        menu.shipStats.OpenShipStats();
        return;
    }
    PacketHandling::RequestModulesInventory();
    menu.modulesInventory.Show();
    menu.navTabs.SetNavTabHighlighted(NavTab::Modules);
}

void ModuleStatsScreen::Fill(const UpdateModuleStatsPacket& data) {
    Arrived();
    // Must be set before HandleModuleQualityUpgrade below, which reads the ID and quality from it.
    shown_ = Module{.moduleID = data.moduleID, .tier = data.tier, .quality = data.quality};
    moduleStatsIcon.SetSprite(Sprites::GetModuleIcon(data.moduleID));
    moduleStatsGlow.SetColor(GetModuleQualityColor(data.quality));
    moduleStatsGlow.SetShown(data.quality != 0);
    moduleStatsNameText.SetText(QualityName(data.moduleID, data.quality));
    moduleStatsTierText.SetText("Tier: " + Format(data.tier));
    moduleStatsBonusText.SetText(GetModuleTierBonus(data.moduleID, data.tier));
    moduleStatsDescText.SetText(GetModuleDescFromID(data.moduleID, data.tier, data.quality));
    moduleStatsUpkeepText.SetText("Upkeep when equipped: " + Yellow(Format(GetModuleUpkeepFromID(data.moduleID))));
    // At tier 3 this shows the bonus of tier 4; at tier 4 it reads "Maxed!".
    moduleStatsNextBonusText.SetText(data.tier < lastTier ? GetModuleTierBonus(data.moduleID, data.tier + 1)
                                                          : QString("Maxed!"));
    HandleModuleQualityUpgrade();
    SetModuleUpgradeReqTexts(data.moduleID, data.tier);
}

// Works from shown_ and the corporation's present stock, so it can be called again without new
// figures. Before the first Fill it does nothing.
void ModuleStatsScreen::HandleModuleQualityUpgrade() {
    if (!shown_)
        return;
    const bool upgradable = shown_->moduleID < firstHologram;
    moduleQualityUpgradePanel.SetShown(upgradable);
    moduleTierUpgradePanel.SetShown(upgradable);
    // IDs below 100 are weapons and use component 151; the rest use 152. Module 99 takes the
    // weapon component, 100 the support one. For 150 and up the texts are still filled, but inside
    // hidden panels.
    const bool weapon = shown_->moduleID < 100;
    const quint8 component = weapon ? weaponComponents : supportComponents;
    componentIcon.SetSprite(Sprites::GetResourceIcon(component));
    glowIcon.SetColor(weapon ? CustomColors::weaponComponentGlowColor : CustomColors::supportComponentGlowColor);
    componentCountText.SetText("x" + Format(Corporation::instance->GetResourceCountByID(component)));
    qualityUpgradeText.SetText(GetQualityUpgradeText(weapon, shown_->quality));
}

// The price table is chosen by the tier held now, not the one aimed at: a module at tier 2 is
// looked up under "module upgrades from tier 2".
void ModuleStatsScreen::SetModuleUpgradeReqTexts(quint8 moduleID, quint8 tier) {
    // Only tiers 1 to 3 of some modules have a price; any other shows no lines.
    const Price price =
        tier >= 1 && tier < lastTier ? ListedPrice("module upgrades from tier " + Format(tier), moduleID) : Price{};
    moduleStatsReqTexts.SetCosts(price, RequirementCheck::Wording::Upgrade);
}

void ModuleStatsScreen::BeginDestroyModule() {
    // The module is copied now: whatever arrives before the answer, the one asked about is the one destroyed.
    const std::optional<qint32> key = SelectedModuleKey();
    // BeginAction waits until the player confirms, so a dialog that is turned down starts no
    // action. Without a key the dialog still opens, but confirming sends nothing.
    Menu::instance->confirmation.OpenConfirmationScreen(Confirm::DestroyModule, [key] {
        if (key && GameVariables.BeginAction())
            PacketHandling::DemolishModule(*key);
    });
}

void ModuleStatsScreen::UpgradeModuleButton() {
    // The key is tested first, so BeginAction is not called when there is nothing to upgrade.
    if (const auto key = SelectedModuleKey(); key && GameVariables.BeginAction())
        PacketHandling::UpgradeModule(*key);
}

void ModuleStatsScreen::UpgradeModuleQuality() {
    if (const auto key = SelectedModuleKey(); key && GameVariables.BeginAction())
        PacketHandling::UpgradeModuleQuality(*key);
}

void ModuleStatsScreen::EquipSelectedModule() {
    if (!SelectedModuleKey() || !GameVariables.BeginAction())
        return;
    // Ship ID 0 stands for no ship selected.
    if (GameVariables.selectedShipID == 0) {
        GameLogic::SmallNotification("Problem", "No ship selected!", 5);
        return;
    }
    // Dereferencing selectedModule is valid here because SelectedModuleKey found a key in it
    // above.
    PacketHandling::EquipModule(GameVariables.selectedModuleSlotID, *GameVariables.selectedModule,
                                GameVariables.selectedShipID);
    // Leaves at once, without waiting for the answer to the request.
    ModuleStatsScreenBack();
}

ModuleGainedPanel::ModuleGainedPanel() : Screen("ModuleGained", ui::Layer::Dialog) {
    close.wayOut = true;
    Await();
}

// The figures come with the call, so unlike the stats screen this panel requests nothing: it fills
// itself, then shows.
void ModuleGainedPanel::Display(const ModuleGained& data) {
    moduleGainedNameText.SetText(QualityName(data.moduleID, data.quality));
    moduleGainedTierText.SetText("Tier: " + Format(data.tier));
    moduleGainedDescText.SetText(GetModuleDescFromID(data.moduleID, data.tier, data.quality));
    moduleGainedIcon.SetSprite(Sprites::GetModuleIcon(data.moduleID));
    moduleGainedGlow.SetColor(GetModuleQualityColor(data.quality));
    moduleGainedGlow.SetShown(data.quality != 0);
    Arrived();
    Show();
}

} // namespace Tessaryne
