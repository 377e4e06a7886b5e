/*
 * Switches a planet's note between its label and an editor, and sends the text when the editor
 * closes.
 */
#include "screens/progression/planet_note.h"

#include "catalogue/game_variables.h"
#include "core/shell/game_logic.h"
#include "requests/planet_management.h"

namespace Tessaryne {

PlanetNote::PlanetNote(engine::Object* owner, QString name, ui::Label& noteText)
    : Group(owner, std::move(name)), noteText_(noteText) {
    editor.Hide();
    noteInput.onSubmit = [this] { NoteEditClicked(); };
}

// The edit button and the input's submit both come here. The editor closes before the note is
// checked, so a refused note leaves the label with its old text.
void PlanetNote::NoteEditClicked() {
    if (editor.Shown()) {
        noteText_.Show();
        editor.Hide();
        SendPlanetNote();
        return;
    }
    noteText_.Hide();
    noteInput.SetText(noteText_.Plain());
    editor.Show();
}

void PlanetNote::SendPlanetNote() {
    if (!GameVariables.BeginAction())
        return;
    // The length counts UTF-16 units: 100 plain letters pass, but 51 emoji of two units each make
    // 102.
    const QString note = noteInput.Text();
    if (note.isEmpty())
        GameLogic::SmallNotification("Error", "Note can't be completely blank.", 5);
    else if (note.size() > 100)
        GameLogic::SmallNotification("Error", "Note can't be longer than 100 characters!", 5);
    else
        PacketHandling::SetPlanetNote(note);
}

} // namespace Tessaryne
