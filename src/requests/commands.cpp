/*
 * Links each message struct and command number to the action it sets off in the client. A number
 * has meaning only within its struct, so command 0 of SendByte and command 0 of SendByteByte are
 * unrelated. Short actions stand in the tables as lambdas, while those with checks or several
 * steps are mostly named functions above them or handlers from other headers. Nearly all of them
 * work on the screens of the one Menu, and some also change GameVariables or Corporation.
 */
#include "requests/registry.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/connection/main_menu.h"
#include "core/shell/rewarded_video.h"
#include "engine/core/log.h"
#include "requests/battles.h"
#include "requests/planet_management.h"
#include "requests/planet_view.h"
#include "requests/social.h"
#include "requests/star_map.h"
#include "scene/audio/music_handler.h"
#include "scene/audio/sound_effects.h"
#include "scene/battle/battle.h"
#include "scene/battle/battle_ship.h"
#include "scene/feedback/banners.h"
#include "screens/battle/battle_management.h"
#include "screens/battle/battle_screen.h"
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
#include "screens/guide/cutscene.h"
#include "screens/guide/dialog_box.h"
#include "screens/guide/guide.h"
#include "screens/military/invasion.h"
#include "screens/military/production.h"
#include "screens/planet/name_entry.h"
#include "screens/planet/planet_screen.h"
#include "screens/progression/leaders.h"
#include "screens/progression/terraforming.h"
#include "screens/ships/ship_inventory.h"
#include "screens/social/alliance.h"
#include "screens/social/chat.h"
#include "screens/social/party.h"
#include "screens/social/trade.h"
#include "screens/starmap/challenge_fleets.h"
#include "screens/starmap/npc_shop.h"
#include "screens/starmap/starmap_screen.h"

namespace Tessaryne::PacketHandling {
namespace {

Menu& menu() {
    // Dereferences the instance without a check, so anything that calls this must run only while a
    // Menu exists.
    return *Menu::instance;
}

// Works on MainMenu and never calls menu(), which is why its table can be registered with
// Needs::Nothing. If the main menu is already gone, the message has no effect.
void RegistrationAccepted(const SendByteNonAuth&) {
    if (MainMenu::instance)
        MainMenu::instance->RegistrationAccepted();
}

// Shared by the SendByteInt commands 4 to 7, which differ only in the branch name and the color
// they pass.
void RankBanner(const QString& branch, qint32 rank, const QColor& color) {
    menu().levelUpScreen.Display(branch + " has reached rank " + Format(rank) + "!", color);
}

void ShowPlanetNote(const SendByteString& data) {
    // Only a null string is turned away. An empty one that is not null passes and overwrites both
    // texts, so the old note does not stay on view.
    if (data.myString.isNull())
        return;
    menu().mainView.noteText.SetText("Note: " + literal(data.myString));
    menu().planetScreen.figures.noteText.SetText(literal(data.myString));
}

void OpenBuildingOfOwnedPlanet(const SendByteByte& data) {
    menu().buildingStats.OpenBuildingStatsScreen(data.myByte2);
    // Set after the stats screen has opened, so nothing that the opening does to this flag can
    // undo it.
    menu().returnToPlanetsOwnedScreen = true;
}

/// The end of a battle: its jingle and its banner, while the battle view shows.
void ShowOutcome(bool victory) {
    BattleScreen& screen = menu().battleScreen;
    if (!screen.Shown())
        return;
    screen.battleActiveScreen.Hide();
    // The click sound setting silences the jingle only; the banner below is set either way.
    if (GameVariables.buttonClickSounds)
        victory ? menu().battle.PlayVictorySound() : menu().battle.PlayDefeatSound();
    // SendByteString command 9 and SendByteStringString command 0 write to this same text, so
    // whichever message comes last is the one that stands.
    screen.victoryText.SetText(victory ? "- Victory -" : "- Defeat -");
}

// Byte 2 is the number in use and byte 3 the total: for "Space Port" with 3 and 5 the text reads
// "Space Port Slots Used: 3/5".
QString SlotsUsed(const QString& kind, const SendByteByteByte& data) {
    return kind + " Slots Used: " + QString::number(data.myByte2) + "/" + QString::number(data.myByte3);
}

void ShowActiveBattle(const SendByteByteString& data) {
    // Byte 2 is the row. An index for which At gives null is ignored. Rows are filled and shown
    // one at a time here, and SendByte command 14 hides them all again, so a fresh list has to
    // follow that command.
    if (ActiveBattleLine* line = menu().mainView.activeBattleTextArray.At(data.myByte2)) {
        line->line.SetText(data.myString);
        line->Show();
    }
}

void StartAbilityCooldown(const SendByteByteByte& data) {
    // Byte 2 picks the button and byte 3 is handed to its timer. The button is shown as well, so a
    // cooldown can bring up a button that was hidden.
    if (AbilityButton* button = menu().battleScreen.Button(data.myByte2)) {
        button->Show();
        button->timer.StartTimer(data.myByte3);
    }
}

/// A loss of energy shows at once, not gathered with the damage.
void LoseEnergy(BattleShip& ship, qint16 lost) {
    // The ship's own energy changes first and regardless of settings; the setting below decides
    // only whether a number appears. That number is the loss negated, so 40 lost is shown from
    // -40.
    ship.EnergyLost(lost);
    if (GameVariables.displayDamageNumbers)
        menu().battleScreen.ShowNumber(ship, -qint64(lost), true);
}

void ShipLosesEnergy(const SendByteByteShort& data) {
    // A ship that is not in the battle is skipped without a log entry, unlike in SetShipEnergy.
    if (BattleShip* ship = menu().battle.GetShip(data.myByte2))
        LoseEnergy(*ship, data.myShort);
}

void SelectedShipLosesEnergy(const SendByteByteShort& data) {
    if (BattleShip* ship = menu().battle.shipSelected()) {
        LoseEnergy(*ship, data.myShort);
        // Must follow LoseEnergy, because the bar is filled from the ship's own figures and would
        // otherwise show the energy from before the loss.
        menu().battle.UpdateEnergyBar(ship->energy, ship->maxEnergy);
    }
}

void SetShipEnergy(const SendByteByteShortShort& data) {
    // The two shorts replace the ship's figures instead of being subtracted, so this puts the ship
    // right whatever losses were applied before.
    if (BattleShip* ship = menu().battle.GetShip(data.myByte2))
        ship->UpdateEnergy(data.myShort1, data.myShort2);
    else
        engine::Log("Energy Bar Update ship == null. Slot: " + QString::number(data.myByte2));
}

void SetSelectedShipEnergy(const SendByteByteShortShort& data) {
    if (BattleShip* ship = menu().battle.shipSelected()) {
        // The bar takes its figures from the message, not from the ship as after a loss, so it
        // does not depend on the ship being updated first. With no ship selected neither changes.
        menu().battle.UpdateEnergyBar(data.myShort1, data.myShort2);
        ship->UpdateEnergy(data.myShort1, data.myShort2);
    }
}

} // namespace

// clang-format off
void RegisterCommands(Registry& registry) {
    registry.Commands<SendByteNonAuth>({{1, RegistrationAccepted}}, Needs::Nothing);

    // The number in front of each handler is its command, not its place in the list, as the run 3,
    // 21, 23, 24, 4 shows. These handlers ignore their argument, since the command is all they
    // need. Where one does several things the order counts: command 30 marks the intro battle as
    // done, then leaves the battle scene, and only then plays the intro. Command 7 closes the
    // trade screen only while a trade is open.
    registry.Commands<SendByte>({
        {0, [](auto&) { menu().nameEntry.OpenNameEntry(NameType::SolarSystem); }},
        {1, [](auto&) { menu().nameEntry.NameAccepted(); }},
        {3, [](auto&) { SoundEffects::PlayChaChingSound(); }},
        {21, [](auto&) { menu().corpStats.income.Conceal(); }},
        {23, [](auto&) { menu().planetScreen.ShowDestroyButton(false); }},
        {24, [](auto&) { menu().planetScreen.ShowDestroyButton(true); }},
        {4, [](auto&) { menu().rewardedVideo.PlayAd(); }},
        {5, [](auto&) { menu().trade.ShowAccepted(true); }},
        {6, [](auto&) { menu().trade.ShowAccepted(false); }},
        {7, [](auto&) { if (menu().trade.trading) menu().trade.CloseTradeScreen(); }},
        {8, [](auto&) { menu().alliance.ShowJoinView(); }},
        {9, [](auto&) { menu().alliance.ShowMyAllianceView(); }},
        {10, [](auto&) { menu().alliance.AskToLeave("Warning! You are the Leader of your alliance. Leaving will disband the Alliance!"); }},
        {11, [](auto&) { menu().alliance.AskToLeave("Are you sure you want to leave you alliance?"); }},
        {20, [](auto&) { menu().party.EnableNoPartyMode(); }},
        {26, [](auto&) { SoundEffects::PlayRepairSound(); }},
        {27, [](auto&) { SoundEffects::PlaySpeedUpSound(); }},
        {28, [](auto&) { SoundEffects::PlayUpgradeSound(); }},
        {31, [](auto&) { menu().guide.OpenBattleGuide(); }},
        {33, [](auto&) { menu().terraforming.ShowUnable("Unable to Terraform Gas Giants!"); }},
        {34, [](auto&) { menu().terraforming.ShowUnable("Unable to Terraform Sol Planets!"); }},
        {37, [](auto&) { menu().statusBar.loadingSolarSystemMsg.Show(); }},
        {39, [](auto&) { menu().buySell.resourceDumpedNotifcation.Show(); }},
        {38, [](auto&) { menu().starMap.CloseSystemsScreen(); }},
        {42, [](auto&) { RenderSelectedPlanet(); }},
        {44, [](auto&) { menu().botCheckScreen.OpenAntiBotScreen(); }},
        {12, [](auto&) { menu().invasion.CloseInvasionScreen(); }},
        {14, [](auto&) { for (ActiveBattleLine& line : menu().mainView.activeBattleTextArray.Rows()) line.Hide(); }},
        {15, [](auto&) { ShowOutcome(true); }},
        {16, [](auto&) { ShowOutcome(false); }},
        {17, [](auto&) { menu().battleScreen.ShowWarning(menu().battleScreen.lowEnergy); }},
        {18, [](auto&) { menu().battleScreen.ShowWarning(menu().battleScreen.cooldownNotUp); }},
        {29, [](auto&) { menu().battleScreen.hideBattleButton.Hide(); if (MusicHandler::instance) MusicHandler::instance->Seek(139); }},
        {2, [](auto&) { menu().PlayNewGameIntro(); }},
        {30, [](auto&) { GameVariables.introBattleDone = true; menu().battle.ExitBattleScene(); menu().PlayNewGameIntro(); }},
        {32, [](auto&) { menu().battle.UpdateEnergyBar(0, 0); menu().battleScreen.ClearAbilityBar(false); }},
        {40, [](auto&) { menu().battleScreen.aiEnabledButton.SetSprite(Sprites::aiEnabledIcon); }},
        {41, [](auto&) { menu().battleScreen.aiEnabledButton.SetSprite(Sprites::aiDisabledIcon); }},
        {43, [](auto&) { menu().battle.ExitBattleScene(); }},
        {13, [](auto&) { menu().fleetScreen.OpenFleetScreen(); }},
        {22, [](auto&) { menu().fleetScreen.CloseFleetScreen(); }},
    });
    // Whatever follows the command is a single byte, so the counts and levels shown from here
    // cannot pass 255. Commands 5, 6 and 7 fill three separate counters on the battle management
    // screen and do not touch one another.
    registry.Commands<SendByteByte>({
        {0, [](auto& data) { ShowTourismLevel(data.myByte2); }},
        {4, OpenBuildingOfOwnedPlanet},
        {1, HandleOpenGalaxy},
        {3, [](auto& data) { menu().mainView.ShowRefugeesSaved(data.myByte2); }},
        {2, [](auto& data) { menu().battleScreen.mainCooldownTimer.StartTimer(data.myByte2); }},
        {5, [](auto& data) { menu().battleManagement.activeBattlesCountText.SetText(Format(data.myByte2)); }},
        {6, [](auto& data) { menu().battleManagement.incomingBattlesCountText.SetText(Format(data.myByte2)); }},
        {7, [](auto& data) { menu().battleManagement.incomingAllyBattlesCountText.SetText(Format(data.myByte2)); }},
        {8, [](auto& data) { menu().battleStatus.PlayBattleStatusChangedEffect(data.myByte2); }},
    });
    // What the two bytes mean depends on the command: used and total slots for 0 and 1, a button
    // and its cooldown for 2.
    registry.Commands<SendByteByteByte>({
        {0, [](auto& data) { menu().production.shipBuildCountText.SetText(SlotsUsed("Space Port", data)); }},
        {1, [](auto& data) { menu().production.moduleBuildCountText.SetText(SlotsUsed("Module Build", data)); }},
        {3, [](auto& data) { menu().leaderLevelUps.DisplayLeaderLeveledUpScreen(data.myByte2, data.myByte3); }},
        {2, StartAbilityCooldown},
    });
    registry.Commands<SendByteByteInt>({
        {0, [](auto& data) { menu().productionLimits.ShowLimit(data.myByte2, data.myInt1); }},
    });
    // Commands 4 to 7 share one handler, which is given the whole message and not just the short.
    registry.Commands<SendByteShort>({
        {2,
         [](auto& data) {
             // The cast reads a signed short as unsigned, so a level of 40000, which arrives as
             // -25536, comes out right. The level is stored before the production locks are
             // updated because that call is not given it.
             Corporation::instance->corpLevel = quint16(data.myShort);
             menu().production.UpdateShipProductionLocks();
         }},
        {4, HandleStarMarker},
        {5, HandleStarMarker},
        {6, HandleStarMarker},
        {7, HandleStarMarker},
        {8, [](auto& data) { menu().starMap.MovePirateKing(data.myShort); }},
        {9, [](auto& data) { menu().dialogBox.PlayDialogBox(data.myShort); }},
        {1, [](auto& data) { menu().shipInventory.SetPageCount(data.myShort); }},
    });
    // Command 0 finds its ship by byte 2, while command 1 works on the selected ship and ignores
    // that byte. The SendByteByteShortShort table below is split in the same way.
    registry.Commands<SendByteByteShort>({
        {2, [](auto& data) { menu().challengeFleets.ShowLimit(data.myByte2, data.myShort); }},
        {0, ShipLosesEnergy},
        {1, SelectedShipLosesEnergy},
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
    // Scaled by incomeFactor exactly as HandleMoneyPacket does it. Both write the same budget
    // text, so a change to one scale must be made in the other too.
    registry.Commands<SendByteFloat>({
        {0, [](auto& data) { menu().menuText.UpdateMilitaryBudget(data.myFloat * incomeFactor); }},
    });
    // Commands 3 and 6 use the same request screen and differ only in the kind they pass, which
    // tells an alliance request from a party invitation.
    registry.Commands<SendByteString>({
        {0, [](auto& data) { ShowSelectedFleetName(data.myString); }},
        {1, HandleTradeRequest},
        {2, [](auto& data) { menu().chat.ShowPlayersOnline(data.myString); }},
        {3, [](auto& data) { menu().joinRequest.ShowRequest(JoinRequestScreen::AllianceJoin, data.myString); }},
        {6, [](auto& data) { menu().joinRequest.ShowRequest(JoinRequestScreen::PartyInvite, data.myString); }},
        {7, [](auto& data) { menu().mainView.ShowObjective(data.myString); }},
        {4, ShowPlanetNote},
        {5, [](auto& data) { menu().planetScreen.figures.ownershipHistoryText.SetText(data.myString); }},
        {8, [](auto& data) { menu().npcShopScreen.ShowMessage(data.myString); }},
        {9, [](auto& data) { menu().battleScreen.victoryText.SetText(data.myString); }},
    });
    registry.Commands<SendByteStringString>({
        {0, [](auto& data) { menu().battleScreen.victoryText.SetText("- " + literal(data.myString1) + " beat " + literal(data.myString2) + " -"); }},
    });
    registry.Commands<SendByteByteString>({
        {1, [](auto& data) { menu().oneLineNotification.DisplayNotification(data.myString, data.myByte2); }},
        {0, ShowActiveBattle},
    });
    registry.Commands<SendByteByteShortShort>({
        {0, SetShipEnergy},
        {1, SetSelectedShipEnergy},
    });
    registry.Commands<SendBoolArray>({
        {0, [](auto& data) { menu().challengeFleets.MarkComplete(data.myBools); }},
    });
}
// clang-format on

} // namespace Tessaryne::PacketHandling
