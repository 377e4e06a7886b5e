/*
 * Lets the player step through planet or moon types, shows the chosen one as a body in place of
 * the system's own planets, and sends the request to create it. Everything follows
 * selectedPlanetToCreate: the arrows and the mode button change it, then renew the preview and the
 * texts from it. The previewed body is shared through GameVariables, and the camera has to let go
 * of it before it is removed. Entering the mode hides the system's planets, and
 * ExitPlanetCreationMode brings them back.
 */
#include "screens/progression/planet_creation.h"

#include "catalogue/game_variables.h"
#include "catalogue/text.h"
#include "engine/space/camera.h"
#include "engine/storage/assets.h"
#include "requests/planet_management.h"
#include "requests/planet_view.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "scene/space/touch_handler.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"

#include <QJsonObject>

namespace Tessaryne {
namespace {

// Moon types are 193 to 200 plus 239, which lies apart from the others, so stepping treats it as
// the entry after 200.
constexpr quint8 firstMoon = 193, lastMoon = 200, heliumMoon = 239;

void ShowSystemsPlanets(bool shown) {
    for (const engine::Ref<Planet>& planet : GameVariables.planetList)
        if (planet)
            planet->SetShown(shown);
}

} // namespace

PlanetCreationScreen::PlanetCreationScreen() : Screen("PlanetCreation") {
    moonModeButtonText.SetText("Moon\nMode");
    createPlanetButtonText.SetText("Create\nPlanet");
    SetPlanetCreationText(selectedPlanetToCreate);
    ShowGravityGenerators(0);
}

void PlanetCreationScreen::ShowGravityGenerators(float count) {
    gravityGeneratorText.SetText("Gravity Generators Available:\n" + Format(count));
}

quint8 PlanetCreationScreen::NextType(quint8 type, bool moons, bool forwards) {
    // Forwards, the moons run from 193 to 200, then 239, then round to 193. A lower type counts as
    // 193, so 5 gives 194.
    if (moons) {
        if (forwards)
            return type == heliumMoon ? firstMoon
                   : type >= lastMoon ? heliumMoon
                                      : quint8(std::max(type, firstMoon) + 1);
        // Backwards, 239 gives 200, while 193 or anything below it wraps to 239.
        return type == firstMoon || type < firstMoon ? heliumMoon : type == heliumMoon ? lastMoon : quint8(type - 1);
    }
    // Planets run from 1 to 30 without 16: 15 goes on to 17, and 30 wraps to 1.
    if (forwards)
        return type == 15 ? 17 : type >= 30 ? 1 : quint8(type + 1);
    // The same ring the other way: 17 gives 15, 1 gives 30, and a moon type such as 239 also lands
    // on 30.
    return type == 17 ? 15 : type <= 1 || type > 30 ? 30 : quint8(type - 1);
}

void PlanetCreationScreen::OpenPlanetCreationScreen() {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::PlanetCreation);
    // The screen opens without waiting for the reply, so the generator count reads 0, or the last
    // one given, until ShowGravityGenerators runs.
    PacketHandling::RequestPlanetCreationScreen();
    EnterPlanetCreationMode();
    menu.ToggleOffMainButtons();
    menu.TempHideChat();
    Show();
    menu.quickSelectPlace.Hide();
}

void PlanetCreationScreen::EnterPlanetCreationMode() {
    Menu& menu = *Menu::instance;
    menu.corpHub.CloseShipDeckScreen();
    menu.TempHideChat();
    // Hidden before the new preview is spawned, so that this pass cannot hide the preview as well.
    ShowSystemsPlanets(false);
    PreviewCreationPlanet();
    SetPlanetCreationText(selectedPlanetToCreate);
}

void PlanetCreationScreen::RemovePreview() {
    Planet* preview = GameVariables.previewedCreationPlanet;
    if (!preview)
        return;
    // The camera hangs under the body it looks at, and must outlive it.
    GameVariables.camPivot->SetParent(nullptr);
    preview->Remove();
    GameVariables.previewedCreationPlanet = nullptr;
}

void PlanetCreationScreen::PreviewCreationPlanet() {
    Menu& menu = *Menu::instance;
    // The old body goes first, so two previews never stand in the same place.
    RemovePreview();
    menu.touchHandler.touchMode = TouchMode::Planet;
    Planet* preview = menu.solarSystem.SpawnPlanet(selectedPlanetToCreate, 0, 0);
    if (!preview)
        return;
    menu.camera.ZoomToObject(*preview, true);
    preview->RenderAtSelectedQuality(false, false);
}

void PlanetCreationScreen::Step(bool forwards) {
    selectedPlanetToCreate = NextType(selectedPlanetToCreate, moonCreationMode, forwards);
    PreviewCreationPlanet();
    SetPlanetCreationText(selectedPlanetToCreate);
}

void PlanetCreationScreen::CreatePlanetLeftArrow() {
    Step(false);
}

void PlanetCreationScreen::CreatePlanetRightArrow() {
    Step(true);
}

void PlanetCreationScreen::MoonModeButton() {
    moonCreationMode = !moonCreationMode;
    planetCreationTitleText.SetText(moonCreationMode ? "Moon Creation" : "Planet Creation");
    moonModeButtonText.SetText(moonCreationMode ? "Planet\nMode" : "Moon\nMode");
    createPlanetButtonText.SetText(moonCreationMode ? "Create\nMoon" : "Create\nPlanet");
    // A selection from one mode is not in the other's list, so it starts afresh. From 239 the
    // right arrow leads to 193 and the left one to 200.
    selectedPlanetToCreate = moonCreationMode ? heliumMoon : 1;
    SetPlanetCreationText(selectedPlanetToCreate);
    PreviewCreationPlanet();
}

void PlanetCreationScreen::SetPlanetCreationText(quint8 planetType) {
    // Read once, on the first call, and kept. A type without an entry, or an entry without one of
    // the texts, falls back to the default wording below.
    static const QJsonObject texts = engine::assets::Json("Data/planet_creation.json").object();
    viewingPlanetType = planetType;
    const QJsonObject text = texts.value(QString::number(planetType)).toObject();
    planetCreationDescText.SetText(
        text.value("description")
            .toString("<size=45>WIP</size>\nA description still needs to be written for this planet!"));
    planetCreationCostText.SetText(text.value("cost").toString("Mass Cost:\nN/A"));
}

void PlanetCreationScreen::CreatePlanetClicked() {
    PacketHandling::CreatePlanet(selectedPlanetToCreate);
}

void PlanetCreationScreen::OpenAsteroidMassScreen() {
    Menu::instance->asteroidMassGuide.Show();
}

void PlanetCreationScreen::ClosePlanetCreationScreen() {
    // Leaving the mode does not reopen the ship deck by itself, so the close button comes through
    // here.
    ExitPlanetCreationMode();
    Hide();
    Menu::instance->corpHub.OpenShipDeckScreen(true);
}

void PlanetCreationScreen::ExitPlanetCreationMode() {
    Menu& menu = *Menu::instance;
    GameVariables.camPivot->SetParent(nullptr);
    if (Planet* planet = GameVariables.planetSelected)
        menu.camera.ZoomToObject(*planet, true);
    // Does nothing when there is no preview, so leaving is possible even if the mode was not
    // entered.
    RemovePreview();
    ShowSystemsPlanets(true);
    Hide();
    menu.asteroidMassGuide.Hide();
    menu.MenuOpen(false, false, true, false);
    menu.TempUnhideChat();
}

} // namespace Tessaryne
