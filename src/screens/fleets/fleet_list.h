#pragma once

#include "engine/ui/list.h"
#include "engine/ui/screen.h"

namespace Tessaryne {

struct FleetEntryPacket;

/// One fleet of the list, with its orders.
struct Fleet : ui::Group {
    /// `first`: the row heads the list, so it cannot move up.
    void Fill(const FleetEntryPacket& data, bool first);

    qint32 fleetID = 0;
    /// As sent, for the main view when this fleet becomes the selected one.
    QString fleetName;
    qint32 combatPower = 0;
    ui::Label fleetNameText{this, "fleetNameText"};
    ui::Label combatPowerText{this, "combatPowerText"};
    ui::Label shipCountText{this, "shipCountText"};
    ui::Label hpText{this, "hpText"};
    ui::Label upkeepText{this, "upkeepText"};
    ui::Label orbitingText{this, "orbitingText"};
    ui::Button view{this, "view", [this] { FleetClicked(); }};
    ui::Button select{this, "select", [this] { SelectClicked(); }};
    ui::Button goTo{this, "goTo", [this] { GoToClicked(); }};
    ui::Button erase{this, "erase", [this] { EraseClicked(); }};
    ui::Button repairButton{this, "repairButton", [this] { RepairFleet(); }};
    ui::Button unmothballButton{this, "unmothballButton", [this] { UnmothballFleet(); }};
    ui::Button moveUpArrow{this, "moveUpArrow", [this] { MoveFleetUpList(); }};
    ui::Button moveDownArrow{this, "moveDownArrow", [this] { MoveFleetDownList(); }};

private:
    void FleetClicked() const;
    void SelectClicked() const;
    void GoToClicked() const;
    void EraseClicked() const;
    void RepairFleet() const;
    void UnmothballFleet() const;
    void MoveFleetUpList() const;
    void MoveFleetDownList() const;
};

/// The corporation's fleets, as the server streams them in.
class FleetListScreen : public ui::Screen {
public:
    FleetListScreen();

    /// `openedFromTopBar`: closing returns to the main view, else to the corporation hub.
    void OpenFleetListScreen(bool openedFromTopBar);
    void CloseFleetListScreen();
    /// One streamed row. The first of a list replaces the list; the last opens the screen.
    void HandleEntry(const FleetEntryPacket& data);
    void BeginEraseFleet(qint32 fleetID);
    void SelectFleetByID(qint32 id);
    /// The row of a fleet, or none.
    const Fleet* FindFleet(qint32 fleetID) const;
    void GoToFleet(qint32 fleetID);

    ui::Button close{this, "close", [this] { CloseFleetListScreen(); }};
    ui::Button newFleet{this, "newFleet", [this] { NewFleet(); }};
    ui::List<Fleet> rows{this, "rows"};
    ui::Label noFleetsMsg{this, "noFleetsMsg", "You have no fleets yet. Create one, then add ships to it."};

    qint32 erasingFleetID = 0;

private:
    void NewFleet();
};

} // namespace Tessaryne
