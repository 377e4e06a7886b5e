/*
 * Sends the requests for storage, production limits and trading, and declares the handlers for
 * stock and income packets.
 */
#pragma once

#include "core/messages/market.h"
#include "core/messages/storage.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
inline constexpr quint8 storageScreenOpen = 6, storageScreenClosed = 7, requestProductionLimits = 75;
// These three go out in different message types, with a float, with an int and as a plain pair of
// bytes, so their numbers do not compete with each other.
inline constexpr quint8 dumpResource = 0, applyProductionLimit = 5, requestBazaarBestPrices = 8;
} // namespace Code

inline void StorageScreenOpen() {
    Send(SendByte{Code::storageScreenOpen});
}
inline void StorageScreenClosed() {
    Send(SendByte{Code::storageScreenClosed});
}
inline void DumpResource(quint8 resourceID, float dumpAmount) {
    Send(SendByteByteFloat{Code::dumpResource, resourceID, dumpAmount});
}
inline void RequestProductionLimits() {
    Send(SendByte{Code::requestProductionLimits});
}
inline void ApplyProductionLimit(quint8 categoryID, qint32 limit) {
    Send(SendByteByteInt{Code::applyProductionLimit, categoryID, limit});
}
inline void RequestBazaarBestPrices(quint8 resourceID) {
    Send(SendByteByte{Code::requestBazaarBestPrices, resourceID});
}
// The amount is a single byte. An int of 300 would be cut to 44 on the way in, so callers have to
// stay within 255.
inline void BuySellOrder(bool buying, quint8 resourceID, quint8 amount) {
    Send(StartBuySellPacket{buying, resourceID, amount});
}

void HandleStorageSpacePacket(const StorageSpacePacket& data);
void HandleIncomeMaterialsPacket(const IncomeMaterialsPacket& data);
void HandleMaterial(const MaterialPacket& data);
void HandleMaterialsPacket(const MaterialsPacket& data);

} // namespace Tessaryne::PacketHandling
