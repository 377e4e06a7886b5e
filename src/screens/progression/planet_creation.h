#pragma once

#include "engine/ui/screen.h"
#include "screens/framework/help_box.h"

namespace Tessaryne {

/// How asteroid mass is gathered, and what each grade of it is.
class AsteroidMassGuide : public ui::Screen {
public:
    AsteroidMassGuide() : Screen("AsteroidMassGuide", ui::Layer::Dialog) {}

    ui::Button close{this, "close", [this] { Hide(); }};
};

/// Orders a new planet or moon for the system, made from asteroid mass. The body to order is previewed in place of
/// the system's own.
class PlanetCreationScreen : public ui::Screen {
public:
    PlanetCreationScreen();

    void OpenPlanetCreationScreen();
    void ClosePlanetCreationScreen();
    /// Also run by closing everything, and by a new solar system.
    void ExitPlanetCreationMode();
    void CreatePlanetLeftArrow();
    void CreatePlanetRightArrow();
    void MoonModeButton();
    void SetPlanetCreationText(quint8 planetType);
    void CreatePlanetClicked();
    void OpenAsteroidMassScreen();
    /// The gravity generators in store, which each creation uses up.
    void ShowGravityGenerators(float count);

    /// The type after or before this one in the list that the mode offers.
    static quint8 NextType(quint8 type, bool moons, bool forwards);

    quint8 selectedPlanetToCreate = 1;
    bool moonCreationMode = false;
    quint8 viewingPlanetType = 0;

    ui::Panel left{this, "left"};
    ui::Label planetCreationTitleText{&left, "planetCreationTitleText", "Planet Creation"};
    ui::Label planetCreationDescText{&left, "planetCreationDescText"};
    ui::Panel right{this, "right"};
    ui::Button close{&right, "close", [this] { ClosePlanetCreationScreen(); }};
    HelpButton help{&right, "help", "planetcreation"};
    ui::Label planetCreationCostText{&right, "planetCreationCostText"};
    ui::Label planetCreationAvailableText{&right, "planetCreationAvailableText",
                                          "Creation needs a Gravity Generator, and the mass that your Asteroid "
                                          "Wranglers bring in."};
    ui::Label gravityGeneratorText{&right, "gravityGeneratorText"};
    ui::Button leftArrow{&right, "leftArrow", [this] { CreatePlanetLeftArrow(); }};
    ui::Button rightArrow{&right, "rightArrow", [this] { CreatePlanetRightArrow(); }};
    ui::Button moonModeButtonText{&right, "moonMode", [this] { MoonModeButton(); }};
    ui::Button createPlanetButtonText{&right, "create", [this] { CreatePlanetClicked(); }};
    ui::Button massGuide{&right, "massGuide", [this] { OpenAsteroidMassScreen(); }};

private:
    void EnterPlanetCreationMode();
    void PreviewCreationPlanet();
    void RemovePreview();
    void Step(bool forwards);
};

} // namespace Tessaryne
