/*
 * Tests the planet screen with its building slots, building details, warnings, countdowns, naming
 * and ways of closing. The fixture opens the planet screen before each test, and most tests then
 * send slot 3 a building that lacks nothing but what the case is about. Screens are refreshed by
 * arriving packets, so a details screen opened once follows the packets that come after it. The
 * message codes sent on the way show which screens told the server that they opened or closed.
 */
#include "rig/game_test.h"

#include "catalogue/building_kinds.h"
#include "catalogue/corporation.h"
#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/messages/storage.h"
#include "scene/space/solar_system.h"
#include "screens/buildings/building_slots.h"
#include "screens/buildings/building_stats.h"
#include "screens/framework/menu.h"
#include "screens/guide/guide.h"
#include "screens/planet/name_entry.h"
#include "screens/planet/planet_screen.h"
#include "screens/progression/planet_guide.h"
#include "screens/progression/planets_owned.h"
#include "screens/progression/terraforming.h"

namespace Tessaryne {
namespace {

using testing::ElementsAre;

// Starts each test on the open planet screen with an empty message record and free storage.
class Planets : public GameTest {
protected:
    Planets() {
        // Storage at 0 of 100 leaves room. Full storage would put its own warning on the slots, as
        // one of the tests below does on purpose.
        Receive(StorageSpacePacket{0, 100});
        Click("MainView/dock/Planet/button");
        ForgetSent();
    }

    /// A building of the player's that lacks nothing.
    static BuildingSlotPacket Working(quint8 buildingID, quint8 tier = 1) {
        // The building always goes into slot 3, the same slot that Slot reads and that the tests
        // click.
        BuildingSlotPacket slot{3, buildingID, tier};
        // With every need met, a test clears just the flag that it studies and can put the result
        // down to that flag.
        slot.hasPower = slot.enoughWorkers = slot.hasResources = slot.hasResearch = slot.hasSpecialty = true;
        slot.hasWater = slot.active = slot.owned = true;
        return slot;
    }
    static BuildingSlot& Slot() { return *menu().buildingSlots.Slot(3); }
    // Gives an empty string for a hidden image, so that one comparison covers both whether it
    // shows and what it shows.
    static QString Shown(const ui::Image& image) { return image.Shown() ? image.Sprite() : QString(); }
};

TEST_F(Planets, EffectsFollowTierAddonsAndSpecialty) {
    // Some idle buildings still tell their effect, such as 3 with +240MW, while 102 drops to 0%.
    // Building 114 in mode 1 gains from specialty 23, at 150%, but not from 22. A tier of 200 and
    // a mode of 255 are beyond the tables and must still give a rate of 0%.
    const struct {
        quint8 id, tier, addons, specialty, mode;
        bool active;
        QString text;
    } cases[] = {
        {2, 4, 1, 250, 0, true, "Rate 230%"},   {3, 1, 7, 253, 0, false, "+240MW"},
        {17, 4, 1, 0, 0, true, "Rate 0%"},      {19, 4, 1, 244, 0, true, "Rate 180%"},
        {20, 1, 1, 0, 0, true, "Rate 120%"},    {49, 1, 6, 0, 0, true, "+0.3m/min"},
        {100, 2, 5, 0, 0, false, "+32500"},     {102, 4, 0, 0, 0, false, "Rate 0%"},
        {111, 1, 4, 0, 0, true, "Rate 100%"},   {114, 1, 0, 22, 1, true, "Rate 100%"},
        {114, 1, 0, 23, 1, true, "Rate 150%"},  {114, 1, 0, 26, 4, true, "Rate 100%"},
        {151, 1, 5, 0, 0, true, "-3°C"},        {152, 1, 5, 0, 0, true, "+0.6B"},
        {224, 1, 7, 0, 0, true, "+45MW"},       {240, 2, 5, 0, 0, true, "110% Damage"},
        {101, 200, 0, 0, 255, true, "Rate 0%"}, {140, 0, 0, 0, 0, true, "200 Meat"},
    };
    Click("BuildingSlots/slots/3/info");
    for (const auto& each : cases) {
        BuildingSlotPacket slot = Working(each.id, each.tier);
        // The addons are packed as bits worth 1, 2 and 4. A 5 means the first and the third, and a
        // 7 means all three.
        slot.addon1 = each.addons & 1, slot.addon2 = each.addons & 2, slot.addon3 = each.addons & 4;
        slot.slotSpecialty = each.specialty, slot.buildingMode = each.mode, slot.active = each.active;
        Receive(slot);
        EXPECT_THAT(TextOf("BuildingStats/buildingdescText").toStdString(), testing::HasSubstr(each.text.toStdString()))
            << int(each.id);
    }
}

TEST_F(Planets, TheUpgradeHeaderOffersOnlyWhatCanBeUpgraded) {
    // Stands for a header that is not visible, so the table can expect that as well as a text.
    const auto hidden = QString();
    // The highest tier depends on the building: 101 ends at tier 4, 228 at 3 and 224 at 1.
    // Building 1 shows no header at tier 4.
    const struct {
        quint8 id, tier;
        QString header;
    } cases[] = {
        {101, 0, "Tier 1 Upgrade Requirements:"},
        {101, 3, "Tier 4 Upgrade Requirements:"},
        {101, 4, "Max Tier reached!"},
        {1, 4, hidden},
        {224, 1, "Max Tier reached!"},
        {228, 3, "Max Tier reached!"},
        {155, 1, "Tier 2 Upgrade Requirements:"},
        {221, 2, "Tier 3 Upgrade Requirements:"},
        {221, 4, "Max Tier reached!"},
    };
    Click("BuildingSlots/slots/3/info");
    const BuildingStatsScreen& screen = menu().buildingStats;
    for (const auto& each : cases) {
        Receive(Working(each.id, each.tier));
        const ui::Label& header = screen.buildingNextUpgradeText;
        EXPECT_EQ(header.Visible() ? header.Text() : hidden, each.header) << int(each.id) << " " << int(each.tier);
        // The button belongs to the header: it may be there only when a next tier is named.
        EXPECT_EQ(screen.upgrade.Visible(), each.header.startsWith("Tier")) << int(each.id) << " " << int(each.tier);
    }
    // The details still show the last case of the loop, building 221.
    EXPECT_FALSE(screen.buildingPowerUsedText.Visible()) << "the transmitter tells its power in its effect";
    BuildingSlotPacket idle = Working(101, 3);
    idle.active = false;
    // An idle building uses no workers and causes no pollution, so this 20 must still read as 0m.
    idle.workersNeeded = 20;
    Receive(idle);
    EXPECT_TRUE(screen.buildingPowerUsedText.Visible());
    EXPECT_EQ(TextOf("BuildingStats/workersNeededText"), "Uneducated Workers Needed: 0m");
    EXPECT_EQ(TextOf("BuildingStats/buildingPollutionText"), "Pollution: 0%");
}

TEST_F(Planets, AnUnknownBuildingOrTierKeepsNothingOfTheLastOne) {
    Click("BuildingSlots/slots/3/info");
    // Runs through each id that a byte can hold. The mine is sent first every time, so a text that
    // the next building fails to replace would still read as the mine's.
    for (int id = 0; id < 256; ++id) {
        Receive(Working(101));
        // Tier 9 is past the last one, so even the mine itself must offer no upgrade text here.
        Receive(Working(quint8(id), 9));
        EXPECT_EQ(TextOf("BuildingStats/buildingNameText") == "Type: Mine", id == 101);
        const ui::Label& next = menu().buildingStats.buildingupgradeText;
        EXPECT_TRUE(!next.Visible() || next.Text().isEmpty()) << id;
    }
}

TEST_F(Planets, ModesAndCostsFollowDepositsAndStocks) {
    BuildingSlotPacket mine = Working(101);
    mine.deposits[15] = {30000, 30000};
    const BuildingKind& kind = *BuildingKind::Find(101);
    // Only deposit 15 was filled, so the first choice counts nothing and is red.
    EXPECT_EQ(kind.GetDropdownMode(mine)[0], Red("IronOre x0 "));
    EXPECT_EQ(kind.GetDropdownMode(mine)[15], Red("Need Diamond Drill"));
    // The third addon is the drill that deposit 15 asks for. With it the two amounts are added:
    // 30000 + 30000 = 60000.
    mine.addon3 = true;
    EXPECT_EQ(markup::Plain(kind.GetDropdownMode(mine)[15]), "RhodiumOre x60000");
    // A refinery counts whole ores, yet anything above none is something to work with.
    Corporation::instance->SetStock(Materials::IronOre, 0.9f);
    EXPECT_EQ(BuildingKind::Find(102)->GetDropdownMode(mine)[0],
              Colored(CustomColors::whiteColorString, "SteelBar x0 "));

    Receive(mine);
    Click("BuildingSlots/slots/3/info");
    EXPECT_EQ(menu().buildingStats.addons.At(0)->cost.Text(), Red("200") + " Steel Bar");
    // A stock of exactly 200 is enough for a cost of 200, and the open screen turns the cost green
    // without being opened again.
    Receive(MaterialsPacket{{0, 200}});
    EXPECT_EQ(menu().buildingStats.addons.At(0)->cost.Text(), Green("200") + " Steel Bar");
    EXPECT_EQ(BuildPossibleSpecialtiesString(3), "Possible Specialties:\nHydrogen (Orbit), Oxygen (Orbit)");
}

TEST_F(Planets, TheFirstLackIsTheWarningAndStopsTheIncome) {
    BuildingSlotPacket slot = Working(101);
    // The income icon follows the building's mode, here the rhodium choice.
    slot.buildingMode = 15;
    Receive(slot);
    EXPECT_EQ(Shown(Slot().incomeEffect), Sprites::GetIncomeIcon(54));
    // Power and research are both lacking, and research is the one shown. Any lack also hides the
    // income.
    slot.hasPower = slot.hasResearch = false;
    Receive(slot);
    EXPECT_EQ(Shown(Slot().warningImage), Sprites::noResearchSprite);
    EXPECT_FALSE(Slot().incomeEffect.Shown());

    Receive(StorageSpacePacket{100, 100});
    Receive(Working(101));
    EXPECT_EQ(Shown(Slot().warningImage), Sprites::noStorageSprite);
    // Full storage stops the mine but not building 3, whose effect is counted in MW, so its income
    // keeps showing.
    Receive(Working(3));
    EXPECT_FALSE(Slot().warningImage.Shown());
    EXPECT_TRUE(Slot().incomeEffect.Shown());
}

TEST_F(Planets, OnlyTheFirstWarningShowsAndABlockadeStopsOnlyBuildings) {
    const auto none = QString();
    // The first two rows have two troubles at once to fix the order: being switched off comes
    // before lacking power, and lacking power before a blockade. Id 0 is an empty slot, which a
    // blockade leaves unmarked, as it does 135.
    const struct {
        quint8 id;
        bool active, power, research, blockaded;
        QString warning;
    } cases[] = {
        {101, false, false, true, false, Sprites::inactiveSprite},
        {101, true, false, true, true, Sprites::noPowerSprite},
        {101, true, true, true, true, Sprites::blockadedSprite},
        {135, true, true, true, true, none},
        {0, true, true, true, true, none},
        {101, true, true, true, false, none},
    };
    for (const auto& each : cases) {
        BuildingSlotPacket slot = Working(each.id);
        slot.active = each.active, slot.hasPower = each.power, slot.hasResearch = each.research;
        slot.blockaded = each.blockaded;
        Receive(slot);
        EXPECT_EQ(Shown(Slot().warningImage), each.warning) << int(each.id) << " " << each.blockaded;
    }
}

TEST_F(Planets, TheCountdownRunsWhileTheSlotsAreHidden) {
    BuildingSlotPacket slot = Working(1);
    slot.secondsRemaining = 1;
    Receive(slot);
    // Hides the slots, so the countdown has to go on without being on screen.
    Press(engine::Key::Escape);
    Advance(1);
    // Reaching zero does not hide the timer at once. It shows 00:00 for one more second and goes
    // at the next step.
    EXPECT_EQ(Slot().timerText.Text(), "00:00");
    EXPECT_TRUE(Slot().timer.Shown());
    Advance(1);
    EXPECT_FALSE(Slot().timer.Shown());

    // A crystal skips half an hour, and even the last seconds cost one.
    for (const auto& [seconds, cost] : {std::pair<qint16, QString>{3600, "x 2"}, {3599, "x 1"}, {1, "x 1"}}) {
        slot.secondsRemaining = seconds;
        Receive(slot);
        // The cost counts whole half hours and is at least 1: 3600 / 1800 = 2, 3599 gives 1, and 1
        // second gives 0, which is raised to 1.
        EXPECT_EQ(Slot().skipCost.Text(), cost) << seconds;
    }
}

TEST_F(Planets, TheSwitchWaitsForTheServer) {
    // Used only for reading. The taps go through the control's path, as a player's would.
    const ui::Toggle& toggle = menu().buildingStats.activeToggle;
    Receive(Working(101));
    Click("BuildingSlots/slots/3/info");
    // Asked and unanswered, then refused by the action guard: the switch keeps the server's word. Each tap asks, as
    // the layout's does, for the opposite of what it shows.
    const auto tap = [&] { Find<ui::Toggle>("BuildingStats/activeToggle").Change(!toggle.On()); };
    tap();
    tap();
    EXPECT_TRUE(toggle.On());
    ASSERT_EQ(Sent<SendByteBool>().size(), 1u);
    // Comparing the serialized bytes checks the slot, 3, and the wanted state, off, together.
    EXPECT_EQ(Serialize(Sent<SendByteBool>()[0]), Serialize(SendByteBool{3, false}));
    BuildingSlotPacket off = Working(101);
    off.active = false;
    // Only this packet from the server may turn the switch off.
    Receive(off);
    EXPECT_FALSE(toggle.On());
}

TEST_F(Planets, NothingOpensWithoutASlot) {
    // There is no slot 22, so both the building sent to it and the request to open it must be
    // ignored.
    Receive(BuildingSlotPacket{22, 1});
    Receive(SendByteByte{4, 22});
    EXPECT_FALSE(menu().buildingStats.Visible());

    // This leaves the planet screen closed, and the message after it must not open a building. The
    // single code 5 is the one sent when the planet screen closes.
    Receive(SendByteInt{1, 14});
    Receive(SendByteByte{4, 0});
    EXPECT_FALSE(menu().planetScreen.Shown());
    EXPECT_TRUE(Find("MainView").Visible());
    EXPECT_THAT(SentCodes(), ElementsAre(5));

    // A star is not a planet, so the dock button answers with a notice in place of the planet
    // screen.
    menu().solarSystem.SelectStar();
    Click("MainView/dock/Planet/button");
    EXPECT_EQ(Notice(), "Sorry, unable to colonize the sun. Maybe Dyson Spheres some day?");
    Click("MainView/dock/Overview/button");
    // With no planet selected the name entry must refuse to open and say why.
    menu().nameEntry.OpenNameEntry(NameType::Planet);
    EXPECT_EQ(Notice(), "No planet selected!");
    EXPECT_FALSE(menu().nameEntry.Shown());
}

TEST_F(Planets, RenamingAPlanetKeepsThePromptLastShown) {
    ASSERT_TRUE(GameVariables.planetSelected);
    // Opened first so that there is a prompt to keep. Renaming sets the title and leaves the
    // longer text alone.
    menu().nameEntry.OpenNameEntry(NameType::SolarSystem);
    menu().nameEntry.Hide();
    menu().nameEntry.OpenNameEntry(NameType::RenamePlanet);
    EXPECT_EQ(TextOf("NameEntry/title"), "Rename Planet");
    EXPECT_EQ(TextOf("NameEntry/nameEntryText"), "Your fleet has discovered a new solar system!");
}

TEST_F(Planets, AnotherBodyTakesOverTheOpenScreen) {
    Receive(Working(101));
    Click("PlanetScreen/abandonButton");
    SolarSystemPacket system = SmallSystem();
    // The selection moves while the question about abandoning is open. The question belonged to
    // the old planet, so it must go, and the slot must forget its building.
    system.selectedPlanet = 13;
    Receive(system);
    EXPECT_FALSE(Find("AbandonScreen").Shown());
    EXPECT_EQ(Slot().state.buildingID, 0);
    EXPECT_FALSE(Slot().Shown()) << "a gas giant has no ground";
    EXPECT_THAT(SentCodes(), ElementsAre(4));

    // With this flag the view leaves the planet, so the planet screen and the main view are both
    // put away.
    system.goToSolarSystemView = true;
    Receive(system);
    EXPECT_FALSE(menu().planetScreen.Shown());
    EXPECT_FALSE(Find("MainView").Visible());
}

TEST_F(Planets, ButtonsFollowTheOwnerAndTheCountdown) {
    PlanetScreenPacket data{
        .primaryKey = 11, .planetname = "<b>Haven", .ownerName = "Acme", .secondsTillComplete = 7200};
    Receive(data);
    EXPECT_EQ(TextOf("PlanetScreen/figures/planetNameText"), "Planet Name: <b>Haven");
    // Rushing a planet costs 2 for 7200 seconds, where a building slot costs 2 for 3600.
    EXPECT_EQ(TextOf("PlanetScreen/planetCreationRushButton"), "x 2");
    EXPECT_EQ(menu().planetScreen.destroyButton.Sprite(), Sprites::destroyButton);
    Click("PlanetScreen/destroyButton");
    Click("AbandonScreen/confirm");
    data.destroyingPlanet = true;
    Receive(data);
    EXPECT_EQ(menu().planetScreen.destroyButton.Sprite(), Sprites::cancelDestroyButton);
    // Destroying has to be confirmed and sends 70, while calling it off sends 71 at once. The two
    // arrows together add a single 13.
    Click("PlanetScreen/destroyButton");
    Click("PlanetScreen/planetLeft");
    Click("PlanetScreen/planetRight");
    EXPECT_THAT(SentCodes(), ElementsAre(70, 71, 13));

    data.ownerName = "None";
    data.planetname = "Haven";
    Receive(data);
    Click("PlanetScreen/colonizeButton");
    // A free body that already has a name is colonised under that name without asking the player.
    ASSERT_EQ(Sent<ColonizePlanetPacket>().size(), 1u);
    EXPECT_EQ(Sent<ColonizePlanetPacket>()[0].newPlanetName, "Haven");
}

TEST_F(Planets, TheServersQuestionForASystemNameSurvivesClosingAll) {
    Receive(SendByte{0});
    Receive(SendByteInt{3, 12});
    Advance(0.12);
    // Submitting an empty name sends nothing and leaves the entry open, so the second try can
    // succeed.
    Click("NameEntry/submit");
    EXPECT_TRUE(Sent<SendByteString>().empty());
    menu().nameEntry.nameInput.SetText("Vesper");
    Click("NameEntry/submit");
    EXPECT_THAT(SentCodes<SendByteString>(), ElementsAre(0));
    EXPECT_FALSE(menu().nameEntry.Shown());
}

TEST_F(Planets, TheTutorialMovesOnAtTheSubmitBeforeTheNameIsChecked) {
    Guide& guide = menu().guide;
    NameEntryScreen& entry = menu().nameEntry;
    // A body with a name is colonised at once, and the tutorial waits for the player's submit.
    Receive(PlanetScreenPacket{.primaryKey = 11, .planetname = "Haven", .ownerName = "None"});
    // Opening the entry moves the tutorial from tapping colonize to entering a name, even though
    // the body is colonised in the same call.
    guide.OpenStep(TutorialStep::TapColonize);
    entry.OpenNameEntry(NameType::Planet);
    EXPECT_EQ(guide.Step(), TutorialStep::EnterAName);
    ASSERT_EQ(Sent<ColonizePlanetPacket>().size(), 1u);
    EXPECT_EQ(Sent<ColonizePlanetPacket>()[0].newPlanetName, "Haven");

    // A name that the filter refuses is not sent, but the step is done.
    const struct {
        NameType kind;
        TutorialStep at, next;
    } cases[] = {{NameType::Planet, TutorialStep::EnterAName, TutorialStep::FinalColonize},
                 {NameType::Fleet, TutorialStep::NewFleet, TutorialStep::FleetStats}};
    for (const auto& each : cases) {
        entry.OpenNameEntry(each.kind);
        // The step is set after the entry is opened, because opening can itself move the tutorial
        // on, as seen above.
        guide.OpenStep(each.at);
        Advance(0.2);
        // Opening the entry for this named body sends a colonize packet, which has to be cleared
        // before checking that the refused name sent none.
        ForgetSent();
        entry.nameInput.SetText("Bad-Name");
        Click("NameEntry/submit");
        EXPECT_EQ(guide.Step(), each.next);
        EXPECT_TRUE(Sent<ColonizePlanetPacket>().empty() && Sent<SendByteString>().empty());
    }
}

TEST_F(Planets, ABuildingOpenedFromTheOwnedPlanetsGoesBackToThatList) {
    // The ways out of a building that was reached from the list of owned planets. Each must end at
    // the list and not at the planet screen.
    enum Leave { Back, Build, CloseList, Storage };
    for (const Leave leave : {Back, Build, CloseList, Storage}) {
        menu().planetsOwned.OpenPlanetsOwnedList();
        // The server's message opens the details of slot 3 directly, over the list.
        Receive(SendByteByte{4, 3});
        EXPECT_FALSE(menu().planetsOwned.Shown()) << "the building takes the list's place";
        ASSERT_TRUE(menu().buildingStats.Visible());
        ForgetSent();
        if (leave == Back) {
            Click("BuildingStats/back");
        } else if (leave == Build) {
            Click("BuildingStats/build");
            Click("BuildingList/buildings/Worker Habitats/build");
        } else if (leave == CloseList) {
            Click("BuildingStats/build");
            Click("BuildingList/close");
        } else {
            Click("BuildingStats/storage");
            // The storage screen is one step further in, so the list must wait until that is
            // closed too.
            EXPECT_FALSE(menu().planetsOwned.Shown());
            Click("StorageScreen/close");
        }
        EXPECT_TRUE(menu().planetsOwned.Shown()) << leave;
        EXPECT_FALSE(menu().planetScreen.Shown()) << leave;
        // Code 34 asks for a page, so the list is fetched again and does not just reappear with
        // its old rows.
        EXPECT_THAT(SentCodes<SendByteByte>(), testing::Contains(34)) << leave;
        // Closes the list, so that the next way out starts from the same place.
        Press(engine::Key::Escape);
    }
    // Once back at the list, the usual ways out hold again.
    Click("MainView/dock/Planet/button");
    Click("BuildingSlots/slots/3/info");
    Click("BuildingStats/back");
    EXPECT_TRUE(menu().planetScreen.Shown());
    EXPECT_FALSE(menu().planetsOwned.Shown());
}

TEST_F(Planets, ClosingPutsTheGuideOverlayAwayAndTellsOfTerraformingOnlyIfOpen) {
    Click("PlanetScreen/guideOverlayButton");
    menu().planetScreen.CloseBuildingSlotsScreen();
    // Terraforming was not open, so closing sends 5 alone.
    EXPECT_THAT(SentCodes(), ElementsAre(5));
    Click("MainView/dock/Planet/button");
    // The overlay must not come back when the planet screen is opened again, and the normal panels
    // must.
    EXPECT_FALSE(menu().planetGuide.Visible());
    EXPECT_TRUE(menu().planetScreen.planetRegularModeLeft.Visible());

    Click("PlanetScreen/terraformButton");
    ForgetSent();
    menu().planetScreen.CloseBuildingSlotsScreen();
    // The end of terraforming, 84, is told before the planet screen's own 5.
    EXPECT_THAT(SentCodes(), ElementsAre(84, 5));
    EXPECT_FALSE(menu().terraforming.Shown());
}

} // namespace
} // namespace Tessaryne
