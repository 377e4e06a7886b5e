#pragma once

#include "core/messages/social.h"
#include "engine/ui/list.h"
#include "engine/ui/screen.h"

namespace Tessaryne {

/// Asks the server for a trade with another player.
class TradeRequestScreen : public ui::Screen {
public:
    TradeRequestScreen();

    void OpenTradeRequestScreen() { Show(); }
    void CloseTradeRequestScreen() { Hide(); }
    void RequestTrade();

    ui::Button close{this, "close", [this] { CloseTradeRequestScreen(); }};
    ui::TextInput tradeRequestNameInput{this, "tradeRequestNameInput"};
    ui::Button request{this, "request", [this] { RequestTrade(); }};
};

/// Another player asks to trade.
class TradeAcceptScreen : public ui::Screen {
public:
    TradeAcceptScreen();

    void OpenTradeAcceptScreen(const QString& requestersName);
    void AcceptTradeRequest();
    void DeclineTradeRequest();
    void CloseTradeAcceptScreen() { Hide(); }

    ui::Label requestersNameText{this, "requestersNameText"};
    ui::Button accept{this, "accept", [this] { AcceptTradeRequest(); }};
    ui::Button decline{this, "decline", [this] { DeclineTradeRequest(); }};
};

/// The window that two players share while they trade. The server holds both offers and sends them whole after
/// every change.
class TradeScreen : public ui::Screen {
public:
    /// A resource that the player can offer, with the corporation's stock of it.
    struct StorageLine : ui::Group {
        quint8 resourceID = 0;
        ui::Image icon{this, "icon"};
        ui::Label stockText{this, "stockText"};
        ui::Button add{this, "add", [this] { Enclosing<TradeScreen>()->AddResource(resourceID); }};
    };
    struct TradeEntry : ui::Group {
        ui::Image icon{this, "icon"};
        ui::Label nameOrAmountText{this, "nameOrAmountText"};
        ui::Label tierText{this, "tierText"};
        ui::Label levelText{this, "levelText"};
    };

    TradeScreen();

    void OpenTradeScreen(const QString& myName, const QString& receivingFromName);
    void CloseTradeScreen();
    void ClearTradeWindow();
    void HandleTradedResource(const TradedResource& tradedResource, bool sender);
    void UpdateTradeResourceScreen();
    void AddResource(quint8 resourceID);
    void ShowAccepted(bool mine);
    /// Lets the player pick a ship or a module to offer from the inventory.
    void OpenShipInventoryForTrade();
    void OpenModuleInventoryForTrade();

    /// Only before a trade runs, when there is nothing to cancel.
    ui::Button close{this, "close", [this] { CloseTradeScreen(); }};
    ui::Label myName{this, "myName"};
    ui::Label receivingFromName{this, "receivingFromName"};
    ui::Choice tabs{this, "tabs", {"Resources", "Consumables", "Items"}, [this](int tab) { ShowTab(tab); }};
    ui::List<StorageLine> storageLines{this, "storageLines"};
    ui::TextInput priceEntry{this, "priceEntry"};
    ui::List<TradeEntry> sendingEntryParent{this, "sendingEntryParent"};
    ui::List<TradeEntry> receivingEntryParent{this, "receivingEntryParent"};
    ui::Image senderAccepted{this, "senderAccepted", "Icons/Ui/check"};
    ui::Image recieverAccepted{this, "recieverAccepted", "Icons/Ui/check"};
    ui::Button acceptTrade{this, "acceptTrade", [this] { TradeAccepted(); }};
    ui::Button cancelTrade{this, "cancelTrade", [this] { TradeCanceled(); }};
    ui::Button openChat{this, "openChat", [] { OpenChat(); }};
    ui::Button addShip{this, "addShip", [this] { OpenShipInventoryForTrade(); }};
    ui::Button addModule{this, "addModule", [this] { OpenModuleInventoryForTrade(); }};

    /// From the server's opening of a trade to its close, also while an inventory is open to pick from.
    bool trading = false;

private:
    /// Swaps the trade for an inventory whose picks go into the offer, with a way back to the trade.
    void OpenInventoryForTrade(bool& picking, void (*request)(), ui::Screen& inventory, ui::Button& backToTrade);
    void ShowTab(int tab);
    void TradeAccepted();
    void TradeCanceled();
    static void OpenChat();
};

} // namespace Tessaryne
