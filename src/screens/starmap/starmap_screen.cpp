/*
 * Opens, closes and drives the star map. Opening hands the menu and camera over to the map, and a
 * coroutine swaps the loaded galaxy when another is asked for, so the screen can be up while `map`
 * is still empty. Taps, the search field and stars chosen by the server all end in one selected
 * star: GameVariables holds it for the buttons to act on, and `currentlySelectedStar_` keeps the
 * same choice from being reported twice. The camera's place over the map is saved on closing and
 * taken up again on the next opening.
 */
#include "screens/starmap/starmap_screen.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "catalogue/names.h"
#include "catalogue/server_values.h"
#include "catalogue/text.h"
#include "core/settings/settings.h"
#include "core/shell/game_logic.h"
#include "core/shell/wait.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/space/camera.h"
#include "engine/storage/preferences.h"
#include "requests/star_map.h"
#include "scene/audio/button_audio.h"
#include "scene/feedback/banners.h"
#include "scene/space/solar_system.h"
#include "scene/space/touch_handler.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/guide/guide.h"
#include "screens/starmap/npc_shop.h"
#include "screens/starmap/special_orders.h"
#include "screens/starmap/star_names.h"

namespace Tessaryne {

void ExploreSkipConfirmation::ExploreSkip() {
    // When the action is refused, the question stays open and nothing is sent.
    if (!GameVariables.BeginAction())
        return;
    Hide();
    PacketHandling::ExploreSkip(GameVariables.selectedStarMapID);
}

StarmapScreen::StarmapScreen() : Screen("StarmapScreen"), names_(Add<StarNames>()) {
    allianceColors.SetOn(GameVariables.allianceColorsEnabled);
    starNameInput.onSubmit = [this] { StarSearchFind(); };
    starDetails.Hide();
    antimatterFuelBar.SetFill(0);
    returnsIn.runsInBackground = true;
    ShowExploration(0);
}

void StarmapScreen::OpenStarmapScreen() {
    Menu& menu = *Menu::instance;
    // The screen does not open while the camera is still moving. OpenGalaxyID loads its galaxy all
    // the same, since it is not told whether the screen opened.
    if (!menu.camera.doneLerping)
        return;
    // Noted before the check below, so asking for a map that is already open records the visit
    // too.
    menu.AddPreviousScreenViewed(ScreenID::StarMap);
    if (Shown())
        return;
    Settings::PostProcessingOff();
    menu.MenuOpen(true, false, false, true);
    menu.quickSelectPlace.Show();
    menu.touchHandler.touchMode = TouchMode::Overview;
    GameVariables.cam->local = {starmapCameraPosition_};
    Show();
    // The first visit on a device explains the map.
    if (engine::Prefs().Flag("FirstOpenStarmap", true)) {
        engine::Prefs().SetFlag("FirstOpenStarmap", false);
        menu.guide.OpenStarmapGuide();
    }
}

void StarmapScreen::CloseSystemsScreen() {
    Menu& menu = *Menu::instance;
    // The shop stands in for the map while it is open.
    if (!Shown() && !menu.npcShopScreen.Shown())
        return;
    // Has to be read before the camera is put back below. The check above matters here as well:
    // closing without an open map would save a position that belongs to the solar system view.
    starmapCameraPosition_ = GameVariables.cam->local.position;
    Settings::PostProcessingOn();
    menu.camera.Reattach();
    GameVariables.cam->local = {{0, 0, -100}};
    menu.npcShopScreen.CloseNPCShopScreen();
    menu.specialOrdersScreen.CloseSpecialOrdersScreen();
    PacketHandling::SendStarmapClosedPacket();
    exploreSkipConfirmation_.Hide();
    // The page that explains the map goes with it.
    menu.guide.starmapGuide.Hide();
    Hide();
    menu.MenuOpen(false, false, true, true);
    if (menu.solarSystem.planetsEnlarged)
        menu.camera.ZoomToSolarSystem();
}

void StarmapScreen::OpenGalaxyID(quint8 galaxyID) {
    OpenStarmapScreen();
    if (galaxyID < GalaxyCount)
        LoadGalaxy(GalaxyID(galaxyID));
}

void StarmapScreen::LoadGalaxy(GalaxyID galaxyID) {
    // A load that is still waiting is stopped first, so that it cannot add its map after the newer
    // one.
    loader_.Stop();
    loader_ = Menu::instance->Run(Loader(galaxyID));
}

// Builds a map only when another galaxy is asked for; for the same one it just refreshes the
// figures, the server's data and the selection. `viewingMapGalaxyID_` changes before the wait, so
// the shop and the step buttons already go by the new galaxy while it loads.
engine::Routine StarmapScreen::Loader(GalaxyID galaxyID) {
    viewingMapGalaxyID_ = galaxyID;
    if (!map || map->galaxyID != galaxyID) {
        // The name rows point at stars of the old map, so they are cleared before that map goes.
        names_.Follow(nullptr);
        if (map)
            map->Remove();
        OneLineNotification& banner = Menu::instance->oneLineNotification;
        banner.DisplayNotification("Loading...", 1);
        // Hands control back so that the banner can appear before the map is built in one go.
        co_await Wait::oneFiftiethSecond;
        map = &Add<GalaxyMap>(galaxyID);
        names_.Follow(map);
        banner.Hide();
        // A small map could lie wholly outside the view that a galaxy left.
        if (galaxyID >= AlienHomeworld && Shown())
            RecenterStarmap();
    }
    const GalaxyPlan& plan = map->Plan();
    PacketHandling::RequestStarmapStarCount(galaxyID);
    PacketHandling::RequestStarmapUpdate(galaxyID);
    galaxyNameText.SetText(plan.name);
    starsCountText.SetText("Star Count: " + Format(plan.starCount));
    shop.SetShown(galaxyID < AlienHomeworld);
    // For the galaxies before AlienHomeworld these three labels are left as they are.
    if (galaxyID >= AlienHomeworld) {
        planetsCountText.SetText("Planet Count: " + Format(plan.planets));
        planetsUninhabitedText.SetText("Planets Uninhabited: " + Format(plan.uninhabited));
        asteroidsText.SetText("Asteroids: 0");
    }
    // The selection outlives the map it was made on, so it is applied again to the one now loaded.
    if (currentlySelectedStar_)
        map->Select(GameVariables.selectedStarMapID);
}

void StarmapScreen::StepGalaxy(int step) {
    constexpr std::array cycle{TessaryneGalaxy, MilkyWay, MasterOfWhispers, TakeMeToChurch, AlienHomeworld};
    if (loader_.Running() || !GameVariables.BeginAction())
        return;
    const auto place = std::ranges::find(cycle, viewingMapGalaxyID_) - cycle.begin();
    // Adding the length keeps the sum from going negative before the cast. One step back from the
    // first entry gives (0 - 1 + 5) % 5 = 4, the last entry, and one step on from there gives (4 +
    // 1 + 5) % 5 = 0.
    LoadGalaxy(cycle[size_t(place + step + std::ssize(cycle)) % cycle.size()]);
}

void StarmapScreen::StarNameClicked() {
    QString name = Corporation::instance->viewingStarName;
    if (name.isEmpty())
        return engine::Log("Corporation.instance.viewingStarName.Length == 0");
    // The mark goes together with the space before it: "Vega (M)" becomes "Vega".
    if ((name.contains("(M)") || name.contains("(A)")) && name.size() >= 4)
        name.chop(4);
    // Kept for AttemptToJumpToStoredStar, because the map with this star may still have to be
    // loaded.
    jumpToStarUponOpenStarmap_ = name;
    const bool inFirst = milkyWayNames().contains(name);
    // A name on both lists opens TessaryneGalaxy. The starter star counts as being there too,
    // unless the Milky Way has a star of that name.
    const bool inSecond =
        tessaryneNames().contains(name) || (!inFirst && name == Corporation::instance->starterStarName);
    if (inSecond || inFirst || name == "Sol") {
        Menu::instance->CloseAllScreens();
        OpenGalaxyID(inSecond ? TessaryneGalaxy : MilkyWay);
    }
}

void StarmapScreen::AttemptToJumpToStoredStar() {
    // Taking the name out allows one attempt only, even when the star is not found or the screen
    // is hidden.
    const QString name = std::exchange(jumpToStarUponOpenStarmap_, {});
    if (const Star* star = map ? map->FindByName(name) : nullptr; star && Shown())
        MoveCameraToStar(*star);
}

void StarmapScreen::OnUpdate() {
    storedAntimatterText.SetText(":" +
                                 Format(Corporation::instance->GetResourceCountByID(Materials::AntiMatter), "0.#"));
    ReadTaps();
}

// A tap is a press that begins off the interface, stays near its start and is then released;
// `pressedAt_` carries it from one update to the next.
void StarmapScreen::ReadTaps() {
    const engine::Input& input = engine::World::Current().input;
    QVector2D position = input.mouse;
    bool began = input.mousePressed && !input.mouseOverInterface, held = input.mouseHeld;
    if (engine::Device().android) {
        // A second finger cancels the tap, so a pinch does not pick a star.
        if (input.touches.size() != 1)
            return pressedAt_.reset();
        const engine::Touch& touch = input.touches.front();
        position = touch.position;
        began = touch.phase == engine::Touch::Phase::Began && !touch.overInterface;
        held = touch.phase != engine::Touch::Phase::Ended;
    }
    if (began)
        pressedAt_ = position;
    // A press that wanders is a drag of the map.
    if (pressedAt_ && pressedAt_->distanceToPoint(position) > input.screen.height() / 80)
        pressedAt_.reset();
    if (!pressedAt_ || held)
        return;
    pressedAt_.reset();
    if (const Star* star = map ? map->Pick(position) : nullptr) {
        ButtonAudio::PlayButtonClickSound();
        MapStarClicked(star->starMapID);
    }
}

void StarmapScreen::MapStarClicked(qint16 starMapID) {
    // A second tap on the selected star while the flag is up sends the fleet. It returns before
    // the flag is raised again, so it does not prolong the time for a double tap.
    if (doubleTappingStar_ && GameVariables.selectedStarMapID == starMapID)
        return PacketHandling::MoveFleetToStar(starMapID);
    doubleTappingStar_ = true;
    Menu::instance->After(Wait::oneSecond, [this] { doubleTappingStar_ = false; });
    SelectStar(starMapID);
}

void StarmapScreen::SelectStar(qint16 starMapID) {
    GameVariables.selectedStarMapID = starMapID;
    // Only a change is reported. With nothing selected yet the optional is empty and differs from
    // every id, so the first choice is sent as well.
    if (std::exchange(currentlySelectedStar_, starMapID) != starMapID)
        PacketHandling::MapStarClicked(starMapID);
}

Star* StarmapScreen::GetStarByStarmapID(qint16 starMapID) {
    // The server's star commands address the two galaxies, the alien homeworlds and the two home systems; the raid
    // maps' stars are not among them.
    const auto within = [starMapID](int first, int last) { return starMapID >= first && starMapID <= last; };
    const bool addressed = within(0, 499) || within(1000, 1499) || within(20001, 20005) || within(30000, 30001);
    return addressed && map ? map->Edit(starMapID) : nullptr;
}

void StarmapScreen::MovePirateKing(qint16 starMapID) {
    if (!map)
        return;
    // Touches just the star that has the icon and the one that gets it. An id that is not on this
    // map therefore only takes the icon away.
    for (const Star& star : map->Plan().stars)
        if (star.pirateKingIcon || star.starMapID == starMapID)
            map->Edit(star.starMapID)->pirateKingIcon = star.starMapID == starMapID;
}

// Zero or less means that no exploration is running. The visibility of `returnsIn` set here is
// also what MoveFleetToStarClicked goes by.
void StarmapScreen::ShowExploration(qint16 secondsLeft) {
    returnsIn.SetTimeRemaining("Explored in: ", secondsLeft, secondsLeft > 0);
    returnsIn.SetShown(secondsLeft > 0);
    skipButton.SetShown(secondsLeft > 0);
    regularButton.SetShown(secondsLeft <= 0);
}

// Needs a loaded map, since the star is selected on it. An unexplored star hides its name and
// counts, except that the owned planets read 0.
void StarmapScreen::ShowStar(const Star& star, bool explored) {
    const auto figure = [explored](quint8 count) { return explored ? Format(count) : "???"; };
    starNameText.SetText("Star Name: " + (explored ? literal(star.starName) : "Unknown"));
    totalPlanetsText.SetText("Planets: " + figure(star.totalPlanets));
    habitedPlanetsText.SetText("Habited: " + figure(star.habitedPlanets));
    ownedPlanetsText.SetText("Owned: " + Format(explored ? star.ownedPlanets : 0));
    asteroidCountText.SetText("Asteroids: " + figure(star.asteroidCount));
    starDetails.Show();
    map->Select(star.starMapID);
    // The buttons act on the star that the panel shows, also when the server chose it.
    GameVariables.selectedStarMapID = star.starMapID;
    // Recorded without a report, so a later tap on this star does not send the server a choice it
    // already made.
    currentlySelectedStar_ = star.starMapID;
}

void StarmapScreen::GoToMapStarClicked() {
    PacketHandling::GoToMapStar(GameVariables.selectedStarMapID);
}

// Serves both the regular and the skip button; the running countdown decides whether to ask first.
void StarmapScreen::MoveFleetToStarClicked() {
    if (returnsIn.Shown())
        exploreSkipConfirmation_.Show();
    else
        PacketHandling::MoveFleetToStar(GameVariables.selectedStarMapID);
}

void StarmapScreen::RefuelAntimatter() {
    PacketHandling::RefillAntimatter();
}

void StarmapScreen::MoveCameraToStar(const Star& star) {
    QVector3D& position = GameVariables.cam->local.position;
    // Only x and y move to the star; z stays, and with it the player's zoom.
    position = {map->WorldPose().ToWorld(QVector3D(star.position)).toVector2D(), position.z()};
}

void StarmapScreen::RecenterStarmap() {
    GameVariables.cam->local.position = {-1.4f, 1, -140};
}

void StarmapScreen::ToggleAllianceColors(bool on) {
    GameVariables.allianceColorsEnabled = on;
    engine::Prefs().SetFlag("AllianceColorsEnabled", on);
    if (map)
        map->Redraw();
}

// Returns null after telling the player why, so callers need no message of their own. With no map
// loaded, a name that was typed counts as not found.
const Star* StarmapScreen::SearchedStar() {
    const QString name = starNameInput.Text();
    const Star* star = map ? map->FindByName(name) : nullptr;
    if (name.isEmpty())
        GameLogic::SmallNotification(
            "Anomalistic Query",
            "The Star-o-matic expects at least one character of the Roman alphabet to be entered into the star name "
            "input field.\nThe Star-o-matic's expectations have not been met.",
            10);
    else if (!star)
        GameLogic::SmallNotification("Star not found!", "The Star-o-matic displays nothing but empty space.", 10);
    return star;
}

void StarmapScreen::StarSearchFind() {
    if (const Star* star = SearchedStar())
        MoveCameraToStar(*star);
}

void StarmapScreen::StarSearch() {
    if (const Star* star = SearchedStar()) {
        // Has to come first, because GoToMapStarClicked reads the selected id from GameVariables.
        SelectStar(star->starMapID);
        GoToMapStarClicked();
    }
}

void StarmapScreen::OpenNPCShop() {
    // The comparison serves as the index: TessaryneGalaxy takes entry 1, any other map entry 0.
    Menu::instance->npcShopScreen.OpenNPCShop(ServerValues("shops", 2)[viewingMapGalaxyID_ == TessaryneGalaxy]);
}

void StarmapScreen::OpenSpecialOrdersScreen() {
    Menu::instance->specialOrdersScreen.OpenSpecialOrdersScreen();
}

} // namespace Tessaryne
