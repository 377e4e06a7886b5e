/*
 * Sends the player's bazaar requests and declares the handler for the listings that arrive. A
 * listing that already exists is addressed by its primary key together with its resource.
 */
#pragma once

#include "core/messages/market.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
// SendByte
inline constexpr quint8 myBazaarListings = 56, cheapestBazaarListings = 58, highestBuyListings = 86;
// SendByteByte
inline constexpr quint8 publicSellListings = 22, publicBuyListings = 29;
// SendByteByteInt and SendByteByteIntInt
inline constexpr quint8 removeBazaarListing = 1, buySellBazaarListing = 1;
} // namespace Code

inline void RequestPublicBazaarListings(quint8 resourceID, bool buyOrders) {
    // The flag changes only the code: true sends 29 and false sends 22, with the resource as the
    // second byte in both cases.
    Send(SendByteByte{buyOrders ? Code::publicBuyListings : Code::publicSellListings, resourceID});
}
inline void RequestMyBazaarListings() {
    Send(SendByte{Code::myBazaarListings});
}
inline void RequestCheapestBazaarListings() {
    Send(SendByte{Code::cheapestBazaarListings});
}
inline void RequestHighestBuyListings() {
    Send(SendByte{Code::highestBuyListings});
}
inline void CreateBazaarListing(bool buying, quint8 resourceID, qint32 price, qint32 count) {
    Send(AddBazaarListing{buying, resourceID, price, count});
}
inline void RemoveBazaarListing(qint32 primaryKey, quint8 resourceID) {
    // The message takes the resource before the key, the reverse of the parameter order.
    Send(SendByteByteInt{Code::removeBazaarListing, resourceID, primaryKey});
}
inline void BuySellBazaarListing(qint32 primaryKey, quint8 resourceID, qint32 count) {
    // Shares the number 1 with removal; the added count makes it a SendByteByteIntInt and so
    // another request.
    Send(SendByteByteIntInt{Code::buySellBazaarListing, resourceID, primaryKey, count});
}

void HandleSendBazaarListings(const SendBazaarListings& data);

} // namespace Tessaryne::PacketHandling
