/*
 * Handles taps on a body, its effects and the painting of its surface. A tap on another body
 * selects it and sends the camera there, while a second quick tap on the viewed one opens its
 * screen. Painting runs from a chosen resolution through the stored look to the texture, and is
 * skipped when the resolution is unchanged, unless forced. Terraforming values enter the look only
 * when a caller asks for them, and stay there for later paints.
 */
#include "scene/space/planet.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/planet_types.h"
#include "core/shell/wait.h"
#include "engine/core/world.h"
#include "engine/space/effects.h"
#include "scene/audio/sound_effects.h"
#include "scene/space/body_templates.h"
#include "scene/space/scenery.h"
#include "scene/space/solar_system.h"
#include "scene/space/touch_handler.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/planet/planet_screen.h"

namespace Tessaryne {
namespace {

/// Enough for a body that is not the one being viewed.
constexpr int distantResolution = 256;

std::optional<int> SelectedResolution() {
    // Each step halves the size: 0 gives 4096, 3 gives 512 and 5 gives 128. Above 5 there is no
    // size, and callers must cope with that.
    return GameVariables.planetQuality <= 5 ? std::optional(4096 >> GameVariables.planetQuality) : std::nullopt;
}

/// Also turns not-a-number into `low`.
float Limit(float value, float low, float high) {
    // Comparisons with not-a-number are false, so testing against the lower bound first is what
    // catches it.
    return value > low ? std::min(value, high) : low;
}

} // namespace

Planet::Planet(const QString& templateName, bool clone) : Node(templateName + (clone ? "(Clone)" : "")) {
    ApplyTemplate(*this, templateName);
    // Comes after the template, which supplies the surface graph; without one nothing is painted
    // and no resolution is recorded.
    RenderAtResolution(std::min(distantResolution, SelectedResolution().value_or(distantResolution)), false, false);
}

bool Planet::IsGasGiant() const {
    return Tessaryne::IsGasGiant(planetType);
}

bool Planet::HasSlots() const {
    return primaryKey != 0 && !IsStar() && (isMoon || NotAnAsteroid(planetType));
}

void Planet::OnUpdate() {
    // Cheap on every frame, since an unchanged resolution paints nothing; a new selection or
    // setting is picked up here.
    if (GameVariables.planetSelected == this && SelectedResolution())
        RenderAtResolution(*SelectedResolution(), false, false);
}

void Planet::PlanetClicked() {
    Menu* menu = Menu::instance;
    if (creationPreview || !menu)
        return;
    // The corporation hub leaves the bodies in view, and a tap on one leaves the hub for it.
    const bool hub = menu->corpHub.Shown();
    const TouchMode mode = menu->touchHandler.touchMode;
    if (!hub && (!menu->camera.doneLerping || (mode != TouchMode::Planet && mode != TouchMode::Overview)))
        return;
    if (Corporation::instance->viewingPlanetID == primaryKey && GameVariables.planetSelected == this)
        return TapViewedBody();

    if (hub)
        menu->corpHub.CloseShipDeckScreen();
    if (IsStar())
        menu->mainView.SetTopBarToViewingStar();
    else
        menu->mainView.SetTopBarToLoading();
    menu->camera.ZoomToPlanet(this, false);
    menu->solarSystem.SelectPlanet(primaryKey);
    SoundEffects::PlayWindSwoosh();
}

void Planet::TapViewedBody() {
    Menu& menu = *Menu::instance;
    menu.touchHandler.StopRotating();
    // The exchange arms the flag and tells whether an earlier tap had already done so, so only the
    // second tap opens the screen.
    if (std::exchange(GameVariables.waitingForPlanetDoubleClick, true) && !IsStar()) {
        const bool hub = menu.corpHub.Shown();
        if (hub)
            menu.corpHub.CloseShipDeckScreen();
        menu.planetScreen.Open();
        if (hub)
            menu.quickSelectPlace.Hide();
    }
    // The menu keeps the time, since this body may be hidden before it is up.
    menu.After(Wait::halfSecond, [] { GameVariables.waitingForPlanetDoubleClick = false; });
}

void Planet::SetLights(bool on) {
    if (planetRenderer && planetRenderer->material->Get("cityColor").isValid())
        planetRenderer->material->Set("cityColor", on ? cityColor : QColor(Qt::black));
}

void Planet::SetInvaded(bool invaded) {
    // Made on the first invasion, then only hidden and shown again.
    if (invaded && !invadedEffect_)
        invadedEffect_ = &AddInvasionEffect(*this, radius);
    if (invadedEffect_)
        invadedEffect_->SetShown(invaded);
}

void Planet::HandlePlanetQualitySettings() {
    if (atmoRenderer && !GameVariables.atmoEnabled)
        atmoRenderer->Remove();
    if (asteroids && !GameVariables.asteroidsOn)
        asteroids->Remove();
}

void Planet::HandleStarQualitySettings() {
    constexpr quint8 high = 0, low = 2;
    const quint8 quality = GameVariables.sunQuality;
    // Only the surface flames are tested, so a body that has them must have the other two kinds as
    // well.
    if (!surfaceParticles || quality > low)
        return;
    const auto apply = [&](engine::Particles& flames, int most, float highAlpha, float mediumAlpha) {
        flames.SetShown(quality != low);
        // With a most of 80, high quality gives 80 particles at a rate of 20, and medium 40 at 10.
        flames.maximum = quality == high ? most : most / 2;
        flames.rate = float(flames.maximum) / 4;
        flames.color.setAlphaF(quality == high ? highAlpha : mediumAlpha);
        flames.Play();
    };
    apply(*surfaceParticles, 80, 0.27f, 0.5f);
    apply(*coronaParticles, 80, 0.39f, 0.5f);
    apply(*massEjectionParticles, 50, 1, 1);
}

void Planet::RenderAtSelectedQuality(bool useTerraformingStats, bool renderEvenIfAlreadyCorrectRes) {
    const bool fixedLook = planetType >= 213 && planetType != 239;
    // On Android a request made during any painting is dropped, not queued.
    const bool busy = engine::Device().android && engine::Texture::AnyPainting();
    if (!fixedLook && !busy && planetSurfaceGraph && SelectedResolution())
        RenderAtResolution(*SelectedResolution(), useTerraformingStats, renderEvenIfAlreadyCorrectRes);
}

void Planet::RenderAtResolution(int res, bool useTerraformingStats, bool renderEvenIfAlreadyCorrectRes) {
    if (useTerraformingStats) {
        const float smog = float(pollution) / 1'000'000;
        // At its base temperature a solid body is already at the cap of 3.9; 400 degrees colder
        // gives 2.9. A gas giant goes from 1 to 0 over the same drop.
        const float power = (temperature - float(GetBaseTempFromOrbitID(orbitID))) / 400 + (IsGasGiant() ? 1.0f : 3.9f);
        if (atmoRenderer)
            atmoRenderer->material->Set("power", Limit(power, 0, 3.9f)).Set("pollution", smog);
        if (planetRenderer && !IsGasGiant())
            planetRenderer->material->Set("pollution", smog);
    }
    // The exchange stands first so that the new resolution is stored even when the repaint is
    // forced.
    if (planetSurfaceGraph && (std::exchange(resolution_, res) != res || renderEvenIfAlreadyCorrectRes))
        GeneratePlanetTexture(useTerraformingStats);
}

void Planet::GeneratePlanetTexture(bool useTerraformingStats) {
    if (!planetSurfaceGraph)
        return;
    // A reference, so what is written here outlasts this paint.
    SurfaceLook& look = *planetSurfaceGraph;
    useTerraformingStats = useTerraformingStats && !look.fixed;
    if (useTerraformingStats)
        look.seed = seed;
    if (useTerraformingStats && !IsGasGiant()) {
        // Zero at 415 degrees and growing both ways: 15 and 815 each give 0.5, and -385 gives 1.
        look.starDistance = Limit(std::abs((temperature + 385) / 800 - 1), 0, 1);
        look.planetAge = Limit(float(planetAge) / 30000, 0, 1);
        look.seaLevel = Limit(float(waterLevel) / 30000, 0, 1);
        look.pollution = Limit(float(pollution) / 1'000'000, 0, 0.8f);
    }

    // A map that wraps a sphere is twice as wide as it is high; it gets about as many pixels as the square would.
    std::vector<QSize> sizes{{resolution_ * 3 / 2, resolution_ * 3 / 4}};
    if (surface->Layers().empty())
        sizes.insert(sizes.begin(), {128, 64});
    // The look is captured by value, so later changes to the body's own do not reach this painter.
    surface->Paint([look](const auto& band) { PaintSurface(look, band); }, 2, sizes);
}

} // namespace Tessaryne
