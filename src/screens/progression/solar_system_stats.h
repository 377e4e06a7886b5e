/*
 * Declares the screen on which a stellar representative is shown and honorariums are spent, with
 * its buttons bound to the methods that they run.
 */
#pragma once

#include "engine/ui/screen.h"
#include "screens/framework/help_box.h"
#include "screens/progression/leaders.h"

namespace Tessaryne {

/// The shown system as its stellar representative sees it, with the honorariums that the system has earned.
class SolarSystemStatsScreen : public ui::Screen {
public:
    SolarSystemStatsScreen();

    void OpenSolarSystemStatsScreen();
    void CloseSolarSystemStatsScreen();
    void SpendHonorariums();

    ui::Button close{this, "close", [this] { CloseSolarSystemStatsScreen(); }};
    LeaderEntry stellarRepEntry{this, "stellarRepEntry"};
    ui::Label noRepText{this, "noRepText", "This system has no Stellar Representative. Assign one to govern it."};
    // Starts without an action; the constructor assigns one that hides this screen and opens the
    // choice of representative in the leader inventory.
    ui::Button representatives{this, "representatives", nullptr};
    ui::Label honorariumCountText{this, "honorariumCountText"};
    ui::Label nextHonorariumInText{this, "nextHonorariumInText"};
    // Free text: SpendHonorariums parses it and checks its range before anything is sent.
    ui::TextInput honorariumInput{this, "honorariumInput"};
    ui::Button spend{this, "spend", [this] { SpendHonorariums(); }};
    HelpButton help{this, "help", "honorariums"};
};

} // namespace Tessaryne
