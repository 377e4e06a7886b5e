/*
 * Shows the missions and the campaign's chapters as two tabs of one screen, and turns campaign
 * progress into locks on alien hulls in the production screen. The rows are built once from fixed
 * tables; opening the missions requests their state, while the campaign tab waits for no answer. A
 * campaign ID drives both the chapters and the hulls, through two methods that share the limits
 * 17, 65 and 120.
 */
#include "screens/progression/missions_screen.h"

#include "catalogue/sprites.h"
#include "requests/missions.h"
#include "scene/audio/button_audio.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/military/production.h"

namespace Tessaryne {
namespace {

/// In the order of the server's flags. The twentieth is the daily mission.
const std::array<const char*, 33> missions{
    "Build a Worker Habitat",
    "Build a Resort",
    "Build a Solar Array",
    "Build a Water Havester",
    "Build a Mine",
    "Build a Refinery",
    "Build a Storage",
    "Build a Space Port",
    "Build a ship",
    "Create a fleet",
    "Give a fleet its ships",
    "Defeat a pirate fleet",
    "Explore a star",
    "Build a Colony Ship",
    "Colonize a second planet",
    "Build a Supercomputer",
    "Research an upgrade",
    "Hire a leader",
    "Join or found an alliance",
    "Daily: Hunt the pirates",
    "Build a Module Facility",
    "Equip a ship with a module",
    "Sell on the bazaar",
    "Fulfill a special order",
    "Distribute consumables",
    "Terraform a planet",
    "Build a Corporate Hub",
    "Build an Orbital Railgun",
    "Beat a challenge fleet",
    "Reach Corp level 10",
    "Create a planet",
    "Assign a Stellar Representative",
    "Reach Corp level 20",
};

/// The alien hulls under each of the twelve campaign locks: six opened by the first chapter, three by the second and
/// three by the third.
constexpr std::array<quint8, 12> alienShipLocks{150, 152, 153, 158, 159, 162, 151, 154, 156, 155, 160, 161};

struct Chapter {
    const char *title, *description;
};
// An entry's index is what ShowChapters compares with the number of finished chapters, so the
// order here is the order in which chapters open.
const std::array<Chapter, 5> chapters{{
    {"Chapter 1: First Contact", "Answer the distress call from the edge of the system and learn who sent it."},
    {"Chapter 2: The Long Reach", "Follow the signal out among the stars, and hold the lanes against the raiders."},
    {"Chapter 3: The Ziggurat", "Take the fight to the alien homeworlds and find what guards them."},
    {"Chapter 4: Aldenari", "Face what waits at the heart of the alien worlds."},
    {"Chapter 5", "The story goes on in a later update."},
}};

} // namespace

// Rows are added in table order, so a mission's row has the same index as its flag: row 19 is the
// daily mission. Ticks start empty, with the first chapter visible and the missions tab in front.
MissionsScreen::MissionsScreen() : Screen("MissionsScreen") {
    for (const char* mission : missions) {
        MissionRow& row = missionRows.Add();
        row.titleText.SetText(mission);
        row.tickbox.SetSprite(Sprites::GetCheckboxForBool(false));
        // Missions have a title and no description, while the chapters fill both labels of the
        // same row type.
        row.descText.Hide();
    }
    for (const Chapter& chapter : chapters) {
        MissionRow& row = chapterRows.Add();
        row.titleText.SetText(chapter.title);
        row.descText.SetText(chapter.description);
        row.tickbox.SetSprite(Sprites::GetCheckboxForBool(false));
    }
    ShowChapters(0);
    ShowMode(0);
}

void MissionsScreen::OpenMissionsScreen() {
    // The ticks of the last visit, or none at all, would show until the server's answer.
    Await("Fetching your missions…");
    Open(false);
    PacketHandling::RequestMissions();
}

// Both tabs share one waiting state, so a missions request that is still unanswered would
// otherwise keep the campaign waiting too.
void MissionsScreen::OpenCampaignScreen() {
    // The campaign's chapters are known here; they wait for nothing.
    Arrived();
    Open(true);
}

void MissionsScreen::Open(bool campaign) {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::Missions);
    menu.corpHub.CloseShipDeckScreen();
    menu.HandleHidePlanets();
    menu.TempHideChat();
    menu.MenuOpen(true, false, false, false);
    Show();
    campaign ? ToggleCampaignMode() : ToggleMissionsMode();
}

void MissionsScreen::CloseMissionsScreen() {
    Menu& menu = *Menu::instance;
    menu.HandleUnhidePlanets();
    menu.TempUnhideChat();
    menu.corpHub.OpenShipDeckScreen(true);
    Hide();
}

// The tab sound depends on the screen being up already, so choosing a tab while it is hidden stays
// silent. Tab 0 is the missions and 1 the campaign; another number would hide both panels.
void MissionsScreen::ShowMode(int tab) {
    if (Shown())
        ButtonAudio::PlayChangeTabSound();
    tabs.SetIndex(tab);
    missionsPanel.SetShown(tab == 0);
    campaignPanel.SetShown(tab == 1);
}

// Turns a campaign ID into the number of finished chapters: up to 2 gives 0, 17 to 64 gives 1, 65
// to 119 gives 2, and 120 or more gives 3. The highest limit has to be tested first, as 130 also
// passes the lower ones. IDs 3 to 16 leave the rows as they stand.
void MissionsScreen::SetupCampaignMissionsScreen(qint16 campaignID) {
    if (campaignID <= 2)
        ShowChapters(0);
    else if (campaignID >= 17)
        ShowChapters(campaignID >= 120 ? 3 : campaignID >= 65 ? 2 : 1);
}

// Sets the state that SetupAlienShipsUnlocked builds on, since that method opens locks and closes
// none.
void MissionsScreen::LockAlienShips() {
    for (const quint8 ship : alienShipLocks)
        Menu::instance->production.SetCampaignLock(ship, true);
}

// Opens the leading part of alienShipLocks, so the order of that table matters. ID 70 gives 9: the
// first six hulls and then 151, 154 and 156 open, while 155, 160 and 161 keep the lock state they
// had.
void MissionsScreen::SetupAlienShipsUnlocked(qint16 campaignID) {
    // For whole numbers, > 64 and > 16 are the same limits as >= 65 and >= 17 in
    // SetupCampaignMissionsScreen, and the two methods have to change together.
    const size_t open = campaignID >= 120 ? 12 : campaignID > 64 ? 9 : campaignID > 16 ? 6 : 0;
    for (size_t lock = 0; lock < open; ++lock)
        Menu::instance->production.SetCampaignLock(alienShipLocks[lock], false);
}

// Ticks the finished chapters and shows the next one unticked. With done at 1, rows 0 and 1 are
// visible and row 0 is ticked; with 3, four rows are visible and three are ticked.
void MissionsScreen::ShowChapters(int done) {
    // The fifth chapter is not offered yet.
    for (int i = 0; i < chapterRows.Size(); ++i) {
        MissionRow& row = *chapterRows.At(i);
        row.SetShown(i <= done && i < 4);
        row.tickbox.SetSprite(Sprites::GetCheckboxForBool(i < done));
    }
}

} // namespace Tessaryne
