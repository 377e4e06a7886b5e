/*
 * Fills the two dialogs that follow a fight, one with its outcome and one with its loot, each from
 * a single packet. Both constructors call Await, and each fill method ends with Arrived and then
 * Show, once the widgets hold the new data. The screens are reused, so each fill must also blank
 * or hide whatever the last packet left behind.
 */
#include "screens/battle/battle_results.h"

#include "catalogue/corporation.h"
#include "catalogue/custom_colors.h"
#include "catalogue/materials.h"
#include "catalogue/ship_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/shell/custom_debug.h"

namespace Tessaryne {
namespace {

// The rows set the limit: ships past the last row are not shown, and rows past the last ship are
// cleared. With 12 rows and 5 ships, rows 5 to 11 are emptied.
void FillSide(TextPairs& rows, const std::vector<ShipOutcome>& ships) {
    for (int i = 0; i < rows.Size(); ++i) {
        if (size_t(i) < ships.size()) {
            const ShipOutcome& ship = ships[size_t(i)];
            rows.At(i)->SetText(GetShipNameFromByte(ship.shipType, false), Format(ship.currentHP, "#,##0"),
                                Sprites::GetShipIcon(ship.shipType));
        } else {
            rows.At(i)->ClearText();
        }
    }
}

} // namespace

BattleResultsScreen::BattleResultsScreen() : Screen("BattleResultsScreen", ui::Layer::Dialog) {
    close.wayOut = true;
    Await();
}

void BattleResultsScreen::Fill(const BattleResultPacket& data) {
    resultsWonLost.SetText(data.victory ? "Battle Won" : "Battle Lost");
    resultsAttacker.SetText(literal(data.attackerName));
    // A level of zero gives an empty label, as does an experience gain of zero or less.
    resultsAttackerCorpLevel.SetText(data.attackerCorpLevel ? "Corp Level: " + Format(data.attackerCorpLevel) : "");
    attackerEXPGained.SetText(data.attackerEXPGained > 0 ? "EXP +" + Format(data.attackerEXPGained, "#,##0") : "");
    resultsDefender.SetText(literal(data.defenderName));
    resultsDefenderCorpLevel.SetText(data.defenderCorpLevel ? "Corp Level: " + Format(data.defenderCorpLevel) : "");
    defenderEXPGained.SetText(data.defenderEXPGained > 0 ? "EXP +" + Format(data.defenderEXPGained, "#,##0") : "");
    FillSide(attackerFleetSlotsText, data.attackerShipList);
    FillSide(defenderFleetSlotsText, data.defenderShipList);
    // Compares the name as it came in the packet, not the form passed through literal for display.
    // With no corporation loaded, the player counts as not attacking.
    const bool playerAttacked = Corporation::instance && data.attackerName == Corporation::instance->corpName;
    resultsScreenLeftColorPanel.SetColor(playerAttacked ? CustomColors::redBGColor : CustomColors::greenBGColor);
    resultsScreenRightColorPanel.SetColor(playerAttacked ? CustomColors::greenBGColor : CustomColors::redBGColor);
    Arrived();
    Show();
}

LootScreen::LootScreen() : Screen("LootScreen", ui::Layer::Dialog) {
    // The rows are made once and only shown or hidden later, so their number is the most loot
    // lines a packet may bring.
    for (int i = 0; i < lootSlots; ++i)
        entries.Add().Hide();
    close.wayOut = true;
    Await();
}

void LootScreen::UpdateLootScreen(const LootScreenPacket& data) {
    // Credits take a row of their own: 24 materials fit alone, but with credits they make 25 lines
    // and the packet is refused.
    const int lines = int(data.resourceIDs.size()) + (data.credits > 0 ? 1 : 0);
    if (lines > lootSlots) {
        CustomDebug::Log("UpdateLootScreen: " + QString::number(lines) + " loot lines for " +
                         QString::number(lootSlots) + " entries");
        // Leaves before anything is changed, so the previous contents stay whole.
        return;
    }
    descText.SetText(data.desc);
    for (LootEntry& entry : entries.Rows())
        entry.Hide();
    int next = 0;
    // Takes the next unused row; the check above keeps next within the rows.
    const auto fill = [&](quint8 resourceID, const QString& name, qint64 count) {
        LootEntry& entry = *entries.At(next++);
        entry.icon.SetSprite(Sprites::GetResourceIcon(resourceID));
        entry.nameText.SetText(name);
        entry.countText.SetText(QString::number(count));
        entry.Show();
    };
    if (data.credits > 0)
        fill(0, "Credits", data.credits);
    // Counts are matched to materials by position, so counts needs an element for each resource
    // ID.
    for (size_t i = 0; i < data.resourceIDs.size(); ++i)
        fill(data.resourceIDs[i], Materials::Name(data.resourceIDs[i]), data.counts[i]);
    Arrived();
    Show();
}

} // namespace Tessaryne
