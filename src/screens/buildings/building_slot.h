#pragma once

#include "core/messages/economy.h"
#include "engine/ui/widgets.h"

namespace Tessaryne {

/// One slot of the viewed planet as the server last described it. Between updates it counts its own timer down.
class BuildingSlot : public ui::Group {
public:
    /// Makes it the empty slot of that number, of which nothing is known yet.
    void Reset(quint8 slotID);
    void Apply(const BuildingSlotPacket& data);
    /// Obstacles are no buildings.
    bool isABuilding() const { return state.buildingID != 0 && (state.buildingID < 130 || state.buildingID > 149); }

    BuildingSlotPacket state;

    ui::Button info{this, "info", [this] { BuildingInfo(); }};
    ui::Button resources{this, "resources", [this] { ViewSlotResources(); }};
    ui::Image buildingIcon{this, "buildingIcon"}, specialtyIcon{this, "specialtyIcon"};
    ui::Image warningImage{this, "warningImage"}, incomeEffect{this, "incomeEffect"};
    ui::Label tierText{this, "tierText"};
    std::array<ui::Panel, 3> stars{{{this, "star1"}, {this, "star2"}, {this, "star3"}}};

    ui::Panel timer{this, "timer"};
    ui::Label timerText{&timer, "timerText"};
    ui::Button skip{&timer, "skip", [this] { SkipButton(); }};
    ui::Label skipCost{&timer, "skipCost"};
    ui::Image timeCrystalIcon{&timer, "timeCrystalIcon"}, demolishIcon{&timer, "demolishIcon"};

private:
    void BuildingInfo();
    void ViewSlotResources();
    void SkipButton();

    void StartTimer();
    void OneSecondTimer();
    void SetTimeRemainingText(qint16 seconds);
    void HandleWarning(bool storageHasSpace);

    engine::RoutineHandle ticking_;
};

} // namespace Tessaryne
