#pragma once

#include "engine/ui/list.h"
#include "engine/ui/screen.h"

namespace Tessaryne {

/// A mission, or a chapter of the campaign, with the box that is ticked once it is done.
struct MissionRow : ui::Group {
    ui::Image tickbox{this, "tickbox"};
    ui::Label titleText{this, "titleText"};
    ui::Label descText{this, "descText"};
};

/// The missions that teach the game, the daily one, and how far the corporation has come in the campaign.
class MissionsScreen : public ui::Screen {
public:
    MissionsScreen();

    void OpenMissionsScreen();
    void OpenCampaignScreen();
    void CloseMissionsScreen();
    void ToggleMissionsMode() { ShowMode(0); }
    void ToggleCampaignMode() { ShowMode(1); }
    /// Ticks the chapters done and offers the next one. Steps between the first chapters' bounds change nothing.
    void SetupCampaignMissionsScreen(qint16 campaignID);
    /// Takes the locks off the alien hulls of the chapters done. Locks are only ever taken off; every game scene
    /// starts with all of them on.
    void SetupAlienShipsUnlocked(qint16 campaignID);
    /// Puts every lock on, once the production screen exists.
    static void LockAlienShips();

    ui::Button close{this, "close", [this] { CloseMissionsScreen(); }};
    ui::Choice tabs{this, "tabs", {"Missions", "Campaign"}, [this](int index) { ShowMode(index); }};
    ui::Panel missionsPanel{this, "missionsPanel"};
    ui::List<MissionRow> missionRows{&missionsPanel, "missionRows"};
    ui::Label dailyPiratesText{&missionsPanel, "dailyPiratesText"};
    ui::Panel campaignPanel{this, "campaignPanel"};
    ui::List<MissionRow> chapterRows{&campaignPanel, "chapterRows"};

private:
    void Open(bool campaign);
    void ShowMode(int tab);
    void ShowChapters(int done);
};

} // namespace Tessaryne
