/*
 * Shows the player's battles in three lists and announces changes with a short banner. HandleList
 * takes a packet for one list type, replaces that list, and lets BattleEntry::Fill write each row.
 * Clicks go back out through PacketHandling, using the planet key or battle ID kept by the row or
 * line.
 */
#include "screens/battle/battle_management.h"

#include "catalogue/custom_colors.h"
#include "catalogue/game_variables.h"
#include "catalogue/text.h"
#include "core/shell/game_logic.h"
#include "requests/battles.h"
#include "requests/planet_view.h"
#include "scene/space/planet.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"

namespace Tessaryne {
namespace {

struct ListLook {
    const char* header;
    /// The header of an empty list.
    const char* empty;
};

// The keys are the list types that HandleList accepts; a type needs an entry here before its
// packets have any effect.
const std::map<quint8, ListLook> listLooks{
    {1, {"Active Battles:", "Active Battles:\n\nNo Active Battles"}},
    {2, {"Incoming Attacks:", "Incoming Attacks:\n\nNo Incoming Attacks"}},
    {3, {"Allies Being Attacked:", "Allies Being Attacked:\n\nNo Allies Being Attacked"}},
};

} // namespace

void BattleEntry::Fill(const BattleEntryData& data) {
    // Kept for ViewClicked, so a row must be filled before it can lead to its planet.
    planetPrimaryKey = data.planetID;
    enemyNameText.SetText(literal(data.enemyName));
    cpText.SetText("CP: " + Format(data.combatPower, "#,##0"));
    enemyCPText.SetText("CP: " + Format(data.enemyCombatPower, "#,##0"));
    fleetNameText.SetText(literal(data.fleetName) + " VS " + literal(data.enemyFleetName));
    starNameText.SetText(": " + literal(data.starName));
    planetNameText.SetText(": " + literal(data.planetName));
    // A battle with no seconds left has no countdown, so the ticker is hidden and its time is not
    // set.
    timeTillAttackTicker.SetShown(data.secondsTillBattle > 0);
    if (data.secondsTillBattle > 0)
        timeTillAttackTicker.SetTimeRemaining("ETA: ", data.secondsTillBattle, true);
}

void BattleEntry::ViewClicked() const {
    PacketHandling::GoToPlanetByPrimaryKey(planetPrimaryKey);
}

BattleManagementScreen::BattleManagementScreen()
    : Screen("BattleManagementScreen"),
      viewDefenseBattlesToggle(this, "viewDefenseBattlesToggle", PacketHandling::ToggleAutoViewDefenseBattles),
      displayNPCAttacksToggle(this, "displayNPCAttacksToggle", PacketHandling::ToggleShowNPCBattles),
      displayAllyNPCAttacksToggle(this, "displayAllyNPCAttacksToggle", PacketHandling::ToggleShowAllyNPCBattles) {
    // Feeds an empty list of each type through the usual path, so that the headers say there are
    // no battles until a first packet arrives.
    for (const auto& [type, look] : listLooks)
        HandleList({type, {}});
    // Shown while the viewed planet has an attacker in orbit.
    observe.Hide();
}

void BattleManagementScreen::OpenBattleManagementScreen() {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::BattleManagement);
    Show();
    PacketHandling::OpenBattleManagementScreen();
    menu.corpHub.CloseShipDeckScreen();
    menu.MenuOpen(true, false, false, false);
}

void BattleManagementScreen::CloseBattleManagementScreen() {
    Menu& menu = *Menu::instance;
    menu.TempUnhideChat();
    Hide();
    PacketHandling::CloseBattleManagementScreen();
    menu.MenuOpen(false, false, false, false);
}

void BattleManagementScreen::ObserveBattle() {
    // The planet is read before the screen closes, so the request names the one that was selected
    // at the click.
    if (const Planet* planet = GameVariables.planetSelected) {
        // The battle takes the whole view, which this list would cover.
        CloseBattleManagementScreen();
        PacketHandling::ObserveBattle(planet->primaryKey);
    } else
        GameLogic::SmallNotification("Sorry", "No planet selected!", 5);
}

void BattleManagementScreen::HandleList(const BattleManagementPacket& data) {
    const auto look = listLooks.find(data.listType);
    ui::List<BattleEntry>& rows = data.listType == 1   ? battleEntryActiveParent
                                  : data.listType == 2 ? battleEntryIncomingParent
                                                       : battleEntryAllyIncomingParent;
    ui::Label& header = data.listType == 1   ? activeBattlesText
                        : data.listType == 2 ? incomingBattlesText
                                             : incomingAllyBattlesText;
    // An unknown type has been matched with the ally list above by the last branch of each choice,
    // so this must return before anything is cleared or written.
    if (look == listLooks.end())
        return;
    // Each packet stands for the whole list, so old rows go first, even when no new ones follow.
    rows.Clear();
    if (data.battlesList.empty()) {
        header.SetText(look->second.empty);
        return;
    }
    header.SetText(look->second.header);
    for (const BattleEntryData& record : data.battlesList) {
        BattleEntry& row = rows.Add();
        row.listType = data.listType;
        row.Fill(record);
    }
}

ActiveBattleLine::ActiveBattleLine()
    : line(this, "line", [this] {
          // Clicks are ignored while the camera is still on its way.
          if (Menu::instance->camera.doneLerping)
              PacketHandling::ViewBattle(battleID);
      }) {
    Hide();
}

// Its plate stands only once an effect has given it a colour and words.
BattleStatusBanner::BattleStatusBanner() : Screen("BattleStatusBanner", ui::Layer::Notice) {
    battleStatusChanged.Hide();
}

void BattleStatusBanner::PlayBattleStatusChangedEffect(quint8 effectID) {
    static const std::map<quint8, std::pair<QColor, QString>> looks{
        {1, {CustomColors::activeBattleGreenColor, "Battle started"}},
        {2, {CustomColors::incomingBattleRedColor, "Incoming attack"}},
        {3, {CustomColors::incomingAllyBattleOrangeColor, "An ally is under attack"}},
    };
    const auto look = looks.find(effectID);
    // An unknown effect leaves a banner that is already showing, and its timer, as they are.
    if (look == looks.end())
        return;
    battleStatusChanged.SetColor(look->second.first);
    battleStatusChanged.Show();
    text.SetText(look->second.second);
    Show();
    // Numbers each showing, so that an earlier timer cannot hide a later banner. With effects at 0
    // and 3 seconds, the timer at 5 finds 1 against 2 and does nothing, and the one at 8 hides the
    // banner.
    const unsigned shown = ++shown_;
    Menu::instance->After(engine::Seconds(5), [this, shown] {
        if (shown == shown_)
            Hide();
    });
}

} // namespace Tessaryne
