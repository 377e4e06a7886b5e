#include "requests/registry.h"

#include "catalogue/corporation.h"
#include "catalogue/text.h"
#include "core/connection/main_menu.h"
#include "core/shell/rewarded_video.h"
#include "requests/planet_view.h"
#include "requests/star_map.h"
#include "scene/audio/sound_effects.h"
#include "scene/feedback/banners.h"
#include "screens/buildings/building_stats.h"
#include "screens/economy/buy_sell.h"
#include "screens/economy/corp_stats.h"
#include "screens/economy/menu_text.h"
#include "screens/economy/production_limits.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/fleets/quick_select.h"
#include "screens/framework/bot_check.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/military/production.h"
#include "screens/planet/name_entry.h"
#include "screens/planet/planet_screen.h"
#include "screens/ships/ship_inventory.h"
#include "screens/starmap/challenge_fleets.h"
#include "screens/starmap/npc_shop.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne::PacketHandling {
namespace {

Menu& menu() {
    return *Menu::instance;
}

void RegistrationAccepted(const SendByteNonAuth&) {
    if (MainMenu::instance)
        MainMenu::instance->RegistrationAccepted();
}

void RankBanner(const QString& branch, qint32 rank, const QColor& color) {
    menu().levelUpScreen.Display(branch + " has reached rank " + Format(rank) + "!", color);
}

void ShowPlanetNote(const SendByteString& data) {
    if (data.myString.isNull())
        return;
    menu().mainView.noteText.SetText("Note: " + literal(data.myString));
    menu().planetScreen.figures.noteText.SetText(literal(data.myString));
}

void OpenBuildingOfOwnedPlanet(const SendByteByte& data) {
    menu().buildingStats.OpenBuildingStatsScreen(data.myByte2);
    menu().returnToPlanetsOwnedScreen = true;
}

} // namespace

// clang-format off
void RegisterCommands(Registry& registry) {
    registry.Commands<SendByteNonAuth>({{1, RegistrationAccepted}}, Needs::Nothing);

    registry.Commands<SendByte>({
        {0, [](auto&) { menu().nameEntry.OpenNameEntry(NameType::SolarSystem); }},
        {1, [](auto&) { menu().nameEntry.NameAccepted(); }},
        {3, [](auto&) { SoundEffects::PlayChaChingSound(); }},
        {21, [](auto&) { menu().corpStats.income.Conceal(); }},
        {23, [](auto&) { menu().planetScreen.ShowDestroyButton(false); }},
        {24, [](auto&) { menu().planetScreen.ShowDestroyButton(true); }},
        {4, [](auto&) { menu().rewardedVideo.PlayAd(); }},
        {26, [](auto&) { SoundEffects::PlayRepairSound(); }},
        {27, [](auto&) { SoundEffects::PlaySpeedUpSound(); }},
        {28, [](auto&) { SoundEffects::PlayUpgradeSound(); }},
        {37, [](auto&) { menu().statusBar.loadingSolarSystemMsg.Show(); }},
        {39, [](auto&) { menu().buySell.resourceDumpedNotifcation.Show(); }},
        {38, [](auto&) { menu().starMap.CloseSystemsScreen(); }},
        {42, [](auto&) { RenderSelectedPlanet(); }},
        {44, [](auto&) { menu().botCheckScreen.OpenAntiBotScreen(); }},
        {13, [](auto&) { menu().fleetScreen.OpenFleetScreen(); }},
        {22, [](auto&) { menu().fleetScreen.CloseFleetScreen(); }},
    });
    registry.Commands<SendByteByte>({
        {4, OpenBuildingOfOwnedPlanet},
        {1, HandleOpenGalaxy},
    });
    registry.Commands<SendByteByteByte>({
    });
    registry.Commands<SendByteByteInt>({
        {0, [](auto& data) { menu().productionLimits.ShowLimit(data.myByte2, data.myInt1); }},
    });
    registry.Commands<SendByteShort>({
        {2,
         [](auto& data) {
             Corporation::instance->corpLevel = quint16(data.myShort);
             menu().production.UpdateShipProductionLocks();
         }},
        {4, HandleStarMarker},
        {5, HandleStarMarker},
        {6, HandleStarMarker},
        {7, HandleStarMarker},
        {8, [](auto& data) { menu().starMap.MovePirateKing(data.myShort); }},
        {1, [](auto& data) { menu().shipInventory.SetPageCount(data.myShort); }},
    });
    registry.Commands<SendByteByteShort>({
        {2, [](auto& data) { menu().challengeFleets.ShowLimit(data.myByte2, data.myShort); }},
    });
    registry.Commands<SendByteByteByteShort>({});
    registry.Commands<SendByteShortShort>({
        {1, HandleExplorationTime},
    });
    registry.Commands<SendByteInt>({
        {1, [](auto& data) { SelectPlanetByPrimaryKey(data.myInt); }},
        {3, [](auto& data) { GoToPlanetInSystemByPrimaryKey(data.myInt); }},
        {4, [](auto& data) { RankBanner("Economy", data.myInt, {178, 163, 31}); }},
        {5, [](auto& data) { RankBanner("Military", data.myInt, {140, 19, 31}); }},
        {6, [](auto& data) { RankBanner("Wealth", data.myInt, {26, 128, 66}); }},
        {7, [](auto& data) { RankBanner("Research", data.myInt, {31, 110, 178}); }},
        {8, [](auto& data) { menu().quickSelect.MarkSelected(data.myInt); }},
    });
    registry.Commands<SendByteIntInt>({
        {0, [](auto& data) { menu().buySell.ShowBestPrices(data.myInt1, data.myInt2); }},
    });
    registry.Commands<SendByteFloat>({
        {0, [](auto& data) { menu().menuText.UpdateMilitaryBudget(data.myFloat * incomeFactor); }},
    });
    registry.Commands<SendByteString>({
        {0, [](auto& data) { ShowSelectedFleetName(data.myString); }},
        {4, ShowPlanetNote},
        {5, [](auto& data) { menu().planetScreen.figures.ownershipHistoryText.SetText(data.myString); }},
        {8, [](auto& data) { menu().npcShopScreen.ShowMessage(data.myString); }},
    });
    registry.Commands<SendByteStringString>({
    });
    registry.Commands<SendByteByteString>({
        {1, [](auto& data) { menu().oneLineNotification.DisplayNotification(data.myString, data.myByte2); }},
    });
    registry.Commands<SendByteByteShortShort>({
    });
    registry.Commands<SendBoolArray>({
        {0, [](auto& data) { menu().challengeFleets.MarkComplete(data.myBools); }},
    });
}
// clang-format on

} // namespace Tessaryne::PacketHandling
