/*
 * Carries bazaar listings, bazaar orders and the stock and prices of shops. A shop's data is split
 * over two messages that share NPCShopItem: one lists ids with stock, the other gives the stock
 * and costs of a single item.
 */
#pragma once

#include "core/messages/message.h"

namespace Tessaryne {

struct BazaarListing {
    qint32 primaryKey = 0;
    QString sellerName;
    quint8 resourceID = 0;
    qint32 price = 0, count = 0;
    bool buying = false;
    // WIRE_FIELDS gives no message id, so a listing travels inside SendBazaarListings.
    WIRE_FIELDS(primaryKey, sellerName, resourceID, price, count, buying)
};

struct SendBazaarListings {
    bool myListings = false, viewingCheapest = false;
    std::vector<BazaarListing> bazzarListings;
    MESSAGE(SendBazaarListings, myListings, viewingCheapest, bazzarListings)
};

struct AddBazaarListing {
    bool buying = false;
    quint8 resourceID = 0;
    qint32 price = 0, count = 0;
    MESSAGE(AddBazaarListing, buying, resourceID, price, count)
};

struct StartBuySellPacket {
    bool buying = false;
    quint8 resourceID = 0, amount = 0;
    MESSAGE(StartBuySellPacket, buying, resourceID, amount)
};

/// The cost type that means that there is no such cost.
inline constexpr quint8 noCost = 200;

struct NPCShopItem {
    quint8 resourceID = 0;
    qint16 stock = 0;
    qint32 creditCost = 0;
    // An item read from NPCShopPacket keeps noCost here, because that message carries no costs.
    quint8 cost2Type = noCost;
    qint32 cost2 = 0;
    quint8 cost3Type = noCost;
    qint32 cost3 = 0;
};

struct NPCShopPacket {
    quint8 shopID = 0;
    std::vector<NPCShopItem> itemsArray;

    MESSAGE_NAME(NPCShopPacket)
    void Fields(auto& io) {
        io(shopID);
        io.List(itemsArray, [&](NPCShopItem& item) { io(item.resourceID, item.stock); });
    }
};

struct NPCItemPacket {
    NPCShopItem item;

    // The resourceID is not sent, so it stays 0 on reading and the receiver has to know from
    // elsewhere which item this is.
    MESSAGE_NAME(NPCItemPacket)
    void Fields(auto& io) { io(item.stock, item.creditCost, item.cost2Type, item.cost2, item.cost3Type, item.cost3); }
};

} // namespace Tessaryne
