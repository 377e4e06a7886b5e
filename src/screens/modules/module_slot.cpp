/*
 * Draws one module slot of a ship and passes its clicks to the modules inventory. A slot starts
 * empty through ToggleOnSlot, and HandleModuleData then fills it. Clicks identify the slot by
 * moduleSlotID, so that must be set by whoever builds the slots.
 */
#include "screens/modules/module_slot.h"

#include "catalogue/corporation.h"
#include "catalogue/module_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/shell/custom_debug.h"
#include "screens/framework/menu.h"
#include "screens/modules/modules_inventory.h"

namespace Tessaryne {

ModuleSlot::ModuleSlot(engine::Object* owner, QString name) : Group(owner, std::move(name)) {
    ToggleOnSlot();
}

void ModuleSlot::ToggleOnSlot() {
    slotIcon.SetSprite(Sprites::GetModuleIcon(0));
    tierText.SetText({});
    SetPrimaryKey(0);
    glow.Hide();
    Show();
}

void ModuleSlot::HandleModuleData(const Module& fitted, const QString& ownerName) {
    glow.SetShown(fitted.quality != 0);
    glow.SetColor(GetModuleQualityColor(fitted.quality));
    // A module without an icon is logged, and the slot keeps the icon it had before.
    if (const QString icon = Sprites::GetModuleIcon(fitted.moduleID); !icon.isEmpty())
        slotIcon.SetSprite(icon);
    else
        CustomDebug::Log("Module icon error. ModuleID: " + Format(fitted.moduleID));
    tierText.SetText(fitted.tier == 0 ? QString() : "T" + Format(fitted.tier));
    SetPrimaryKey(fitted.primaryKey);
    // Must follow SetPrimaryKey, which shows the button for any key but 0: on another
    // corporation's ship this line hides it again.
    removeIcon.SetShown(fitted.primaryKey != 0 && ownerName == Corporation::instance->corpName);
}

void ModuleSlot::SetPrimaryKey(qint32 newPrimaryKey) {
    module.primaryKey = newPrimaryKey;
    removeIcon.SetShown(newPrimaryKey != 0);
}

void ModuleSlot::ModuleSlotClicked() {
    Menu::instance->modulesInventory.ModuleSlotClicked(moduleSlotID, module);
}

void ModuleSlot::RemoveClicked() {
    Menu::instance->modulesInventory.RemoveModule(moduleSlotID);
}

} // namespace Tessaryne
