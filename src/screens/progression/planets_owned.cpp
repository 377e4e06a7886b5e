/*
 * Shows the corporation's planets a page at a time. RequestPage puts the list into its waiting
 * state and asks for a page; the reply goes to PlanetsOwnedList::Fill, which rebuilds the rows and
 * ends the wait. Each row then fills its own texts, warnings and building slots. The rows read
 * planetsOwnedBuildingsDisplayed from the list through Menu, so the flag has to be right before
 * they are filled. Taps on a row send requests by its primaryKey.
 */
#include "screens/progression/planets_owned.h"

#include "catalogue/custom_colors.h"
#include "catalogue/server_values.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/shell/custom_debug.h"
#include "engine/storage/preferences.h"
#include "requests/planet_management.h"
#include "scene/audio/button_audio.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"

namespace Tessaryne {
namespace {

constexpr int mostWarningsShown = 3;
/// Far more than a page holds. Each row carries 22 building slots, so the thousands that a faulty server could
/// list in one message would stall the client for seconds and take gigabytes.
constexpr size_t mostRowsOnAPage = 100;
const QString displayedKey = "PlanetsOwnedBuildingsDisplayed";
const QString fetching = "Fetching your planets…";

} // namespace

void PlanetsOwnedBuildingSlot::BuildingIconClicked() const {
    ButtonAudio::PlayButtonClickSound();
    if (parentEntry)
        PacketHandling::GoToPlanetByPrimaryKey(parentEntry->primaryKey);
    else
        CustomDebug::Log("BuildingIconClicked Error: parentEntry == null");
    // This request names the slot alone, so the one for the planet has to go out before it.
    PacketHandling::OpenBuildingStatsScreen(slotID);
}

// The slots are made once, and HandleBuildingData only writes into them, so their number must
// match its array of 22. Each slot keeps a plain pointer to this row, which therefore must not
// move in memory while its slots live.
PlanetsOwnedEntry::PlanetsOwnedEntry() {
    for (quint8 slot = 0; slot < 22; ++slot) {
        PlanetsOwnedBuildingSlot& mini = buildingSlotsArray.Add();
        mini.parentEntry = this;
        mini.slotID = slot;
    }
}

void PlanetsOwnedEntry::Fill(const OwnedPlanet& planet) {
    // Reset together with the icons, because ShowWarning goes by this count. Left at 3, it would
    // keep a refilled row from showing any warnings.
    numberOfWarnings = 0;
    activeWarningList.Clear();
    planetIcon.SetSprite(Sprites::GetPlanetIcon(planet.planetType));
    primaryKey = planet.primaryKey;
    planetNameText.SetText(literal(planet.planetname));
    starNameText.SetText(literal(planet.starName));
    pop = planet.population;
    // The population comes in thousands: 12.5 stands for 12500.
    popText.SetText("Pop: " + Format(double(planet.population) * 1000, "0"));
    slotsUnused = planet.slotsEmpty;
    slotsUnusedText.SetText(": " + Format(planet.slotsEmpty));
    landUnitCount = planet.landUnitCount;
    landUnitCountText.SetText(": " + Format(planet.landUnitCount));
    fleetNameText.SetText(": " + literal(planet.fleetName));
    fleetCPText.SetText(": " + Format(planet.combatPower));
    headType = planet.headType;
    repIcon.SetSprite(Sprites::GetLeaderPortrait(planet.headType));
    repIcon.SetShown(planet.headType != 0);
    // Warning kinds count from 1 and the flags from 0, so a set warnings[0] shows kind 1.
    for (size_t kind = 1; kind <= planet.warnings.size(); ++kind)
        if (planet.warnings[kind - 1])
            ShowWarning(quint8(kind));
    HandleBuildingData(planet.buildingList);
}

void PlanetsOwnedEntry::ShowWarning(quint8 warningType) {
    // The count rises even when no icon is added: a fourth warning makes it 4 and leaves three
    // icons.
    if (numberOfWarnings++ >= mostWarningsShown)
        return;
    WarningIcon& warning = activeWarningList.Add();
    warning.icon.SetSprite(Sprites::GetWarningSprite(warningType));
    warning.icon.SetColor(Menu::instance->planetsOwned.planetsOwnedBuildingsDisplayed ? CustomColors::invisible
                                                                                      : CustomColors::visible);
}

void PlanetsOwnedEntry::HandleBuildingData(const std::array<Building, 22>& buildingData) {
    for (quint8 i = 0; i < quint8(buildingData.size()); ++i) {
        const Building& building = buildingData[i];
        PlanetsOwnedBuildingSlot& mini = *buildingSlotsArray.At(i);
        mini.slotID = i;
        mini.buildingIcon.SetSprite(Sprites::GetBuildingIcon(building.buildingID, i));
        // Tier 0 leaves the text blank, while tier 3 reads "T3".
        mini.tierText.SetText(building.tier == 0 ? QString() : "T" + Format(building.tier));
        mini.addon1.SetShown(building.addon1);
        mini.addon2.SetShown(building.addon2);
        mini.addon3.SetShown(building.addon3);
        mini.slotSpecialty.SetShown(building.slotSpecialty != 0);
        // A value of 0 means no specialty. The image is hidden then and keeps its old sprite, so
        // no sprite is looked up for 0.
        if (building.slotSpecialty != 0)
            mini.slotSpecialty.SetSprite(Sprites::GetSpecialtyIcon(building.slotSpecialty));
        mini.warning.SetShown(building.warningType != 0);
        if (building.warningType != 0)
            mini.warning.SetSprite(Sprites::GetWarningSprite(building.warningType));
    }
    // Comes after Fill has added the warnings, so that their icons and the building panel agree
    // with the toggle.
    DisplayBuildings(Menu::instance->planetsOwned.planetsOwnedBuildingsDisplayed);
}

void PlanetsOwnedEntry::DisplayBuildings(bool displayBuildings) {
    buildingPanel.SetShown(displayBuildings);
    // The icons are made invisible by colour and stay in the list, so switching back needs no new
    // data.
    for (WarningIcon& warning : activeWarningList.Rows())
        warning.icon.SetColor(displayBuildings ? CustomColors::invisible : CustomColors::visible);
}

void PlanetsOwnedEntry::ViewPlanet() const {
    Menu& menu = *Menu::instance;
    ButtonAudio::PlayViewSound();
    // Hidden directly, since ClosePlanetsOwnedList would open the ship deck again on the way to
    // the planet.
    menu.planetsOwned.Hide();
    menu.corpHub.CloseShipDeckScreen();
    menu.HandleUnhidePlanets();
    menu.MenuOpen(false, false, true, false);
    PacketHandling::GoToPlanetByPrimaryKey(primaryKey);
}

PlanetsOwnedList::PlanetsOwnedList()
    : Screen("PlanetsOwned"), pages(this, "pages", [this](int page) { RequestPage(page); }) {
    // The order must match the planetsOwnedSortModes table, as the chosen index picks the mode
    // from it: "Population" is index 2 and sends modes[2].
    sort.SetOptions({"Name", "Star", "Population", "Empty Slots", "Warnings"});
    planetsOwnedBuildingsDisplayed = engine::Prefs().Flag(displayedKey, true);
    buildingsDisplayed.SetOn(planetsOwnedBuildingsDisplayed);
    close.wayOut = true;
    Await(fetching);
}

void PlanetsOwnedList::OpenPlanetsOwnedList() {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::PlanetsOwned);
    // Asks for the page last viewed, so the list reopens where it was left.
    RequestPage(pages.Page());
    if (menu.corpHub.Shown())
        menu.corpHub.CloseShipDeckScreen();
    menu.MenuOpen(true, false, false, false);
    Show();
}

void PlanetsOwnedList::ClosePlanetsOwnedList() {
    Menu& menu = *Menu::instance;
    PacketHandling::ClosePlanetsOwnedList();
    menu.TempUnhideChat();
    Hide();
    menu.MenuOpen(false, false, false, false);
    menu.corpHub.OpenShipDeckScreen(true);
}

void PlanetsOwnedList::SortPlanetsOwnedList(int sortMode) {
    static const std::vector<quint8> modes = ServerValues("planetsOwnedSortModes", 5);
    if (sortMode < 0 || size_t(sortMode) >= modes.size())
        return;
    // Has to go out before the page request, which carries only a page number and no sort.
    PacketHandling::SendPlanetsOwnedSortMode(modes[size_t(sortMode)]);
    // The rows on view are in the old order: the page comes again in the new.
    RequestPage(pages.Page());
}

void PlanetsOwnedList::RequestPage(int page) {
    // The page, the sort and the toggle act on the rows, so they wait for them with the rows, and the rows of the
    // page before do not stand in for the new one.
    Await(fetching);
    PacketHandling::RequestPlanetsOwnedList(quint8(page));
}

void PlanetsOwnedList::PlanetsOwnedDisplayBuildingsToggle(bool displayBuildings) {
    // Set before the rows are updated and kept for later ones, since a row filled by the next page
    // reads it from here.
    planetsOwnedBuildingsDisplayed = displayBuildings;
    for (PlanetsOwnedEntry& row : rows.Rows())
        row.DisplayBuildings(displayBuildings);
    engine::Prefs().SetFlag(displayedKey, displayBuildings);
}

void PlanetsOwnedList::Fill(const PlanetsOwnedScreen& data) {
    pages.SetPageCount(data.pageCount);
    // Clearing destroys the old rows, so no pointer to a row or its slots may be kept across a
    // fill. An empty page leaves the list empty and still ends the wait.
    rows.Clear();
    if (data.planets.size() > mostRowsOnAPage)
        CustomDebug::Log(
            QString("A page of %1 owned planets shows its first %2.").arg(data.planets.size()).arg(mostRowsOnAPage));
    for (size_t i = 0; i < data.planets.size() && i < mostRowsOnAPage; ++i)
        rows.Add().Fill(data.planets[i]);
    Arrived();
}

} // namespace Tessaryne
