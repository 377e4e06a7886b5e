#pragma once

#include "core/messages/battle.h"
#include "core/messages/economy.h"
#include "engine/ui/screen.h"
#include "screens/rows/text_pair.h"

namespace Tessaryne {

/// The outcome of a battle: who won, the experience each side gained, and the hull each ship has left.
class BattleResultsScreen : public ui::Screen {
public:
    BattleResultsScreen();

    void Fill(const BattleResultPacket& data);
    void CloseBattleResultsScreen() { Hide(); }

    ui::Label resultsWonLost{this, "resultsWonLost"};
    ui::Label resultsAttacker{this, "resultsAttacker"};
    ui::Label resultsAttackerCorpLevel{this, "resultsAttackerCorpLevel"};
    ui::Label attackerEXPGained{this, "attackerEXPGained"};
    ui::Label resultsDefender{this, "resultsDefender"};
    ui::Label resultsDefenderCorpLevel{this, "resultsDefenderCorpLevel"};
    ui::Label defenderEXPGained{this, "defenderEXPGained"};
    ui::Panel resultsScreenLeftColorPanel{this, "resultsScreenLeftColorPanel"};
    ui::Panel resultsScreenRightColorPanel{this, "resultsScreenRightColorPanel"};
    TextPairs attackerFleetSlotsText{&resultsScreenLeftColorPanel, "attackerFleetSlotsText", 12};
    TextPairs defenderFleetSlotsText{&resultsScreenRightColorPanel, "defenderFleetSlotsText", 12};
    ui::Button close{this, "close", [this] { CloseBattleResultsScreen(); }};
};

struct LootEntry : ui::Group {
    ui::Image icon{this, "icon"};
    ui::Label nameText{this, "nameText"};
    ui::Label countText{this, "countText"};
};

/// What a battle or a crate brought in: credits first, then each material.
class LootScreen : public ui::Screen {
public:
    static constexpr int lootSlots = 24;

    LootScreen();
    void UpdateLootScreen(const LootScreenPacket& data);

    ui::Label descText{this, "descText"};
    ui::List<LootEntry> entries{this, "entries"};
    ui::Button close{this, "close", [this] { Hide(); }};
};

} // namespace Tessaryne
