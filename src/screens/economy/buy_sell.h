/*
 * Declares the trading panel for one resource. The selected resource and the side are public state
 * that outlives a single opening, while the amounts on offer are fixed when the screen is built.
 */
#pragma once

#include "engine/ui/screen.h"
#include "screens/framework/help_box.h"
#include "screens/framework/menu_button.h"

namespace Tessaryne {

/// One resource of the storage: orders at the market's best prices, and dumping.
class BuySellScreen : public ui::Screen {
public:
    BuySellScreen();

    void BuyResourceButton(quint8 resourceID);
    void CloseResourceBuyScreen();
    // Reads the count at the moment of the call, so it has to be called again after the stock
    // changes.
    void ShowStoredAmount();
    void ShowBestPrices(qint32 highestBuyPrice, qint32 lowestSellPrice);

    // The bazaar shares these two.
    quint8 selectedResourceID = 1;
    // Change it through SetBuying() within this screen, or the captions and the side control will
    // no longer agree with what an order sends.
    bool bazaarBuyModeEnabled = false;

    ui::Image selectedResourceIcon{this, "selectedResourceIcon"};
    ui::Label bazaarResourceNameText{this, "bazaarResourceNameText"};
    ui::Label buySellStoredAmountText{this, "buySellStoredAmountText"};
    ui::Label bazaarHighestBuyPriceText{this, "bazaarHighestBuyPriceText"};
    ui::Label bazaarLowestSellPriceText{this, "bazaarLowestSellPriceText"};
    // The order of the two options matters: the callback takes index 1 for buying, and SetBuying()
    // sets the index from the flag.
    ui::Choice side{this, "side", {"Sell", "Buy"}, [this](int index) { SetBuying(index == 1); }};
    ui::List<MenuButton> orders{this, "orders"};
    ui::TextInput dumpAmountInput{this, "dumpAmountInput"};
    ui::Button dump{this, "dump", [this] { DumpResources(); }};
    ui::Button bazaar{this, "bazaar", [this] { OpenBazaar(); }};
    ui::Label resourceDumpedNotifcation{this, "resourceDumpedNotifcation", "Resources dumped."};
    HelpButton help{this, "help"};
    ui::Button close{this, "close", [this] { CloseResourceBuyScreen(); }};

private:
    void SetBuying(bool buying);
    void BuySellOrder(quint8 amount);
    void DumpResources();
    void OpenBazaar();

    // Runs parallel to orders, one amount for each button. An amount is a quint8, so a single
    // order cannot exceed 255.
    const std::vector<quint8> amounts_;
};

} // namespace Tessaryne
