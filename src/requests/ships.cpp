/*
 * Passes ship rows to the inventory and ship details to the stats screen.
 */
#include "requests/ships.h"

#include "core/shell/game_logic.h"
#include "screens/framework/menu.h"
#include "screens/ships/ship_inventory.h"
#include "screens/ships/ship_stats.h"

namespace Tessaryne::PacketHandling {

void HandleShipsListEntry(const ShipEntryPacket& data) {
    Menu::instance->shipInventory.HandleEntry(data);
}

void HandleShipStatsPacket(const ShipStatsPacket& data) {
    Menu& menu = *Menu::instance;
    // Type 0 stands for no ship: the screens are closed, an error is shown and the stats screen is
    // not filled.
    if (data.shipType == 0) {
        menu.CloseAllScreens();
        GameLogic::SmallNotification("Error", "Ship ID = 0.", 5);
        return;
    }
    menu.shipStats.Fill(data);
}

} // namespace Tessaryne::PacketHandling
