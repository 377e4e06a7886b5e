/*
 * Declares the shop screen with its list of slots and one detail panel for the slot picked. A slot
 * keeps no more than its resource id and widgets and hands a tap to the enclosing shop, which
 * holds the selection for all of them.
 */
#pragma once

#include "core/messages/market.h"
#include "engine/ui/list.h"
#include "engine/ui/screen.h"
#include "screens/starmap/item_glow.h"

namespace Tessaryne {

/// A trader of the star map, whose stock and prices the server sets.
class NPCShop : public ui::Screen {
public:
    struct ItemSlot : ui::Group {
        quint8 resourceID = 0;
        ui::Button select{this, "select", [this] { Enclosing<NPCShop>()->SelectItem(*this); }};
        ui::Image slotIcon{this, "slotIcon"};
        ui::Label resourceNameText{this, "resourceNameText"};
        ui::Label stockText{this, "stockText"};
        /// Marks the item picked.
        ItemGlowEffect glow{this, "glow"};
    };

    NPCShop();

    void OpenNPCShop(quint8 shopID);
    void CloseNPCShopScreen();
    void HandleShopPacket(const NPCShopPacket& shop);
    void HandleItemPacket(const NPCShopItem& item);
    /// The trader's answer, for five seconds.
    void ShowMessage(const QString& text);

    ui::Button close{this, "close", [this] { CloseNPCShopScreen(); }};
    ui::Label creditsText{this, "creditsText"};
    ui::Label ShopMsgText{this, "ShopMsgText"};
    ui::List<ItemSlot> itemSlotsList{this, "items"};

    // The widgets below that take &itemPanel as owner show and hide with it, so the buy button
    // cannot be reached while no offer is shown.
    ui::Panel itemPanel{this, "itemPanel"};
    ui::Image viewingItemIcon{&itemPanel, "viewingItemIcon"};
    ui::Label viewingItemNameText{&itemPanel, "viewingItemNameText"};
    ui::Label viewingItemStockText{&itemPanel, "viewingItemStockText"};
    ui::Label viewingItemDescText{&itemPanel, "viewingItemDescText"};
    ui::Label viewingItemCostText{&itemPanel, "viewingItemCostText"};
    ui::TextInput countEntry{&itemPanel, "countEntry"};
    ui::Button buy{&itemPanel, "buy", [this] { BuySelectedItem(); }};

protected:
    void OnUpdate() override;

private:
    void SelectItem(ItemSlot& slot);
    void BuySelectedItem();

    // Set by the shop packet, not by OpenNPCShop. Slots exist only after that packet, so a tap on
    // one uses the right shop.
    quint8 shopIDSelected_ = 0;
    // Empty from opening until a slot is tapped.
    std::optional<quint8> resourceIDSelected_;
    engine::RoutineHandle messageTimeout_;
};

} // namespace Tessaryne
