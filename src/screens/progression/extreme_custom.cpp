/*
 * Edits the selected planet's surface look and previews it on the planet itself. Sliders and
 * toggles write through Shape(), which repaints the texture, while colours go through a picker
 * panel that replaces the other two panels. Settings() gathers the look from the controls and
 * swatches, not from the planet, so the two must be kept in step. A look from the server enters
 * through HandleSettings(), which stores it in the planet, refreshes the controls and then redraws
 * the surface.
 */
#include "screens/progression/extreme_custom.h"

#include "catalogue/game_variables.h"
#include "catalogue/text.h"
#include "engine/space/model.h"
#include "engine/text/numbers.h"
#include "requests/planet_management.h"
#include "scene/space/planet.h"
#include "screens/framework/menu.h"
#include "screens/progression/terraforming.h"

namespace Tessaryne {
namespace {

// The index is the colour ID used throughout: by the swatches, by StoredColor() and by the colour
// list in HandleSettings(). A change of order must be made in all of them.
constexpr std::array<const char*, 9> colorNames{
    "Land Color 1:",    "Land Color 2:", "Water Color 1:", "Water Color 2:", "Foliage Color 1:",
    "Foliage Color 2:", "Ice Color:",    "Cloud Color:",   "Atmo Color:"};

// The type sliders end at 5.99, so dropping the fraction gives 0 to 5, and the last type gets
// nearly as much of the slider as the others.
int Whole(float value) {
    return engine::Truncate<int>(value);
}

// Without a model the result is an invalid colour, which callers detect with isValid().
QColor MaterialColor(const engine::Ref<engine::Model>& model, const QByteArray& name) {
    return model ? model->material->Get(name).value<QColor>() : QColor();
}

} // namespace

ExtremeCustom::ExtremeCustom() : Screen("ExtremeCustom") {
    for (size_t i = 0; i < colorNames.size(); ++i) {
        const auto id = quint8(i);
        ColorSwatch& swatch = swatches.Add();
        swatch.colorID = id;
        // Drops the colon that the picker's heading keeps: "Ice Color:" becomes "Ice Color".
        swatch.swatch.SetText(QString(colorNames[id]).chopped(1));
        swatch.swatch.action = [this, id] { OpenColorPicker(id); };
    }
    back.action = [] { Menu::instance->terraforming.CloseExtremeCustomScreen(); };
    back.wayOut = true;
    AwaitLook();
    colorPickerPanel.Hide();
    lockedButtonText.Hide();
}

// Null when nothing is selected or the selection has no surface graph. StoredColor() dereferences
// that graph unchecked, so its callers get their planet from here.
Planet* ExtremeCustom::Shaped() {
    Planet* planet = GameVariables.planetSelected;
    return planet && planet->planetSurfaceGraph ? planet : nullptr;
}

// The change runs before the texture is generated, so the new value is in the picture. With no
// surface to shape, the change is dropped.
void ExtremeCustom::Shape(const std::function<void(Planet&)>& change) {
    if (Planet* planet = Shaped()) {
        change(*planet);
        planet->GeneratePlanetTexture(false);
    }
}

// Points into the planet, so writing through it changes the look directly. IDs 0 to 6 lie in the
// surface graph, 7 and 8 in the planet's own cloud and air colours; from 9 on the result is null.
QColor* ExtremeCustom::StoredColor(Planet& planet, quint8 colorID) {
    SurfaceLook& look = *planet.planetSurfaceGraph;
    const std::array<QColor*, 9> colors{&look.land1,
                                        &look.land2,
                                        &look.water1,
                                        &look.water2,
                                        &look.foliage1,
                                        &look.foliage2,
                                        &look.ice,
                                        &planet.planetCloudColor,
                                        &planet.planetAtmoColor};
    return colorID < colors.size() ? colors[colorID] : nullptr;
}

// Types and tilings are stored whole because Settings() sends them whole: a slider at 2.7 previews
// 2 and sends 2. Heights and strengths keep their fractions in both places.
void ExtremeCustom::ChangeTerrainTypeSlider(float value) {
    Shape([value](Planet& planet) { planet.planetSurfaceGraph->terrainType = float(Whole(value)); });
}
void ExtremeCustom::ChangeTerrainTilingSlider(float value) {
    Shape([value](Planet& planet) { planet.planetSurfaceGraph->terrainTiling = float(Whole(value)); });
}
void ExtremeCustom::ChangeTerrainHeightSlider(float value) {
    Shape([value](Planet& planet) { planet.planetSurfaceGraph->terrainHeight = value; });
}
void ExtremeCustom::ChangeBreakupTextureSlider(float value) {
    Shape([value](Planet& planet) { planet.planetSurfaceGraph->breakupTextureType = float(Whole(value)); });
}
void ExtremeCustom::ChangeBreakupTilingSlider(float value) {
    Shape([value](Planet& planet) { planet.planetSurfaceGraph->breakupTextureTiling = float(Whole(value)); });
}
void ExtremeCustom::ChangeBreakupStrengthSlider(float value) {
    Shape([value](Planet& planet) { planet.planetSurfaceGraph->breakupStrength = value; });
}
void ExtremeCustom::ChangeHeightVariationSlider(float value) {
    Shape([value](Planet& planet) { planet.planetSurfaceGraph->terrainHeightVariation = value; });
}
void ExtremeCustom::ChangeMeteorImpactsToggle(bool on) {
    Shape([on](Planet& planet) { planet.planetSurfaceGraph->meteorImpacts = on; });
}
void ExtremeCustom::ChangeMeteorImpactsSlider(float value) {
    Shape([value](Planet& planet) { planet.planetSurfaceGraph->meteorImpactTiling = float(Whole(value)); });
}
void ExtremeCustom::ChangeCrevassesToggle(bool on) {
    Shape([on](Planet& planet) { planet.planetSurfaceGraph->crevasses = on; });
}

void ExtremeCustom::OpenColorPicker(quint8 colorID) {
    extremeCustomPanel.Hide();
    extremeCustomScreenRight.Hide();
    colorPickerPanel.Show();
    selectedColorID = colorID;
    if (colorID < colorNames.size()) {
        if (Planet* planet = Shaped())
            colorPicker.SetValue(*StoredColor(*planet, colorID));
        colorBeingChangedText.SetText(colorNames[colorID]);
    }
    // Must follow SetValue(), so that the backup is the planet's colour from before the edit and
    // not what the picker held last.
    backupColor = colorPicker.Value();
}

void ExtremeCustom::ApplyColor() {
    const QColor color = colorPicker.Value();
    if (Planet* planet = Shaped(); planet && selectedColorID < colorNames.size()) {
        *StoredColor(*planet, selectedColorID) = color;
        // Settings() reads the colours from the swatches, so without this the new colour would
        // show on the planet but be missing from the look that is sent.
        swatches.At(selectedColorID)->swatch.SetColor(color);
        SetColorToPlanet(selectedColorID, color);
        planet->RenderAtSelectedQuality(true, true);
    }
    ExitColorPicker();
}

void ExtremeCustom::SetColorToPlanet(quint8 colorID, const QColor& color) {
    // The clouds and the air are the materials' own, and change only through a look that the server sent.
    if (Planet* planet = Shaped(); planet && colorID < 7)
        *StoredColor(*planet, colorID) = color;
}

void ExtremeCustom::CancelColorApplication() {
    if (Planet* planet = Shaped(); planet && selectedColorID < 2)
        *StoredColor(*planet, selectedColorID) = backupColor;
    ExitColorPicker();
}

// Shared ending of applying and cancelling; it only swaps the panels back and leaves the colours
// alone.
void ExtremeCustom::ExitColorPicker() {
    colorPickerPanel.Hide();
    extremeCustomPanel.Show();
    extremeCustomScreenRight.Show();
}

std::optional<ExtremeCustomSettings> ExtremeCustom::Settings() const {
    // Text that does not fit a qint16 gives no settings at all: "40000" fails, since the largest
    // value is 32767.
    const auto seed = engine::Parse<qint16>(seedInput.Text());
    if (!seed)
        return std::nullopt;
    const auto color = [this](int id) { return swatches.At(id)->swatch.Color(); };
    // The values are matched by position, so their order must follow the fields of
    // ExtremeCustomSettings.
    return ExtremeCustomSettings{quint8(Whole(terrainTypeSlider.Value())),
                                 quint8(Whole(terrainTilingSlider.Value())),
                                 terrainHeightSlider.Value(),
                                 heightVariationSlider.Value(),
                                 quint8(Whole(breakupTypeSlider.Value())),
                                 quint8(Whole(breakupTilingSlider.Value())),
                                 breakupStrengthSlider.Value(),
                                 impactsToggle.On(),
                                 quint8(Whole(meteorImpactsSlider.Value())),
                                 crevasses.On(),
                                 color(0),
                                 color(1),
                                 color(2),
                                 color(3),
                                 color(4),
                                 color(5),
                                 color(6),
                                 color(7),
                                 color(8),
                                 *seed,
                                 false};
}

void ExtremeCustom::ApplyChangesServerside() {
    PacketHandling::ApplyExtremeCustomSettingsToViewedPlanet(*this);
}

// Copies the planet's look into the controls, the reverse of what the sliders do. Without a shaped
// planet the controls keep their old values.
void ExtremeCustom::UpdateExtremeCustomSliders() {
    Planet* planet = Shaped();
    if (!planet)
        return;
    const SurfaceLook& look = *planet->planetSurfaceGraph;
    terrainTypeSlider.SetValue(look.terrainType);
    terrainTilingSlider.SetValue(look.terrainTiling);
    terrainHeightSlider.SetValue(look.terrainHeight);
    heightVariationSlider.SetValue(look.terrainHeightVariation);
    breakupTypeSlider.SetValue(look.breakupTextureType);
    breakupTilingSlider.SetValue(look.breakupTextureTiling);
    breakupStrengthSlider.SetValue(look.breakupStrength);
    impactsToggle.SetOn(look.meteorImpacts);
    meteorImpactsSlider.SetValue(look.meteorImpactTiling);
    crevasses.SetOn(look.crevasses);
    // A cloud or air colour that was never set is taken from the material now drawn and kept in
    // the planet. This has to precede the swatch loop, which reads both through StoredColor().
    if (!planet->planetCloudColor.isValid())
        planet->planetCloudColor = MaterialColor(planet->planetRenderer, "cloudColor");
    if (!planet->planetAtmoColor.isValid())
        planet->planetAtmoColor = MaterialColor(planet->atmoRenderer, "mainColor");
    for (ColorSwatch& swatch : swatches.Rows())
        swatch.swatch.SetColor(*StoredColor(*planet, swatch.colorID));
    seedInput.SetText(Format(planet->seed));
}

// Gas giants are refused whatever their type; other bodies pass with types 0 to 200, or with 239.
bool ExtremeCustom::TakesLook(const Planet& planet) {
    return !planet.IsGasGiant() && (planet.planetType <= 200 || planet.planetType == 239);
}

// The wait ends even when no planet can take the data. A body that refuses looks keeps its surface
// values, but still gets the seed, refreshed controls and the locked state.
void ExtremeCustom::HandleSettings(const ExtremeCustomSettings& data) {
    Arrived();
    Planet* planet = Shaped();
    // Gas giants, asteroids and the home system's bodies keep their own surfaces, which a stored look would repaint.
    if (planet && TakesLook(*planet)) {
        SurfaceLook& look = *planet->planetSurfaceGraph;
        look.terrainType = data.terrainType;
        look.terrainTiling = data.terrainTiling;
        look.terrainHeight = data.terrainHeight;
        look.terrainHeightVariation = data.terrainHeightVariation;
        look.breakupTextureType = data.breakupTextureType;
        look.breakupTextureTiling = data.breakupTextureTiling;
        look.breakupStrength = data.breakupStrength;
        look.meteorImpacts = data.meteorImpacts;
        look.meteorImpactTiling = data.meteorImpactTiling;
        look.crevasses = data.crevasses;
        // Listed in colour ID order, so that index i reaches the matching field through
        // StoredColor().
        const std::array colors{data.landColor1,  data.landColor2,    data.waterColor1,
                                data.waterColor2, data.foliageColor1, data.foliageColor2,
                                data.iceColor,    data.cloudColor,    data.atmoColor};
        for (size_t i = 0; i < colors.size(); ++i)
            *StoredColor(*planet, quint8(i)) = colors[i];
    }
    if (planet) {
        // Set before the two calls that read it: UpdateExtremeCustomSliders() writes it into the
        // seed box, and ApplySettingsToSurface() copies it into the surface graph.
        planet->seed = data.seed;
        UpdateExtremeCustomSliders();
        lockedButtonText.SetShown(data.locked);
        unlockedButtonText.SetShown(!data.locked);
    }
    ApplySettingsToSurface();
}

// Hands the planet's stored seed and colours to what draws them. An invalid colour or a missing
// renderer leaves that material as it is, and the render comes last so that it sees all the new
// values.
void ExtremeCustom::ApplySettingsToSurface() {
    Planet* planet = Shaped();
    if (!planet || !TakesLook(*planet))
        return;
    planet->planetSurfaceGraph->seed = planet->seed;
    if (planet->atmoRenderer && planet->planetAtmoColor.isValid())
        planet->atmoRenderer->material->Set("mainColor", planet->planetAtmoColor);
    if (planet->planetRenderer && planet->planetCloudColor.isValid())
        planet->planetRenderer->material->Set("cloudColor", planet->planetCloudColor);
    planet->RenderAtSelectedQuality(true, true);
}

// Passes true where Shape() passes false, and changes no stored value itself.
void ExtremeCustom::RefreshPlanet() {
    if (Planet* planet = Shaped())
        planet->GeneratePlanetTexture(true);
}

} // namespace Tessaryne
