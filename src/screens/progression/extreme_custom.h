#pragma once

#include "core/messages/planets.h"
#include "engine/ui/list.h"
#include "engine/ui/screen.h"

namespace Tessaryne {

class Planet;

struct ColorSwatch : ui::Group {
    quint8 colorID = 0;
    ui::Button swatch{this, "swatch", nullptr};
};

/// Reshapes the surface of the viewed planet. Each change shows on the planet at once; the look is kept only once
/// it has been sent to the server, which sends it back.
class ExtremeCustom : public ui::Screen {
    static inline const QString fetching = "Fetching the planet's look…";

public:
    ExtremeCustom();

    /// Waits for the viewed planet's stored look, which the server sends when asked for it.
    void AwaitLook() { Await(fetching); }

    void ChangeTerrainTypeSlider(float value);
    void ChangeTerrainTilingSlider(float value);
    void ChangeTerrainHeightSlider(float value);
    void ChangeBreakupTextureSlider(float value);
    void ChangeBreakupTilingSlider(float value);
    void ChangeBreakupStrengthSlider(float value);
    void ChangeHeightVariationSlider(float value);
    void ChangeMeteorImpactsToggle(bool on);
    void ChangeMeteorImpactsSlider(float value);
    void ChangeCrevassesToggle(bool on);

    void OpenColorPicker(quint8 colorID);
    void ApplyColor();
    void SetColorToPlanet(quint8 colorID, const QColor& color);
    void CancelColorApplication();
    void ExitColorPicker();

    void ApplyChangesServerside();
    void UpdateExtremeCustomSliders();
    void ApplySettingsToSurface();
    /// Paints the viewed planet's surface again.
    void RefreshPlanet();
    /// The look on the panel, as the server takes it; none while the seed is not a 16-bit number.
    std::optional<ExtremeCustomSettings> Settings() const;
    /// Stores a look that the server sent in the viewed planet, and shows it.
    void HandleSettings(const ExtremeCustomSettings& data);

    ui::Panel extremeCustomPanel{this, "extremeCustomPanel"};
    ui::Slider terrainTypeSlider{&extremeCustomPanel, "terrainTypeSlider", 0, 5.99f,
                                 [this](float value) { ChangeTerrainTypeSlider(value); }};
    ui::Slider terrainTilingSlider{&extremeCustomPanel, "terrainTilingSlider", 1, 10,
                                   [this](float value) { ChangeTerrainTilingSlider(value); }};
    ui::Slider terrainHeightSlider{&extremeCustomPanel, "terrainHeightSlider", 0, 1,
                                   [this](float value) { ChangeTerrainHeightSlider(value); }};
    ui::Slider heightVariationSlider{&extremeCustomPanel, "heightVariationSlider", 0, 1,
                                     [this](float value) { ChangeHeightVariationSlider(value); }};
    ui::Slider breakupTypeSlider{&extremeCustomPanel, "breakupTypeSlider", 0, 5.99f,
                                 [this](float value) { ChangeBreakupTextureSlider(value); }};
    ui::Slider breakupTilingSlider{&extremeCustomPanel, "breakupTilingSlider", 1, 10,
                                   [this](float value) { ChangeBreakupTilingSlider(value); }};
    ui::Slider breakupStrengthSlider{&extremeCustomPanel, "breakupStrengthSlider", 0, 1,
                                     [this](float value) { ChangeBreakupStrengthSlider(value); }};
    ui::Toggle impactsToggle{&extremeCustomPanel, "impactsToggle", [this](bool on) { ChangeMeteorImpactsToggle(on); }};
    ui::Slider meteorImpactsSlider{&extremeCustomPanel, "meteorImpactsSlider", 1, 10,
                                   [this](float value) { ChangeMeteorImpactsSlider(value); }};
    ui::Toggle crevasses{&extremeCustomPanel, "crevasses", [this](bool on) { ChangeCrevassesToggle(on); }};

    ui::Panel extremeCustomScreenRight{this, "extremeCustomScreenRight"};
    ui::Button back{&extremeCustomScreenRight, "back", nullptr};
    ui::List<ColorSwatch> swatches{&extremeCustomScreenRight, "swatches"};
    ui::TextInput seedInput{&extremeCustomScreenRight, "seedInput"};
    ui::Label lockedButtonText{&extremeCustomScreenRight, "lockedButtonText", "Locked: the server keeps this look"};
    ui::Label unlockedButtonText{&extremeCustomScreenRight, "unlockedButtonText", "Save this look for the planet"};
    ui::Button apply{&extremeCustomScreenRight, "apply", [this] { ApplyChangesServerside(); }};
    ui::Button refresh{&extremeCustomScreenRight, "refresh", [this] { RefreshPlanet(); }};

    ui::Panel colorPickerPanel{this, "colorPickerPanel"};
    ui::Label colorBeingChangedText{&colorPickerPanel, "colorBeingChangedText"};
    ui::ColorPicker colorPicker{&colorPickerPanel, "colorPicker"};
    ui::Button applyColor{&colorPickerPanel, "applyColor", [this] { ApplyColor(); }};
    ui::Button cancelColor{&colorPickerPanel, "cancelColor", [this] { CancelColorApplication(); }};

    quint8 selectedColorID = 0;
    QColor backupColor;

private:
    /// The viewed planet, when it has a surface to shape.
    static Planet* Shaped();
    /// Whether a look that the server keeps reaches the body's surface.
    static bool TakesLook(const Planet& planet);
    /// Changes the look of the viewed planet, if it has one, and shows the change.
    void Shape(const std::function<void(Planet&)>& change);
    static QColor* StoredColor(Planet& planet, quint8 colorID);
};

} // namespace Tessaryne
