/*
 * Runs the help screen and the click-by-click tutorials that go on over the game. The constructor
 * turns the tables of topics and tutorials into tabs and buttons, whose actions lead to ShowTopic
 * or OpenStep. OpenStep puts one step into a shared overlay panel and rings the control it speaks
 * of; Follow moves on only if the step it names is the current one. The panel gives way to the
 * help screen and to the three full guide pages, and two flags, overlayHidden_ and
 * overlayUnderPage_, remember which of them it waits for.
 */
#include "screens/guide/guide.h"

#include "catalogue/custom_colors.h"
#include "core/settings/configuration.h"
#include "core/shell/wait.h"
#include "engine/storage/assets.h"
#include "scene/audio/button_audio.h"
#include "screens/battle/battle_screen.h"
#include "screens/battle/fleet_encounter.h"
#include "screens/buildings/building_list.h"
#include "screens/buildings/building_stats.h"
#include "screens/economy/corp_hub.h"
#include "screens/fleets/fleet_list.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/links.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/guide/battle_guide.h"
#include "screens/modules/module_slot.h"
#include "screens/modules/modules_inventory.h"
#include "screens/planet/name_entry.h"
#include "screens/planet/planet_screen.h"
#include "screens/progression/research_screen.h"
#include "screens/ships/ship_inventory.h"
#include "screens/ships/ship_slot.h"
#include "screens/ships/ship_stats.h"
#include "screens/social/chat.h"

namespace Tessaryne {
namespace {

// Loaded on the first call and kept from then on. A topic's columns are the sections named by its
// key plus ".left" and ".right", and a guide page uses its bare name. A missing section reads as
// empty text.
const QHash<QString, QString>& HelpTexts() {
    static const auto texts = engine::assets::Sections("Texts/guide.txt");
    return texts;
}

/// The topics in the order of their tabs. Each fills both columns, so nothing of the last topic stays on view.
struct Topic {
    // Also the object name of the tab, which SetTab compares to find the one to colour.
    const char* title;
    const char* key;
    // A mode of ChangeDisplayMode; 1 shows the two text columns.
    quint8 display;
};
constexpr Topic topics[] = {
    {"Building on a Planet", "BuildingOnAPlanet", 1},
    {"Creating a Fleet", "CreatingAFleet", 1},
    {"Colonizing", "Colonizing", 1},
    {"Research", "Research", 1},
    {"Terraforming", "Terraforming", 1},
    {"Time Crystals", "TimeCrystals", 1},
    {"Trade", "Trade", 1},
    {"Mining Ship", "MiningShip", 1},
    {"Consumables", "Consumables", 1},
    {"Build Order", "BuildOrder", 1},
    {"Making Credits", "MakingCredits", 1},
    {"Planet Creation", "PlanetCreation", 1},
};

/// A tutorial step: its overlay under TutorialScreens/, and the control that its ring goes on (-1 for none).
struct StepInfo {
    TutorialStep step;
    // OpenStep looks up the step's text in Texts/tutorials.txt under this exact string, so a
    // change here needs the same change to the section's name there.
    const char* overlay;
    // A key of the targets map below. Two steps may share one, as ResearchGuide and Credits do
    // with 19.
    int target;
};
using enum TutorialStep;
// Rows are found by their step, not by position. OpenStep does nothing for a step without a row,
// so a new step needs one before it can open.
constexpr StepInfo steps[] = {
    {PlanetStats, "1BuildingTutorial/1PlanetStatsGuide", -1},
    {SectorStats, "1BuildingTutorial/2SectorStatsGuide", -1},
    {BuildButton, "1BuildingTutorial/3BuildButtonGuide", 0},
    {BuildHabitat, "1BuildingTutorial/4BuildHabitatGuide", 1},
    {BuildResort, "1BuildingTutorial/5BuildResortGuide", -1},
    {BuildSolar, "1BuildingTutorial/6BuildSolarGuide", -1},
    {BuildWater, "1BuildingTutorial/7BuildWaterGuide", -1},
    {FinalBuilding, "1BuildingTutorial/8FinalBuildingGuide", -1},
    {FleetInventory, "2FleetTutorial/20OpenFleetInventory", 2},
    {CorpAssets, "2FleetTutorial/21OpenCorpAssets", 3},
    {NewFleet, "2FleetTutorial/22NewFleet", 4},
    {FleetStats, "2FleetTutorial/23FleetStats", 5},
    {AddShip, "2FleetTutorial/24AddShip", 6},
    {AddToFleet, "2FleetTutorial/25AddToFleet", 7},
    {SelectFleet, "2FleetTutorial/26SelectFleet", 8},
    {ShipStats, "2FleetTutorial/27ShipStats", 9},
    {AddModule, "2FleetTutorial/28AddModule", 10},
    {EquipModule, "2FleetTutorial/29EquipModule", 11},
    {FinalFleet, "2FleetTutorial/30FinalFleetGuide", -1},
    {ColonizingAPlanet, "3ColonizingTutorial/40ColonizingAPlanet", 12},
    {FindNPCs, "3ColonizingTutorial/41FindNPCs", 13},
    {TapFight, "3ColonizingTutorial/42TapFight", 14},
    {DisableAI, "3ColonizingTutorial/43DisableAI", 15},
    {EnterOrbit, "3ColonizingTutorial/44EnterOrbit", 16},
    {DoubleTapPlanet, "3ColonizingTutorial/45DoubleTapPlanet", -1},
    {TapColonize, "3ColonizingTutorial/46ColonizeButton", 17},
    {EnterAName, "3ColonizingTutorial/47EnterAName", 18},
    {FinalColonize, "3ColonizingTutorial/48FinalColonizeGuide", -1},
    {ResearchGuide, "4ResearchTutorial/60ResearchGuide", 19},
    {ResearchButton, "4ResearchTutorial/61ResearchButton", 20},
    {UpgradeButton, "4ResearchTutorial/62UpgradeButton", 21},
    {FinalResearch, "4ResearchTutorial/63FinalResearchGuide", -1},
    {Credits, "5CreditsTutorial/70CreditsGuide", 19},
};

/// The last step of each tutorial, which carries the chooser of the next one.
bool IsLast(TutorialStep step) {
    return step == FinalBuilding || step == FinalFleet || step == FinalColonize || step == FinalResearch ||
           step == Credits;
}

// Matches the object name exactly, not the text on view. Null means that no row has that name, and
// Highlight then draws no ring.
ui::Widget* ButtonOf(const ui::List<MenuButton>& list, const char* caption) {
    for (MenuButton& entry : list.Rows())
        if (entry.objectName() == caption)
            return &entry.button;
    return nullptr;
}

ui::Widget* DockButton(Menu& menu, const char* caption) {
    return ButtonOf(menu.mainView.dock, caption);
}

/// The add button of the fleet's first empty slot, or the view button of its first ship.
ui::Widget* FleetSlot(Menu& menu, bool filled) {
    // A ship type of 0 marks an empty slot. With types 4, 0, 7, asking for a filled slot gives the
    // first one's view button, and asking for an empty one gives the second's add button.
    for (ShipSlot& slot : menu.fleetScreen.slots.Rows())
        if ((slot.shipType != 0) == filled)
            return filled ? &slot.view : &slot.addRemoveTradeButton;
    return nullptr;
}

// Takes a pointer to a member, so that one helper serves rows of different types; the member must
// be a widget. An empty list gives null.
template <class Row, class Member> ui::Widget* FirstRow(const ui::List<Row>& list, Member member) {
    Row* row = list.At(0);
    return row ? &(row->*member) : nullptr;
}

ui::Widget* HabitatButton(Menu& menu) {
    for (BuildingEntry& entry : menu.buildingList.buildings.Rows())
        if (entry.buildingID == 1)
            return &entry.build;
    return nullptr;
}

/// The controls that the rings go on, by target number. The others belong to screens still to come.
const std::map<int, ui::Widget* (*)(Menu&)> targets{
    {0, [](Menu& menu) -> ui::Widget* { return &menu.buildingStats.build; }},
    {1, HabitatButton},
    {2, [](Menu& menu) { return DockButton(menu, "Corporation"); }},
    {3, [](Menu& menu) { return ButtonOf(menu.corpHub.buttons, "Fleets"); }},
    {4, [](Menu& menu) -> ui::Widget* { return &menu.fleetList.newFleet; }},
    {5,
     [](Menu& menu) -> ui::Widget* {
         // The ring goes on the last row: with three fleets that is index 2. The count is checked
         // first, so that an empty list is never asked for index -1.
         const int count = menu.fleetList.rows.Size();
         return count > 0 ? &menu.fleetList.rows.At(count - 1)->view : nullptr;
     }},
    {6, [](Menu& menu) { return FleetSlot(menu, false); }},
    {7, [](Menu& menu) { return FirstRow(menu.shipInventory.rows, &ShipSlot::addRemoveTradeButton); }},
    {8, [](Menu& menu) -> ui::Widget* { return &menu.fleetScreen.selectFleetButton; }},
    {9, [](Menu& menu) { return FleetSlot(menu, true); }},
    {10, [](Menu& menu) { return FirstRow(menu.shipStats.weaponModuleSlots, &ModuleSlot::slotIcon); }},
    {11, [](Menu& menu) { return FirstRow(menu.modulesInventory.rows, &ModuleEntry::equip); }},
    {12, [](Menu& menu) -> ui::Widget* { return &menu.mainView.nextPlanet; }},
    {13, [](Menu& menu) -> ui::Widget* { return &menu.mainView.encounterButton; }},
    {14, [](Menu& menu) -> ui::Widget* { return &menu.fleetEncounter.fight; }},
    {15, [](Menu& menu) -> ui::Widget* { return &menu.battleScreen.aiEnabledButton; }},
    {16, [](Menu& menu) { return DockButton(menu, "Enter Orbit"); }},
    {17, [](Menu& menu) -> ui::Widget* { return &menu.planetScreen.colonizeButton; }},
    {18, [](Menu& menu) -> ui::Widget* { return &menu.nameEntry.nameInput; }},
    {19, [](Menu& menu) { return DockButton(menu, "Corporation"); }},
    {20, [](Menu& menu) { return ButtonOf(menu.corpHub.buttons, "Research"); }},
    {21, [](Menu& menu) { return FirstRow(menu.research.civilianList, &ResearchLineEntry::upgrade); }},
};

} // namespace

TutorialOverlay::TutorialOverlay() : Screen("TutorialOverlay", ui::Layer::Guide) {}

// One overlay serves all the steps, so whatever folding the last step left behind is undone here
// before the next one shows.
void TutorialOverlay::OpenAgain() {
    body.Show();
    openedAnyway_ = false;
    foldedForRoom_ = false;
    // Quietly, so that the layout's word on the new step's place is news again.
    cramped.SetOn(false);
}

// The name serves twice, as the screen's name and as the key of its section in the help texts.
GuidePage::GuidePage(QString name) : Screen(name, ui::Layer::Guide) {
    body.SetText(HelpTexts().value(name));
}

// The overlay and the pages are added to the root rather than to this screen, so they can stay on
// view while the help screen is hidden.
Guide::Guide(engine::Object& root)
    : Screen("Guide"), overlay(root.Add<TutorialOverlay>()),
      economyBreakdown(root.Add<GuidePage>("EconomyBreakdownGuide")), starmapGuide(root.Add<GuidePage>("StarmapGuide")),
      battleGuide(root.Add<BattleGuide>()) {
    const auto addTab = [this](const char* title, std::function<void()> action) {
        MenuButton& tab = tabs.Add();
        tab.setObjectName(title);
        tab.button.SetText(title);
        tab.button.action = std::move(action);
    };
    addTab("Getting Started", [this] { GettingStarted(true); });
    addTab("Click By Click Tutorials", [this] { ClickByClickTutorials(); });
    // The action runs long after this loop, so it holds its own copy of the key.
    for (const Topic& topic : topics)
        addTab(topic.title, [this, key = QString(topic.key)] { ShowTopic(key); });
    // The three page tabs clear the tab colours but don't go through SetTab, so the help screen
    // keeps the title and columns of the last topic behind the page.
    addTab("Economy Breakdown", [this] { SetAllTabsToWhite(), OpenEconomyBreakdownGuide(); });
    addTab("Star Map Navigation", [this] { SetAllTabsToWhite(), OpenStarmapGuide(); });
    addTab("Battle Guide", [this] { SetAllTabsToWhite(), OpenBattleGuide(); });

    const auto addTutorial = [this](const char* title, const char* glyph, TutorialStep first) {
        MenuButton& button = tutorials.Add();
        button.Fill({title, glyph, nullptr});
        button.button.action = [this, first] { OpenStep(first); };
    };
    addTutorial("Building Tutorial", "home", PlanetStats);
    addTutorial("Fleet Tutorial", "flag", FleetInventory);
    addTutorial("Colonizing Tutorial", "planet", ColonizingAPlanet);
    addTutorial("Research Tutorial", "search", ResearchGuide);
    addTutorial("Credits Tutorial", "chart", Credits);

    TutorialOverlay::Chooser& chooser = overlay.chooser;
    chooser.fleet.action = [this] { OpenStep(FleetInventory); };
    chooser.colonizing.action = [this] { OpenStep(ColonizingAPlanet); };
    chooser.research.action = [this] { OpenStep(ResearchGuide); };
    chooser.credits.action = [this] { OpenStep(Credits); };
    chooser.close.action = [this] {
        CloseGuide();
        RemoveCircle();
        overlay.chooser.Hide();
    };
    overlay.close.action = [this] { CloseTutorial(); };
    // Listening to the pages themselves means that the panel gives way and returns however a page
    // is opened or closed, without each caller having to see to it.
    for (ui::Screen* page : {static_cast<ui::Screen*>(&economyBreakdown), static_cast<ui::Screen*>(&starmapGuide),
                             static_cast<ui::Screen*>(&battleGuide)})
        connect(page, &ui::Widget::changed, this, [this] { YieldToPages(); });
}

// Does nothing while the camera is still moving. The first opening selects Getting Started without
// its sound; later ones keep the tab that was last chosen.
void Guide::OpenGuideScreen() {
    Menu& menu = *Menu::instance;
    if (!menu.camera.doneLerping)
        return;
    menu.AddPreviousScreenViewed(ScreenID::Help);
    menu.MenuOpen(true, false, false, false);
    Show();
    // The tutorial's panel would cover the tabs; it comes back when the help screen closes.
    overlayHidden_ = overlayHidden_ || overlay.Shown();
    overlay.Hide();
    if (std::exchange(firstOpen, false))
        GettingStarted(false);
}

void Guide::CloseGuideScreen() {
    RemoveCircle();
    ButtonAudio::PlayCloseScreenSound();
    Hide();
    // Taking the flag and clearing it in one go brings the panel back once only. A guide page may
    // still be open at this point, so YieldToPages then decides whether the panel may stay.
    if (std::exchange(overlayHidden_, false)) {
        overlay.Show();
        YieldToPages();
    }
    Menu::instance->MenuOpen(false, false, false, false);
}

void Guide::SetAllTabsToWhite() {
    for (MenuButton& tab : tabs.Rows())
        tab.button.SetColor({});
}

// The title must be one that the constructor gave to a tab, or no tab is coloured. Both columns go
// back to the top, as the last topic may have been scrolled down.
void Guide::SetTab(const QString& title) {
    guideTitle.SetText(title);
    SetAllTabsToWhite();
    for (MenuButton& tab : tabs.Rows())
        if (tab.objectName() == title)
            tab.button.SetColor(CustomColors::yellowMainColor);
    leftBody.ScrollToTop();
    rightBody.ScrollToTop();
}

// Mode 1 is two text columns, 2 adds the video panel, and 3 swaps the left column and the dividing
// line for the tutorial buttons. Other values change nothing. The texts are left alone, so callers
// set or clear both columns themselves.
void Guide::ChangeDisplayMode(quint8 displayMode) {
    if (displayMode < 1 || displayMode > 3)
        return;
    videoPanel.SetShown(displayMode == 2);
    clickByClickPanel.SetShown(displayMode == 3);
    leftBody.SetShown(displayMode != 3);
    verticalLine.SetShown(displayMode != 3);
}

void Guide::GettingStarted(bool playScreenOpenSound) {
    if (playScreenOpenSound)
        ButtonAudio::PlayChangeScreenSound();
    SetTab("Getting Started");
    ChangeDisplayMode(2);
    // The video panel takes the left column's place.
    leftBody.SetText({});
    rightBody.SetText(HelpTexts().value("GettingStarted.right"));
}

void Guide::ClickByClickTutorials() {
    SetTab("Click By Click Tutorials");
    ChangeDisplayMode(3);
    leftBody.SetText({});
    rightBody.SetText({});
}

// For the key "TimeCrystals" the title is "Time Crystals" and the columns come from
// "TimeCrystals.left" and "TimeCrystals.right". An unknown key returns before the sound and leaves
// the last topic on view.
void Guide::ShowTopic(const QString& key) {
    const auto topic = std::ranges::find_if(topics, [&](const Topic& each) { return key == each.key; });
    if (topic == std::end(topics))
        return;
    ButtonAudio::PlayChangeScreenSound();
    SetTab(topic->title);
    ChangeDisplayMode(topic->display);
    leftBody.SetText(HelpTexts().value(key + ".left"));
    rightBody.SetText(HelpTexts().value(key + ".right"));
}

void Guide::SummaryVideo() {
    OpenLink(config.linkSummaryVideo, "Attempting to open the Summary Video in your browser.");
}

void Guide::WalkthroughVideo() {
    OpenLink(config.linkWalkthroughVideo, "Attempting to open the Walkthrough Part 1 Video in your browser.");
}

void Guide::RemoveCircle() {
    // Hiding alone would leave the ring aimed at a control of a step that is over.
    overlay.circle.Aim(nullptr);
    overlay.circle.Hide();
}

// Can be called at any time, as it acts only on a change. When a page opens over the panel, the
// panel hides and the flag is set; a second page finds it hidden already and changes nothing. Only
// when the last page has closed is the flag taken back and the panel returned.
void Guide::YieldToPages() {
    const bool page = economyBreakdown.Shown() || starmapGuide.Shown() || battleGuide.Shown();
    if (page && overlay.Shown()) {
        overlay.Hide();
        overlayUnderPage_ = true;
    } else if (!page && std::exchange(overlayUnderPage_, false)) {
        // The help screen hides the overlay too; it comes back when that closes.
        if (Shown())
            overlayHidden_ = true;
        else
            overlay.Show();
    }
}

// Clears the way for a new step: the help screen closes, the last tutorial screen hides and its
// ring goes. The waiting flag is dropped first, since the panel is about to show the new step
// anyway.
void Guide::HandleNewGuideOpened() {
    overlayHidden_ = false;
    if (Shown()) {
        Hide();
        Menu::instance->MenuOpen(false, false, true, false);
    }
    if (ui::Screen* shown = currentlyActiveTutorialScreen)
        shown->Hide();
    currentlyActiveTutorialScreen = nullptr;
    RemoveCircle();
    ButtonAudio::PlayOpenHelpSound();
}

// The control is looked up afresh for each step, because rows such as fleets and ships come and
// go. A target of -1, or one whose control isn't there now, leaves the ring hidden, as
// HandleNewGuideOpened has already removed the old one.
void Guide::Highlight(int target) {
    const auto find = targets.find(target);
    ui::Widget* control = find == targets.end() ? nullptr : find->second(*Menu::instance);
    if (!control)
        return;
    overlay.circle.Aim(control);
    overlay.circle.Show();
}

// Opens a step whatever the current one is, so tutorials can be started or switched at any point.
// Screens in the way are closed first, then the old step is cleared, and only then is the panel
// filled and the ring aimed.
void Guide::OpenStep(TutorialStep step) {
    const auto info = std::ranges::find(steps, step, &StepInfo::step);
    if (info == std::end(steps))
        return;
    Menu& menu = *Menu::instance;
    if (step == FinalFleet)
        menu.CloseAllScreens();
    // Brings back the top panel, which the PlanetStats step hides at the end of this method.
    if (step == ColonizingAPlanet) {
        menu.mainView.SetTopPanelShown(true);
        if (menu.shipStats.Shown()) {
            menu.shipStats.CloseShipStats();
            menu.MenuOpen(false, false, true, false);
        }
    }
    if (step == ResearchGuide && menu.planetScreen.planetStatsScreen.Visible())
        menu.planetScreen.CloseBuildingSlotsScreen();

    HandleNewGuideOpened();
    // From here on, Follow answers to this step.
    newGameGuideOpen = step;
    static const auto texts = engine::assets::Sections("Texts/tutorials.txt");
    const QString text = texts.value(info->overlay);
    // The section's first line is the heading and the rest is the body: "A\nB\nC" gives the
    // heading "A" and the body "B\nC".
    overlay.heading.SetText(text.section('\n', 0, 0));
    overlay.body.SetText(text.section('\n', 1));
    overlay.OpenAgain();
    overlay.chooser.SetShown(IsLast(step));
    // Cleared before the panel shows, so that YieldToPages below starts afresh and sets it again
    // only if a page is open now.
    overlayUnderPage_ = false;
    overlay.Show();
    currentlyActiveTutorialScreen = &overlay;
    Highlight(info->target);
    YieldToPages();

    if (step == PlanetStats) {
        menu.chat.HideChat();
        menu.mainView.SetTopPanelShown(false);
    }
    if (step == FinalBuilding)
        menu.planetScreen.CloseBuildingSlotsScreen();
}

// Unlike Follow, this doesn't look at the current step when the wait ends: the step given opens in
// place of whichever one is showing by then.
void Guide::OpenStepSoon(TutorialStep step) {
    // Runs on the interface controller, so that it goes on while the help screen is hidden; nothing cancels it.
    Menu::instance->After(Wait::oneQuarterSecond, [this, step] { OpenStep(step); });
}

// Lets other screens report what the player did without knowing whether a tutorial is running.
// Follow(BuildButton, BuildHabitat) opens the habitat step only while the build button step is
// current, so repeated reports don't set the player back.
void Guide::Follow(TutorialStep at, TutorialStep next) {
    if (newGameGuideOpen == at)
        OpenStep(next);
}

// Ends only the tracking of steps. The panel and the ring stay as they are, for the caller to take
// down.
void Guide::CloseGuide() {
    newGameGuideOpen = None;
}

void Guide::CloseTutorial() {
    CloseGuide();
    RemoveCircle();
    // Without this, closing a guide page later would bring back the panel of a tutorial that has
    // ended.
    overlayUnderPage_ = false;
    overlay.Hide();
    // The economy page may be the active screen instead; it then stays recorded, so that the next
    // step can hide it.
    if (currentlyActiveTutorialScreen == &overlay)
        currentlyActiveTutorialScreen = nullptr;
}

// Ends the tutorial's tracking and takes its place as the active screen, so the next step to open
// hides this page. The star map and battle pages do neither, and a tutorial goes on beneath them.
void Guide::OpenEconomyBreakdownGuide() {
    ButtonAudio::PlayChangeScreenSound();
    newGameGuideOpen = None;
    economyBreakdown.Show();
    currentlyActiveTutorialScreen = &economyBreakdown;
}

void Guide::OpenStarmapGuide() {
    ButtonAudio::PlayChangeScreenSound();
    starmapGuide.Show();
}

void Guide::OpenBattleGuide() {
    ButtonAudio::PlayChangeScreenSound();
    battleGuide.OpenBattleGuide();
}

} // namespace Tessaryne
