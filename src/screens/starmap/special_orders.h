#pragma once

#include "core/messages/planets.h"
#include "core/shell/timers.h"
#include "engine/ui/list.h"
#include "engine/ui/screen.h"

namespace Tessaryne {

struct SpecialOrderEntry : ui::Group {
    void HandleSpecialOrderUpdate(const SpecialOrder& order);
    /// Shows the corporation's stock beside the amount ordered. An order can be sold only while the stock covers it.
    void ShowStock();
    void SellForClicked() const;
    void UnlockClicked() const;

    quint8 orderID = 0;
    quint8 resourceOrdered = 0;
    qint32 orderCount = 0;
    ui::Image resourceIcon{this, "resourceIcon"};
    ui::Label resourceNameText{this, "resourceNameText"};
    ui::Label resourceCountText{this, "resourceCountText"};
    ui::Label paysCreditsText{this, "paysCreditsText"};
    ui::Button sellForButton{this, "sell", [this] { SellForClicked(); }};
    ui::Panel complete{this, "complete"};
    ui::Panel lockedOverlay{this, "lockedOverlay"};
    ui::Button unlock{&lockedOverlay, "unlock", [this] { UnlockClicked(); }};
};

/// Ten rotating orders that turn resources into credits. The server sends them while this is open.
class SpecialOrders : public ui::Screen {
public:
    SpecialOrders();

    void OpenSpecialOrdersScreen();
    void CloseSpecialOrdersScreen();
    void Fill(const SpecialOrdersPacket& data);
    /// Follows the corporation's stocks as they change.
    void ShowStocks();

    ui::Button close{this, "close", [this] { CloseSpecialOrdersScreen(); }};
    TimerTick specialOrderTimerTick{this, "timer"};
    ui::List<SpecialOrderEntry> orders{this, "orders"};
};

} // namespace Tessaryne
