/*
 * Shows a trader's stock, the price of the item picked, and the trader's messages, and sends
 * purchases. Opening clears the last visit and requests the shop; HandleShopPacket then builds the
 * slots, a tap on a slot requests that item, and HandleItemPacket fills the panel with the buy
 * button. The selected resource id ties these steps together and outlives a rebuild of the slots.
 * Packets that arrive while the shop is closed are ignored.
 */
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
#include "scene/space/touch_handler.h"
#include "screens/framework/menu.h"
#include "screens/starmap/starmap_screen.h"

#include <QMetaEnum>

namespace Tessaryne {
namespace {

/// The trader names a resource by its catalogue name, and an id without one by nothing.
QString ItemName(quint8 resourceID) {
    return QMetaEnum::fromType<Materials::Id>().valueToKey(resourceID) ? Materials::Name(resourceID) : QString();
}

} // namespace

NPCShop::NPCShop() : Screen("NPCShop", ui::Layer::Dialog) {
    countEntry.SetText("1");
    countEntry.onSubmit = [this] { BuySelectedItem(); };
    itemPanel.Hide();
    ShopMsgText.Hide();
    close.wayOut = true;
    Await();
}

void NPCShop::OpenNPCShop(quint8 shopID) {
    // The shop takes the map's place, so that a tap beside it reaches no star and drags no map.
    Menu& menu = *Menu::instance;
    menu.quickSelectPlace.Hide();
    menu.starMap.Hide();
    menu.touchHandler.touchMode = TouchMode::Locked;
    // The selection must go along with the slots, or the first packet of the next shop would mark
    // an item picked in the last one.
    resourceIDSelected_.reset();
    itemSlotsList.Clear();
    itemPanel.Hide();
    ShopMsgText.Hide();
    Await();
    Show();
    PacketHandling::RequestNPCShop(shopID);
    PacketHandling::RequestMoney();
}

// Undoes what OpenNPCShop did to the map and the touch mode. The early return keeps a call on a
// closed shop from showing the map, unlocking touch or reporting a closing to the server.
void NPCShop::CloseNPCShopScreen() {
    if (!Shown())
        return;
    Hide();
    Menu& menu = *Menu::instance;
    menu.starMap.Show();
    menu.quickSelectPlace.Show();
    menu.touchHandler.touchMode = TouchMode::Overview;
    PacketHandling::NPCShopClosed();
}

// Reads the balance at each update, so a changed amount shows without a call from elsewhere.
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
        slot.resourceNameText.SetText(ItemName(item.resourceID));
        slot.stockText.SetText("Stock: " + Format(item.stock));
        // The slots are new objects after each packet, so the pick is found again by resource id.
        // With nothing picked the optional is empty and equals no id.
        slot.select.SetSelected(item.resourceID == resourceIDSelected_);
        slot.glow.SetShown(slot.select.Selected());
    }
}

// Picking the same item again keeps the panel up but still requests the item, which refreshes its
// price and stock.
void NPCShop::SelectItem(ItemSlot& slot) {
    for (ItemSlot& other : itemSlotsList.Rows()) {
        other.select.SetSelected(&other == &slot);
        other.glow.SetShown(&other == &slot);
    }
    // Until the new offer arrives, the old one must not stand over a button that buys something else.
    if (std::exchange(resourceIDSelected_, slot.resourceID) != slot.resourceID)
        itemPanel.Hide();
    PacketHandling::RequestNPCShopItem(shopIDSelected_, slot.resourceID);
}

void NPCShop::HandleItemPacket(const NPCShopItem& item) {
    if (!Shown() || !resourceIDSelected_)
        return;
    const quint8 id = *resourceIDSelected_;
    const QString stock = "Stock: " + Format(item.stock, "#,##0");
    for (ItemSlot& slot : itemSlotsList.Rows())
        if (slot.select.Selected())
            slot.stockText.SetText(stock);

    // Amounts are grouped in thousands, as everywhere that no other format is given.
    QString cost = Format(item.creditCost, "#,##0") + " Credits";
    // Each further cost has a line only when there is something to pay.
    if (item.cost2 > 0)
        cost += "\n" + Format(item.cost2, "#,##0") + " " + ItemName(item.cost2Type);
    // With creditCost 1500, cost2 20 and cost3 0, the text has two lines: "1,500 Credits", then
    // "20" and the name of the second item.
    if (item.cost3 > 0)
        cost += "\n" + Format(item.cost3, "#,##0") + " " + ItemName(item.cost3Type);
    viewingItemIcon.SetSprite(Sprites::GetResourceIcon(id));
    viewingItemNameText.SetText(ItemName(id));
    viewingItemDescText.SetText(GetShopDescFromID(id));
    viewingItemStockText.SetText(stock);
    viewingItemCostText.SetText(cost);
    itemPanel.Show();
}

// Serves both the buy button and the submit of the count field. The count is a qint16, so one
// purchase is at most 32767. A valid count with no item picked sends nothing.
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
    // Without this, a message shown three seconds after another would vanish after two, when the
    // timer of the first ran out.
    messageTimeout_.Stop();
    messageTimeout_ = After(Wait::fiveSeconds, [this] { ShopMsgText.Hide(); });
}

} // namespace Tessaryne
