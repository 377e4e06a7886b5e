/*
 * Applies the server's money and corporation messages to the client. The player's own figures are
 * written to the one Corporation, and the screens that show them are updated in the same call.
 * Both that instance and the Menu are used without a check, so they must exist before these
 * messages are handled. HandleMoreDataPacket and HandleCorpLevel only pass figures on to a screen
 * and store nothing.
 */
#include "requests/economy.h"

#include "catalogue/corporation.h"
#include "catalogue/materials.h"
#include "catalogue/text.h"
#include "screens/battle/battle_management.h"
#include "screens/buildings/building_stats.h"
#include "screens/economy/corp_hub.h"
#include "screens/economy/corp_stats.h"
#include "screens/economy/menu_text.h"
#include "screens/framework/menu.h"
#include "screens/progression/missions_screen.h"
#include "screens/progression/solar_system_stats.h"

namespace Tessaryne::PacketHandling {

void HandleMoneyPacket(const MoneyPacket& data) {
    Menu& menu = *Menu::instance;
    // Stored ahead of the screen updates, since the two calls at the end are not given the new
    // amounts.
    Corporation::instance->credits = data.credits;
    Corporation::instance->timeCrystals = data.timecrystals;
    menu.menuText.UpdateCreditsText(data.credits);
    menu.menuText.UpdateTimeCrystalsText(data.timecrystals);
    SolarSystemStatsScreen& system = menu.solarSystemStats;
    system.honorariumCountText.SetText(": " + Format(data.honorariums));
    system.nextHonorariumInText.SetText("Next Honorarium In:\n <color=#F2D318FF>" + Format(data.nextHonorariumIn) +
                                        " Cr</color>");
    menu.menuText.UpdateTrackerText(Materials::Credits, data.credits, true);
    menu.menuText.UpdateTrackerText(Materials::TimeCrystal, data.timecrystals, false);
    menu.menuText.UpdateMilitaryBudget(data.militaryBudget * incomeFactor);
    // This and the requirement check come last, so that they run when the stored amounts and the
    // texts are already up to date.
    menu.buildingStats.Refresh();
    RequirementCheck::UpdateAll();
}

void HandleCorpDataPacket(const CorpDataPacket& data) {
    Corporation& corporation = *Corporation::instance;
    corporation.corpName = data.corpname;
    corporation.starterStarName = data.starterstarname;
    corporation.campaignID = data.campaignID;
    // The campaign decides both the missions listed and the alien ships shown as unlocked, so the
    // two calls belong together.
    Menu::instance->missions.SetupCampaignMissionsScreen(data.campaignID);
    Menu::instance->missions.SetupAlienShipsUnlocked(data.campaignID);
    Menu::instance->corpStats.ShowIncomeVisibility(data.incomeVisibility);
    // The switches show the server's settings; only the player's own change goes back.
    BattleManagementScreen& battles = Menu::instance->battleManagement;
    battles.viewDefenseBattlesToggle.SetOn(data.viewDefenseBattles);
    battles.displayNPCAttacksToggle.SetOn(data.displayNPCAttacks);
    battles.displayAllyNPCAttacksToggle.SetOn(data.displayAllyNPCAttacks);
}

void HandleCorpWideStats(const CorpWideStats& data) {
    CorpStatsScreen& screen = Menu::instance->corpStats;
    // The same message carries another player's profile, which must not become the player's own record.
    if (screen.ShowsOwnCorporation()) {
        Corporation& corporation = *Corporation::instance;
        // SendByteShort command 2 writes this level too, and it also updates the ship production
        // locks.
        corporation.corpLevel = data.totalLevel;
        corporation.economyLevel = data.branches.economyLevel;
        corporation.militaryLevel = data.branches.militaryLevel;
        corporation.wealthLevel = data.branches.wealthLevel;
        corporation.researchLevel = data.branches.researchLevel;
        corporation.workers = data.workersTotal;
        corporation.workersMax = data.workersMaxTotal;
    }
    // Runs for either kind of profile and takes its figures from the message, so another player's
    // numbers can be shown without passing through Corporation.
    screen.Display(data);
}

void HandleMoreDataPacket(const MoreDataPacket& data) {
    Menu::instance->corpStats.ShowMoreData(data);
}

void HandleCorpLevel(const CorpLevel& data) {
    // Fills the hub's level display only; the levels kept in Corporation are left as they are.
    Menu::instance->corpHub.levels.Fill(data.totalLevel, data.branches);
}

} // namespace Tessaryne::PacketHandling
