/*
 * Shows the climate figures of the selected planet and switches between them and the look
 * customisation panel. Opening clears away the planet screen's side panels, requests the data and
 * waits; the answer ends in Fill, or in ShowUnable when there is nothing to terraform, and each
 * undoes what the other showed. Customising keeps this screen open and hides only its two panels,
 * and leaving it requests the figures again. Closing notifies the server and restores the side
 * panels.
 */
#include "screens/progression/terraforming.h"

#include "catalogue/color_bands.h"
#include "catalogue/game_variables.h"
#include "catalogue/text.h"
#include "core/shell/game_logic.h"
#include "requests/planet_management.h"
#include "scene/space/planet.h"
#include "screens/buildings/building_slots.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/planet/planet_screen.h"
#include "screens/progression/extreme_custom.h"
#include "screens/progression/planet_guide.h"

namespace Tessaryne {
namespace {

// Only opens the colour: each text that starts with it must close the tag itself, after the
// caption.
const QString heading = "<color=#F2D318FF>";

QString InBand(const QString& hex, const QString& text) {
    // The hex digits are passed without the leading #, which is added here.
    return "<color=#" + hex + ">" + text + "</color>";
}

/// A change per hour: the server's figure is for a twentieth of one.
QString PerHour(double change, const char* pattern, const QString& unit, bool plus = true) {
    // An exact zero reads as stable. Otherwise 0.05 with the unit "° C" gives "Change Per Hour:
    // +1° C"; a fall brings its own minus, and `plus` false leaves a rise unsigned.
    if (change == 0)
        return "Change Per Hour: Stable";
    return QString("Change Per Hour: ") + (plus && change > 0 ? "+" : "") + Format(change * 20, pattern) + unit;
}

QString SignedEffect(const QString& name, qint16 percent) {
    // A plus stands outside the colour and a minus inside it, as part of the number: 5 reads "+5%"
    // and -12 reads "-12%". Zero reads "+0%".
    return name + (percent < 0 ? ": " : ": +") + InBand(GetPercentGainLossColor(percent, false), Format(percent) + "%");
}

} // namespace

TerraformingScreen::TerraformingScreen() : Screen("Terraforming") {
    unableToTerraformText.Hide();
    close.wayOut = true;
    Await();
}

void TerraformingScreen::OpenTerraformingScreen() {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::Terraforming);
    menu.ToggleOffMainButtons();
    menu.TempHideChat();
    menu.buildingSlots.Hide();
    unableToTerraformText.Hide();
    PacketHandling::RequestTerraformingScreen();
    menu.planetGuide.Hide();
    menu.planetScreen.planetRegularModeLeft.Hide();
    menu.planetScreen.planetRegularModeRight.Hide();
    Await();
    Show();
}

void TerraformingScreen::CloseTerraformingScreen() {
    Menu& menu = *Menu::instance;
    // The building slots belong to a selected planet, so they stay hidden without one. The notice
    // to the server below goes out either way.
    if (GameVariables.planetSelected)
        menu.buildingSlots.Show();
    PacketHandling::CloseTerraformingScreen();
    unableToTerraformText.Hide();
    Hide();
    menu.planetScreen.planetRegularModeLeft.Show();
    menu.planetScreen.planetRegularModeRight.Show();
    if (menu.extremeCustom.Shown())
        CloseExtremeCustomScreen();
}

void TerraformingScreen::OpenExtremeCustomScreen() {
    const Planet* planet = GameVariables.planetSelected;
    // Customisation works on the surface graph, so a body without one is turned down before any
    // packet is sent or panel hidden.
    if (!planet || !planet->planetSurfaceGraph)
        return GameLogic::SmallNotification("Sorry", "This planet or asteroid cannot be customized.", 3);
    PacketHandling::CloseTerraformingScreen();
    PacketHandling::RequestExtremeCustomSettings();
    unableToTerraformText.Hide();
    // The screen itself stays shown, which lets CloseExtremeCustomScreen bring the contents back
    // without opening it again.
    ShowContents(false);
    Menu::instance->extremeCustom.AwaitLook();
    Menu::instance->extremeCustom.Show();
}

void TerraformingScreen::CloseExtremeCustomScreen() {
    // The server was told that the screen closed when customising began, so the figures have to be
    // requested anew.
    PacketHandling::RequestTerraformingScreen();
    unableToTerraformText.Hide();
    ShowContents(true);
    Menu::instance->extremeCustom.Hide();
    Menu::instance->extremeCustom.ExitColorPicker();
}

void TerraformingScreen::ShowContents(bool shown) {
    // The close button sits on the right panel, so it disappears together with the figures.
    for (ui::Widget* panel : std::initializer_list<ui::Widget*>{&terraformingScreenLeft, &terraformingScreenRight})
        panel->SetShown(shown);
}

void TerraformingScreen::ShowUnable(const QString& reason) {
    Arrived();
    // Only the inner panels go. The reason stands on the left outer panel, and the close, help and
    // customise buttons on the right one, so they remain.
    ableToTerraform.Hide();
    ableToTerraformL.Hide();
    unableToTerraformText.SetText(reason);
    unableToTerraformText.Show();
}

void TerraformingScreen::Fill(const PlanetTerraforming& data) {
    Arrived();
    ableToTerraform.Show();
    ableToTerraformL.Show();
    unableToTerraformText.Hide();
    // The planet keeps these figures for use beyond this screen; its temperature is the one after
    // the atmosphere's effect.
    if (Planet* planet = GameVariables.planetSelected) {
        planet->seed = data.seed;
        planet->planetAge = data.planetAge;
        planet->temperature = data.postAtmoTemp;
        planet->waterLevel = data.waterLevel;
        planet->pollution = data.pollution;
        planet->tempEffectOnProduction = data.tempEffectOnProduction;
    }
    const auto temperature = [](float degrees) {
        return InBand(GetTempColor(degrees), Format(degrees, "0.##") + "° C");
    };
    // Levels are shown in thousands: 1500 reads as 1.5B.
    const auto volume = [](double level) { return Format(level / 1000, "0.##") + "B km <sup>3</sup>"; };
    // Sunlight beyond the full strength is still the brightest band.
    const auto blocked = quint8(std::clamp(100 - int(data.sunlightIntensity), 0, 100));
    ageText.SetText(heading + "Planet Age:</color> " + Format(data.planetAge) + " Myr");
    sunlightIntensityText.SetText(heading + "Sunlight Intensity: </color> " +
                                  InBand(GetSunlightBlockedColor(blocked), Format(data.sunlightIntensity) + "%"));
    preAtmoTempText.SetText(heading + "Pre-Atmosphere:</color> " + temperature(data.preAtmoTemp));
    postAtmoTempText.SetText(heading + "Post-Atmosphere:</color> " + temperature(data.postAtmoTemp));
    tempchangeText.SetText(PerHour(data.temperatureChange, "0.###", "° C"));
    totalWaterText.SetText(heading + "Total H20:</color> " +
                           InBand(GetWaterLevelColor(data.waterLevel), volume(data.waterLevel)));
    // Scaled like the levels above and then to an hour: a change of 50 becomes 0.05 and reads as
    // +1B.
    totalWaterChangeText.SetText(PerHour(data.waterChange / 1000.0, "0.##", "B km <sup>3</sup>"));
    drinkableWaterText.SetText(heading + "Drinkable H20:</color> " +
                               InBand(GetDrinkableWaterLevelColor(data.drinkableWater), volume(data.drinkableWater)));
    // Ten thousand units make one percent, so 250000 reads as 25%. The colour is looked up from
    // the raw figure, not from the percentage.
    pollutionText.SetText(
        heading + "Surface Polluted:</color> " +
        InBand(GetPollutionColor(float(data.pollution)), Format(data.pollution / 10000.0, "0.##") + "%"));
    // A change of 500 becomes 0.05 and reads as 1%, without a plus sign.
    pollutionChangeText.SetText(PerHour(data.pollutionChange / 10000.0, "0.###", "%", false));
    // Also a figure for a twentieth of an hour: 0.5 reads as +10° C. The plus is fixed text, so
    // the figure is treated as a rise.
    pollutionTempIncreaseText.SetText(data.pollutionTempIncrease == 0
                                          ? "Pollution Effect Per Hour: Stable"
                                          : "Pollution Effect Per Hour: +" +
                                                Format(data.pollutionTempIncrease * 20, "0.##") + "° C");
    lavaEffectOnHabText.SetText("Lava: <color=#b02c15>-" + Format(data.lavaEffectOnHab) + "%</color>");
    tempEffectOnHabText.SetText(SignedEffect("Temp", data.tempEffectOnHab));
    waterEffectText.SetText(SignedEffect("Water", data.waterEffectOnHab));
    // The minus is fixed text, so the figure is the size of the loss.
    pollutionEffectText.SetText("Pollution: -" + InBand(GetPercentGainLossColor(data.pollutionEffectOnHab, true),
                                                        Format(data.pollutionEffectOnHab) + "%"));
    tempEffectOnProductionText.SetText(
        QString(data.tempEffectOnProduction != 0 ? "Temp: -<color=#b02c15> -" : "Temp: -<color=#15b022> ") +
        Format(data.tempEffectOnProduction) + "%</color>");
    sunlightBlockedText.SetText(
        "Sunlight Blocked by Pollution:\n" +
        InBand(GetSunlightBlockedColor(data.sunlightBlocked), Format(data.sunlightBlocked) + "%"));
    // Both percentages below share the habitability colour bands.
    waterAvailabilityText.SetText(
        "Water Availability:\n<size=40>" +
        InBand(GetHabitabilityColor(data.waterAvailability), Format(data.waterAvailability) + "%") + "</size>");
    totalHabitabilityText.SetText(
        "Total Habitability:\n<size=50>" +
        InBand(GetHabitabilityColor(data.totalHabitability), Format(data.totalHabitability) + "%") + "</size>");
}

} // namespace Tessaryne
