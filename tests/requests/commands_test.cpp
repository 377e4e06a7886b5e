/*
 * Plays the server's part: messages are handed to the running game through Receive, and the
 * outcome is read back from screens, sounds, stars and the log. One test compares the network
 * manager's registry with a written list of messages. Two more run tables of Effect rows through
 * ExpectEffects, where the rows share one game, so what a row leaves behind is the starting point
 * of the next. The remaining tests need several steps, such as opening a screen or letting time
 * pass, and write them out one by one.
 */
#include "rig/game_test.h"

#include "catalogue/corporation.h"
#include "core/connection/presistant_manager.h"
#include "core/messages/account.h"
#include "core/messages/battle.h"
#include "core/messages/economy.h"
#include "core/messages/fleets.h"
#include "core/messages/land_units.h"
#include "core/messages/leaders.h"
#include "core/messages/market.h"
#include "core/messages/missions.h"
#include "core/messages/research.h"
#include "core/messages/ships.h"
#include "core/messages/social.h"
#include "core/messages/star_map.h"
#include "core/messages/storage.h"
#include "scene/audio/sound_effects.h"
#include "scene/feedback/banners.h"
#include "scene/space/star.h"
#include "screens/battle/battle_management.h"
#include "screens/battle/battle_screen.h"
#include "screens/economy/buy_sell.h"
#include "screens/economy/corp_hub.h"
#include "screens/economy/corp_stats.h"
#include "screens/framework/bot_check.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/military/production.h"
#include "screens/modules/module_stats.h"
#include "screens/planet/name_entry.h"
#include "screens/planet/planet_screen.h"
#include "screens/progression/consumables.h"
#include "screens/progression/terraforming.h"
#include "screens/social/alliance.h"
#include "screens/starmap/challenge_fleets.h"
#include "screens/starmap/npc_shop.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne {
namespace {

using Commands = GameTest;

/// Every message that the server may send, with whether it is taken before login.
template <class... Messages> struct Expected {
    // The pack expands to one pair per message type, in the order listed, all with the same needs:
    // Expected<SendByte, MoneyPacket>::Ids(Needs::Login) gives two pairs, SendByte's id and
    // MoneyPacket's id, each with Needs::Login.
    static std::vector<std::pair<quint16, Needs>> Ids(Needs needs) { return {{Messages::id, needs}...}; }
};

// Builds the list from two groups, five messages taken without login and 88 that need it, then
// looks each id up in the live registry. A message moved from one side of the login gate to the
// other has to move between the groups here too.
TEST_F(Commands, EveryServerMessageHasItsHandlerAndItsLoginGate) {
    auto ids = Expected<LoginScreenPacket, NotificationPacket, MessagePacket, SendByteNonAuth, SceneChangePacket>::Ids(
        Needs::Nothing);
    const auto inGame =
        Expected<SendByte, SolarSystemPacket, PlanetScreenPacket, BuildingSlotPacket, MoneyPacket,
                 IncomeMaterialsPacket, MaterialsPacket, StorageSpacePacket, CorpDataPacket, SendByteByte,
                 ShipEntryPacket, FleetEntryPacket, FleetScreenPacket, SendByteString, EnemiesEncounteredPacket,
                 BattleShipsPacket, ShipStatsPacket, ModulesEntryPacket, AttackPacket, BattleResultPacket, SendByteInt,
                 CorpWideStats, StarMapPacket, StarMapInfoPacket, MoreDataPacket, UpdateModuleStatsPacket,
                 TopPlayersPacket, HomeSystemPacket, ResearchScreenPacket, SendSingleResearch, SendConsumablesPacket,
                 SendEffect, MaterialPacket, LogsMessagesPacket, TradeScreenPacket, TradeUpdatePacket, ShipHealthPacket,
                 LootScreenPacket, MissionsCompletePacket, BoosterTimerUpdate, SendByteShort, SendByteByteByte,
                 SendByteByteInt, SendOneTimeResearch, StarmapPlanetCountPacket, ComputersMaxPacket,
                 AllianceScreenPacket, AllianceMemberData, LandUnitsPlanetPacket, InvadePlanet, LandBattleHPPacket,
                 ModuleTypeCounts, SendByteStringString, SendByteByteString, ShipSelected, SendByteByteShortShort,
                 SendPartyScreen, SendPublicParties, SendBazaarListings, SendByteIntInt, PlanetFleetDataPacket,
                 SelectedFleetPacket, SendByteByteShort, LandUnitEntryPacket, SendLandUnitsCounts, CorpLevel,
                 LeaderRecruitPool, LeaderPerks, LeaderInventory, StellarRep, LeaderGained, AsteroidMass, ModuleGained,
                 BulletinBoard, NPCShopPacket, NPCItemPacket, SendByteByteByteShort, SendBoolArray,
                 QuickSelectFleetsList, PlanetsOwnedScreen, PlanetTerraforming, SendByteShortShort,
                 SelectedFleetStarmapPacket, SendByteFloat, SpecialOrdersPacket, ExtremeCustomSettings,
                 SendProgramAIScreen, BattleManagementPacket>::Ids(Needs::Login);
    ids.insert(ids.end(), inGame.begin(), inGame.end());
    // 5 + 88 = 93. The loop below visits only the ids listed above, so a new message needs its
    // type in one of the groups and this count raised.
    ASSERT_EQ(ids.size(), 93u);

    const Registry& registry = PresistantManager::instance->networkManager.registry;
    for (const auto& [id, needs] : ids) {
        const Registry::Entry* entry = registry.Find(id);
        // Asserted, not just expected, because the next line reads through the pointer. A missing
        // handler therefore ends the test at that id, while a wrong gate is reported and the loop
        // goes on.
        ASSERT_TRUE(entry) << "message " << id;
        EXPECT_EQ(entry->needs, needs) << "message " << id;
    }
}

/// A command, and what shows its effect: that reading changes to the expected value.
struct Effect {
    // Goes into the failure trace, the one thing that tells which row of a table went wrong.
    const char* what;
    std::function<void(GameTest&)> send;
    // Called once before the send and once after, so it has to read the live state each time and
    // not hold a copy taken when the table was built.
    std::function<QString()> look;
    QString expected;
};

// Puts visibility into words so that it fits the same QString column as the texts, and can be
// joined to them in one reading.
QString ShownFlag(const engine::Object& object) {
    return object.Shown() ? "shown" : "hidden";
}

/// Each reading differs from what the message should make of it before, and matches it after.
void ExpectEffects(GameTest& test, const std::vector<Effect>& effects) {
    // The check before the send keeps a row from passing on a value that was there already. It
    // also makes the order of rows count: a row that expects "hidden" needs an earlier one, or the
    // starting state, to have the object shown. Both checks are expectations, so later rows still
    // run after a failure, though from whatever state the failed one left.
    for (const Effect& effect : effects) {
        SCOPED_TRACE(effect.what);
        EXPECT_NE(effect.look(), effect.expected);
        effect.send(test);
        EXPECT_EQ(effect.look(), effect.expected);
    }
}

// The message is captured by value, so the temporary written in a table row may be gone by the
// time the row is run. The test comes in as an argument, which lets this stay a free function.
template <class Message> std::function<void(GameTest&)> Sending(Message message) {
    return [message](GameTest& test) { test.Receive(message); };
}

TEST_F(Commands, EachCodeHasItsEffect) {
    Menu& m = menu();
    GameVariables.buttonClickSounds = true;
    // Reads which clip the shared effects source holds. The four sound rows each expect a
    // different clip, so each sees a change from the row before; two rows in a line with the same
    // clip would fail the first check.
    const auto sound = [] { return SoundEffects::instance->soundEffectsSource.Clip(); };
    // Some rows depend on their neighbours. Code 0 shows the name entry that code 1 then hides,
    // and code 24 turns the button to "Cancel" so that code 23 can turn it back to "Destroy";
    // swapped, the second of each pair would have nothing to change. The fleet name carries a
    // "<b>" to check that it comes out as typed and is not taken for markup. The budget sent as
    // 100.5 reads 1,206, twelve times as much.
    const std::vector<Effect> effects = {
        {"name a new system", Sending(SendByte{0}), [&] { return ShownFlag(m.nameEntry); }, "shown"},
        {"name taken", Sending(SendByte{1}), [&] { return ShownFlag(m.nameEntry); }, "hidden"},
        {"income hidden", Sending(SendByte{21}), [&] { return ShownFlag(m.corpStats.income.incomeHiddenMessage); },
         "shown"},
        {"planet being destroyed", Sending(SendByte{24}), [&] { return m.planetScreen.destroyButton.Plain(); },
         "Cancel"},
        {"planet kept", Sending(SendByte{23}), [&] { return m.planetScreen.destroyButton.Plain(); }, "Destroy"},
        {"sale", Sending(SendByte{3}), sound, "Sounds/Events/ChaChing"},
        {"repair", Sending(SendByte{26}), sound, "Sounds/Events/Repair"},
        {"speed-up", Sending(SendByte{27}), sound, "Sounds/Events/SpeedUp"},
        {"upgrade", Sending(SendByte{28}), sound, "Sounds/Events/Upgrade"},
        {"gas giants stay as they are", Sending(SendByte{33}),
         [&] { return m.terraforming.unableToTerraformText.Plain(); }, "Unable to Terraform Gas Giants!"},
        {"sol planets stay as they are", Sending(SendByte{34}),
         [&] { return m.terraforming.unableToTerraformText.Plain(); }, "Unable to Terraform Sol Planets!"},
        {"system loading", Sending(SendByte{37}), [&] { return ShownFlag(m.statusBar.loadingSolarSystemMsg); },
         "shown"},
        {"prove a human plays", Sending(SendByte{44}), [&] { return ShownFlag(m.botCheckScreen); }, "shown"},
        {"tourism level", Sending(SendByteByte{0, 3}), [&] { return m.consumables.taxBonus.Plain(); },
         "Current Bonus: Tourism Profits +20%"},
        {"refugees saved", Sending(SendByteByte{3, 42}),
         [&] {
             // Three readings in one, so text, bar and visibility must all follow the same
             // message: 42 is shown as 42000 of 100000, which fills the bar to 0.42.
             return m.mainView.refugeesSavedText.Plain() + " " + QString::number(m.mainView.refugeesFillBar.Fill()) +
                    " " + ShownFlag(m.mainView.refugeesFillBar);
         },
         "Refugees Saved: 42000/100000 0.42 shown"},
        {"battles going on", Sending(SendByteByte{5, 4}),
         [&] { return m.battleManagement.activeBattlesCountText.Plain(); }, "4"},
        {"battles coming", Sending(SendByteByte{6, 2}),
         [&] { return m.battleManagement.incomingBattlesCountText.Plain(); }, "2"},
        {"allies' battles coming", Sending(SendByteByte{7, 9}),
         [&] { return m.battleManagement.incomingAllyBattlesCountText.Plain(); }, "9"},
        {"space port slots", Sending(SendByteByteByte{0, 2, 5}),
         [&] { return m.production.shipBuildCountText.Plain(); }, "Space Port Slots Used: 2/5"},
        {"module slots", Sending(SendByteByteByte{1, 0, 3}), [&] { return m.production.moduleBuildCountText.Plain(); },
         "Module Build Slots Used: 0/3"},
        {"corporation level", Sending(SendByteShort{2, 31}),
         [] { return QString::number(Corporation::instance->corpLevel); }, "31"},
        {"challenges waiting", Sending(SendByteByteShort{2, 2, 60}),
         [&] { return m.challengeFleets.challengeFleetLimitText.Plain(); },
         "Challenges left:\n2\nIncreases in:\n0 mins"},
        {"rank banner", Sending(SendByteInt{6, 12}), [&] { return m.levelUpScreen.textBody.Plain(); },
         "Wealth has reached rank 12!"},
        {"bazaar prices", Sending(SendByteIntInt{0, 12345, 99}),
         [&] {
             // Two different prices are sent, so a mix-up of the two fields would show: the first
             // is the highest buy price, the second the lowest sell price.
             return m.buySell.bazaarHighestBuyPriceText.Plain() + " " + m.buySell.bazaarLowestSellPriceText.Plain();
         },
         "12345 Cr 99 Cr"},
        {"military budget", Sending(SendByteFloat{0, 100.5f}), [this] { return TextOf("MoneyBar/militaryBudgetText"); },
         "Military Budget: 1,206"},
        {"fleet selected", Sending(SendByteString{0, "Red <b>Wing"}),
         [&] { return m.mainView.fleetSelectedText.Plain(); }, "Fleet Selected: Red <b>Wing"},
        {"alliance applicant", Sending(SendByteString{3, "Ann"}),
         [&] { return m.joinRequest.joinRequestBodyText.Plain(); }, "Ann wishes to join your alliance."},
        {"party invite", Sending(SendByteString{6, "Bob"}), [&] { return m.joinRequest.joinRequestBodyText.Plain(); },
         "Bob invites you to join their party."},
        {"planet note", Sending(SendByteString{4, "Mine"}), [&] { return m.mainView.noteText.Plain(); }, "Note: Mine"},
        {"ownership history", Sending(SendByteString{5, "Settled in year 3"}),
         [&] { return m.planetScreen.figures.ownershipHistoryText.Plain(); }, "Settled in year 3"},
        {"campaign objective", Sending(SendByteString{7, "Reach Proxima"}),
         [&] { return m.mainView.objectiveText.Plain() + " " + ShownFlag(m.mainView.objectiveText); },
         "Reach Proxima shown"},
        {"battle outcome", Sending(SendByteString{9, "- Draw -"}), [&] { return m.battleScreen.victoryText.Plain(); },
         "- Draw -"},
        {"who beat whom", Sending(SendByteStringString{0, "Ann", "Bob"}),
         [&] { return m.battleScreen.victoryText.Plain(); }, "- Ann beat Bob -"},
        {"status line", Sending(SendByteByteString{1, 2, "Docked"}),
         [&] { return m.oneLineNotification.textBody.Plain(); }, "Docked"},
    };
    ExpectEffects(*this, effects);
}

TEST_F(Commands, MessagesThatNoOtherTestSendsReachTheirReadOuts) {
    Menu& m = menu();
    // These rows use messages with a type of their own instead of a code byte. In the first, 12
    // and 3 are the figures looked for and the 5 between them must not turn up in either text. The
    // combat power is trimmed, so space around it does not matter.
    const std::vector<Effect> effects = {
        {"planets of a star", Sending(StarmapPlanetCountPacket{12, 5, 3}),
         [&] { return m.starMap.planetsCountText.Plain() + " " + m.starMap.asteroidsText.Plain(); },
         "Planet Count: 12 Asteroids: 3"},
        {"fuel of the selected fleet", Sending(SelectedFleetStarmapPacket{"Wing", 45.5f}),
         [&] { return m.starMap.fuelBarPercentFullText.Plain(); }, "45.5%"},
        {"selected fleet", Sending(SelectedFleetPacket{7, "Wing", 900, "Sol"}),
         [&] { return m.mainView.fleetSelectedCPText.Plain().trimmed(); }, "Combat Power: 900"},
        {"corporation level", Sending(CorpLevel{42}), [&] { return m.corpHub.levels.corpLevelText.Plain(); },
         "Corp. Level: 42"},
        {"module won", Sending(ModuleGained{1, 2, 0}), [&] { return ShownFlag(m.moduleGained); }, "shown"},
    };
    ExpectEffects(*this, effects);
}

TEST_F(Commands, DumpedResourcesAreToldOnTheOpenMarket) {
    Advance(0.2);
    // Opens the market panel, which the assertion confirms. The notice is then seen hidden first,
    // so that its showing can only come from code 39.
    menu().buySell.BuyResourceButton(1);
    ASSERT_TRUE(menu().buySell.Shown());
    EXPECT_FALSE(menu().buySell.resourceDumpedNotifcation.Shown());
    Receive(SendByte{39});
    EXPECT_TRUE(menu().buySell.resourceDumpedNotifcation.Shown());
}

TEST_F(Commands, TheShopsMessageShowsForFiveSeconds) {
    Receive(SendByteByte{1, 1});
    Advance(0.1);
    Click("StarmapScreen/shop");
    Receive(SendByteString{8, "Sold out"});
    EXPECT_EQ(TextOf("NPCShop/ShopMsgText"), "Sold out");
    EXPECT_TRUE(Find("NPCShop/ShopMsgText").Shown());
    // The two steps close in on the five seconds from either side: still shown after 4.8, gone
    // after 4.8 + 0.4 = 5.2.
    Advance(4.8);
    EXPECT_TRUE(Find("NPCShop/ShopMsgText").Shown());
    Advance(0.4);
    EXPECT_FALSE(Find("NPCShop/ShopMsgText").Shown());
}

TEST_F(Commands, AnEmptyObjectiveTakesTheLineAway) {
    Receive(SendByteString{7, "Reach Proxima"});
    Receive(SendByteString{7, ""});
    EXPECT_FALSE(menu().mainView.objectiveText.Shown());
    EXPECT_EQ(menu().mainView.objectiveText.Text(), "");
    // Sets the objective again so that the null string that follows has something to clear; it
    // must take the line away as well.
    Receive(SendByteString{7, "Again"});
    Receive(SendByteString{7, QString()});
    EXPECT_FALSE(menu().mainView.objectiveText.Shown());
}

TEST_F(Commands, CodesWithoutAnEffectChangeNothing) {
    std::vector<quint8> idle{19, 25, 35, 36};
    // Counted in an int because a quint8 goes from 255 back to 0 and would never reach 256,
    // leaving the loop without an end. With the four codes above, 4 + 211 = 215 codes are sent.
    for (int code = 45; code < 256; ++code)
        idle.push_back(quint8(code));
    const QString before = menu().mainView.planetNameText.Text();
    // Cleared just before the sends, so that any line found afterwards was logged by one of these
    // messages.
    log.clear();
    for (const quint8 code : idle)
        Receive(SendByte{code});
    // The longer messages have idle codes too, told by their first byte; the same checks below
    // cover them.
    Receive(SendByteShort{3, 7});
    Receive(SendByteInt{2, 11});
    Receive(SendByteByteByteShort{0, 1, 2, 3});
    Receive(SendByteByteByte{2, 6, 4});
    EXPECT_TRUE(Sent<SendByte>().empty());
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
    EXPECT_EQ(menu().mainView.planetNameText.Text(), before);
    EXPECT_FALSE(menu().nameEntry.Shown());
}

TEST_F(Commands, StarMarksFollowTheServer) {
    Receive(SendByteByte{1, 0});
    Advance(0.1);
    StarmapScreen& map = menu().starMap;
    // Codes 4 and 5 set and clear the selected fleet's mark on the star named by the second field,
    // while 6 and 7 both write linkedToStarter, as 1 and 2. The star is looked up afresh for each
    // check.
    Receive(SendByteShort{4, 301});
    EXPECT_TRUE(map.GetStarByStarmapID(301)->hasSelectedFleetIcon);
    Receive(SendByteShort{5, 301});
    EXPECT_FALSE(map.GetStarByStarmapID(301)->hasSelectedFleetIcon);
    Receive(SendByteShort{6, 301});
    EXPECT_EQ(map.GetStarByStarmapID(301)->linkedToStarter, 1);
    Receive(SendByteShort{7, 301});
    EXPECT_EQ(map.GetStarByStarmapID(301)->linkedToStarter, 2);
    Receive(SendByteShortShort{1, 301, 90});
    EXPECT_EQ(map.GetStarByStarmapID(301)->secondsLeft, 90);

    // The pirate king is at one star at a time, and may come back to the one he is at.
    Receive(SendByteShort{8, 301});
    Receive(SendByteShort{8, 301});
    EXPECT_TRUE(map.GetStarByStarmapID(301)->pirateKingIcon);
    Receive(SendByteShort{8, 30001});
    EXPECT_FALSE(map.GetStarByStarmapID(301)->pirateKingIcon);
    EXPECT_TRUE(map.GetStarByStarmapID(30001)->pirateKingIcon);
    // A star that the map lacks is passed over.
    Receive(SendByteShort{4, 29999});
    // Nothing is read back for star 29999; getting past both messages is the check, so their
    // handlers must cope with a star that is not found.
    Receive(SendByteShortShort{1, 29999, 5});

    // Without this, the map could already be hidden and code 38 would seem to work without doing a
    // thing.
    ASSERT_TRUE(map.Shown());
    Receive(SendByte{38});
    EXPECT_FALSE(map.Shown());
}

TEST_F(Commands, EnergyForAnEmptySlotIsLogged) {
    log.clear();
    Receive(SendByteByteShortShort{0, 7, 10, 20});
    // ElementsAre wants exactly this one line, so a second log entry fails too. The 7 is the
    // message's second byte, the slot with no ship in it.
    EXPECT_THAT(log, testing::ElementsAre("Energy Bar Update ship == null. Slot: 7"));
}

TEST_F(Commands, AnAsteroidFieldShowsTheMassLeftOfEachGrade) {
    MainView& figures = menu().mainView;
    Receive(PlanetScreenPacket{14, "Sol", "Belt", 201});
    EXPECT_TRUE(figures.asteroidMassPanel.Shown());
    // Each bar is filled by mass over 30000: 15000 gives 0.5 and 30000 gives 1. The -5 shows that
    // the bar stops at 0 while the text keeps the number as sent, "-5/30000".
    Receive(AsteroidMass{15000, 30000, 0, -5});
    EXPECT_FLOAT_EQ(figures.grade1MassFillBar.Fill(), 0.5f);
    EXPECT_FLOAT_EQ(figures.grade2MassFillBar.Fill(), 1);
    EXPECT_FLOAT_EQ(figures.grade3MassFillBar.Fill(), 0);
    EXPECT_FLOAT_EQ(figures.gasMassFillBar.Fill(), 0);
    EXPECT_EQ(figures.grade1MassText.Plain(), "15000/30000");
    EXPECT_EQ(figures.gasMassText.Plain(), "-5/30000");

    // Moving on to an ordinary planet has to take the panel away again, or the last field's masses
    // would stay on view beside it.
    Receive(PlanetScreenPacket{11, "Sol", "Home", 1});
    EXPECT_FALSE(figures.asteroidMassPanel.Shown());
}

} // namespace
} // namespace Tessaryne
