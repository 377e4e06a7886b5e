/*
 * Checks the catalogue's lookups, which turn ids and numbers into texts, prices and picture paths.
 * Some tests compare chosen inputs with exact results, mainly at the edges where a table or a
 * range ends. Others sweep the whole range of byte ids and hold two lookups against each other, so
 * that an id added to one table but not to its partner fails. The raid test also depends on the
 * campaign step in the shared Corporation, which it sets before each lookup.
 */
#include "rig/game_test.h"

#include "catalogue/color_bands.h"
#include "catalogue/corporation.h"
#include "catalogue/economy.h"
#include "catalogue/materials.h"
#include "catalogue/module_types.h"
#include "catalogue/planet_types.h"
#include "catalogue/prices.h"
#include "catalogue/raids.h"
#include "catalogue/ship_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "engine/storage/assets.h"

namespace Tessaryne {
namespace {

using namespace Materials;
using Catalogue = GameTest;

TEST_F(Catalogue, ComposesItsTexts) {
    // Where `section` is used, only the text after the first separator is compared, so the wording
    // before it may change freely. The two water levels pin a limit that includes its own value:
    // 16000 still has one colour and 16000.5 already the next. NAN has to yield a colour too.
    const std::pair<QString, QString> cases[]{
        {GetShipNameFromByte(5, true), ""},
        {GetShipNameFromByte(11, false), "<color=#C00067FF>Caladrius</color>"},
        {GetShipNameFromByte(150, true), "<color=#F55000FF>Vaengr - Fighter</color>"},
        {GetModuleDescFromID(1, 0, 0), "Automatically fires at targets.\nDPS: 20 ± 10 "},
        {GetModuleDescFromID(8, 2, 1).section("(Electrical) ", 1),
         "<color=#F2D318FF>(+10)</color>  <color=#09D602>(+1.5)</color>\nTarget loses 8 Energy/sec.\nCosts 2 "
         "Energy/sec."},
        {GetModuleDescFromID(102, 0, 0).section("10% ", 1),
         "<color=#F2D318FF>(+-5%)</color> <color=#FFFFFF>(+0%)</color>"},
        {GetModuleDescFromID(101, 1, 1), ""},
        {GetModuleTierBonus(105, 3), "Energy +60"},
        {GetModuleTierBonus(103, 3), "Shield +20%"},
        {GetModuleTierBonus(150, 3), ""},
        {GetQualityUpgradeText(false, 3), "Upgrade to Legendary\nwith 5 Support Components"},
        {GetQualityUpgradeText(true, 200), "Maxed!"},
        {GetShopDescFromID(GoldBar), "Need some GoldBar? I got em."},
        {GetShopDescFromID(60), "Need some ? I got em."},
        {GetProductionLimitText(10, -5, true), "??? Limit:\n-5"},
        {GetWaterLevelColor(16000), "157ab0"},
        {GetWaterLevelColor(16000.5), "87b015"},
        {GetTempColor(0), "15b07f"},
        {GetTempColor(NAN), "b02c15"},
        {GetPercentGainLossColor(-5, true), "15b022"},
        {GetSunlightBlockedColor(255), "2b2900"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST_F(Catalogue, CountsDownAndTrimsAllianceTags) {
    // Values a hair below a full unit are carried over: 59.9996 reads 01:00, not 00:60. From 86400
    // seconds on the form changes to days and hours, so 190800 is 2 days (172800) and 18000
    // seconds, or 5 hours. NAN and negative times read as zero.
    const std::pair<double, QString> cases[]{
        {NAN, "00:00"},         {-5, "00:00"},     {0.4, "00:00"},      {59.9996, "01:00"}, {309, "05:09"},
        {3599.9996, "1:00:00"}, {3909, "1:05:09"}, {86399, "23:59:59"}, {86400, "1d 0h"},   {190800, "2d 5h"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(SecondsToTimeString(seconds), text) << seconds;
    // Only the ending is checked: infinity has to come out in the form with days and hours,
    // whatever its digits.
    EXPECT_TRUE(SecondsToTimeString(INFINITY).endsWith("h"));

    // A tag is cut only from the end, together with the space before it; a name that begins with
    // its tag stays whole.
    for (const auto& [name, trimmed] : std::initializer_list<std::pair<QString, QString>>{
             {"Bob [ACME]", "Bob"}, {"[ACME] Bob", "[ACME] Bob"}, {"B[ACME]", ""}, {"Bob", "Bob"}, {"", ""}})
        EXPECT_EQ(TrimAllianceTag(name), trimmed);
}

TEST_F(Catalogue, PlacesShipsAroundBodiesAndLogsOnlyTheUnlisted) {
    // The flag tells whether the type is missing from the table. Such types get 40 and a line in
    // the log, while listed ones must log nothing.
    const std::tuple<quint8, float, bool> cases[]{
        {1, 34, false},   {4, 30, false}, {212, 30, false}, {215, 10, false}, {246, 90, false},
        {255, 30, false}, {0, 40, true},  {100, 40, true},  {205, 40, true},
    };
    for (const auto& [type, distance, logged] : cases) {
        // Emptied for each case, so that the comparison sees only what this one lookup logged.
        log.clear();
        EXPECT_EQ(GetDistanceFromCenterOfPlanet(type), distance) << int(type);
        EXPECT_EQ(log, logged
                           ? QStringList{"Planet Distance value not entered for planet type: " + QString::number(type)}
                           : QStringList{})
            << int(type);
    }
    EXPECT_EQ(GetPlanetNameFromType(212), "Asteroid");
    EXPECT_TRUE(NotAnAsteroid(212));
    // Joined in one expression, so a failure does not tell which of the four types caused it.
    EXPECT_FALSE(NotAnAsteroid(211) || NotAnAsteroid(213) || NotAnAsteroid(201) || NotAnAsteroid(238));
}

TEST_F(Catalogue, RaidsOpenWithTheCampaign) {
    struct Case {
        qint16 step;
        quint8 raid;
        QString name, beginning;
    };
    // Name and description open at different steps. For raid 2 both are locked at 49, at 64 the
    // name shows while the description is still locked, and at 65 both are open.
    for (const auto& [step, raid, name, beginning] : {
             Case{49, 2, "Raid not yet unlocked", "Raid not yet unlocked."},
             Case{64, 2, "Take me to Church", "Raid not yet unlocked."},
             Case{65, 2, "Take me to Church", "Recommended"},
             Case{119, 3, "Raid not yet unlocked", "(Not yet Implemented)\nRaid not"},
             Case{200, 3, "Starship Datadrive", "(Complete)\nRecommended"},
             Case{32767, 5, "Stop the Script", "(Not yet Implemented)\nRecommended"},
             Case{-1, 10, "Alien Homeworld", "Recommended"},
             Case{0, 6, "Invalid Raid ID: 6", "Raid Description not found"},
         }) {
        Corporation::instance->campaignID = step;
        EXPECT_EQ(GetRaidNameFromID(raid), name);
        // Markup is stripped and only the opening characters are compared, so the rest of a
        // description can be reworded without touching this test.
        EXPECT_EQ(markup::Plain(GetRaidDesc(raid)).left(beginning.size()), beginning);
    }
}

TEST_F(Catalogue, EveryTrackerChoiceIsAStockAndMapsBack) {
    for (quint8 choice = 1; choice < trackerChoiceCount; ++choice) {
        const quint8 resourceID = GetResourceIDFromTrackerID(choice);
        EXPECT_TRUE(Corporation::HasStock(resourceID) || resourceID == TimeCrystal) << int(choice);
        // The way back must give the same choice, which also rules out two choices that share one
        // resource.
        EXPECT_EQ(GetTrackerIDFromResourceID(resourceID), choice);
    }
    // The first number past the last choice falls back to Credits.
    EXPECT_EQ(GetResourceIDFromTrackerID(trackerChoiceCount), Credits);
}

TEST_F(Catalogue, WhateverCanBeBuiltHasAPrice) {
    // Counts in an int, because a quint8 would wrap from 255 to 0 and the loop would not end.
    for (int number = 1; number < 256; ++number) {
        SCOPED_TRACE(number);
        const quint8 id = quint8(number);
        // Comparing emptiness works both ways: a building with a picture but no price fails, and
        // so does a price without a picture.
        EXPECT_EQ(BuildingCosts(id).empty(), Sprites::GetBuildingIcon(id, 0).isEmpty());
        EXPECT_EQ(ShipBuildCosts(id).empty(), GetShipNameFromByte(id, false).isEmpty());
        EXPECT_EQ(LandUnitBuildCosts(id).empty(), GetLandUnitNameFromByte(id).isEmpty());
        // Module ids from 150 on must have no price, even if they have an icon.
        EXPECT_EQ(ModuleBuildCosts(id).empty(), id >= 150 || Sprites::GetModuleIcon(id).isEmpty());
        // An upgrade has prices for all three tiers or for none; tiers 0 and 4 lie outside and
        // cost nothing.
        for (const quint8 tier : {2, 3})
            EXPECT_EQ(UpgradeCost(id, tier).empty(), UpgradeCost(id, 1).empty());
        EXPECT_TRUE(UpgradeCost(id, 0).empty() && UpgradeCost(id, 4).empty());
    }
    EXPECT_EQ(ShipBuildCosts(150, 2).at(1), (Cost{SteelBar, 580}));
    EXPECT_EQ(ShipBuildCosts(1, 2), ShipBuildCosts(1));
}

TEST_F(Catalogue, EveryIdHasItsPicture) {
    using namespace Sprites;
    // These pictures are listed by name, so a new constant in Sprites is only checked once it is
    // added here. As a set, it looks up a path shared by many ids just once.
    QSet<QString> paths{nukeWarning,
                        empWarning,
                        kickIcon,
                        leaderIcon,
                        planetSprite,
                        electricitySprite,
                        notYetImplemented,
                        unfinishedUpgradeSprite,
                        finishedUpgradeSprite,
                        inactiveSprite,
                        noWaterSprite,
                        cameraLockedSprite,
                        cameraUnLockedSprite,
                        destroyButton,
                        cancelDestroyButton,
                        mothballIconImage,
                        unmothballIconImage,
                        aiEnabledIcon,
                        aiDisabledIcon,
                        pvpShieldIcon,
                        pvpShieldCoolingDownIcon,
                        researchSprite,
                        timeCrystalSprite,
                        checkboxTickedSprite,
                        checkboxUntickedSprite};
    for (int id = 0; id < 256; ++id) {
        // Each argument runs through its range while the other stays 0, so combinations of two
        // nonzero values are not tried.
        paths << GetBuildingIcon(quint8(id), 0) << GetBuildingIcon(0, quint8(id));
        for (const auto lookup :
             {GetResourceIcon, GetIncomeIcon, GetSpecialtyIcon, GetWarningSprite, GetProductionLimitSprite,
              GetModuleIcon, GetAbilityIcon, GetLandUnitSprite, GetLeaderPortrait, GetRaidIcon})
            paths << lookup(quint8(id));
    }
    // Ids without a picture yield an empty path, which is no file to look for.
    paths.remove({});
    for (const QString& path : paths)
        EXPECT_FALSE(engine::assets::Find(path).isEmpty());
}

TEST_F(Catalogue, PicturesAtTheEdgesOfTheirTables) {
    using namespace Sprites;
    // Several cases compare two lookups instead of naming a file, such as planet icon 31 with icon
    // 1. They check that the ids share a picture and still hold when that picture is renamed.
    const std::pair<QString, QString> cases[]{
        {GetBuildingIcon(0, 11), emptyLotSprite},
        {GetBuildingIcon(0, 12), orbitalEmptySprite},
        {GetBuildingIcon(0, 18), orbitalDefEmptySprite},
        {GetBuildingIcon(21, 0), ""},
        {GetResourceIcon(60), ""},
        {GetLeaderPortrait(15), GetLeaderPortrait(20)},
        {GetLeaderPortrait(115), "Icons/Portraits/female1"},
        {GetLeaderPortrait(5), "Icons/Portraits/male16"},
        {GetSpecialtyIcon(15), GetResourceIcon(UraniumOre)},
        {GetPlanetIcon(31), GetPlanetIcon(1)},
        {GetIncomeIcon(AlienArtifact), GetResourceIcon(Credits)},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(path, expected);
}

} // namespace
} // namespace Tessaryne
