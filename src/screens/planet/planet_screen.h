#pragma once

#include "core/shell/timers.h"
#include "engine/ui/screen.h"
#include "screens/economy/income_view.h"
#include "screens/planet/planet_figures.h"

namespace Tessaryne {

/// Where the player looks over the viewed planet and acts on it: two side panels, with the building slots between
/// them. A slot's own panels take their place while they are open.
class PlanetScreen : public ui::Screen {
public:
    PlanetScreen();

    /// Opens the screen on its statistics.
    void Open();
    /// False for a star, which has no screen, or while the camera is moving. An asteroid opens without slots.
    bool OpenBuildingSlotsScreen();
    void CloseBuildingSlotsScreen();
    void OpenPlanetStatsScreen();
    /// Returns from a slot's panels to the slots and the statistics, or to the list of owned planets that the
    /// building was opened from.
    void BuildingStatsScreenBack();
    /// Shows the slots and the statistics, on a view that turns.
    void ShowSlots();
    /// Shows one of the statistics, the building information and the slot resources, and hides the other two.
    void ShowPanel(ui::Widget& panel);
    /// The same, for the next time the screen shows.
    void PickPanel(ui::Widget& panel);
    /// Leaves this screen, on its statistics, for the list of owned planets that a building was opened from.
    void ReturnToPlanetsOwned();

    void Fill(const PlanetScreenPacket& data);
    void ShowDestroyButton(bool destroying);
    /// Moves the open screens on to a newly selected body, or closes them for a star.
    void BodySelected();

    ui::Panel planetStatsScreen{this, "planetStatsScreen"};
    ui::Panel planetRegularModeLeft{&planetStatsScreen, "planetRegularModeLeft"};
    ui::Label title{&planetRegularModeLeft, "title"};
    ui::Button planetLeft{&planetRegularModeLeft, "planetLeft", [this] { StepOwnPlanet(false); }};
    ui::Button planetRight{&planetRegularModeLeft, "planetRight", [this] { StepOwnPlanet(true); }};
    PlanetFigures figures{&planetRegularModeLeft, "figures"};
    ui::Button colonizeButton{&planetRegularModeLeft, "colonizeButton", nullptr};
    ui::Button pirateButton{&planetRegularModeLeft, "pirateButton", nullptr};
    ui::Button defensesButton{&planetRegularModeLeft, "defensesButton", nullptr};
    ui::Button invadeButton{&planetRegularModeLeft, "invadeButton", nullptr};
    TimerTick piracyCooldown{&planetRegularModeLeft, "piracyCooldown"};
    ui::Button renameButton{&planetRegularModeLeft, "renameButton", nullptr};
    ui::Button abandonButton{&planetRegularModeLeft, "abandonButton", nullptr};
    ui::Button destroyButton{&planetRegularModeLeft, "destroyButton", nullptr};
    ui::Button planetCreationRushButton{&planetRegularModeLeft, "planetCreationRushButton", nullptr};
    ui::Button terraformButton{&planetRegularModeLeft, "terraformButton", nullptr};
    ui::Button consumablesButton{&planetRegularModeLeft, "consumablesButton", nullptr};
    ui::Button systemButton{&planetRegularModeLeft, "systemButton", nullptr};
    ui::Button guideOverlayButton{&planetRegularModeLeft, "guideOverlayButton", nullptr};

    ui::Panel planetRegularModeRight{&planetStatsScreen, "planetRegularModeRight"};
    IncomeView income{&planetRegularModeRight, "income"};
    ui::Button refreshIncome{&planetRegularModeRight, "refreshIncome", nullptr};
    ui::Button close{&planetRegularModeRight, "close", [this] { CloseBuildingSlotsScreen(); }};

    /// The parents of the screens that are hidden with the statistics, and with this whole screen.
    engine::Object slotsPlace{&planetStatsScreen, "Slots"}, panelsPlace{this, "Panels"};

private:
    void HandleColonizeInvadeButtons();
    void StepOwnPlanet(bool right);

    qint32 shownKey_ = 0;
    bool canSelectNextPlanet_ = true;
};

} // namespace Tessaryne
