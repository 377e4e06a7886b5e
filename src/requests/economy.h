/*
 * Each request packs a code byte and its arguments into a small message and hands it to Send. The
 * functions return nothing, so a caller gets no result from the call itself; the Handle functions
 * take the economy messages that arrive.
 */
#pragma once

#include "core/messages/economy.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
inline constexpr quint8 requestMoreData = 1, requestStopCorpStatsUpdates = 3, requestCorpStatsUpdates = 10,
                        requestMoney = 11, requestCorpLevel = 60;
// A code has meaning only together with its message type: 3 as a SendByte stops the statistics,
// while 3 as a SendByteInt asks for a fleet. Zero is an ordinary code here.
inline constexpr quint8 changeIncomeVisibility = 15, setTrackerResourceID = 5, requestIncomePacket = 0;
} // namespace Code

inline void RequestMoney() {
    Send(SendByte{Code::requestMoney});
}
inline void RequestCorpLevel() {
    Send(SendByte{Code::requestCorpLevel});
}
/// The statistics keep coming until they are stopped.
inline void RequestCorpStatsUpdates() {
    Send(SendByte{Code::requestCorpStatsUpdates});
}
inline void RequestStopCorpStatsUpdates() {
    Send(SendByte{Code::requestStopCorpStatsUpdates});
}
inline void RequestMoreData() {
    Send(SendByte{Code::requestMoreData});
}
inline void ChangeIncomeVisibility(quint8 setting) {
    Send(SendByteByte{Code::changeIncomeVisibility, setting});
}
// Both ids are bytes, so swapped arguments would still compile; the tracker travels first.
inline void SetTrackerResourceID(quint8 trackerID, quint8 resourceID) {
    Send(SendByteByteByte{Code::setTrackerResourceID, trackerID, resourceID});
}
inline void RequestIncomePacket(qint32 planetID) {
    Send(SendByteInt{Code::requestIncomePacket, planetID});
}

void HandleMoneyPacket(const MoneyPacket& data);
void HandleCorpDataPacket(const CorpDataPacket& data);
void HandleCorpWideStats(const CorpWideStats& data);
void HandleMoreDataPacket(const MoreDataPacket& data);
void HandleCorpLevel(const CorpLevel& data);

} // namespace Tessaryne::PacketHandling
