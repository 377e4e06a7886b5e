/*
 * Lets the look of one spawned planet be tuned by hand and written out as preset text. Opening
 * hides the listed planets, spawns the bench's own planet if there is none, and locks touch input
 * once the camera is on it. The controls write straight into the planet's surface graph or store a
 * resolution, and Regenerate then renders with what they left there. Exit removes the planet,
 * shows the others again and hands the camera back to the selected planet, if there is one.
 */
#include "screens/progression/surface_bench.h"

#include "catalogue/game_variables.h"
#include "core/settings/developer_files.h"
#include "engine/core/world.h"
#include "engine/space/model.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "scene/space/touch_handler.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"

namespace Tessaryne {
namespace {

/// A colour channel as a byte: 255 from 1 up, else the floor of 256 times it.
int FloatToByte(float channel) {
    // Scaling by 256 gives each byte an equal share of the range: 0.5 gives 128 and 0.999 gives
    // 255. Exactly 1 would give 256, hence the separate case, and negative channels end at 0.
    return channel >= 1 ? 255 : std::max(0, int(std::floor(channel * 256)));
}

QString Bytes(const QColor& color) {
    return QString::number(FloatToByte(color.redF())) + "," + QString::number(FloatToByte(color.greenF())) + "," +
           QString::number(FloatToByte(color.blueF()));
}

QString Number(float value) {
    return QString::number(value);
}

QString Flag(bool on) {
    return on ? "true" : "false";
}

QColor MaterialColor(const engine::Ref<engine::Model>& model, const QByteArray& name) {
    // A body without this model, such as one with no clouds or atmosphere, is written as black
    // instead of failing the dump.
    return model ? model->material->Get(name).value<QColor>() : QColor(Qt::black);
}

} // namespace

bool DumpSettingsToText(const Planet& planet) {
    // The look is read from the surface graph, so a body without one has nothing to write and no
    // file is touched.
    if (!planet.planetSurfaceGraph)
        return false;
    const SurfaceLook& look = *planet.planetSurfaceGraph;
    // The cloud and atmosphere colours come from their models' materials, not from the surface
    // graph. The clouds are also the one colour written with an alpha of its own; the others get a
    // fixed 255.
    const QColor clouds = MaterialColor(planet.planetRenderer, "cloudColor");
    const QString text = "planet.terrainType = " + Number(look.terrainType) +
                         ";\n planet.terrainTiling = " + Number(look.terrainTiling) +
                         ";\n planet.terrainHeight = " + Number(look.terrainHeight) +
                         "f;\n planet.terrainHeightVariation = " + Number(look.terrainHeightVariation) +
                         "f;\n planet.breakupTextureType = " + Number(look.breakupTextureType) +
                         ";\n planet.breakupTextureTiling = " + Number(look.breakupTextureTiling) +
                         ";\n planet.breakupStrength = " + Number(look.breakupStrength) +
                         "f;\n planet.meteorImpacts = " + Flag(look.meteorImpacts) +
                         ";\n planet.meteorImpactTiling = " + Number(look.meteorImpactTiling) +
                         ";\n planet.crevasses = " + Flag(look.crevasses) + ";\n planet.landColor1 = new Color32(" +
                         Bytes(look.land1) + ", 255);\n planet.landColor2 = new Color32(" + Bytes(look.land2) +
                         ", 255);\n planet.waterColor1 = new Color32(" + Bytes(look.water1) +
                         ", 255);\n planet.waterColor2 = new Color32(" + Bytes(look.water2) +
                         ", 255);\n planet.foliageColor1 = new Color32(" + Bytes(look.foliage1) +
                         ", 255);\n planet.foliageColor2 = new Color32(" + Bytes(look.foliage2) +
                         ", 255);\n planet.iceColor= new Color32(" + Bytes(look.ice) +
                         ", 255);\n planet.cloudColor= new Color32(" + Bytes(clouds) + ", " +
                         QString::number(FloatToByte(clouds.alphaF())) + ");\n planet.atmoColor = new Color32(" +
                         Bytes(MaterialColor(planet.atmoRenderer, "mainColor")) + ", 255);\n break;";
    return WriteDeveloperFile("Preset.txt", text);
}

TestPlanetSurface::TestPlanetSurface()
    : Screen("TestPlanetSurface"),
      showPlanets(this, "showPlanets", [] { Menu::instance->solarSystem.ToggleAllPlanetsOn(); }) {
    message.Hide();
}

void TestPlanetSurface::Open() {
    Menu& menu = *Menu::instance;
    menu.CloseAllScreens();
    menu.MenuOpen(true, false, true, false);
    for (const engine::Ref<Planet>& planet : GameVariables.planetList)
        if (planet)
            planet->Hide();
    if (!planet_) {
        // The bench's body is the creation preview's kind, but no creation is under way.
        const engine::Ref<Planet> preview = GameVariables.previewedCreationPlanet;
        planet_ = menu.solarSystem.SpawnPlanet(1, 0, 0);
        GameVariables.previewedCreationPlanet = preview;
    }
    if (!planet_)
        return;
    // The zoom runs in Planet mode, and only then is the mode locked, so that touches leave the
    // view on the bench's planet.
    menu.touchHandler.touchMode = TouchMode::Planet;
    menu.camera.ZoomToObject(*planet_, true);
    menu.touchHandler.touchMode = TouchMode::Locked;
    Show();
    // Each opening starts again at 1024. This only stores the size, so Regenerate has to follow
    // it, and its message replaces the one about the resolution.
    SetLowRes();
    Regenerate();
}

void TestPlanetSurface::Say(const QString& text) {
    message.Show();
    message.SetText(text);
}

void TestPlanetSurface::SetResolution(int resolution) {
    // Nothing is rendered here: the new size counts from the next Regenerate.
    resolution_ = resolution;
    Say("Resolution set to " + QString::number(resolution) + " x " + QString::number(resolution) + "!");
}

void TestPlanetSurface::Regenerate() {
    if (planet_)
        planet_->RenderAtResolution(resolution_, false, true);
    Say("Regenerating!");
}

void TestPlanetSurface::RandomSeed() {
    const int seed = engine::Rnd().Integer(0, 30000);
    // The seed is only stored, as are the values of the sliders below; Regenerate renders with
    // them.
    if (planet_ && planet_->planetSurfaceGraph)
        planet_->planetSurfaceGraph->seed = seed;
    Say("Random Seed set to " + QString::number(seed) + "!");
}

void TestPlanetSurface::ChangeDistance(float value) {
    if (planet_ && planet_->planetSurfaceGraph)
        planet_->planetSurfaceGraph->starDistance = value;
}

void TestPlanetSurface::ChangeAge(float value) {
    if (planet_ && planet_->planetSurfaceGraph)
        planet_->planetSurfaceGraph->planetAge = value;
}

void TestPlanetSurface::ChangeSeaLevel(float value) {
    if (planet_ && planet_->planetSurfaceGraph)
        planet_->planetSurfaceGraph->seaLevel = value;
}

void TestPlanetSurface::ChangeMeteorActivity(float value) {
    if (planet_ && planet_->planetSurfaceGraph)
        planet_->planetSurfaceGraph->meteorActivity = value;
}

void TestPlanetSurface::ChangeNoiseType(float value) {
    // The slider runs from 0 to 5.99 and the fraction is cut off, so 3.7 selects type 3 and the
    // top end selects type 5.
    if (planet_ && planet_->planetSurfaceGraph)
        planet_->planetSurfaceGraph->terrainType = float(int(value));
}

void TestPlanetSurface::DumpPreset() {
    // The message appears only when the file was written.
    if (planet_ && DumpSettingsToText(*planet_))
        Say("Preset written to " + DeveloperFile("Preset.txt") + "!");
}

void TestPlanetSurface::Exit() {
    Menu& menu = *Menu::instance;
    // The camera pivot is detached first, so that it is not a child of the planet when that is
    // removed.
    GameVariables.camPivot->SetParent(nullptr);
    if (planet_)
        planet_->Remove();
    Hide();
    menu.solarSystem.ToggleAllPlanetsOn();
    // With no planet selected the camera and touch mode are left as they are.
    if (Planet* planet = GameVariables.planetSelected) {
        menu.touchHandler.touchMode = TouchMode::Planet;
        menu.camera.ZoomToObject(*planet, true);
    }
    menu.MenuOpen(false, false, true, false);
}

} // namespace Tessaryne
