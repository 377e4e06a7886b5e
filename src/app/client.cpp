/*
 * Puts together the three scenes of the client and registers their builders with the world. The
 * start-up scene shows a loading screen and hands over to the login scene on the next frame; the
 * game scene is loaded by code elsewhere. Login and game share one set of shell objects, while
 * objects added to the world's kept object outlast a change of scene.
 */
#include "app/client.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "core/connection/loading_screen.h"
#include "core/connection/main_menu.h"
#include "core/settings/settings.h"
#include "core/shell/game_logic.h"
#include "core/shell/scenes.h"
#include "core/shell/timers.h"
#include "engine/space/camera.h"
#include "engine/storage/preferences.h"
#include "scene/audio/button_audio.h"
#include "scene/audio/music_handler.h"
#include "scene/audio/sound_effects.h"
#include "scene/feedback/fade_out.h"
#include "scene/feedback/scroll_views.h"
#include "scene/space/login_flyby.h"
#include "scene/space/planet.h"
#include "scene/space/scenery.h"
#include "screens/framework/menu.h"

namespace Tessaryne {

using namespace engine;

namespace {

// Objects start, and take their per-frame steps, in the order in which they are added here.

void AddShell(Object& scene) {
    scene.Add<Settings>();
    scene.Add<GameLogic>();
    scene.Add<InGameTimer>();
    scene.Add<ButtonAudio>();
    scene.Add<Sky>();
}

void AddLoginBackdrop(Object& scene) {
    // Relies on AddShell having run for this scene, as that adds the Sky which the instance refers
    // to.
    Sky::instance->SetSkyboxID(0);
    GameVariables.cam = &scene.Add<Camera>();
    GameVariables.cam->fieldOfView = 32;
    GameVariables.cam->nearClip = 1;
    scene.Add<Light>().local.rotation = Euler({22, 68, 0});
    Planet& planet = scene.Add<Planet>("Amerald");
    planet.local = {{29, 0, 135}, Euler({12, 0, -14})};
    planet.RenderAtSelectedQuality(false, false);
    // The battery saver leaves out only the passing ship; the planet stays.
    if (!GameVariables.batterySaver)
        scene.Add<LoginFlyby>();
}

void BuildStartUpScene(Object& scene) {
    scene.Add<LoadingScreen>().Show();
    // Set once for the whole run, before any scroll view is made.
    scene.Add<ChangeObjectOfType>();
    // Loading waits for the next frame instead of replacing the scene while it is still being
    // built.
    scene.After(nextFrame, [] { LoadScene(LoginScene); });
}

void BuildLoginScene(Object& scene) {
    AddShell(scene);
    AddLoginBackdrop(scene);
    scene.Add<MenuShell>();
    World::Current().Kept().Add<MainMenu>();
    // The login scene can be built again after a game, and the kept handler is still there then,
    // so a second one would double it.
    if (!MusicHandler::instance)
        World::Current().Kept().Add<MusicHandler>();
}

void BuildGameScene(Object& scene) {
    // Added ahead of the shell and the menu, so that it starts before them.
    scene.Add<Corporation>();
    AddShell(scene);
    scene.Add<SoundEffects>();
    scene.Add<Menu>();
    scene.Add<ScreenFadeIn>();
}

} // namespace

void StartClient(World& world) {
    // These variables are global and would carry over from an earlier world in the same process.
    // The reset has to come before the preference is read into them, or it would wipe it out.
    GameVariables = {};
    GameVariables.allianceColorsEnabled = Prefs().Flag("AllianceColorsEnabled", true);
    world.DefineScene(StartUpScene, BuildStartUpScene);
    world.DefineScene(LoginScene, BuildLoginScene);
    world.DefineScene(GameScene, BuildGameScene);
    world.LoadScene(StartUpScene);
}

} // namespace Tessaryne
