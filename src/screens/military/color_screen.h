#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

/// The paint that every new hull has, which the server does not take as a choice. Alpha is not compared.
bool IsDefaultPaint(const QColor& primary, const QColor& secondary);

/// Picks the two paints of the ship or of its emblem on the live preview, and sends them when applied.
class ColorScreen : public ui::Screen {
public:
    enum Kind : quint8 { ShipColors = 1, HologramColors = 2 };

    ColorScreen();

    void OpenColorScreen(int type);
    void CloseColorScreen();
    void PrimaryColorChanged(const QColor& color);
    void SecondaryColorChanged(const QColor& color);
    void ApplyColor();

    /// What the pickers change: 1 the hull, 2 the emblem.
    quint8 colorChangeType = ShipColors;

    ui::Label title{this, "title"};
    ui::ColorPicker primaryPicker{this, "primaryPicker", [this](const QColor& color) { PrimaryColorChanged(color); }};
    ui::ColorPicker secondaryPicker{this, "secondaryPicker",
                                    [this](const QColor& color) { SecondaryColorChanged(color); }};
    /// Shown only for the hull's paints.
    ui::Panel shipOnly{this, "shipOnly"};
    ui::Button apply{this, "apply", [this] { ApplyColor(); }};
    /// For developers only: writes where the preview's emblem sits, as a row of the placement table.
    ui::Button savePlacement{this, "savePlacement", [this] { SavePlacement(); }};
    ui::Button close{this, "close", [this] { CloseColorScreen(); }};

private:
    void Repaint();
    void SavePlacement();
};

} // namespace Tessaryne
