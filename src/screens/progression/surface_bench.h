#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

class Planet;

/// Writes the look of a body as lines that a look preset of the server's data can be pasted from. A file that
/// cannot be written is reported.
bool DumpSettingsToText(const Planet& planet);

/// For the makers of planet looks, reached only with the development switch: one planet whose surface the controls
/// drive directly, and a dump of its look.
class TestPlanetSurface : public ui::Screen {
public:
    TestPlanetSurface();

    void Open();
    void SetLowRes() { SetResolution(1024); }
    void SetMedRes() { SetResolution(2048); }
    void SetHighRes() { SetResolution(4096); }
    void Regenerate();
    void RandomSeed();
    void ChangeDistance(float distance);
    void ChangeAge(float age);
    void ChangeSeaLevel(float seaLevel);
    void ChangeMeteorActivity(float activity);
    void ChangeNoiseType(float noiseType);
    void DumpPreset();
    void Exit();

    ui::Label message{this, "message"};
    ui::Button lowRes{this, "lowRes", [this] { SetLowRes(); }};
    ui::Button medRes{this, "medRes", [this] { SetMedRes(); }};
    ui::Button highRes{this, "highRes", [this] { SetHighRes(); }};
    ui::Button regenerate{this, "regenerate", [this] { Regenerate(); }};
    ui::Button randomSeed{this, "randomSeed", [this] { RandomSeed(); }};
    ui::Slider distance{this, "distance", 0, 1, [this](float value) { ChangeDistance(value); }};
    ui::Slider age{this, "age", 0, 1, [this](float value) { ChangeAge(value); }};
    ui::Slider seaLevel{this, "seaLevel", 0, 1, [this](float value) { ChangeSeaLevel(value); }};
    ui::Slider meteorActivity{this, "meteorActivity", 0, 1, [this](float value) { ChangeMeteorActivity(value); }};
    ui::Slider noiseType{this, "noiseType", 0, 5.99f, [this](float value) { ChangeNoiseType(value); }};
    ui::Button dump{this, "dump", [this] { DumpPreset(); }};
    /// Brings the system's bodies back around the bench's planet, to see its look beside theirs.
    ui::Button showPlanets;
    ui::Button exit{this, "exit", [this] { Exit(); }};

private:
    void SetResolution(int resolution);
    void Say(const QString& text);

    engine::Ref<Planet> planet_;
    int resolution_ = 1024;
};

} // namespace Tessaryne
