#pragma once

#include "engine/space/node.h"
#include "engine/ui/screen.h"

namespace engine {
class Light;
class Particles;
} // namespace engine

namespace Tessaryne {

class Planet;
class ShipObject;

/// The narration of the new-game intro, low over the 3D scene, with the button that moves the story on.
class CutsceneText : public ui::Screen {
public:
    CutsceneText();

    ui::Label cutSceneText{this, "cutSceneText"};
    ui::Button next{this, "next", nullptr};
};

/// The new-game intro: the colony ship's flight from Earth to the new home system, told one step at a time. The
/// first copy runs to the intro battle and removes itself; after the battle the server has a second one made,
/// which starts at the first step after the battle and ends by starting the game.
class Cutscene1 : public engine::Node {
public:
    static constexpr quint8 battleStep = 13, lastStep = 22;

    Cutscene1();

    /// Does the step `sceneID` and moves on to the one after.
    void Next();

    /// The next step to show.
    quint8 sceneID = 0;
    /// The texture size that each of the three planets is rendered at, from the planet quality setting.
    std::array<int, 3> exoResolution{};

    // The template's own objects.
    engine::Node& camPos;
    /// The camera anchor glides over the opening scene until the jump drive spools up.
    bool camPosAnimation = true;
    engine::Node& colonyShip;
    engine::Node& firstPlanet;
    engine::Node& secondPlanet;
    engine::Ref<engine::Node> finalPlanet;
    engine::Node& warpGate;
    engine::Particles& warpInEffect;
    engine::Ref<Planet> earth, planet1, planet2;
    engine::Ref<engine::Light> directionalLight;
    engine::Light& star1Light;
    engine::Ref<engine::Light> star2Light;
    std::vector<engine::Ref<ShipObject>> unShipRenderers;
    /// The Strith ships at Earth and at Proxima Centauri, which go with their planets.
    engine::Ref<engine::Node> earthAttackers, proximaAttackers;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    /// Renders the planet of `index` in the background at the resolution chosen for it.
    void Queue(int index);
    Planet* PlanetOf(int index) const;
    void RemoveColonyShip();
    void PlayWarpIn();

    double animationTime_ = 0;
};

/// The point of the home system where the colony ship arrives, found by its name.
engine::Node& ColonyShipDest();

} // namespace Tessaryne
