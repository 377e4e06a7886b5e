/*
 * Registers screens from construction to destruction, in order of creation.
 */
#include "engine/ui/screen.h"

namespace ui {
namespace {
std::vector<Screen*> screens;
unsigned showings = 0;
} // namespace

Screen::Screen(QString name, Layer layer) : Group(nullptr, std::move(name)), layer_(layer) {
    screens.push_back(this);
    Hide();
}

Screen::~Screen() {
    std::erase(screens, this);
}

const std::vector<Screen*>& Screen::All() {
    return screens;
}

void Screen::OnShownFlagChanged() {
    // One count serves all screens, so the latest change gets the highest Depth within its layer.
    showing_ = ++showings;
    Group::OnShownFlagChanged();
}

} // namespace ui
