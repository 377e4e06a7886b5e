#pragma once

#include "engine/ui/widgets.h"

namespace Tessaryne {

/// The player's note on a planet of theirs, edited in place of the note's text.
class PlanetNote : public ui::Group {
public:
    /// `noteText` is the label that shows the note.
    PlanetNote(engine::Object* owner, QString name, ui::Label& noteText);

    void NoteEditClicked();
    /// Sends the note, unless it is blank or longer than 100 characters.
    void SendPlanetNote();

    /// Hidden as a whole, so that the input keeps no focus while it is away.
    ui::Panel editor{this, "editor"};
    ui::TextInput noteInput{&editor, "noteInput"};
    ui::Button edit{this, "edit", [this] { NoteEditClicked(); }};

private:
    ui::Label& noteText_;
};

} // namespace Tessaryne
