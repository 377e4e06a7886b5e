/*
 * Lists the buildings that fit the selected slot's type and sends the order to build one. Opening
 * hides the planet screen and closing brings back either that screen or the list of owned planets,
 * so the two calls belong together. FillList serves both the opening and a change of surface tab,
 * and rebuilds the entries only when another list is wanted. Choosing a building sends the
 * request, closes the screen and then moves the tutorial along.
 */
#include "screens/buildings/building_list.h"

#include "catalogue/building_kinds.h"
#include "catalogue/game_variables.h"
#include "catalogue/sprites.h"
#include "requests/buildings.h"
#include "screens/buildings/building_slots.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/guide/guide.h"
#include "screens/planet/planet_screen.h"

namespace Tessaryne {
namespace {

/// What a new building gives, on a slot that suits it.
QString Summary(const BuildingKind& kind) {
    // Only a building that requires a specialty is described as standing on a matching slot; for
    // the others the specialty is passed as 0, so that the text promises no bonus that depends on
    // the slot.
    const bool picky = kind.specialtyRule == BuildingKind::SpecialtyRule::Required;
    // Describes an active building of tier 1, without the heading. An effect with {specialInt} is
    // cut to its first line, as section from 0 to 0 keeps one line; from 0 to -1 keeps them all.
    return kind.EffectText({.tier = 1, .active = true, .slotSpecialty = picky ? kind.specialty : quint8(0)})
        .remove("Current Effect:\n")
        .section('\n', 0, kind.effect.contains("{specialInt}") ? 0 : -1);
}

} // namespace

void BuildingListScreen::OpenBuildingScreen() {
    Menu& menu = *Menu::instance;
    if (!GameVariables.BeginAction() || !menu.camera.doneLerping || !menu.buildingSlots.Selected())
        return;
    menu.AddPreviousScreenViewed(ScreenID::BuildingList);
    menu.MenuOpen(true, false, false, false);
    menu.planetScreen.Hide();
    FillList();
    Show();
    menu.guide.Follow(TutorialStep::BuildButton, TutorialStep::BuildHabitat);
}

void BuildingListScreen::FillList() {
    // Same order as the labels of surfaceTabs, since the tab's index picks the name: index 2,
    // "Military", gives "military". A tab added or moved there must be added or moved here.
    static const QStringList surfaceLists{"civilian", "industrial", "military", "terraform"};
    const bool orbital = GameVariables.slotTypeSelected == OrbitalSlot;
    const bool defense = GameVariables.slotTypeSelected == DefenseSlot;
    buildingTypesText.SetText(orbital ? "Orbital Structures" : defense ? "Orbital Defenses" : "Surface Structures");
    surfaceTabs.SetShown(!orbital && !defense);
    buildings.ScrollToTop();

    const QString list = orbital ? "orbital" : defense ? "defense" : surfaceLists.value(surfaceTabs.Index());
    // Stores the new name and compares the old one in a single step. When the list is the same,
    // the entries stay and only the title, tabs and scroll position have been refreshed.
    if (std::exchange(listShown_, list) == list)
        return;
    buildings.Clear();
    for (const auto& [id, kind] : BuildingKind::All()) {
        if (kind.list != list)
            continue;
        BuildingEntry& entry = buildings.Add();
        entry.setObjectName(kind.name);
        entry.buildingID = id;
        entry.name.SetText(kind.name);
        entry.icon.SetSprite(Sprites::GetBuildingIcon(id, 0));
        entry.effect.SetText(Summary(kind));
        entry.requirements.SetCosts(BuildingCosts(id));
        // The id is copied into the action, because the loop's own variable is gone by the time
        // the button is pressed.
        entry.build.action = [this, buildingID = id] { BuildBuilding(buildingID); };
    }
}

void BuildingListScreen::BuildBuilding(quint8 buildingID) {
    // With no slot selected nothing is requested, but the screen still closes.
    if (const BuildingSlot* slot = Menu::instance->buildingSlots.Selected())
        PacketHandling::BuildBuilding(slot->state.slotID, buildingID);
    CloseBuildingScreen();
    // The building tutorial asks for these four buildings in turn, and ends with the headquarters.
    using enum TutorialStep;
    // Each row holds a building's id, the step that asks for it and the step that follows:
    // building 50 goes with BuildResort and leads to BuildSolar.
    constexpr std::tuple<quint8, TutorialStep, TutorialStep> tutorialBuildings[] = {{1, BuildHabitat, BuildResort},
                                                                                    {50, BuildResort, BuildSolar},
                                                                                    {3, BuildSolar, BuildWater},
                                                                                    {4, BuildWater, FinalBuilding}};
    Guide& guide = Menu::instance->guide;
    for (const auto& [id, at, next] : tutorialBuildings)
        if (id == buildingID)
            return guide.Follow(at, next);
    // Checks the step itself, because this building opens a further guide instead of passing a
    // pair of steps to Follow.
    if (buildingID == 100 && guide.Step() == FinalBuilding)
        guide.OpenEconomyBreakdownGuide();
}

void BuildingListScreen::CloseBuildingScreen() {
    Menu& menu = *Menu::instance;
    Hide();
    // A building opened from the list of owned planets goes back to that list, built on or not.
    if (menu.returnToPlanetsOwnedScreen)
        return menu.planetScreen.ReturnToPlanetsOwned();
    // Open reports nothing back, so Shown tells whether the planet screen really appeared; if it
    // did not, everything is closed, as this list is already hidden.
    menu.planetScreen.Open();
    if (!menu.planetScreen.Shown())
        menu.CloseAllScreens();
}

} // namespace Tessaryne
