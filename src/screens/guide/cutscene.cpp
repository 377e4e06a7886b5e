#include "screens/guide/cutscene.h"

#include "catalogue/custom_colors.h"
#include "catalogue/game_variables.h"
#include "core/shell/custom_debug.h"
#include "engine/core/world.h"
#include "engine/space/camera.h"
#include "engine/space/effects.h"
#include "engine/storage/assets.h"
#include "requests/intro.h"
#include "scene/audio/music_handler.h"
#include "scene/battle/ship_object.h"
#include "scene/space/planet.h"
#include "scene/space/scenery.h"
#include "scene/space/solar_system.h"
#include "scene/space/touch_handler.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/guide/guide.h"
#include "screens/social/chat.h"

namespace Tessaryne {

using namespace engine;

namespace {

const QHash<QString, QString>& Narration() {
    static const auto texts = assets::Sections("Texts/intro.txt");
    return texts;
}

// The template, in its own space. The colony ship waits at `shipHome`, where the camera looks once the jump drive
// spools up; the planet of each stop stands beyond it, at `homeSpot`, which is where the new home world appears.
const QVector3D shipHome{0.3f, 0.85f, 1.9f};
const QVector3D shipFacing{0, 290, 0};
const QVector3D homeSpot{-6.2f, -0.9f, 11.4f};
/// Earth stands farther off than the new home world, and looms larger.
const QVector3D earthSpot = homeSpot + QVector3D(-4, -2.5f, 11);
/// Turns the template so that the star of the home system lights the side of its planet that the camera sees.
const QQuaternion templateTurn = Euler({0, 107, 0});
// The glide of the camera anchor over the opening scene, and where it looks.
const QVector3D glideFrom{4.4f, 2.2f, -4.3f}, glideTo{3.8f, 1.9f, -2.9f}, glideLook{-1.8f, 0.2f, 5};
constexpr double glideSeconds = 45;

/// The escort: a ship type and its place beside the colony ship.
struct Escort {
    quint8 type;
    QVector3D offset;
};
constexpr Escort escorts[] = {
    {4, {1.3f, 0.35f, -0.9f}}, {3, {-1.0f, -0.45f, -1.1f}}, {6, {1.6f, -0.55f, 1.0f}},
    {2, {-1.4f, 0.5f, 0.9f}},  {7, {0.3f, -1.0f, -1.7f}},   {1, {0.7f, 1.05f, 1.5f}},
};

/// Planet quality 0 to 5 names a texture size; anything else keeps the size that a planet has.
std::optional<int> IntroResolution() {
    constexpr std::array sizes{4096, 2048, 1024, 512, 256, 128};
    return GameVariables.planetQuality < sizes.size() ? std::optional(sizes[GameVariables.planetQuality])
                                                      : std::nullopt;
}

Planet* Home() {
    Planet* planet = GameVariables.planetSelected;
    return planet && !planet->IsStar() ? planet : nullptr;
}

/// A ring with a tube of radius `tube`, round z, in the vertices' colour.
std::shared_ptr<Mesh> Torus(float radius, float tube, QVector4D color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->AddGrid(96, 12, [=](float u, float v) {
        const float around = u * 2 * float(M_PI), across = v * 2 * float(M_PI);
        const QVector3D out(std::cos(around), std::sin(around), 0);
        const QVector3D normal = out * std::cos(across) + forward * std::sin(across);
        return Vertex{out * radius + normal * tube, normal, {u, v}, color};
    });
    return mesh;
}

/// The jump gate: a ring of dark metal with lit clamps, and the shimmer of the field across it.
void BuildWarpGate(Node& gate) {
    gate.Add<Model>(Torus(1.7f, 0.12f, {0.34f, 0.37f, 0.44f, 1}), LitMaterial({}, 0.5f));
    gate.Add<Model>(Torus(1.55f, 0.035f, {0.5f, 0.85f, 1, 1}), GlowMaterial(QColor(120, 200, 255, 255)));
    auto clamps = std::make_shared<Mesh>();
    for (int i = 0; i < 8; ++i) {
        const QQuaternion turn = Euler({0, 0, float(i) * 45});
        clamps->AddSprite(turn * QVector3D(0, 1.86f, -0.02f), turn * right * 0.16f, turn * up * 0.12f,
                          {0.55f, 0.9f, 1, 0});
    }
    gate.Add<Model>(clamps, GlowMaterial());
    Model& field = gate.Add<Model>(RingMesh(0, 1.5f, 64), GlowMaterial(QColor(70, 140, 255, 70)));
    field.local.rotation = Euler({90, 0, 0});
}

/// Strith ships about a point of the template, each turned towards `target`.
Node& AddAttackers(Node& parent, QVector3D centre, QVector3D target, std::initializer_list<QVector3D> offsets) {
    Node& group = parent.Add<Node>("Strith");
    quint8 type = 150;
    for (const QVector3D offset : offsets) {
        ShipObject& ship = CreateShipModel(group, type++);
        ship.startingColor = 2;
        ship.local = {centre + offset, LookRotation(target - centre - offset), Uniform(0.45f)};
    }
    return group;
}

Planet& AddBody(Node& parent, const QString& recipe, QVector3D at, float scale) {
    Planet& planet = parent.Add<Planet>(recipe);
    planet.local = {at, {}, Uniform(scale)};
    return planet;
}

} // namespace

CutsceneText::CutsceneText() : Screen("CutsceneText", ui::Layer::Dialog) {
    next.action = [] { Menu::instance->NextCutscene(); };
}

Cutscene1::Cutscene1()
    : Node("NewGameCutscene"), camPos(Add<Node>("CamPos")), colonyShip(CreateShipModel(*this, 100)),
      firstPlanet(Add<Node>("FirstPlanet")), secondPlanet(Add<Node>("SecondPlanet")), warpGate(Add<Node>("WarpGate")),
      warpInEffect(
          Add<Particles>(GlowMaterial(),
                         [] {
                             const QVector3D out = Rnd().Direction();
                             return Particles::Particle{out * 0.2f, out * Rnd().Range(1.5f, 4), 0.9f, 0.25f, 0.02f};
                         })),
      star1Light(Add<Light>("Star1Light")) {
    local.rotation = templateTurn;
    camPos.local = {glideFrom, LookRotation(glideLook - glideFrom)};

    colonyShip.local = {shipHome, Euler(shipFacing)};
    for (const Escort& escort : escorts) {
        ShipObject& ship = CreateShipModel(*this, escort.type);
        ship.local = {shipHome + escort.offset, Euler(shipFacing), Uniform(0.55f)};
        unShipRenderers.push_back(&ship);
    }
    firstPlanet.local = {shipHome + QVector3D(0.35f, 0.1f, 0.25f), Euler({0, 301, 4})};
    secondPlanet.local = {shipHome + QVector3D(-0.2f, -0.1f, 0.15f), Euler({0, 283, -3})};

    warpGate.local = {shipHome + Euler(shipFacing) * forward * 6.5f, Euler(shipFacing)};
    BuildWarpGate(warpGate);
    warpGate.Hide();
    warpInEffect.color = QColor(150, 205, 255);
    warpInEffect.maximum = 160;
    warpInEffect.Stop();

    // Earth, with the Strith fleet over it and fires on its surface. The Strith of each stop go with its planet.
    earth = &AddBody(*this, "Earth", earthSpot, 0.32f);
    AddInvasionEffect(*earth, 28);
    earthAttackers = &AddAttackers(
        *this, earthSpot + QVector3D(2.4f, 2.4f, -6.5f), earthSpot,
        {{0, 0, 0}, {1.1f, -0.4f, 0.6f}, {-0.9f, 0.5f, 0.4f}, {0.4f, 1.0f, -0.6f}, {-1.5f, -0.6f, -0.3f}});
    earthAttackers->SetParent(earth.Get());
    directionalLight = &Add<Light>("DirectionalLight");
    directionalLight->local.rotation = Euler({14, 338, 0});

    // Proxima Centauri's planet, held by the Strith too, under the light of a red dwarf.
    planet1 = &AddBody(*this, "Mars", homeSpot + QVector3D(-2.5f, 1.4f, 2.5f), 0.11f);
    planet1->Hide();
    proximaAttackers =
        &AddAttackers(*this, homeSpot + QVector3D(2.2f, 1.2f, -6), homeSpot + QVector3D(-2.5f, 1.4f, 2.5f),
                      {{0, 0, 0}, {1.3f, 0.3f, 0.8f}, {-1.0f, -0.5f, 0.6f}, {0.6f, -1.1f, -0.5f}});
    proximaAttackers->SetParent(planet1.Get());
    star1Light.color = QColor(255, 150, 118);
    star1Light.local.rotation = Euler({6, 300, 0});
    star1Light.Hide();

    // The second stop, lit by a white star that goes with it.
    planet2 = &AddBody(*this, "Neptune", homeSpot + QVector3D(1.5f, -1.8f, 4), 0.13f);
    planet2->Hide();
    AddAttackers(*this, homeSpot + QVector3D(-3.5f, 2.2f, -4), homeSpot + QVector3D(1.5f, -1.8f, 4),
                 {{0, 0, 0}, {-1.2f, 0.4f, 0.7f}, {0.9f, -0.6f, 0.5f}})
        .SetParent(planet2.Get());
    star2Light = &planet2->Add<Light>("Star2Light");
    star2Light->color = QColor(255, 244, 226);
    star2Light->Hide();
}

void Cutscene1::OnStart() {
    Menu& menu = *Menu::instance;
    star2Light->SetRotation(templateTurn * Euler({24, 352, 0}));
    // The server may start the intro while a screen stands open; the intro is told over the bare scene.
    menu.CloseAllScreens();
    menu.ToggleOffMainButtons();
    menu.statusBar.Hide();
    // The chat, its button and the news ticker wait until the game begins.
    menu.TempHideChat();
    if (CutsceneText* panel = menu.cutSceneTextPanel)
        panel->Show();
    if (GameVariables.introBattleDone) {
        sceneID = 14;
    } else {
        menu.solarSystem.Hide();
        if (Sky::instance)
            Sky::instance->SetSkyboxID(10);
        // The setting is left as it is: the intro silences effects only while it runs.
        GameVariables.introSilence = true;
        menu.cutscene1 = this;
        menu.touchHandler.StopRotating();
        menu.touchHandler.touchMode = TouchMode::Locked;
        // Whatever takes the intro away, the camera outlives it, as it outlives the bodies it hangs under.
        GameVariables.cam->outlivesParent = true;
        GameVariables.cam->SetParent(&camPos);
        GameVariables.cam->local = {};
        menu.camera.rotateDirectionalLight = false;
        if (Planet* sun = menu.solarSystem.currentStar; sun && sun->light)
            sun->light->local.rotation = Euler({0, 460, 90});
        for (ShipObject* ship : unShipRenderers)
            if (ship)
                ship->SetColor(CustomColors::UNWhiteColor, CustomColors::UNBlueColor);
        if (const auto resolution = IntroResolution())
            exoResolution.fill(*resolution);
        else
            for (int i = 0; i < 3; ++i)
                exoResolution[size_t(i)] = PlanetOf(i) ? PlanetOf(i)->Resolution() : 0;
        Queue(0);
    }
    Next();
}

void Cutscene1::OnUpdate() {
    // The template keeps its place by the home world, which goes round its star.
    if (const Planet* home = Home())
        SetPosition(home->Position() - templateTurn * homeSpot);
    if (Node* destination = finalPlanet)
        destination->SetPosition(WorldPose().ToWorld(shipHome));
    if (camPosAnimation) {
        animationTime_ += FrameTime();
        const float along = float(std::min(animationTime_ / glideSeconds, 1.0));
        const float eased = along * along * (3 - 2 * along);
        camPos.local.position = glideFrom + (glideTo - glideFrom) * eased;
        camPos.local.rotation = LookRotation(glideLook - camPos.local.position);
    }
}

Planet* Cutscene1::PlanetOf(int index) const {
    return index == 0 ? earth.Get() : index == 1 ? planet1.Get() : planet2.Get();
}

void Cutscene1::Queue(int index) {
    Planet* planet = PlanetOf(index);
    if (planet && exoResolution[size_t(index)] > 0)
        planet->RenderAtResolution(exoResolution[size_t(index)], false, false);
}

void Cutscene1::PlayWarpIn() {
    warpInEffect.SetPosition(colonyShip.Position());
    warpInEffect.Burst(140);
}

void Cutscene1::RemoveColonyShip() {
    colonyShip.Remove();
}

void Cutscene1::Next() {
    Menu& menu = *Menu::instance;
    const quint8 step = sceneID;
    switch (step) {
    case 0:
        if (MusicHandler::instance)
            MusicHandler::instance->PlayIntro();
        break;
    case 5:
        Queue(1);
        break;
    case 8:
        camPosAnimation = false;
        camPos.local = {{3, 1.5f, -1.7f}, Euler({7.9f, 323, -0.036f})};
        warpGate.Show();
        break;
    case 9:
        if (planet1)
            planet1->Show();
        warpGate.Hide();
        if (directionalLight)
            directionalLight->Remove();
        star1Light.Show();
        colonyShip.SetPosition(firstPlanet.Position());
        colonyShip.SetRotation(firstPlanet.Rotation());
        PlayWarpIn();
        if (earth)
            earth->Remove();
        Queue(2);
        break;
    case 10:
        PlayWarpIn();
        if (planet2)
            planet2->Show();
        if (star2Light)
            star2Light->Show();
        star1Light.Hide();
        colonyShip.SetPosition(secondPlanet.Position());
        colonyShip.SetRotation(secondPlanet.Rotation());
        if (planet1)
            planet1->Remove();
        break;
    case 11:
        if (Sky::instance)
            Sky::instance->SetSkyboxID(3);
        menu.solarSystem.Show();
        finalPlanet = &ColonyShipDest();
        colonyShip.SetParent(finalPlanet.Get());
        colonyShip.local.position = {};
        colonyShip.local.rotation = {};
        PlayWarpIn();
        if (planet2)
            planet2->Remove();
        break;
    case battleStep:
        // The request takes this object away, and the ship that now hangs in the home system with it.
        RemoveColonyShip();
        PacketHandling::RequestIntroBattle();
        return;
    case 14:
        GameVariables.camPivot->local.rotation = Euler({0, 133, 0});
        GameVariables.cam->local.position = {0, 0, -63};
        menu.touchHandler.touchMode = TouchMode::Locked;
        for (Node* gone : {static_cast<Node*>(earth.Get()), static_cast<Node*>(planet2.Get()),
                           static_cast<Node*>(planet1.Get()), static_cast<Node*>(directionalLight.Get())})
            if (gone)
                gone->Remove();
        RemoveColonyShip();
        break;
    case lastStep:
        PacketHandling::IntroDone();
        menu.StartGame();
        if (CutsceneText* panel = menu.cutSceneTextPanel)
            panel->Remove();
        Remove();
        return;
    default:
        if (step > lastStep)
            return;
        break;
    }
    if (CutsceneText* panel = menu.cutSceneTextPanel) {
        panel->cutSceneText.SetText(Narration().value(QString::number(step)));
        panel->next.SetText(step == 12 ? "Engage" : step == 21 ? "Begin" : "Next");
    }
    ++sceneID;
}

Node& ColonyShipDest() {
    SolarSystem& system = Menu::instance->solarSystem;
    for (Object* child : system.Children())
        if (child->Name() == "ColonyShipDest")
            return static_cast<Node&>(*child);
    Node& destination = system.Add<Node>("ColonyShipDest");
    destination.SetPosition(Home() ? Home()->Position() - templateTurn * (homeSpot - shipHome)
                                   : system.Position() + QVector3D(0, 0, -40));
    destination.SetRotation(templateTurn * Euler(shipFacing));
    return destination;
}

// The intro's part of the interface controller.

void Menu::PlayNewGameIntro() {
    // Once the intro has ended in this scene its narration is gone, and a second one could never be moved on.
    if (!cutSceneTextPanel) {
        CustomDebug::Log("PlayNewGameIntro: the intro has already been played in this scene");
        return;
    }
    chat.HideChat();
    if (Cutscene1* running = cutsceneScript)
        running->Remove();
    cutsceneScript = &Add<Cutscene1>();
}

void Menu::NextCutscene() {
    if (Cutscene1* cutscene = cutsceneScript)
        cutscene->Next();
}

void Menu::StartGame() {
    GameVariables.introSilence = false;
    camera.rotateDirectionalLight = true;
    ToggleOnMainButtons();
    camera.forceZoom = true;
    GameVariables.cam->local.position = {0, 0, -90};
    touchHandler.touchMode = TouchMode::Planet;
    guide.OpenStep(TutorialStep::PlanetStats);
    TempUnhideChat();
    chat.UnhideChat();
}

} // namespace Tessaryne
