/*
 * Asks for five kinds of name in one dialog. OpenNameEntry stores the kind in expectedNameType_,
 * and the generator, the checks and the choice of request all go by it afterwards. Both submit
 * paths pass through Submittable before anything is sent, and NameAccepted clears and closes the
 * dialog.
 */
#include "screens/planet/name_entry.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/names.h"
#include "core/shell/game_logic.h"
#include "core/shell/word_filter.h"
#include "requests/fleets.h"
#include "requests/planet_view.h"
#include "requests/solar_system.h"
#include "scene/space/planet.h"
#include "screens/framework/menu.h"
#include "screens/guide/guide.h"

namespace Tessaryne {
namespace {

const QString fleetPrompt = "Fleet names can contain letters, numbers and spaces only.";
// OpenNameEntry looks kinds up with at(), which throws on a missing key, so a new NameType needs
// an entry here.
const std::map<NameType, std::pair<QString, QString>> titlesAndPrompts{
    {NameType::Planet, {"Colonize", "Your new planet needs a name!"}},
    {NameType::SolarSystem, {"New Solar System", "Your fleet has discovered a new solar system!"}},
    {NameType::Fleet, {"New Fleet", fleetPrompt}},
    {NameType::RenameFleet, {"Rename Fleet", fleetPrompt}},
    // A planet's new name is asked for under the prompt last shown.
    {NameType::RenamePlanet, {"Rename Planet", {}}},
};

/// Tells the player when a planet's name is asked for without a planet.
bool HasSubject(NameType nameType) {
    // Only the two planet kinds depend on a selected planet; for fleets and solar systems this is
    // true without one.
    if (GameVariables.planetSelected || (nameType != NameType::Planet && nameType != NameType::RenamePlanet))
        return true;
    GameLogic::SmallNotification("Error", "No planet selected!", 3);
    return false;
}

} // namespace

NameEntryScreen::NameEntryScreen() : Screen("NameEntry", ui::Layer::Dialog) {
    // Submitting from the text field takes the same path as the button, tutorial steps included.
    nameInput.onSubmit = submit.action;
}

void NameEntryScreen::OpenNameEntry(NameType nameType) {
    if (!HasSubject(nameType))
        return;
    // Stored only after the subject check, so a refused opening leaves the kind of a dialog still
    // on view unchanged.
    expectedNameType_ = nameType;
    title.SetText(titlesAndPrompts.at(nameType).first);
    // The {} in the table is a null QString, which is how an entry asks to keep the old prompt.
    if (const QString& prompt = titlesAndPrompts.at(nameType).second; !prompt.isNull())
        nameEntryText.SetText(prompt);
    Show();
    nameInput.Focus();
    if (nameType == NameType::Planet)
        Menu::instance->guide.Follow(TutorialStep::TapColonize, TutorialStep::EnterAName);
    // A body that already has a name is colonised under it at once; the tutorial waits for the player's own submit.
    if (nameType == NameType::Planet && GameVariables.planetSelected->planetName != "Unnamed") {
        // SubmitPlanetName reads the name from the input, so it has to be written there first.
        // HasSubject has already ruled out a null planet for this kind.
        nameInput.SetText(GameVariables.planetSelected->planetName);
        SubmitPlanetName();
    }
}

void NameEntryScreen::NameEntryButton() {
    // The tutorial moves on at the submit, whether or not the name passes.
    Guide& guide = Menu::instance->guide;
    if (expectedNameType_ == NameType::Planet) {
        guide.Follow(TutorialStep::EnterAName, TutorialStep::FinalColonize);
        return SubmitPlanetName();
    }
    if (expectedNameType_ == NameType::Fleet)
        guide.Follow(TutorialStep::NewFleet, TutorialStep::FleetStats);
    SubmitName();
}

// The checks run in this order and stop at the first failure, so a press that the guard refuses
// brings up no "No planet selected!" notice. The subject is checked again since the selection may
// have changed while the dialog was open; SubmitName relies on that when it dereferences the
// planet.
bool NameEntryScreen::Submittable(const QString& name) const {
    return GameVariables.BeginAction() && HasSubject(expectedNameType_) && WordFilter::SafeName(name);
}

void NameEntryScreen::SubmitPlanetName() {
    const QString name = nameInput.Text();
    if (Submittable(name))
        PacketHandling::ColonizePlanet(Corporation::instance->viewingPlanetID, name);
}

void NameEntryScreen::SubmitName() {
    const QString name = nameInput.Text();
    if (!Submittable(name))
        return;
    if (expectedNameType_ == NameType::RenamePlanet) {
        PacketHandling::RenamePlanet(GameVariables.planetSelected->primaryKey, name);
    } else if (expectedNameType_ == NameType::Fleet) {
        PacketHandling::SubmitFleetName(name);
    } else if (expectedNameType_ == NameType::RenameFleet) {
        PacketHandling::RenameFleet(GameVariables.viewingFleetID, name);
    } else if (expectedNameType_ == NameType::SolarSystem) {
        PacketHandling::SubmitSolarSystemName(name);
        Hide();
    }
}

// Solar systems share the planet name generator; only the two fleet kinds use the other.
void NameEntryScreen::GenerateName() {
    const bool fleet = expectedNameType_ == NameType::Fleet || expectedNameType_ == NameType::RenameFleet;
    nameInput.SetText(fleet ? NameGenerator::GenerateFleetName() : NameGenerator::GeneratePlanetName());
}

void NameEntryScreen::NameAccepted() {
    // OpenNameEntry does not empty the input, so without this the accepted name would stand there
    // at the next opening.
    nameInput.SetText({});
    Hide();
}

void NameEntryScreen::Dismiss() {
    if (expectedNameType_ != NameType::SolarSystem)
        Hide();
}

} // namespace Tessaryne
