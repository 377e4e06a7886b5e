#pragma once

#include "core/messages/ships.h"
#include "core/shell/timers.h"
#include "engine/ui/list.h"
#include "engine/ui/screen.h"
#include "screens/framework/pager.h"

namespace Tessaryne {

/// One module of the inventory, with what can be done to it.
struct ModuleEntry : ui::Group {
    void Fill(const ModulesEntryPacket& data);

    /// Key, id, tier and build time of the module shown.
    Module module;

    ui::Image moduleIcon{this, "moduleIcon"};
    ui::Image itemGlow{this, "itemGlow"};
    ui::Label moduleNameText{this, "moduleNameText"};
    ui::Label moduleTierText{this, "moduleTierText"};
    ui::Label moduleDescText{this, "moduleDescText"};
    ui::Label moduleBonusText{this, "moduleBonusText"};
    ui::Label moduleUpkeepText{this, "moduleUpkeepText"};
    ui::Panel timerPanel{this, "timerPanel"};
    TimerTick timer{&timerPanel, "timer"};
    ui::Button skip{&timerPanel, "skip", [this] { SkipModuleBuildtime(); }};
    ui::Button view{this, "view", [this] { ViewModuleClicked(); }};
    ui::Button equip{this, "equip", [this] { EquipModuleClicked(); }};
    ui::Button erase{this, "erase", [this] { EraseModule(); }};

private:
    void ViewModuleClicked() const;
    void EquipModuleClicked() const;
    void SkipModuleBuildtime() const;
    void EraseModule() const;
};

/// The corporation's modules by category, a page at a time. Opened from a ship's slot, it lists what fits that slot.
class ModulesInventoryScreen : public ui::Screen {
public:
    ModulesInventoryScreen();

    void OpenModulesInventory();
    void ChangeModulesCategory(int category);
    void CloseModulesInventory(bool unselectModule);
    void ModuleInventoryBack();
    /// One streamed row. The first of a list replaces the list; the last opens the screen.
    void HandleEntry(const ModulesEntryPacket& data);
    void ShowCounts(const ModuleTypeCounts& data);
    void ModuleSlotClicked(quint8 moduleSlotID, const Module& module);
    void RemoveModule(quint8 slotID);
    void EquipModule(const Module& module);

    ui::Button close{this, "close", [this] { CloseAndGoBack(); }};
    ui::Button modulesInvBackToTradeButton{this, "backToTrade", [] { BackToTrade(); }};
    ui::Choice categories;
    ui::List<ModuleEntry> rows{this, "rows"};
    Pager pager;

    quint8 currentModuleCategory = 1;

private:
    void CloseAndGoBack();
    static void BackToTrade();

    /// The rows of the list being streamed in so far.
    int refilled_ = 0;
};

} // namespace Tessaryne
