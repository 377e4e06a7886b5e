/*
 * Shows a corporation's figures in two modes, the main statistics and further lifetime data.
 * Opening it only sends the request and clears the view; the screen appears when Display()
 * receives the figures. awaitingFigures_ marks that gap and tells an answer to the player's own
 * request from figures that arrive unasked. Each way of leaving also asks the server to stop its
 * updates.
 */
#include "screens/economy/corp_stats.h"

#include "catalogue/game_variables.h"
#include "catalogue/server_values.h"
#include "catalogue/text.h"
#include "requests/economy.h"
#include "screens/economy/corp_hub.h"
#include "screens/economy/menu_text.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"

namespace Tessaryne {

CorpStatsScreen::CorpStatsScreen() : Screen("CorpStats"), visibilitySettings_(ServerValues("incomeVisibility", 3)) {
    SetMoreDataShown(false);
}

void CorpStatsScreen::OpenCorpStatsScreen() {
    Menu& menu = *Menu::instance;
    // The action guard is asked first, so it is consulted even when the camera then turns the
    // request down.
    if (!GameVariables.BeginAction() || !menu.camera.doneLerping)
        return;
    menu.AddPreviousScreenViewed(ScreenID::CorpStats);
    PacketHandling::RequestCorpStatsUpdates();
    moreDataButton.Show();
    incomeVisibilityDropdown.Show();
    SetMoreDataShown(false);
    // The screen itself waits for its figures, so that it never shows those of the last corporation viewed.
    awaitingFigures_ = !Shown();
    // The hub is closed before the menu call, as it leaves the choice of what shows next to its
    // caller.
    Menu::instance->corpHub.CloseShipDeckScreen();
    Menu::instance->MenuOpen(true, false, false, false);
}

void CorpStatsScreen::TakeOverView() {
    Menu::instance->corpHub.CloseShipDeckScreen();
    Menu::instance->MenuOpen(true, false, false, false);
    Show();
}

void CorpStatsScreen::StopUpdates() {
    // Nothing is sent when the screen is not open, so callers may use this without checking first.
    if (!Open())
        return;
    // Clearing the flag drops the pending request: figures still on their way will then count as
    // unasked.
    awaitingFigures_ = false;
    Hide();
    PacketHandling::RequestStopCorpStatsUpdates();
}

void CorpStatsScreen::CloseCorpStatsScreen() {
    // Unlike StopUpdates(), this also picks what comes next: it resets the mode and returns to the
    // hub.
    awaitingFigures_ = false;
    PacketHandling::RequestStopCorpStatsUpdates();
    Hide();
    SetMoreDataShown(false);
    Menu::instance->MenuOpen(false, false, true, false);
    Menu::instance->corpHub.OpenShipDeckScreen(true);
}

void CorpStatsScreen::SetMoreDataShown(bool shown) {
    // The two modes share the screen, and setting both from one flag keeps exactly one of them
    // shown.
    corpStatsMode.SetShown(!shown);
    moreDataMode.SetShown(shown);
}

void CorpStatsScreen::OpenMoreDataMode() {
    // The back key comes here with the screen closed.
    if (!Shown())
        OpenCorpStatsScreen();
    else if (!GameVariables.BeginAction())
        return;
    // OpenCorpStatsScreen() can refuse without saying so, which makes this second check necessary.
    // It asks the action guard itself, so the branch above asks only when the screen was already
    // shown.
    if (!Open())
        return;
    Menu::instance->AddPreviousScreenViewed(ScreenID::MoreData);
    SetMoreDataShown(true);
    PacketHandling::RequestMoreData();
}

void CorpStatsScreen::OpenCorpStatsMode() {
    Menu::instance->AddPreviousScreenViewed(ScreenID::CorpStats);
    SetMoreDataShown(false);
}

void CorpStatsScreen::Display(const CorpWideStats& data) {
    // All labels are filled before the screen is shown at the end, so the last corporation's
    // figures are never seen. While it is already on view, new figures only replace the texts and
    // the mode stays as it is.
    corpNameText.SetText("Corporation Name: " + literal(data.corpName));
    allianceNameText.SetText("Alliance: " + literal(data.allianceName));
    levels.Fill(data.totalLevel, data.branches);
    holdings.SetLines({
        "Planets: " + Format(data.planetsColonized),
        "Electricity: " + Format(data.electricityUsedTotal) + "/" + Format(data.electricityMaxTotal) + "MW",
        "Efficiency: " + Format(data.efficiency, ".00") + "%",
    });
    people.SetLines({
        "Workers: " + Format(data.workersTotal, ".00") + "m",
        "Workers Max: " + Format(data.workersMaxTotal) + "m",
        "Unemployed: " + Format(data.unemployed, ".00") + "m",
        "Jobs Open: " + Format(data.jobOpenings) + "m",
        "Tourists: " + Format(data.touristsTotal, ".00") + "m",
    });
    forces.SetLines({
        "Ships: " + Format(data.numberOfShips),
        "Ship Budget: " + Format(data.totalShipUpkeep * incomeFactor),
        "Land Units: " + Format(data.numberOfLandUnits),
        "Land Unit Budget: " + Format(data.totalLandUnitUpkeep * -incomeFactor, ".00"),
    });
    victories.SetLines({
        "Pirates Defeated: " + Format(data.piratesDefeated),
        "PvP Fleet Battles Won: " + Format(data.pvpBattlesWon),
    });
    // Asked for by the player, the screen opens in the mode chosen meanwhile; another player's profile in its first.
    if (!Shown()) {
        // Reads the flag and clears it in one step, so one request accounts for one opening. The
        // next figures that find the screen hidden start in the main mode again.
        if (!std::exchange(awaitingFigures_, false))
            SetMoreDataShown(false);
        TakeOverView();
    }
}

void CorpStatsScreen::ShowMoreData(const MoreDataPacket& data) {
    // Time is sent in minutes: 125 gives 125 / 60 = 2 and 125 % 60 = 5, shown as "2:05". The
    // padding keeps that apart from "2:50".
    lifetime.SetLines({
        "Credits Spent: " + Format(data.creditsSpent),
        "Time Crystals Spent: " + Format(data.crystalsSpent),
        "Time Played: " + Format(data.minutesOnline / 60) + ":" + Format(data.minutesOnline % 60, "00"),
    });
}

void CorpStatsScreen::ShowIncomeVisibility(quint8 setting) {
    // The dropdown counts positions while the server sends a setting, so the setting's place in
    // the list is used. If the list held 1, 2 and 4, setting 4 would select index 2.
    incomeVisibilityDropdown.SetIndex(
        int(std::ranges::find(visibilitySettings_, setting) - visibilitySettings_.begin()));
}

void CorpStatsScreen::IncomeVisibilityDropdown(int index) {
    // The reverse step, from position back to setting. at() throws for an index outside the list,
    // and -1 counts as outside because it turns into a huge unsigned number.
    PacketHandling::ChangeIncomeVisibility(visibilitySettings_.at(size_t(index)));
}

} // namespace Tessaryne
