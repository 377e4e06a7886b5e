/*
 * Checks that preferences reach the running game and that the settings screen writes them back,
 * along with the account actions, the bot check and rewarded videos. Login tests put values into
 * Prefs, load the login scene and look at GameVariables, the graphics state or the scene's
 * objects. Game tests work the other way: they choose a settings page, change a control on it and
 * look at the live object and at the stored text. After LoadScene a Step is needed before the new
 * scene can be checked.
 */
#include "rig/game_test.h"

#include "catalogue/game_variables.h"
#include "core/messages/account.h"
#include "core/shell/scenes.h"
#include "engine/core/adverts.h"
#include "engine/space/effects.h"
#include "engine/space/graphics.h"
#include "engine/storage/preferences.h"
#include "scene/space/login_flyby.h"
#include "scene/space/planet.h"
#include "scene/space/solar_system.h"
#include "screens/battle/battle_screen.h"
#include "screens/framework/menu.h"
#include "screens/progression/boosters.h"

namespace Tessaryne {
namespace {

using engine::Prefs;
using testing::Contains;
using testing::ElementsAre;

TEST_F(LoginTest, TheFirstRunPicksAPresetByMemory) {
    // The limits are inclusive: 2000 MB still counts as low and 3000 as medium, while 3001 is
    // already high. The last number is the planet quality the preset must set.
    const std::tuple<int, QString, int> cases[] = {
        {1499, "This device has less", 4}, {2000, "Low spec", 4}, {3000, "Medium spec", 2}, {3001, "High spec", 1}};
    Launch();
    for (const auto& [memory, verdict, planetQuality] : cases) {
        Prefs().Delete("FirstRun");
        world.platform.memoryMB = memory;
        LoadScene(LoginScene);
        Step();
        EXPECT_TRUE(Notice().startsWith(verdict)) << memory;
        EXPECT_TRUE(Find("MainMenu/newText").Shown());
        // Zeroing the value before a second load proves that the preset was stored and is read
        // back, not merely left in the global. No notice may appear this time, as it is no longer
        // a first run.
        GameVariables.planetQuality = 0;
        LoadScene(LoginScene);
        Step();
        EXPECT_EQ(Notice(), "");
        EXPECT_EQ(GameVariables.planetQuality, planetQuality);
    }
    EXPECT_EQ(Prefs().Text("AA"), "True");
    EXPECT_TRUE(engine::graphics.fxaa);
}

TEST_F(LoginTest, StoredSettingsApplyAndBrokenOnesReadAsTheirDefaults) {
    // Broken values among these end at a default: nan gives a volume of 0.7 and -1 a planet
    // quality of 2. Music holds 0 and comes out enabled all the same, so 0 does not read as off.
    const std::pair<const char*, const char*> stored[] = {
        {"FrameLimit", "5"},     {"ResolutionID", "16"},       {"HDR", "tRUE"}, {"Music", "0"}, {"MusicVolume", "nan"},
        {"PlanetQuality", "-1"}, {"DefenseNotifications", "2"}};
    for (const auto& [key, value] : stored)
        Prefs().SetText(key, value);
    LogIn();
    EXPECT_EQ(world.refreshesPerFrame, 2);
    EXPECT_EQ(engine::graphics.resolution, QSize(1280, 720));
    EXPECT_TRUE(engine::graphics.hdr && GameVariables.musicEnabled);
    EXPECT_EQ(GameVariables.musicVolume, 0.7f);
    EXPECT_EQ(GameVariables.planetQuality, 2);
    EXPECT_EQ(Serialize(Sent<SendByteByte>().at(0)), Serialize(SendByteByte{35, 2}));
}

TEST_F(LoginTest, TheBatterySaverLeavesOnlyThePassingShipOut) {
    const auto decoration = [this] {
        std::pair<int, int> planetsAndShips;
        for (engine::Object* object : world.Scene().Children()) {
            // The comparison adds 1 or 0, so each child is counted by its actual type.
            planetsAndShips.first += dynamic_cast<Planet*>(object) != nullptr;
            planetsAndShips.second += dynamic_cast<LoginFlyby*>(object) != nullptr;
        }
        return planetsAndShips;
    };
    Launch();
    EXPECT_EQ(decoration(), std::pair(1, 1));
    Prefs().SetText("BatterySaverLogin", "True");
    LoadScene(LoginScene);
    Step();
    EXPECT_EQ(decoration(), std::pair(1, 0));
}

TEST_F(GameTest, TheAbilityBarTakesItsSize) {
    EXPECT_FLOAT_EQ(menu().battleScreen.abilityBar.Scale(), 1);
    Click("MainView/tools/Settings/button");
    Find<ui::Choice>("SettingsScreen/page").Change(2);
    Find<ui::Choice>("SettingsScreen/rows/Ability bar size/dropdown").Change(0);
    EXPECT_FLOAT_EQ(menu().battleScreen.abilityBar.Scale(), 0.78f);
    // The index of the choice is stored, not the scale: index 0 gives 0.78.
    EXPECT_EQ(Prefs().Text("AbilityBarScale"), "0");
}

TEST_F(GameTest, TheShownSunTakesANewSunQualityAtOnce) {
    // The reference is taken before any change, so the checks need this very star to be updated,
    // without a reload of the system.
    const Planet& sun = *menu().solarSystem.currentStar;
    Click("MainView/tools/Settings/button");
    Find<ui::Choice>("SettingsScreen/page").Change(0);
    auto& quality = Find<ui::Choice>("SettingsScreen/rows/Sun quality/dropdown");
    quality.Change(2);
    EXPECT_FALSE(sun.surfaceParticles->Shown());
    quality.Change(1);
    EXPECT_TRUE(sun.surfaceParticles->Shown());
    EXPECT_EQ(sun.coronaParticles->maximum, 40);
}

TEST_F(GameTest, VolumesAreStoredHoweverTheSettingsClose) {
    Click("MainView/tools/Settings/button");
    Find<ui::Choice>("SettingsScreen/page").Change(1);
    Find<ui::Slider>("SettingsScreen/rows/Effects volume/slider").Change(0.25f);
    // Moving the slider does not write the preference yet; it is there after Escape.
    EXPECT_NE(Prefs().Text("CombatVolume"), "0.25");
    Press(engine::Key::Escape);
    EXPECT_EQ(Prefs().Text("CombatVolume"), "0.25");
    Press(engine::Key::Backspace);
    EXPECT_TRUE(Find("SettingsScreen").Visible());
}

TEST_F(GameTest, ThePageOnViewIsTheLitTabsFromTheFirstShowing) {
    const auto& page = Find<ui::Choice>("SettingsScreen/page");
    const auto accountShows = [this] { return Find("SettingsScreen/account").Visible(); };
    const auto presetsShow = [this] { return Find("SettingsScreen/presets").Visible(); };
    // As the screen first stands, before it is ever opened.
    Find("SettingsScreen").Show();
    EXPECT_EQ(page.Index(), 0);
    EXPECT_FALSE(accountShows());
    EXPECT_TRUE(presetsShow());
    // Page 3 is entered from 0 and from 1, and left for 0 and for 2, so a panel that stays up
    // after a change of tab is noticed.
    for (const int tab : {3, 0, 1, 3, 2}) {
        SCOPED_TRACE(tab);
        Find<ui::Choice>("SettingsScreen/page").Change(tab);
        EXPECT_EQ(accountShows(), tab == 3);
        EXPECT_EQ(presetsShow(), tab == 0);
    }
}

TEST_F(GameTest, DeletingTheAccountNeedsTheWordAndLoggingOutKeepsTheConnection) {
    Click("MainView/tools/Settings/button");
    Find<ui::Choice>("SettingsScreen/page").Change(3);
    ForgetSent();
    // Three clicks follow, two here and one to log out, but only two messages may result, so the
    // two spellings cannot both count.
    for (const char* word : {"DELETE", "delete"}) {
        Find<ui::TextInput>("SettingsScreen/deleteInput").SetText(word);
        Click("SettingsScreen/deleteAccount");
    }
    Click("SettingsScreen/logOut");
    EXPECT_THAT(SentCodes(), ElementsAre(16, 33));
    EXPECT_EQ(world.SceneIndex(), LoginScene);
    EXPECT_TRUE(transport.open);
}

TEST_F(GameTest, TheSixthClickBesideTheBotCheckQuits) {
    Receive(SendByte{44});
    for (int click = 0; click < 6; ++click) {
        EXPECT_FALSE(quit);
        // The same order comes again before each click and must not restart the count. The first
        // five clicks leave quit false, and the sixth sets it.
        Receive(SendByte{44});
        Click("AntiMacroScreen/background");
    }
    EXPECT_TRUE(quit);
}

// Plays the advert service: the test sets ready by hand, reads the placements shown and reports
// results itself through the listener. Initialize counts its calls, so a second one would be
// noticed.
struct FakeAdverts : engine::Adverts {
    bool Initialized() const override { return initialized > 0; }
    void Initialize(const QString&) override { ++initialized; }
    bool Ready(const QString&) const override { return ready; }
    void Show(const QString& placement) override { shown << placement; }

    int initialized = 0;
    bool ready = false;
    QStringList shown;
};

TEST_F(LoginTest, OnlyAVideoWatchedToTheEndIsReported) {
    const auto adverts = std::make_shared<FakeAdverts>();
    world.platform.adverts = adverts;
    world.platform.android = config.adverts = true;
    LogIn();
    Receive(SceneChangePacket{GameScene});
    Receive(GameTest::SmallSystem());
    EXPECT_EQ(adverts->initialized, 1);

    // The player asks; the server orders the video played.
    Menu::instance->boosters.OpenBoostersScreen();
    ForgetSent();
    Click("Boosters/watchVideo");
    EXPECT_THAT(SentCodes(), ElementsAre(21));
    // The wait starts with this order. The video becomes ready after 29.5 seconds, while the next
    // test has its failure notice by 30.5, so a video that is ready this late must still be shown.
    Receive(SendByte{4});
    Advance(29.5);
    adverts->ready = true;
    Advance(2);
    EXPECT_THAT(adverts->shown, ElementsAre("Rewarded_Android"));
    EXPECT_EQ(Notice(), "");

    ForgetSent();
    // Only the last of the three results may send code 20: this one was skipped, and the second
    // belongs to another placement.
    adverts->listener->OnAdFinished("Rewarded_Android", engine::Adverts::Result::Skipped);
    adverts->listener->OnAdFinished("Other", engine::Adverts::Result::Finished);
    EXPECT_EQ(Notice(), "Closing ad before it finished.");
    adverts->listener->OnAdFinished("Rewarded_Android", engine::Adverts::Result::Finished);
    EXPECT_THAT(SentCodes(), ElementsAre(20));
}

TEST_F(GameTest, WithoutAnAdvertServiceNoVideoIsOfferedOrReported) {
    menu().boosters.OpenBoostersScreen();
    EXPECT_TRUE(menu().boosters.Visible());
    EXPECT_FALSE(menu().boosters.watchVideo.Visible());
    Receive(SendByte{4});
    Advance(30.5);
    EXPECT_EQ(TextOf("Notification/header"), "Ad Couldn't Load");
    // Other messages may go out during the wait, so only code 20 is ruled out.
    EXPECT_THAT(SentCodes(), testing::Not(Contains(20)));
}

} // namespace
} // namespace Tessaryne
