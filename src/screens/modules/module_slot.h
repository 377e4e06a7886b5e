#pragma once

#include "core/messages/ships.h"
#include "engine/ui/widgets.h"

namespace Tessaryne {

/// One module slot of the ship on the ship stats screen: a weapon, support or hologram slot.
struct ModuleSlot : ui::Group {
    explicit ModuleSlot(engine::Object* owner = nullptr, QString name = {});

    /// Shows the slot as empty.
    void ToggleOnSlot();
    /// Shows a fitted module. Its remove button shows only on the player's own ships.
    void HandleModuleData(const Module& fitted, const QString& ownerName);
    void SetPrimaryKey(qint32 newPrimaryKey);

    /// 0 to 5 weapons, 100 to 105 support, 150 the hologram.
    quint8 moduleSlotID = 0;
    /// Only the key is kept: 0 when the slot is empty.
    Module module;

    ui::Button slotIcon{this, "slotIcon", [this] { ModuleSlotClicked(); }};
    ui::Image glow{this, "glow"};
    ui::Label tierText{this, "tierText"};
    ui::Button removeIcon{this, "removeIcon", [this] { RemoveClicked(); }};

private:
    void ModuleSlotClicked();
    void RemoveClicked();
};

} // namespace Tessaryne
