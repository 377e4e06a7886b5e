#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

/// Covers the client while it starts or logs in, with a picture and a tip drawn once for each overlay.
class LoadingScreen : public ui::Screen {
public:
    LoadingScreen();

    ui::Image image{this, "image"};
    ui::Label backgroundDesc{this, "backgroundDesc"};
    ui::Label tip{this, "tip"};
    ui::Image spinner{this, "spinner", "Icons/Ui/refresh"};
};

} // namespace Tessaryne
