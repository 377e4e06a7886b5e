#pragma once

#include "core/shell/timers.h"
#include "engine/ui/screen.h"
#include "screens/ships/ship_slot.h"

namespace Tessaryne {

struct FleetScreenPacket;

/// The commander of the fleet on show.
struct FleetCommander : ui::Group {
    using Group::Group;

    qint32 primaryKey = 0;
    ui::Image portrait{this, "portrait"};
    ui::Label nameText{this, "nameText"};
    ui::Label levelText{this, "levelText"};
    ui::Label unspentText{this, "unspentText"};
    ui::Image expBar{this, "expBar"};
    ui::Label expText{this, "expText"};
    ui::Label fleetComTraitText{this, "fleetComTraitText"};
    ui::Label noCommanderText{this, "noCommanderText", "This fleet has no commander."};
    ui::Button perks{this, "perks", nullptr};
    ui::Button assign{this, "assign", nullptr};
};

/// One fleet: where it is, its twelve ship slots and its commander, with the orders that it takes.
class FleetScreen : public ui::Screen {
public:
    FleetScreen();

    void OpenFleetScreen();
    void CloseFleetScreen();
    /// `returnToMainScreen`: closing returns to the main view, else to the corporation hub.
    void ViewFleet(qint32 primaryKey, bool returnToMainScreen);
    void ViewSelectedFleet();
    /// The fleet last viewed, else the selected one; without either, the list of fleets to choose from.
    void ViewLastFleet();
    void Fill(const FleetScreenPacket& data);

    ui::Button close{this, "close", [this] { CloseFleetScreen(); }};
    ui::Label fleetScreenFleetName{this, "fleetScreenFleetName"};
    ui::Label aroundStarText{this, "aroundStarText"};
    ui::Label inOrbitAroundText{this, "inOrbitAroundText"};
    ui::Label fleetOwnerNameText{this, "fleetOwnerNameText"};
    ui::Label fleetScreenCombatPower{this, "fleetScreenCombatPower"};
    ui::Label fleetScreenUpkeep{this, "fleetScreenUpkeep"};
    ui::Label fleetScreenCrewStatus{this, "fleetScreenCrewStatus"};
    TimerTick secondsLeftExploringText{this, "secondsLeftExploringText"};
    ui::Toggle quickSelectFleetCheckmark{this, "quickSelectFleetCheckmark", [this](bool) { AddFleetToQuickSelect(); }};
    ui::List<ShipSlot> slots{this, "slots"};
    FleetCommander fleetLeaderEntry{this, "fleetLeaderEntry"};
    ui::Button renameFleetButton{this, "rename", [this] { RenameFleet(); }};
    ui::Button selectFleetButton{this, "select", [this] { SelectFleet(); }};
    ui::Button goTo{this, "goTo", [this] { GoToFleetFromFleetStats(); }};
    ui::Button programAI{this, "programAI", [this] { OpenProgramAIScreen(); }};

    /// Orders the selected fleet into the orbit of the selected body.
    static void EnterOrbit();

    bool returnToChallengeScreen = false;

private:
    /// `own`: the fleet is the player's, whose commander may be changed.
    void FillCommander(const FleetScreenPacket& data, bool own);
    void AddFleetToQuickSelect();
    void RenameFleet();
    void SelectFleet();
    void GoToFleetFromFleetStats();
    void OpenProgramAIScreen();
};

} // namespace Tessaryne
