#pragma once

#include "engine/ui/list.h"
#include "engine/ui/screen.h"
#include "engine/ui/spotlight.h"
#include "screens/framework/menu_button.h"

namespace Tessaryne {

class BattleGuide;

/// The steps of the click-by-click tutorials: building, fleet, colonising, research and credits.
enum class TutorialStep : qint16 {
    None = 0,
    PlanetStats = 1,
    SectorStats,
    BuildButton,
    BuildHabitat,
    BuildResort,
    BuildSolar,
    BuildWater,
    FinalBuilding,
    FleetInventory = 20,
    CorpAssets,
    NewFleet,
    FleetStats,
    AddShip,
    AddToFleet,
    SelectFleet,
    ShipStats,
    AddModule,
    EquipModule,
    FinalFleet,
    ColonizingAPlanet = 40,
    FindNPCs,
    TapFight,
    DisableAI,
    EnterOrbit,
    DoubleTapPlanet,
    TapColonize,
    EnterAName,
    FinalColonize,
    ResearchGuide = 60,
    ResearchButton,
    UpgradeButton,
    FinalResearch,
    Credits = 70,
};

/// Laid over the whole interface during a tutorial: what to tap next, and a ring on the control to tap.
/// Clicks outside its panel reach the interface below.
class TutorialOverlay : public ui::Screen {
public:
    /// The tutorial chooser, on the last overlay of each tutorial.
    struct Chooser : ui::Group {
        using Group::Group;

        ui::Button fleet{this, "fleet", nullptr}, colonizing{this, "colonizing", nullptr};
        ui::Button research{this, "research", nullptr}, credits{this, "credits", nullptr};
        ui::Button close{this, "close", nullptr};
    };

    TutorialOverlay();

    ui::Label heading{this, "heading", "Tutorial"};
    ui::Label body{this, "body"};
    ui::Spotlight circle{this, "circle"};
    Chooser chooser{this, "chooser"};
    ui::Button close{this, "close", nullptr};
    /// Folds the tip to its heading, out of the way of the screen under it, and opens it again. The body shows
    /// while it is open; each step opens it.
    ui::Button fold{this, "fold", [this] {
                        body.SetShown(!body.Shown());
                        openedAnyway_ = body.Shown();
                        foldedForRoom_ = false;
                    }};
    /// Told by the layout: the open tip finds no place that leaves every control and line of the screens under it
    /// in sight. It then folds to its heading rather than hide what the player is to read or tap, and opens again
    /// by itself once such a place appears in the same step, as when a screen over the window closes. A tap on its
    /// heading opens it for good in that step; one that folds it keeps it folded.
    ui::Toggle cramped{this, "cramped", [this](bool on) {
                           if (on && !openedAnyway_ && body.Shown()) {
                               body.Hide();
                               foldedForRoom_ = true;
                           } else if (!on && foldedForRoom_) {
                               body.Show();
                               foldedForRoom_ = false;
                           }
                       }};

    /// Opens the tip on a new step, which the layout places afresh.
    void OpenAgain();

private:
    bool openedAnyway_ = false;
    /// Folded for want of a clear place, not by the player.
    bool foldedForRoom_ = false;
};

/// A help page of one text, loaded as a screen of its own.
class GuidePage : public ui::Screen {
public:
    /// `name` is also the key of the page's text in assets/Texts/guide.txt.
    explicit GuidePage(QString name);

    ui::Label body{this, "body"};
    ui::Button close{this, "close", [this] { Hide(); }};
};

/// The help screen, one topic at a time, and the machine that runs the click-by-click tutorials.
class Guide : public ui::Screen {
public:
    /// The overlay and the help pages go under `root`, so that they show while the help screen is hidden.
    explicit Guide(engine::Object& root);

    void OpenGuideScreen();
    void CloseGuideScreen();

    /// Topics. The first opening of the screen shows "Getting Started" without a sound.
    void GettingStarted(bool playScreenOpenSound);
    void ClickByClickTutorials();
    /// Any other topic, by its key in assets/Texts/guide.txt, such as "BuildingOnAPlanet".
    void ShowTopic(const QString& key);
    /// 1: the text columns; 2: the video panel and the columns; 3: the tutorial buttons. Others change nothing.
    void ChangeDisplayMode(quint8 displayMode);
    void SetAllTabsToWhite();

    /// Starts a step, from any step.
    void OpenStep(TutorialStep step);
    /// Starts a step a quarter second from now, for a list that fills over a few frames.
    void OpenStepSoon(TutorialStep step);
    /// The hook that the screens call: goes on to the next step only from the expected one.
    void Follow(TutorialStep at, TutorialStep next);
    /// Ends the tutorial. Its overlay stays until the player closes it or another step replaces it.
    void CloseGuide();
    /// Ends the tutorial, and takes its overlay and ring away.
    void CloseTutorial();
    TutorialStep Step() const { return newGameGuideOpen; }

    void OpenEconomyBreakdownGuide();
    void OpenStarmapGuide();
    void OpenBattleGuide();

    ui::Label guideTitle{this, "guideTitle"};
    ui::List<MenuButton> tabs{this, "tabs"};
    ui::Label leftBody{this, "leftBody"}, rightBody{this, "rightBody"};
    ui::Panel verticalLine{this, "verticalLine"};
    ui::Panel videoPanel{this, "videoPanel"};
    ui::Button summaryVideo{&videoPanel, "summaryVideo", [this] { SummaryVideo(); }};
    ui::Button walkthroughVideo{&videoPanel, "walkthroughVideo", [this] { WalkthroughVideo(); }};
    ui::Panel clickByClickPanel{this, "clickByClickPanel"};
    ui::List<MenuButton> tutorials{&clickByClickPanel, "tutorials"};
    ui::Button close{this, "close", [this] { CloseGuideScreen(); }};

    TutorialOverlay& overlay;
    GuidePage& economyBreakdown;
    GuidePage& starmapGuide;
    BattleGuide& battleGuide;

private:
    void HandleNewGuideOpened();
    void RemoveCircle();
    /// One tip at a time: while a help page stands, the tutorial's overlay and ring wait under it.
    void YieldToPages();
    void Highlight(int target);
    void SetTab(const QString& title);
    void SummaryVideo();
    void WalkthroughVideo();

    TutorialStep newGameGuideOpen = TutorialStep::None;
    engine::Ref<ui::Screen> currentlyActiveTutorialScreen;
    bool firstOpen = true;
    /// The overlay that the help screen hid while it shows.
    bool overlayHidden_ = false;
    bool overlayUnderPage_ = false;
};

} // namespace Tessaryne
