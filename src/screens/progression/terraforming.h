#pragma once

#include "core/messages/planets.h"
#include "engine/ui/screen.h"
#include "screens/framework/help_box.h"

namespace Tessaryne {

/// The viewed planet's climate and what it does to habitability and production. It takes the place of the planet
/// screen's side panels, and makes way in turn for the look customisation panel.
class TerraformingScreen : public ui::Screen {
public:
    TerraformingScreen();

    void OpenTerraformingScreen();
    /// Also run whenever the planet screen opens or closes, so the server always gets its notice.
    void CloseTerraformingScreen();
    void OpenExtremeCustomScreen();
    void CloseExtremeCustomScreen();
    void Fill(const PlanetTerraforming& data);
    /// Gas giants and the bodies of the home system have nothing to terraform.
    void ShowUnable(const QString& reason);

    ui::Panel terraformingScreenLeft{this, "terraformingScreenLeft"};
    ui::Panel ableToTerraformL{&terraformingScreenLeft, "ableToTerraformL"};
    ui::Label ageText{&ableToTerraformL, "ageText"};
    ui::Label sunlightIntensityText{&ableToTerraformL, "sunlightIntensityText"};
    ui::Label preAtmoTempText{&ableToTerraformL, "preAtmoTempText"};
    ui::Label postAtmoTempText{&ableToTerraformL, "postAtmoTempText"};
    ui::Label tempchangeText{&ableToTerraformL, "tempchangeText"};
    ui::Label totalWaterText{&ableToTerraformL, "totalWaterText"};
    ui::Label totalWaterChangeText{&ableToTerraformL, "totalWaterChangeText"};
    ui::Label drinkableWaterText{&ableToTerraformL, "drinkableWaterText"};
    ui::Label pollutionText{&ableToTerraformL, "pollutionText"};
    ui::Label pollutionChangeText{&ableToTerraformL, "pollutionChangeText"};
    ui::Label pollutionTempIncreaseText{&ableToTerraformL, "pollutionTempIncreaseText"};
    ui::Label unableToTerraformText{&terraformingScreenLeft, "unableToTerraformText"};

    ui::Panel terraformingScreenRight{this, "terraformingScreenRight"};
    ui::Button close{&terraformingScreenRight, "close", [this] { CloseTerraformingScreen(); }};
    HelpButton help{&terraformingScreenRight, "help", "terraforming"};
    ui::Panel ableToTerraform{&terraformingScreenRight, "ableToTerraform"};
    ui::Label lavaEffectOnHabText{&ableToTerraform, "lavaEffectOnHabText"};
    ui::Label tempEffectOnHabText{&ableToTerraform, "tempEffectOnHabText"};
    ui::Label waterEffectText{&ableToTerraform, "waterEffectText"};
    ui::Label pollutionEffectText{&ableToTerraform, "pollutionEffectText"};
    ui::Label tempEffectOnProductionText{&ableToTerraform, "tempEffectOnProductionText"};
    ui::Label sunlightBlockedText{&ableToTerraform, "sunlightBlockedText"};
    ui::Label waterAvailabilityText{&ableToTerraform, "waterAvailabilityText"};
    ui::Label totalHabitabilityText{&ableToTerraform, "totalHabitabilityText"};
    ui::Button customize{&terraformingScreenRight, "customize", [this] { OpenExtremeCustomScreen(); }};

private:
    void ShowContents(bool shown);
};

} // namespace Tessaryne
