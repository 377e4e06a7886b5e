#pragma once

#include "engine/ui/screen.h"
#include "screens/framework/pager.h"
#include "screens/ships/ship_slot.h"

namespace Tessaryne {

/// The corporation's ships, a page at a time, as the server streams them in. It also picks a ship for a fleet slot.
class ShipInventoryScreen : public ui::Screen {
public:
    ShipInventoryScreen();

    void OpenShipInventory();
    void CloseShipInventory();
    /// One streamed row. The first of a page replaces the page; the last opens the screen.
    void HandleEntry(const ShipEntryPacket& data);
    void SetPageCount(qint16 totalShipsPages) { pager.SetPageCount(totalShipsPages); }
    void AddShipToFleet(qint32 shipID);
    void BeginScuttleShip(qint32 shipInventoryID);
    void UnfleetAllShips();
    void AddShipToTrade(qint32 primaryKey);
    /// Leaves either inventory for the trade window that opened it.
    void BackToTrade();
    /// The same without the button guard, for closing everything, which must not be refused.
    bool ReturnToTrade();

    ui::Button close{this, "close", [this] { CloseShipInventory(); }};
    ui::List<ShipSlot> rows{this, "rows"};
    Pager pager;
    ui::Button unfleetAll{this, "unfleetAll", [this] { UnfleetAllShips(); }};
    ui::Button shipInvBackToTradeButton{this, "backToTrade", [this] { BackToTrade(); }};

    qint32 scuttlingShipID = 0;

private:
    /// The rows of the page being streamed in so far.
    int refilled_ = 0;
};

} // namespace Tessaryne
