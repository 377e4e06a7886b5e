/*
 * Shows the corporation's modules as a paged list by category and carries out what a row or a
 * ship's slot asks for. Requests go out through PacketHandling; the answer comes back row by row
 * to HandleEntry, which opens the screen only at the final entry, while ShowCounts relabels the
 * tabs and sets the page count. The slot, module, ship, category and trade flag are shared with
 * other screens through GameVariables, so they have to be set before the request that reads them
 * is sent.
 */
#include "screens/modules/modules_inventory.h"

#include "catalogue/game_variables.h"
#include "catalogue/module_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/shell/game_logic.h"
#include "requests/modules.h"
#include "scene/audio/button_audio.h"
#include "scene/space/touch_handler.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/confirmation.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/framework/screen_id.h"
#include "screens/guide/guide.h"
#include "screens/military/ship_preview.h"
#include "screens/modules/module_stats.h"
#include "screens/ships/ship_inventory.h"
#include "screens/ships/ship_stats.h"
#include "screens/social/trade.h"

namespace Tessaryne {
namespace {

// Tabs and counts go by position in this list, from 0, while category numbers start at 1: "Armor"
// is index 5 and category 6. ShowCounts reads data.counts at the same index, so the order here
// must match the order of the counts.
const QStringList categoryNames{"Ballistic", "Thermal", "Explosive", "Electric",
                                "Shields",   "Armor",   "Misc",      "Holograms"};
// Category numbers, not indexes: 5 is "Shields" and 8 is "Holograms", which leaves 1 to 4 for the
// weapon kinds.
constexpr quint8 firstSupportCategory = 5, hologramCategory = 8;
const QString fetching = "Fetching the modules…";

ModulesInventoryScreen& inventory() {
    return Menu::instance->modulesInventory;
}

} // namespace

// Rows are refilled in place for other modules, so whatever one module shows must be hidden again
// for the next: the glow at quality 0, the tier from id 150 up, the timer panel at 0 seconds. A
// part set only when it applies would keep the previous module's state.
void ModuleEntry::Fill(const ModulesEntryPacket& data) {
    module.primaryKey = data.modulePrimaryKey;
    module.moduleID = data.moduleID;
    module.tier = data.tier;
    module.secondsRemaining = data.secondsRemaining;
    module.quality = data.quality;

    const QColor color = GetModuleQualityColor(data.quality);
    moduleIcon.SetSprite(Sprites::GetModuleIcon(data.moduleID));
    moduleNameText.SetText(Colored(markup::Hex(color), GetModuleNameFromID(data.moduleID)));
    itemGlow.SetColor(color);
    itemGlow.SetShown(data.quality != 0);
    moduleDescText.SetText(GetModuleDescFromID(data.moduleID, data.tier, data.quality));
    moduleUpkeepText.SetText("Military Budget: " + Yellow(Format(GetModuleUpkeepFromID(data.moduleID))));
    moduleTierText.SetText("Tier: " + Format(data.tier));
    moduleTierText.SetShown(data.moduleID < 150);
    moduleBonusText.SetText(GetModuleTierBonus(data.moduleID, data.tier));
    timerPanel.SetShown(data.secondsRemaining != 0);
    // The timer must be stopped as well as hidden, or the countdown of the row's previous module
    // could run on.
    if (data.secondsRemaining != 0)
        timer.SetTimeRemaining("", data.secondsRemaining, data.ticking);
    else
        timer.StopTimer();
    // The label is fixed when the row is filled, but EquipModuleClicked reads the flag at the
    // click, so a change of the flag reaches the label only with the next Fill.
    equip.SetText(GameVariables.tradingModules ? "Add To Trade" : "Equip");
}

// Each action takes its own copy of the row's module, so a list that is replaced meanwhile cannot redirect it.
void ModuleEntry::ViewModuleClicked() const {
    Menu::instance->moduleStats.ViewModuleClicked(module);
}

// One button serves two flows. Outside a trade the module goes to EquipModule; during one, only
// its key is sent and the player is taken back to the trade screen.
void ModuleEntry::EquipModuleClicked() const {
    if (!GameVariables.tradingModules)
        return inventory().EquipModule(module);
    Menu& menu = *Menu::instance;
    PacketHandling::AddModuleToTrade(module.primaryKey);
    // Picking one module ends the picking, so the next list offers "Equip" again and HandleEntry
    // shows the close button and tabs.
    GameVariables.tradingModules = false;
    inventory().Hide();
    inventory().modulesInvBackToTradeButton.Hide();
    menu.navTabs.Hide();
    menu.trade.Show();
}

// BeginAction is the guard against actions that follow too closely; when it refuses, the click is
// dropped without a message.
void ModuleEntry::SkipModuleBuildtime() const {
    if (GameVariables.BeginAction())
        PacketHandling::SkipModuleBuildTime(module.primaryKey);
}

// BeginDestroyModule is handed no module, so the row's module has to be in
// GameVariables.selectedModule before the call.
void ModuleEntry::EraseModule() const {
    GameVariables.selectedModule = module;
    Menu::instance->moduleStats.BeginDestroyModule();
}

ModulesInventoryScreen::ModulesInventoryScreen()
    : Screen("ModulesInventory"),
      categories(this, "categories", categoryNames, [this](int index) { ChangeModulesCategory(index + 1); }),
      pager(this, "pager", [this](int page) {
          // The rows of the page on view would stand until the new page's come.
          Await(fetching);
          // The category is read when the page is turned, so the page always belongs to the tab in
          // force then.
          PacketHandling::GoToModulesPage(currentModuleCategory, qint16(page));
      }) {
    modulesInvBackToTradeButton.Hide();
    close.wayOut = true;
    modulesInvBackToTradeButton.wayOut = true;
}

void ModulesInventoryScreen::OpenModulesInventory() {
    PacketHandling::RequestModulesInventory();
}

// Takes a category counted from 1 and keeps three things in step: this screen's category, the
// highlighted tab and GameVariables.moduleCategory.
void ModulesInventoryScreen::ChangeModulesCategory(int category) {
    // The tab may already have moved when the guard refuses. It is put back to the category still
    // in force: with category 3 current, index 2 is selected again.
    if (!GameVariables.BeginAction())
        return categories.SetIndex(currentModuleCategory - 1);
    currentModuleCategory = quint8(category);
    // A page number of the old category means nothing in the new one.
    pager.SetPage(1);
    ButtonAudio::PlayChangeTabSound();
    categories.SetIndex(category - 1);
    // RequestModulesInventory takes the category from here and not from the screen, so leaving
    // this out would make the next opening list the old category.
    GameVariables.moduleCategory = quint8(category);
    // The rows of the category on view would stand until the new category's come.
    Await(fetching);
    PacketHandling::ChangeModuleCategory(GameVariables.selectedModuleSlotID, quint8(category));
}

// Unselecting sets the slot to 255, which stands for no slot and is what later inventory requests
// then send. The trade flag is dropped in either case.
void ModulesInventoryScreen::CloseModulesInventory(bool unselectModule) {
    Menu& menu = *Menu::instance;
    GameVariables.tradingModules = false;
    if (unselectModule)
        GameVariables.selectedModuleSlotID = 255;
    PacketHandling::CloseModulesInventory();
    Hide();
    menu.navTabs.Hide();
    menu.HandleUnhidePlanets();
}

// The flag is set by ModuleSlotClicked: whoever came from a ship's slot goes back to that ship,
// others to the ship deck.
void ModulesInventoryScreen::ModuleInventoryBack() {
    Menu& menu = *Menu::instance;
    if (menu.moduleStats.moduleStatsReturnsToShip)
        return menu.shipStats.OpenShipStats();
    menu.TempUnhideChat();
    menu.corpHub.OpenShipDeckScreen(true);
}

void ModulesInventoryScreen::BackToTrade() {
    Menu::instance->shipInventory.BackToTrade();
}

// Closing comes first because it hides the nav tabs and brings the planets back; run last, it
// would do both over the screen just opened.
void ModulesInventoryScreen::CloseAndGoBack() {
    CloseModulesInventory(true);
    ModuleInventoryBack();
}

// A list of three arrives as three calls: the first resets the count, the rows land at 0, 1 and 2,
// and the final one cuts the list to three. Until that final entry, rows of a longer old list
// still stand below the new ones.
void ModulesInventoryScreen::HandleEntry(const ModulesEntryPacket& data) {
    // Filled again in place, as the ship inventory is.
    if (data.deleteExisting)
        refilled_ = 0;
    // Module id 0 carries flags but no row. An empty list can thus come as one entry with both
    // flags set, which leaves the count at 0 and removes all the rows.
    if (data.moduleID != 0)
        rows.Refill(refilled_++, [&](ModuleEntry& row) { row.Fill(data); });
    if (!data.finalEntry)
        return;
    rows.Truncate(refilled_);
    // Ends the waiting state that a page or category change began with Await.
    Arrived();

    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::ModulesInventory);
    menu.moduleStats.Hide();
    menu.navTabs.ShowTabScreen(*this, NavTab::Modules);
    rows.ScrollToTop();
    // While a module is picked for a trade, the only way out is back to the trade.
    close.SetShown(!GameVariables.tradingModules);
    menu.navTabs.SetShown(!GameVariables.tradingModules);
}

void ModulesInventoryScreen::ShowCounts(const ModuleTypeCounts& data) {
    QStringList options;
    for (int i = 0; i < categoryNames.size(); ++i)
        options.append(categoryNames[i] + "  " + Format(data.counts[size_t(i)]));
    // Replacing the options may disturb the selection, so the index is saved before and set again
    // after.
    const int index = categories.Index();
    categories.SetOptions(options);
    categories.SetIndex(index);
    pager.SetPageCount(data.pageCount);
}

// Slot ids tell the kind of slot: below 100 takes categories 1 to 4, 100 to 149 takes 5 to 7, and
// 150 up takes holograms. A key of 0 marks an empty slot, which opens the inventory instead of the
// module's stats.
void ModulesInventoryScreen::ModuleSlotClicked(quint8 moduleSlotID, const Module& module) {
    Menu& menu = *Menu::instance;
    GameVariables.selectedModuleSlotID = moduleSlotID;
    GameVariables.selectedModule = module;
    menu.shipStats.Hide();
    ButtonAudio::PlayButtonClickSound();
    if (module.primaryKey != 0) {
        menu.moduleStats.ViewModuleClicked(module);
    } else {
        // The category that fits the slot, chosen as a tab would choose it; within the slot's kind, the one on show
        // stays.
        const quint8 category = currentModuleCategory;
        // Slot 103 with category 2 on show moves to 5, but with category 6 it stays there. Slot 20
        // with category 6 moves to 1.
        if (moduleSlotID >= 150)
            ChangeModulesCategory(hologramCategory);
        else if (moduleSlotID >= 100 && (category < firstSupportCategory || category == hologramCategory))
            ChangeModulesCategory(firstSupportCategory);
        else if (moduleSlotID < 100 && category >= firstSupportCategory)
            ChangeModulesCategory(1);
        // Sent whatever the branches above did, since a category that already fits sends no
        // request of its own.
        PacketHandling::RequestModulesInventory();
    }
    menu.moduleStats.moduleStatsReturnsToShip = true;
    if (menu.guide.Step() == TutorialStep::AddModule)
        menu.guide.OpenStepSoon(TutorialStep::EquipModule);
}

void ModulesInventoryScreen::RemoveModule(quint8 slotID) {
    if (!GameVariables.BeginAction())
        return;
    GameVariables.selectedModuleSlotID = slotID;
    PacketHandling::RemoveModule(slotID, GameVariables.selectedShipID);
}

// The module comes from the caller, but the slot and the ship come from GameVariables, so both
// must be selected beforehand.
void ModulesInventoryScreen::EquipModule(const Module& module) {
    Menu& menu = *Menu::instance;
    if (!GameVariables.BeginAction())
        return;
    menu.guide.Follow(TutorialStep::EquipModule, TutorialStep::FinalFleet);
    GameVariables.selectedModule = module;
    ButtonAudio::PlayActionPerformedSound();
    // Ship id 0 means that none is selected. The return leaves the inventory open, and nothing has
    // been sent.
    if (GameVariables.selectedShipID == 0) {
        GameLogic::SmallNotification("Problem", "No ship selected!", 5);
        return;
    }
    menu.AddPreviousScreenViewed(ScreenID::ShipStats);
    menu.returnToPlanetsOwnedScreen = false;
    PacketHandling::EquipModule(GameVariables.selectedModuleSlotID, module, GameVariables.selectedShipID);
    // The view changes to the ship at once, without waiting for the server's answer.
    Hide();
    menu.shipStats.Show();
    menu.shipPreview.PreviewSpaceship(GameVariables.selectedShipType, false);
    menu.navTabs.SetNavTabHighlighted(NavTab::ShipStats);
    menu.touchHandler.touchMode = TouchMode::Inspect;
}

namespace PacketHandling {

// Sends the slot and category as they stand in GameVariables. Without a menu only the pager's
// reset is skipped; the request still goes out.
void RequestModulesInventory() {
    // The answer is the first page.
    if (Menu::instance)
        Menu::instance->modulesInventory.pager.SetPage(1);
    Send(SendByteByteByte{Code::requestModulesInventory, GameVariables.selectedModuleSlotID,
                          GameVariables.moduleCategory});
}

} // namespace PacketHandling

} // namespace Tessaryne
