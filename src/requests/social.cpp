/*
 * Hands the server's messages about rankings, logs, alliances, parties, the bulletin board, the
 * bazaar and trades to their screens. Apart from trade updates and trade requests the data is
 * passed straight on. An update depends on the state of the trade screen, and a request on the
 * player's block list.
 */
#include "requests/social.h"
#include "catalogue/text.h"

#include "requests/bazaar.h"
#include "requests/chat.h"
#include "screens/framework/menu.h"
#include "screens/social/alliance.h"
#include "screens/social/bazaar.h"
#include "screens/social/party.h"
#include "screens/social/records.h"
#include "screens/social/trade.h"

namespace Tessaryne::PacketHandling {
namespace {

// Read anew on each call, so the menu must exist before any of these messages is handled.
Menu& menu() {
    return *Menu::instance;
}

} // namespace

void HandleTopPlayersPacket(const TopPlayersPacket& data) {
    menu().topPlayers.Fill(data);
}

void HandleLogsMessages(const LogsMessagesPacket& data) {
    menu().logs.AddLine(data);
}

void HandleAllianceScreen(const AllianceScreenPacket& data) {
    menu().alliance.Fill(data);
}

void HandleAllianceMemberData(const AllianceMemberData& data) {
    menu().alliance.ShowMember(data);
}

void HandleSendPartyScreen(const SendPartyScreen& data) {
    menu().party.Fill(data);
}

void HandleSendPublicParties(const SendPublicParties& data) {
    menu().party.ShowPublicParties(data);
}

void HandleBulletinBoard(const BulletinBoard& data) {
    menu().bulletinBoard.Fill(data);
}

void HandleSendBazaarListings(const SendBazaarListings& data) {
    menu().bazaar.Fill(data);
}

void HandleTradeScreenPacket(const TradeScreenPacket& data) {
    menu().trade.OpenTradeScreen(data.myName, data.receivingFromName);
}

void HandleTradeUpdatePacket(const TradeUpdatePacket& data) {
    // An update belongs to a trade that is open, even while an inventory stands in front of its window.
    TradeScreen& trade = menu().trade;
    if (!trade.trading)
        return;
    // The window is emptied and refilled from the packet's two lists; without this step old
    // entries would remain beside the new ones.
    trade.ClearTradeWindow();
    // The flag tells the sides apart: true for what is sent, false for what is received.
    for (const TradedResource& entry : data.sentResources)
        trade.HandleTradedResource(entry, true);
    for (const TradedResource& entry : data.receivingResources)
        trade.HandleTradedResource(entry, false);
}

void HandleTradeRequest(const SendByteString& data) {
    // Hidden before the block list is checked, so it goes away for a blocked player too.
    menu().tradeRequest.Hide();
    if (!menu().chat.Blocks(data.myString))
        return menu().tradeAccept.OpenTradeAcceptScreen(data.myString);
    // The blocked case opens no prompt, and with systemEnabled off it shows no message either.
    if (GameVariables.systemEnabled)
        SystemMessage(literal(data.myString) + " tried to trade with you but they are on your block list.");
}

} // namespace Tessaryne::PacketHandling
