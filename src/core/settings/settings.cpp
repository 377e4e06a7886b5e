/*
 * Keeps the player's settings in step between the stored preferences, the fields of GameVariables
 * and the objects that act on them. One table describes the settings, and loading, applying,
 * changing and the quality presets work from it. The constructor fills the fields, OnStart later
 * runs the apply functions, and Change does both for a single setting and stores it unless it is a
 * volume. The apply functions take no argument and read GameVariables, so a field must be assigned
 * before its function runs. Those that reach into the menu do nothing while there is none.
 */
#include "core/settings/settings.h"

#include "catalogue/game_variables.h"
#include "core/connection/main_menu.h"
#include "core/shell/game_logic.h"
#include "core/shell/scenes.h"
#include "engine/space/graphics.h"
#include "engine/storage/preferences.h"
#include "engine/text/numbers.h"
#include "requests/account.h"
#include "scene/audio/music_handler.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "screens/battle/battle_screen.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/framework/settings_screen.h"
#include "screens/social/chat.h"

namespace Tessaryne {
namespace {

using engine::Device;
using engine::graphics;
using engine::Prefs;
using State = ClientState;
using enum Setting::Page;
using enum Setting::Shown;

// ResolutionID is stored as a position in this list, so inserting or reordering entries changes
// what players have already chosen. ApplyGraphics also relies on the spaces around the sign.
constexpr auto resolutions = "7680 × 4320|4096 × 2160|3840 × 2160|2880 × 2160|2048 × 1536|2560 × 1440|1920 × 1200|"
                             "1920 × 1080|1440 × 1080|1280 × 1080|1680 × 1050|1280 × 960|1600 × 900|1440 × 900|"
                             "1366 × 768|1024 × 768|1280 × 720|800 × 600";

void ApplyGraphics() {
    const State& state = GameVariables;
    // Index 7, the default, picks "1920 × 1080". Splitting at the spaces gives three parts, of
    // which the first and last are the width and height. An index past the end yields an empty
    // entry and so a size of 0 by 0.
    const QStringList size = QString(resolutions).section('|', state.resolutionID, state.resolutionID).split(' ');
    // The dropdown index doubles as the number of screen refreshes per frame: entry 2, half rate,
    // means two refreshes, or 30 frames a second at 60 Hz.
    engine::World::Current().refreshesPerFrame = state.frameLimit;
    // The whole structure is replaced, so a member left out here would fall back to its default.
    // The postProcessing flag isn't a setting but belongs to PostProcessingOn and
    // PostProcessingOff, hence it is carried over from the old value.
    graphics = {
        .textureLimit = state.textureQuality,
        .fineFiltering = state.anisoToggle,
        .postProcessing = graphics.postProcessing,
        .bloom = state.beautify,
        .fxaa = state.antiAliasing,
        .hdr = state.hdr,
        .resolution = {size.first().toInt(), size.last().toInt()},
        .fullscreen = state.fullscreen,
        .upsideDown = state.rotate180,
    };
}

void ApplyAsteroids() {
    if (Menu::instance)
        Menu::instance->solarSystem.asteroids.SetShown(GameVariables.asteroidsOn);
}

void ApplySunQuality() {
    if (Planet* sun = Menu::instance ? Menu::instance->solarSystem.currentStar.Get() : nullptr)
        sun->HandleStarQualitySettings();
}

void ApplyHidePlanets() {
    // Planets are hidden or brought back at once only while the settings screen is open. The pass
    // in OnStart therefore leaves them alone when that screen isn't showing.
    if (!Menu::instance || !Menu::instance->settingsScreen.Shown())
        return;
    if (GameVariables.hidePlanetsMenuOpen)
        Menu::instance->HandleHidePlanets();
    else
        Menu::instance->HandleUnhidePlanets();
}

void ApplyChatFontSize() {
    // The lines on view take the new size too, not only the lines still to come.
    if (!Menu::instance || GameVariables.chatFontSize > 4)
        return;
    for (ClickableChat& row : Menu::instance->chat.chatMessageParent.Rows()) {
        row.fontSize = GameVariables.chatFontSize;
        row.Draw();
    }
}

void ApplyFps() {
    if (Menu::instance)
        Menu::instance->statusBar.fpsCanvas.SetShown(GameVariables.fpsToggle);
}

void ApplyMusic() {
    if (MusicHandler::instance)
        MusicHandler::instance->ApplySettings();
}

void ApplyAbilityBarScale() {
    // The bar's height at each size, against the middle one.
    constexpr std::array scales{0.78f, 0.84f, 1.0f, 1.06f, 1.135f};
    // The field is unsigned, so checking the upper end is enough to keep the index inside the five
    // scales. The default index 2 gives a scale of 1.
    if (Menu::instance && GameVariables.abilityBarScale < scales.size())
        Menu::instance->battleScreen.abilityBar.SetScale(scales[GameVariables.abilityBarScale]);
}

void ApplyDefenseNotifications() {
    // Before login the server has nobody to keep it for.
    if (Menu::instance)
        PacketHandling::SetDefenseNotifications(GameVariables.planetDefenseNotifications);
}

void Assign(const Setting& setting, float value) {
    // The variant holds a pointer to a bool, quint8 or float member, and the visitor converts the
    // value to that type. For a bool anything but 0 becomes true, and for a quint8 the fraction is
    // cut off.
    std::visit([value]<class T>(T State::*field) { GameVariables.*field = T(value); }, setting.field);
}

float Stored(const Setting& setting) {
    if (std::holds_alternative<float State::*>(setting.field))
        return Prefs().Float(setting.key, setting.fallback, 0, 1);
    // The upper bound is the last index of the dropdown, which equals the number of separators:
    // "High|Medium|Low" has two, so the range is 0 to 2. A quint8 setting without options would be
    // left with 0 alone.
    if (std::holds_alternative<quint8 State::*>(setting.field))
        return float(Prefs().Int(setting.key, int(setting.fallback), 0, int(QString(setting.options).count('|'))));
    // Change writes switches as "True" or "False". Case is ignored here, and a missing or
    // different text gives the fallback.
    const QString text = Prefs().Text(setting.key).toLower();
    return text == "true" ? 1 : text == "false" ? 0 : setting.fallback;
}

} // namespace

float Setting::Value() const {
    return std::visit([](auto member) { return float(GameVariables.*member); }, field);
}

bool Setting::Offered() const {
    // Past the first test, shown is OnAndroid or OnDesktop. On a desktop Device().android is
    // false, so OnDesktop gives false == false and is offered, while OnAndroid gives true == false
    // and is not.
    return shown == Always || (shown == OnAndroid) == Device().android;
}

// The table is built on the first call and shared afterwards. Its keys are also used by name in
// SetQuality and StoreVolumes, so renaming one here means renaming it there. Dropdown entries are
// stored by position, which makes their order part of the saved data. An entry with a null key is
// neither loaded nor saved.
const std::vector<Setting>& Settings::All() {
    constexpr auto qualities = "High|Medium|Low";
    constexpr auto sizes = "Smallest|Small|Medium|Large|Largest";
    // clang-format off
    static const std::vector<Setting> settings{
        {"ResolutionID", &State::resolutionID, 7, Graphics, "Resolution", nullptr, resolutions, ApplyGraphics, OnDesktop},
        {"Fullscreen", &State::fullscreen, true, Graphics, "Full screen", nullptr, "", ApplyGraphics, OnDesktop},
        {"FrameLimit", &State::frameLimit, 2, Graphics, "Frame limit", "framelimit",
         "None|Full rate (60)|Half rate (30)|A third (20)|A quarter (15)", ApplyGraphics},
        {"AA", &State::antiAliasing, false, Graphics, "Anti-aliasing (FXAA)", "aa", "", ApplyGraphics},
        {"Textures", &State::textureQuality, 1, Graphics, "Textures", "textures", "Full|Half|Quarter|Eighth", ApplyGraphics},
        {"Aniso", &State::anisoToggle, false, Graphics, "Anisotropic filtering", "aniso", "", ApplyGraphics},
        {"PlanetQuality", &State::planetQuality, 2, Graphics, "Planet Res", "planetquality", "4096|2048|1024|512|256|128"},
        {"AtmoEnabled", &State::atmoEnabled, true, Graphics, "Atmospheres", "enableatmo"},
        {"Beautify", &State::beautify, 0, Graphics, "Bloom", "postprocessing", "Off|Low|Medium|High", ApplyGraphics},
        {"HDR", &State::hdr, false, Graphics, "HDR", "hdr", "", ApplyGraphics},
        {"SunQuality", &State::sunQuality, 0, Graphics, "Sun quality", "sunquality", qualities, ApplySunQuality},
        {"AsteroidsOn", &State::asteroidsOn, true, Graphics, "Asteroid belts", "asteroids", "", ApplyAsteroids},
        {"ShipQuality", &State::shipQuality, 0, Graphics, "Ship quality", nullptr, qualities},
        {"EnginesEnabled", &State::enginesEnabled, true, Graphics, "Engine effects", "enableengines"},
        {"RenderShipInterior", &State::renderShipInterior, true, Graphics, "Ship interior", "renderinterior"},
        {"SecondaryLightsEnabled", &State::secondaryLightsEnabled, true, Graphics, "Battle lights"},

        {"MusicVolume", &State::musicVolume, 0.7f, Sound, "Music volume", nullptr, "", ApplyMusic},
        {"Music", &State::musicEnabled, true, Sound, "Music", nullptr, "", ApplyMusic},
        {"CombatVolume", &State::combatVolume, 0.7f, Sound, "Effects volume"},
        {"CombatSounds", &State::combatSoundsEnabled, true, Sound, "Combat sounds"},
        {"ButtonClickSounds", &State::buttonClickSounds, true, Sound, "Interface sounds", "uisounds"},

        {"ChatFontSize", &State::chatFontSize, 1, Interface, "Chat font size", nullptr, sizes,
         ApplyChatFontSize},
        {"HidePlanets", &State::hidePlanetsMenuOpen, true, Interface, "Hide planets behind screens", "hideplanets", "",
         ApplyHidePlanets},
        {"AbilityBarScale", &State::abilityBarScale, 2, Interface, "Ability bar size", "abilitybarsize", sizes,
         ApplyAbilityBarScale},
        {"DamageNumbers", &State::displayDamageNumbers, true, Interface, "Damage numbers", "damagenumbers"},
        {"DefenseNotifications", &State::planetDefenseNotifications, 0, Interface, "Defense notifications",
         "defensenotifications", "All attacks|Players only|None", ApplyDefenseNotifications},
        {"BatterySaverLogin", &State::batterySaver, false, Interface, "Battery saver login", "battery"},
        {"FPS", &State::fpsToggle, false, Interface, "Frame counter", "fps", "", ApplyFps},
        {"Rotate", &State::rotate180, false, Interface, "Rotate 180°", "rotate", "", ApplyGraphics, OnAndroid},
        {"PCTouch", &State::forceTouchEnabled, false, Interface, "Touch screen", nullptr, "", nullptr, OnDesktop},
        {nullptr, &State::debugMessages, false, Interface, "Debug messages", "debug"},
    };
    // clang-format on
    return settings;
}

Settings::Settings() {
    // Fields are only filled here; their effects wait for OnStart. A setting that this platform
    // doesn't offer keeps the value GameVariables already has, even if the preferences hold
    // another one.
    for (const Setting& setting : All())
        if (setting.key && setting.Offered())
            Assign(setting, Stored(setting));
}

void Settings::OnStart() {
    // The graphics state is global and outlives a scene, so a view that switched the effects off
    // may have left them off. This comes before the loop because ApplyGraphics carries the flag
    // over.
    PostProcessingOn();
    // ApplyGraphics is named by several entries and so runs several times, which is harmless
    // because it rebuilds the same state from the fields.
    for (const Setting& setting : All())
        if (setting.apply)
            setting.apply();
    // The first run is configured outside the game scene, after the loop, so the presets replace
    // the fallbacks that were just applied.
    if (!InGameScene() && Prefs().Flag("FirstRun", true))
        ConfigureFirstRun();
}

void Settings::ConfigureFirstRun() {
    // Both the text and the preset depend on the memory in megabytes, and their limits must agree.
    // With 3072 the device gets High, with 2048 Medium, with 1800 Low. Below 1500 the preset is
    // still Low, but the text changes.
    const int memory = Device().memoryMB;
    const QString mayCrash = "*Warning* The game may crash on this device even with low settings.";
    const QString tooHigh = "*Warning:* Running settings too high may cause the game to crash.";
    const QString verdict =
        memory > 3000
            ? "High spec device detected. (3GB+ RAM) Quality set to High. Planet quality can go higher in settings. " +
                  tooHigh
        : memory > 2000 ? "Medium spec device detected. (2GB-3GB RAM) Quality set to medium. Crank up the quality in "
                          "settings if you want. " +
                              tooHigh
        : memory >= 1500
            ? "Low spec device detected. (<2GB RAM) Quality set to low. Crank up the quality in settings if you "
              "want. " +
                  mayCrash
            : "This device has less than the minimum recomended specs. (<1.5GB RAM) Quality set to low. " + mayCrash;
    GameLogic::SmallNotification("Auto Config", verdict, 5);
    SetQuality(memory > 3000 ? Quality::High : memory > 2000 ? Quality::Medium : Quality::Low);
    Prefs().SetFlag("FirstRun", false);
    if (MainMenu::instance)
        MainMenu::instance->newText.Show();
}

void Settings::Change(const Setting& setting, float value) {
    // Comparing variants checks the member type as well as the pointer, so this matches
    // planetQuality alone. Index 0 is the 4096 entry. The player is warned, but the value is still
    // taken.
    if (setting.field == decltype(setting.field)(&State::planetQuality) && value == 0 && Device().android)
        GameLogic::SmallNotification(
            "Warning",
            "4k Planet Texture generation is known to cause the game to crash even on powerful mobile devices.\nIf you "
            "experience crashes, switch Planet Res back to 2048 or 1024.",
            20);
    // The field comes first, because the apply function below reads it rather than the argument.
    Assign(setting, value);
    // A switch without a key, such as the debug messages, lasts only until the program ends. The
    // quint8 branch doesn't test the key, so a dropdown setting must have one. A float matches
    // neither branch.
    if (setting.key && std::holds_alternative<bool State::*>(setting.field))
        Prefs().SetText(setting.key, value != 0 ? "True" : "False");
    else if (std::holds_alternative<quint8 State::*>(setting.field))
        Prefs().SetInt(setting.key, int(value));
    if (setting.apply)
        setting.apply();
}

void Settings::StoreVolumes() {
    // These keys must match the ones in the table, or the constructor won't find the stored
    // volumes.
    Prefs().SetFloat("CombatVolume", GameVariables.combatVolume);
    Prefs().SetFloat("MusicVolume", GameVariables.musicVolume);
}

// Goes through Change, so a preset is assigned, stored and applied just like a choice made by
// hand. Settings that aren't listed keep their values.
void Settings::SetQuality(Quality quality) {
    // Low, medium and high.
    static const std::map<QString, std::array<float, 3>> presets{
        {"Textures", {2, 1, 0}},
        {"Beautify", {0, 1, 2}},
        {"AtmoEnabled", {0, 1, 1}},
        {"EnginesEnabled", {0, 1, 1}},
        {"SunQuality", {2, 1, 0}},
        {"HDR", {0, 1, 1}},
        {"AA", {0, 0, 1}},
        {"RenderShipInterior", {0, 1, 1}},
        {"PlanetQuality", {4, 2, 1}},
        {"Aniso", {0, 0, 1}},
        {"AsteroidsOn", {0, 1, 1}},
        {"ShipQuality", {2, 1, 0}},
        {"SecondaryLightsEnabled", {0, 0, 1}},
    };
    for (const Setting& setting : All())
        if (const auto preset = presets.find(setting.key); preset != presets.end())
            Change(setting, preset->second[size_t(quality)]);
}

void Settings::PostProcessingOff() {
    // Only the master flag changes. The player's own choices for bloom, FXAA and HDR stay in place
    // for when it is switched on again.
    graphics.postProcessing = false;
}

void Settings::PostProcessingOn() {
    graphics.postProcessing = true;
}

} // namespace Tessaryne
