#pragma once

#include <optional>

#include "core/messages/planets.h"
#include "core/shell/timers.h"
#include "engine/ui/screen.h"
#include "screens/battle/battle_management.h"
#include "screens/framework/menu_button.h"

namespace Tessaryne {

/// What stays on view over every screen of the game scene.
class StatusBar : public ui::Screen {
public:
    StatusBar();

    ui::Label loadingSolarSystemMsg{this, "loadingSolarSystemMsg", "Loading Solar System..."};
    ui::Image loadingSpinner{&loadingSolarSystemMsg, "loadingSpinner", "Icons/Ui/refresh"};
    ui::Panel fpsCanvas{this, "fpsCanvas"};
    FPSDisplay fpsText{&fpsCanvas, "fpsText"};
};

/// The interface around the 3D view while no screen is open: the top bar that describes the viewed body and the
/// fleets, the top panel of tools, and the main buttons.
class MainView : public ui::Screen {
public:
    MainView();

    void SetTopBarToLoading();
    void SetTopBarToViewingStar();
    /// Steps through the bodies of the shown system: 1 to the next, -1 to the last.
    void StepPlanetInSystem(int step);
    void SetTopPanelShown(bool shown);
    /// The campaign's current objective; an empty one takes the line away.
    void ShowObjective(const QString& objective);
    /// How far the rescue of the refugees has come, in thousands of the hundred thousand.
    void ShowRefugeesSaved(quint8 thousands);
    void ShowAsteroidMass(const AsteroidMass& data);
    /// Names the selected fleet with its figures; a figure not known leaves its line empty.
    void ShowSelectedFleet(const QString& name, std::optional<qint32> combatPower = {},
                           std::optional<QString> inSystem = {});

    ui::Label solarSystemText{this, "solarSystemText"};
    ui::Label planetNameText{this, "planetNameText"};
    ui::Label planetTypeText{this, "planetTypeText"};
    ui::Label ownerNameText{this, "ownerNameText"};
    ui::Label noteText{this, "noteText"};
    /// What is left of a viewed asteroid field, by grade; shown while one is viewed.
    ui::Panel asteroidMassPanel{this, "asteroidMassPanel"};
    ui::Image grade1MassFillBar{&asteroidMassPanel, "grade1MassFillBar"};
    ui::Image grade2MassFillBar{&asteroidMassPanel, "grade2MassFillBar"};
    ui::Image grade3MassFillBar{&asteroidMassPanel, "grade3MassFillBar"};
    ui::Image gasMassFillBar{&asteroidMassPanel, "gasMassFillBar"};
    ui::Label grade1MassText{&asteroidMassPanel, "grade1MassText"};
    ui::Label grade2MassText{&asteroidMassPanel, "grade2MassText"};
    ui::Label grade3MassText{&asteroidMassPanel, "grade3MassText"};
    ui::Label gasMassText{&asteroidMassPanel, "gasMassText"};
    ui::Image topBarPvPShieldIcon{this, "topBarPvPShieldIcon", "Icons/Ui/shield"};
    TimerTick topBarPvPShieldTimer{&topBarPvPShieldIcon, "topBarPvPShieldTimer"};
    ui::Button lastPlanet{this, "lastPlanet", [this] { StepPlanetInSystem(-1); }};
    ui::Button nextPlanet{this, "nextPlanet", [this] { StepPlanetInSystem(1); }};
    ui::Button resetCamera{this, "resetCamera", [this] { ResetCamera(); }};

    ui::Label fleetInOrbitText{this, "fleetInOrbitText"};
    ui::Label fleetInOrbitCPText{this, "fleetInOrbitCPText"};
    ui::Label fleetInOrbitOwnerText{this, "fleetInOrbitOwnerText"};
    ui::Button viewFleetInOrbit{this, "viewFleetInOrbit", [this] { ViewFleetFromTopBar(); }};
    ui::Button viewAttackingFleet{this, "viewAttackingFleet", [this] { ViewAttackingFleet(); }};
    ui::Label fleetSelectedText{this, "fleetSelectedText"};
    ui::Button viewSelectedFleet{this, "viewSelectedFleet", [] { ViewSelectedFleet(); }};
    ui::Label fleetSelectedCPText{this, "fleetSelectedCPText"};
    ui::Label fleetSelectedInSystemText{this, "fleetSelectedInSystemText"};
    /// Opens the fleets met at the viewed planet, with the offer to fight.
    ui::Button encounterButton;
    /// Battles that the server offers to show, set by its commands.
    ui::List<ActiveBattleLine> activeBattleTextArray{this, "activeBattleTextArray"};
    qint32 attackingFleetID = 0;
    ui::Label objectiveText{this, "objectiveText"};
    ui::Image refugeesFillBar{this, "refugeesFillBar"};
    ui::Label refugeesSavedText{this, "refugeesSavedText"};

    ui::Panel topPanel{this, "topPanel"};
    ui::List<MenuButton> tools{&topPanel, "tools"};
    ui::Button topPanelHideButton{this, "topPanelHideButton", [this] { SetTopPanelShown(false); }};
    ui::Button topPanelUnHideButton{this, "topPanelUnHideButton", [this] { SetTopPanelShown(true); }};
    Clock clock{this, "clock"};
    BatteryMeter battery{this, "battery"};

    ui::List<MenuButton> dock{this, "dock"};
    ui::List<MenuButton> rail{this, "rail"};

private:
    void AddButtons();
    void ViewFleetFromTopBar();
    void ViewAttackingFleet();
    static void ViewSelectedFleet();
    void ResetCamera();
};

} // namespace Tessaryne
