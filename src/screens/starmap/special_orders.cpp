/*
 * Shows the special orders and sends the player's sales and unlocks. Each opening puts the screen
 * back to waiting and requests the orders; Fill then updates the rows, starts the countdown and
 * ends the wait. ShowStocks compares the orders with the corporation's stock again without needing
 * a new packet.
 */
#include "screens/starmap/special_orders.h"

#include "catalogue/corporation.h"
#include "catalogue/materials.h"
#include "catalogue/server_values.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "requests/star_map.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"

namespace Tessaryne {

void SpecialOrderEntry::HandleSpecialOrderUpdate(const SpecialOrder& order) {
    resourceOrdered = order.resourceOrdered;
    orderCount = order.orderCount;
    resourceIcon.SetSprite(Sprites::GetResourceIcon(order.resourceOrdered));
    resourceNameText.SetText(Materials::Name(order.resourceOrdered));
    paysCreditsText.SetText(Format(order.paysCredits, "#,##0"));
    lockedOverlay.SetShown(order.orderLocked);
    complete.SetShown(order.orderComplete);
    // The sell button appears only for an order that is neither complete nor locked; whether it
    // can be pressed is decided apart from that, in ShowStock.
    sellForButton.SetShown(!order.orderComplete && !order.orderLocked);
    // Has to come after resourceOrdered and orderCount are set, as it reads both.
    ShowStock();
}

void SpecialOrderEntry::ShowStock() {
    // An order asks for its whole amount, which a short stock cannot fill: it shows in red.
    const float stock = Corporation::instance->GetResourceCountByID(resourceOrdered);
    const bool enough = stock >= float(orderCount);
    const QString held = Format(stock, "#,##0");
    // An order of 500 with 320 in stock shows "500 (320)" with the 320 in red and the sell button
    // disabled; exactly 500 in stock is enough.
    resourceCountText.SetText(Format(orderCount, "#,##0") + " (" + (enough ? held : Red(held)) + ")");
    sellForButton.SetEnabled(enough);
}

void SpecialOrderEntry::SellForClicked() const {
    PacketHandling::SpecialOrderSell(orderID);
}

void SpecialOrderEntry::UnlockClicked() const {
    PacketHandling::UnlockSpecialOrderClicked(orderID);
}

namespace {

const QString fetching = "Fetching today's orders…";

} // namespace

SpecialOrders::SpecialOrders() : Screen("SpecialOrders", ui::Layer::Dialog) {
    close.wayOut = true;
    Await(fetching);
}

void SpecialOrders::OpenSpecialOrdersScreen() {
    Menu::instance->AddPreviousScreenViewed(ScreenID::SpecialOrders);
    // The orders come again each time, so the last ones seen are not offered for sale meanwhile.
    Await(fetching);
    Show();
    PacketHandling::SpecialOrdersScreenOpen();
}

// The server is told only if the screen was open, so a repeated call sends nothing.
void SpecialOrders::CloseSpecialOrdersScreen() {
    if (Shown())
        PacketHandling::SpecialOrdersScreenClosed();
    Hide();
}

void SpecialOrders::Fill(const SpecialOrdersPacket& data) {
    specialOrderTimerTick.SetTimeRemaining(
        "Fulfill special orders to turn resources into instant Credits.\nSpecial Orders reset in: ",
        data.secondsTillReset, true);
    // Rows and their ids are made by the first packet and reused by later ones.
    if (orders.Empty())
        for (const quint8 id : ServerValues("specialOrders", data.specialOrdersArray.size()))
            orders.Add().orderID = id;
    // Orders match rows by position, not by orderID, so each packet needs at least as many orders
    // as there are rows.
    for (int i = 0; i < orders.Size(); ++i)
        orders.At(i)->HandleSpecialOrderUpdate(data.specialOrdersArray[size_t(i)]);
    Arrived();
}

void SpecialOrders::ShowStocks() {
    for (SpecialOrderEntry& order : orders.Rows())
        order.ShowStock();
}

} // namespace Tessaryne
