#pragma once

#include "core/messages/economy.h"
#include "standin/server.h"

namespace standin {

/// What a session's corporation owns. Other features change it, then send it.
struct Treasury {
    Treasury();

    MoneyPacket money{1'284'500, 42, 12, 1500, 310};
    std::array<float, 256> stocks{};
    CorpDataPacket record;
};

void SendMoney(Session& session);
/// Adds to a stock, or takes from it down to none, and sends it.
void ChangeStock(Session& session, quint8 id, float change);
/// Sends every stock, and the storage space.
void SendStocks(Session& session);
/// Sends the income of the viewed planet, or of the whole corporation.
void SendIncome(Session& session, bool global);
/// The statistics of the player's corporation.
CorpWideStats CorporationStats();

} // namespace standin
