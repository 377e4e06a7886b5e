/*
 * Opens and closes the corporation hub and, when ship interiors are drawn, builds a ship's deck on
 * the selected planet and moves the camera into it. The menu and the deck are separate: the hub
 * can show without a deck, and a deck can be opened without the menu. shipDeck_ tells whether
 * there is a deck to take down. Closing undoes both and gives touch control back to the planet.
 */
#include "screens/economy/corp_hub.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/text.h"
#include "engine/space/camera.h"
#include "requests/economy.h"
#include "scene/space/planet.h"
#include "scene/space/ship_deck.h"
#include "scene/space/touch_handler.h"
#include "scene/space/zoom_distance.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/guide/guide.h"

namespace Tessaryne {
namespace {

void SetOrbitsRunning(Planet& body, bool running) {
    // Covers the body, its moon and the planet it circles; the last two may be null.
    for (Planet* each : {&body, body.myMoon.Get(), body.myPlanet.Get()})
        if (each)
            each->orbit.SetShown(running);
}

} // namespace

CorpHubScreen::CorpHubScreen() : Screen("CorpHub") {
    AddButtons();
}

void CorpHubScreen::OpenShipDeckScreen(bool enableMenu) {
    Menu& menu = *Menu::instance;
    if (!menu.camera.doneLerping)
        return;
    menu.AddPreviousScreenViewed(ScreenID::CorporationHub);
    menu.quickSelectPlace.Hide();
    menu.touchHandler.StopRotating();
    menu.touchHandler.touchMode = TouchMode::Locked;
    if (enableMenu) {
        title.SetText(literal(Corporation::instance->corpName));
        Show();
        menu.mainView.Hide();
    }
    menu.guide.Follow(TutorialStep::FleetInventory, TutorialStep::CorpAssets);
    menu.guide.Follow(TutorialStep::ResearchGuide, TutorialStep::ResearchButton);

    Planet* planet = GameVariables.planetSelected;
    if (!planet)
        return;
    PacketHandling::RequestCorpLevel();
    // An existing deck is kept, so opening the hub again neither builds a second one nor moves the
    // camera.
    if (!GameVariables.renderShipInterior || shipDeck_)
        return;
    menu.HandleUnhidePlanets();
    SetOrbitsRunning(*planet, false);
    shipDeck_ = &planet->Add<ShipDeck>();
    GameVariables.cam->SetParent(&shipDeck_->cameraParent);
    // Clears the offset left from the planet view, so the camera sits right at its new parent.
    GameVariables.cam->local = {};
}

void CorpHubScreen::CloseShipDeckScreen() {
    Menu& menu = *Menu::instance;
    menu.quickSelectPlace.Show();
    Hide();
    menu.touchHandler.touchMode = TouchMode::Planet;
    if (!shipDeck_)
        return;
    // The host is found from the deck and not from the selection, which may have moved to another
    // planet since. This way the orbits that were stopped are the ones that run again.
    if (Planet* host = shipDeck_->Enclosing<Planet>())
        SetOrbitsRunning(*host, true);
    const Planet* planet = GameVariables.planetSelected;
    // The camera hangs below the deck, so it must be attached elsewhere before the deck is removed
    // at the end.
    menu.camera.Reattach();
    // Without a selected planet there is no zoom distance to look up, and 80 is used.
    GameVariables.cam->local = {{0, 0, planet ? ZoomDistance::GetZoomDistance(planet->Name()).distance : 80}};
    shipDeck_->Remove();
}

void CorpHubScreen::CloseIfShown() {
    // Either one alone is enough, as a deck opened without the menu leaves the screen itself
    // hidden.
    if (Shown() || shipDeck_)
        CloseShipDeckScreen();
}

void CorpHubScreen::ReturnToMainView() {
    CloseShipDeckScreen();
    Menu::instance->MenuOpen(false, false, true, false);
}

} // namespace Tessaryne
