#include "screens/starmap/npc_shop.h"

#include "catalogue/corporation.h"
#include "catalogue/economy.h"
#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/shell/game_logic.h"
#include "core/shell/wait.h"
#include "requests/economy.h"
#include "requests/star_map.h"

namespace Tessaryne {

NPCShop::NPCShop() : Screen("NPCShop", ui::Layer::Dialog) {
    countEntry.SetText("1");
    countEntry.onSubmit = [this] { BuySelectedItem(); };
    itemPanel.Hide();
    ShopMsgText.Hide();
    close.wayOut = true;
    Await();
}

void NPCShop::OpenNPCShop(quint8 shopID) {
    resourceIDSelected_.reset();
    itemSlotsList.Clear();
    itemPanel.Hide();
    ShopMsgText.Hide();
    Await();
    Show();
    PacketHandling::RequestNPCShop(shopID);
    PacketHandling::RequestMoney();
}

void NPCShop::CloseNPCShopScreen() {
    if (Shown())
        PacketHandling::NPCShopClosed();
    Hide();
}

void NPCShop::OnUpdate() {
    creditsText.SetText(Format(Corporation::instance->credits, "#,##0"));
}

void NPCShop::HandleShopPacket(const NPCShopPacket& shop) {
    if (!Shown())
        return;
    shopIDSelected_ = shop.shopID;
    Arrived();
    itemSlotsList.Clear();
    for (const NPCShopItem& item : shop.itemsArray) {
        ItemSlot& slot = itemSlotsList.Add();
        slot.resourceID = item.resourceID;
        slot.slotIcon.SetSprite(Sprites::GetResourceIcon(item.resourceID));
        slot.resourceNameText.SetText(Materials::Name(item.resourceID));
        slot.stockText.SetText("Stock: " + Format(item.stock));
        slot.select.SetSelected(item.resourceID == resourceIDSelected_);
    }
}

void NPCShop::SelectItem(ItemSlot& slot) {
    for (ItemSlot& other : itemSlotsList.Rows())
        other.select.SetSelected(&other == &slot);
    // Until the new offer arrives, the old one must not stand over a button that buys something else.
    if (std::exchange(resourceIDSelected_, slot.resourceID) != slot.resourceID)
        itemPanel.Hide();
    PacketHandling::RequestNPCShopItem(shopIDSelected_, slot.resourceID);
}

void NPCShop::HandleItemPacket(const NPCShopItem& item) {
    if (!Shown() || !resourceIDSelected_)
        return;
    const quint8 id = *resourceIDSelected_;
    const QString stock = "Stock: " + Format(item.stock);
    for (ItemSlot& slot : itemSlotsList.Rows())
        if (slot.select.Selected())
            slot.stockText.SetText(stock);

    QString cost = Format(item.creditCost) + " Credits";
    if (item.cost2 > 0 || item.cost3 > 0)
        cost += "\n" + Format(item.cost2) + " " + Materials::Name(item.cost2Type);
    if (item.cost3 > 0)
        cost += "\n" + Format(item.cost3) + " " + Materials::Name(item.cost3Type);
    viewingItemIcon.SetSprite(Sprites::GetResourceIcon(id));
    viewingItemNameText.SetText(Materials::Name(id));
    viewingItemDescText.SetText(GetShopDescFromID(id));
    viewingItemStockText.SetText(stock);
    viewingItemCostText.SetText(cost);
    itemPanel.Show();
}

void NPCShop::BuySelectedItem() {
    const auto count = engine::Parse<qint16>(countEntry.Text());
    if (!count)
        GameLogic::SmallNotification("Error!", "You should enter a number in 'Buy Count!'", 5);
    else if (*count <= 0)
        GameLogic::SmallNotification("Problem", "You should enter a number larger than 0!", 5);
    else if (resourceIDSelected_)
        PacketHandling::BuyNPCItem(shopIDSelected_, *resourceIDSelected_, *count);
}

void NPCShop::ShowMessage(const QString& text) {
    if (!Shown())
        return;
    ShopMsgText.SetText(text);
    ShopMsgText.Show();
    messageTimeout_.Stop();
    messageTimeout_ = After(Wait::fiveSeconds, [this] { ShopMsgText.Hide(); });
}

} // namespace Tessaryne
