#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

/// The question before the viewed planet is given up or destroyed.
class AbandonScreen : public ui::Screen {
public:
    AbandonScreen() : Screen("AbandonScreen", ui::Layer::Dialog) {
        cancel.wayOut = true;
        Await();
    }

    void OpenAbandonScreen() { Ask(true, "Abandon", "Are you sure you want abandon this planet?"); }
    /// For a planet that is already being destroyed, the server decides what follows.
    void OpenDestroyScreen();

    ui::Label title{this, "title"};
    ui::Label abandonScreenText{this, "abandonScreenText"};
    ui::Button confirm{this, "confirm", [this] { AbandonOrDestroyPlanet(); }};
    ui::Button cancel{this, "cancel", [this] { Hide(); }};

private:
    void Ask(bool abandon, const QString& verb, const QString& question);
    void AbandonOrDestroyPlanet();

    bool abandonSelected_ = true;
};

} // namespace Tessaryne
