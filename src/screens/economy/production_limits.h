/*
 * Declares a list of limits with an editor panel on top, which serves whichever group was opened
 * last. The row buttons get their actions in the constructor, the other buttons theirs here.
 */
#pragma once

#include "engine/ui/screen.h"
#include "screens/framework/help_box.h"
#include "screens/framework/menu_button.h"

namespace Tessaryne {

/// The stock at which each of the ten groups of resources stops being produced.
class ProductionLimitsScreen : public ui::Screen {
public:
    ProductionLimitsScreen();

    void OpenProductionLimitsScreen();
    void CloseProductionLimitsScreen();
    /// A group without a row is ignored.
    void ShowLimit(quint8 group, qint32 limit);

    // A row's position is its group number, so the rows must not be sorted or filtered.
    ui::List<MenuButton> productionLimitEntryArray{this, "groups"};
    // Declared ahead of the controls below, which are constructed with it as their owner.
    ui::Panel productionLimitEntryScreen{this, "editor"};
    ui::Image productionSetLimitIcon{&productionLimitEntryScreen, "icon"};
    ui::Label productionSetLimitText{&productionLimitEntryScreen, "text"};
    ui::TextInput productionLimitInputField{&productionLimitEntryScreen, "input"};
    HelpButton help{&productionLimitEntryScreen, "help"};
    ui::Button apply{&productionLimitEntryScreen, "apply", [this] { ApplyProductionLimit(); }};
    ui::Button cancel{&productionLimitEntryScreen, "cancel", [this] { CloseProductionLimitEntry(); }};
    ui::Button close{this, "close", [this] { CloseProductionLimitsScreen(); }};

private:
    void OpenProductionLimitEntry(quint8 group);
    void CloseProductionLimitEntry() { productionLimitEntryScreen.Hide(); }
    void ApplyProductionLimit();

    // Set when the editor opens and read when the limit is applied.
    quint8 productionLimitBeingSet_ = 0;
};

} // namespace Tessaryne
