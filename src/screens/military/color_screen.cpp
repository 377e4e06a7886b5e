/*
 * Edits two pairs of paints that live in the ship preview rather than on this screen. Opening
 * loads one pair into the pickers, a picker change writes its colour back and repaints the
 * previewed ship, and applying sends the stored pair. colorChangeType, set on opening, steers
 * these steps to the hull or the emblem. Closing neither sends the paints nor restores the earlier
 * ones.
 */
#include "screens/military/color_screen.h"

#include "core/settings/configuration.h"
#include "core/settings/developer_files.h"
#include "core/shell/game_logic.h"
#include "requests/production.h"
#include "scene/battle/hologram.h"
#include "scene/battle/ship_object.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/military/ship_preview.h"
#include "screens/ships/ship_stats.h"

namespace Tessaryne {
namespace {

ShipPreview& Preview() {
    return Menu::instance->shipPreview;
}

} // namespace

// QColor::rgb() carries alpha in its top byte, which the mask drops: 0x80f9f9f9 and 0xfff9f9f9
// both become 0xf9f9f9. Both paints have to match, so changing either one is enough to leave the
// default.
bool IsDefaultPaint(const QColor& primary, const QColor& secondary) {
    const auto rgb = [](const QColor& color) { return color.rgb() & 0xffffff; };
    return rgb(primary) == rgb(QColor(249, 249, 249)) && rgb(secondary) == rgb(QColor(205, 205, 205));
}

ColorScreen::ColorScreen() : Screen("ColorScreen", ui::Layer::Dialog) {
    title.SetText("Colors");
    savePlacement.Hide();
}

void ColorScreen::OpenColorScreen(int type) {
    Show();
    Menu::instance->navTabs.Hide();
    Menu::instance->shipStats.Hide();
    // Set before the pickers are filled, so that a colour change from here on goes to the pair of
    // the new kind. With a kind such as 3, neither branch runs, and later changes store, paint and
    // send nothing.
    colorChangeType = quint8(type);
    if (type == HologramColors) {
        title.SetText("Set Hologram Colors");
        primaryPicker.SetValue(Preview().hologramPrimaryColor);
        secondaryPicker.SetValue(Preview().hologramSecondaryColor);
        shipOnly.Hide();
        savePlacement.SetShown(config.development);
    } else if (type == ShipColors) {
        title.SetText("Set Ship Colors");
        primaryPicker.SetValue(Preview().shipPrimaryColor);
        secondaryPicker.SetValue(Preview().shipSecondaryColor);
        shipOnly.Show();
        savePlacement.Hide();
    }
}

void ColorScreen::CloseColorScreen() {
    Menu& menu = *Menu::instance;
    Hide();
    menu.navTabs.Show();
    menu.shipStats.Show();
}

// toRgb() stores the paint in the RGB model even if the picker hands over a colour in another one,
// such as HSV.
void ColorScreen::PrimaryColorChanged(const QColor& color) {
    if (colorChangeType == HologramColors)
        Preview().hologramPrimaryColor = color.toRgb();
    else if (colorChangeType == ShipColors)
        Preview().shipPrimaryColor = color.toRgb();
    Repaint();
}

void ColorScreen::SecondaryColorChanged(const QColor& color) {
    if (colorChangeType == HologramColors)
        Preview().hologramSecondaryColor = color.toRgb();
    else if (colorChangeType == ShipColors)
        Preview().shipSecondaryColor = color.toRgb();
    Repaint();
}

// Paints both colours again from the preview, whichever one changed. With no ship on view the
// choice is only stored.
void ColorScreen::Repaint() {
    ShipObject* ship = Preview().previewedShip;
    if (!ship)
        return;
    if (colorChangeType == HologramColors && ship->myHologram)
        ship->myHologram->SetColor(Preview().hologramPrimaryColor, Preview().hologramSecondaryColor);
    else if (colorChangeType == ShipColors)
        ship->SetColor(Preview().shipPrimaryColor, Preview().shipSecondaryColor);
}

void ColorScreen::SavePlacement() {
    const ShipObject* ship = Preview().previewedShip;
    if (ship && ship->myHologram && TransformToPlaintextScript::SaveTransformToFile(*ship->myHologram))
        GameLogic::SmallNotification("Placement Saved", markup::literal(DeveloperFile("Transform.txt")), 5);
}

// Sends what the preview holds, not what the pickers show. Only the hull is checked against the
// default paint, and a match returns before anything is sent.
void ColorScreen::ApplyColor() {
    const ShipPreview& preview = Preview();
    if (colorChangeType == HologramColors) {
        PacketHandling::ApplyColor(HologramColors, preview.hologramPrimaryColor, preview.hologramSecondaryColor);
    } else if (colorChangeType == ShipColors) {
        if (IsDefaultPaint(preview.shipPrimaryColor, preview.shipSecondaryColor))
            return GameLogic::SmallNotification(
                "Default Selected!",
                "You should change the colors to something other than default being applying the colors.", 5);
        PacketHandling::ApplyColor(ShipColors, preview.shipPrimaryColor, preview.shipSecondaryColor);
    }
}

} // namespace Tessaryne
