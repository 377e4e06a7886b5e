#pragma once

#include "core/shell/timers.h"
#include "engine/ui/screen.h"
#include "scene/space/galaxy_map.h"
#include "screens/framework/help_box.h"

namespace Tessaryne {

class StarNames;

/// Asks before an exploration is cut short.
class ExploreSkipConfirmation : public ui::Screen {
public:
    ExploreSkipConfirmation() : Screen("ExploreSkipConfirmation", ui::Layer::Dialog) {}

    ui::Button yes{this, "yes", [this] { ExploreSkip(); }};
    ui::Button no{this, "no", [this] { Hide(); }};

private:
    void ExploreSkip();
};

/// The star maps, one at a time: picking a star, visiting it and sending the selected fleet there.
class StarmapScreen : public ui::Screen {
public:
    StarmapScreen();

    void OpenStarmapScreen();
    void OpenStarmapClicked() { OpenGalaxyID(viewingMapGalaxyID_); }
    /// An id without a map only opens the screen.
    void OpenGalaxyID(quint8 galaxyID);
    /// Opens the map at the star whose system is shown.
    void StarNameClicked();
    void CloseSystemsScreen();

    void MapStarClicked(qint16 starMapID);
    /// For changing a star. None when it is not on the loaded map.
    Star* GetStarByStarmapID(qint16 starMapID);
    void MovePirateKing(qint16 starMapID);
    void AttemptToJumpToStoredStar();
    void ShowExploration(qint16 secondsLeft);
    void ShowStar(const Star& star, bool explored);

    /// The loaded map, which stays until another is opened.
    engine::Ref<GalaxyMap> map;

    ui::Button close{this, "close", [this] { CloseSystemsScreen(); }};
    HelpButton help{this, "help", "galaxy"};
    ui::Label galaxyNameText{this, "galaxyNameText"};
    ui::Button lastGalaxy{this, "lastGalaxy", [this] { StepGalaxy(-1); }};
    ui::Button nextGalaxy{this, "nextGalaxy", [this] { StepGalaxy(1); }};
    ui::Label starsCountText{this, "starsCountText"};
    ui::Label planetsCountText{this, "planetsCountText"};
    ui::Label planetsUninhabitedText{this, "planetsUninhabitedText"};
    ui::Label asteroidsText{this, "asteroidsText"};
    ui::Toggle allianceColors{this, "allianceColors", [this](bool on) { ToggleAllianceColors(on); }};

    ui::TextInput starNameInput{this, "starNameInput"};
    ui::Button find{this, "find", [this] { StarSearchFind(); }};
    ui::Button search{this, "search", [this] { StarSearch(); }};
    ui::Button recenter{this, "recenter", RecenterStarmap};
    ui::Button shop{this, "shop", [this] { OpenNPCShop(); }};
    ui::Button specialOrders{this, "specialOrders", OpenSpecialOrdersScreen};

    ui::Label starNameText{this, "starNameText", "Pick a star"};
    ui::Panel starDetails{this, "starDetails"};
    ui::Label totalPlanetsText{&starDetails, "totalPlanetsText"};
    ui::Label habitedPlanetsText{&starDetails, "habitedPlanetsText"};
    ui::Label ownedPlanetsText{&starDetails, "ownedPlanetsText"};
    ui::Label asteroidCountText{&starDetails, "asteroidCountText"};
    TimerTick returnsIn{&starDetails, "returnsIn"};
    ui::Button visit{&starDetails, "visit", GoToMapStarClicked};
    ui::Button regularButton{&starDetails, "regularButton", [this] { MoveFleetToStarClicked(); }};
    ui::Button skipButton{&starDetails, "skipButton", [this] { MoveFleetToStarClicked(); }};
    HelpButton exploreHelp{this, "exploreHelp", "explore"};

    ui::Label selectedFleetNameText{this, "selectedFleetNameText", "Selected Fleet:\nNone"};
    ui::Image antimatterFuelBar{this, "antimatterFuelBar"};
    ui::Label fuelBarPercentFullText{this, "fuelBarPercentFullText"};
    ui::Label storedAntimatterText{this, "storedAntimatterText"};
    ui::Button refuel{this, "refuel", RefuelAntimatter};

protected:
    void OnUpdate() override;

private:
    static void GoToMapStarClicked();
    static void RecenterStarmap();
    static void RefuelAntimatter();
    static void OpenSpecialOrdersScreen();
    void OpenNPCShop();
    void LoadGalaxy(GalaxyID galaxyID);
    engine::Routine Loader(GalaxyID galaxyID);
    void StepGalaxy(int step);
    void ReadTaps();
    void SelectStar(qint16 starMapID);
    void MoveFleetToStarClicked();
    void MoveCameraToStar(const Star& star);
    void ToggleAllianceColors(bool on);
    const Star* SearchedStar();
    void StarSearchFind();
    void StarSearch();

    StarNames& names_;
    ExploreSkipConfirmation& exploreSkipConfirmation_ = Add<ExploreSkipConfirmation>();
    engine::RoutineHandle loader_;
    GalaxyID viewingMapGalaxyID_ = TessaryneGalaxy;
    /// The star last reported to the server as selected.
    std::optional<qint16> currentlySelectedStar_;
    QVector3D starmapCameraPosition_{0, 0, -140};
    /// Where the camera stood over a battle that the map was opened from, to stand there again when it closes.
    std::optional<engine::Pose> battleCameraPose_;
    QString jumpToStarUponOpenStarmap_;
    bool doubleTappingStar_ = false;
    /// Where a press that may still become a tap began.
    std::optional<QVector2D> pressedAt_;
};

} // namespace Tessaryne
