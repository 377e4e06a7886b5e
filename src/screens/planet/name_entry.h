#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

enum class NameType { Planet, SolarSystem, Fleet, RenameFleet, RenamePlanet };

/// Asks for a name. Except for a solar system's, it stays open until the server accepts the name.
class NameEntryScreen : public ui::Screen {
public:
    NameEntryScreen();

    void OpenNameEntry(NameType nameType);
    void NameAccepted();
    /// Closes the dialog, unless it is the server that waits for the answer.
    void Dismiss();

    ui::Label title{this, "title"};
    ui::Label nameEntryText{this, "nameEntryText"};
    ui::TextInput nameInput{this, "nameInput"};
    ui::Button generate{this, "generate", [this] { GenerateName(); }};
    ui::Button submit{this, "submit", [this] { NameEntryButton(); }};
    ui::Button close{this, "close", [this] { Hide(); }};

private:
    void NameEntryButton();
    void SubmitPlanetName();
    /// Every other kind of name.
    void SubmitName();
    /// The button guard, a subject to name, and a name that the filter passes.
    bool Submittable(const QString& name) const;
    void GenerateName();

    NameType expectedNameType_ = NameType::Planet;
};

} // namespace Tessaryne
