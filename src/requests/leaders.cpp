/*
 * Leader messages are turned into text, bars and portraits on the recruit, inventory,
 * representative, gained and perks screens. Lists are rebuilt from nothing on each message, while
 * the single entries are reused, so their handlers must overwrite whatever the previous leader
 * left. In calls to HandleInnateTrait, true goes with the commander trait and false with the
 * representative trait.
 */
#include "requests/leaders.h"

#include "catalogue/text.h"
#include "screens/framework/menu.h"
#include "screens/progression/leader_perks.h"
#include "screens/progression/leaders.h"
#include "screens/progression/solar_system_stats.h"

namespace Tessaryne::PacketHandling {
namespace {

// Takes a fraction, not a percentage: 0.5 is formatted as 50. Zero and below give a plain "0%"
// without decimals.
QString Experience(float percent) {
    return percent > 0 ? Format(percent * 100, "0.00") + "%" : "0%";
}

/// What a leader does. The server names only the fleet commanded or the star represented.
QString JobTitle(const Leader& leader) {
    // An empty job text reads as "None", so the title never ends after its colon.
    const QString place = Yellow(leader.jobText.isEmpty() ? "None" : literal(leader.jobText));
    switch (leader.jobStatus) {
    case 0:
        return "Unemployed";
    case 1:
        return "Commanding: " + place;
    case 2:
        return "Representing: " + place;
    default:
        // An unknown status gives an empty title.
        return {};
    }
}

} // namespace

void HandleLeaderRecruitPool(const LeaderRecruitPool& data) {
    LeaderRecruitScreen& screen = Menu::instance->leaderRecruit;
    screen.Arrived();
    // The old rows go first, or a second message would list its recruits below the earlier ones.
    screen.recruits.Clear();
    screen.leaderRecruitNoLeadersAvailable.SetShown(data.leaderArray.empty());
    // The price depends on the count in the message, not on the recruit, so each row shows the
    // same one: 0 leaders give 50,000 and 3 give 200,000. The count is widened before the
    // multiplication so that the product is computed in 64 bits.
    const qint64 cost = 50000 * qint64(data.numberOfLeaders) + 50000;
    for (const Leader& recruit : data.leaderArray) {
        LeaderEntry& entry = screen.recruits.Add();
        entry.SetRecruit();
        entry.primaryKey = recruit.primaryKey;
        entry.nameText.SetText(literal(recruit.leaderName));
        entry.HandleInnateTrait(recruit.commTraitID, true, 0);
        entry.HandleInnateTrait(recruit.repTraitID, false, 0);
        entry.leaderRecruitCostText.SetText("Recruit Cost: " + Format(cost) + " CR");
        entry.HandlePortrait(recruit.headType);
    }
}

void HandleLeaderInventory(const LeaderInventory& data) {
    LeaderInventoryScreen& screen = Menu::instance->leaderInventory;
    screen.Arrived();
    screen.leaders.Clear();
    screen.inventoryNoLeadersAvailable.SetShown(data.leaderArray.empty());
    // An empty list adds no rows and leaves just the notice shown above.
    for (const Leader& leader : data.leaderArray) {
        LeaderEntry& entry = screen.leaders.Add();
        entry.SetInventory(leader.jobStatus);
        entry.primaryKey = leader.primaryKey;
        entry.nameText.SetText(literal(leader.leaderName));
        entry.commandingText.SetText(JobTitle(leader));
        // One trait is shown per leader: the commander trait for status 1, the representative
        // trait for any other status, including unemployed.
        if (leader.jobStatus == 1)
            entry.HandleInnateTrait(leader.commTraitID, true, 1);
        else
            entry.HandleInnateTrait(leader.repTraitID, false, 1);
        entry.leaderEXPText.SetText(Experience(leader.expPercent));
        // The bar takes the raw fraction, while Experience multiplies it by 100 for the text.
        entry.leaderEXPFillBar.SetFill(leader.expPercent);
        entry.levelText.SetText(Format(leader.level));
        entry.unspentText.SetText(Format(leader.unspentPoints));
        entry.HandlePortrait(leader.headType);
    }
    screen.fleetCommanderCountText.SetText(Format(data.fleetCommanderCount));
    screen.stellarRepCountText.SetText(Format(data.stellarRepCount));
}

void HandleStellarRep(const StellarRep& data) {
    SolarSystemStatsScreen& screen = Menu::instance->solarSystemStats;
    screen.Arrived();
    LeaderEntry& entry = screen.stellarRepEntry;
    entry.primaryKey = data.leaderPrimaryKey;
    // A key of 0 means that the star has no representative. Each field below then gets a neutral
    // value, since the entry is reused and would otherwise keep showing the former one.
    const bool serving = data.leaderPrimaryKey != 0;
    entry.nameText.SetText(serving ? literal(data.leaderName) : "No Representative");
    entry.levelText.SetText(serving ? Format(data.leaderLevel) : "0");
    entry.unspentText.SetText(serving ? Format(data.leaderUnspent) : "0");
    if (serving)
        entry.HandleInnateTrait(data.leaderTrait, false, 0);
    else
        entry.planetaryGovernorTraitText.SetText("");
    entry.leaderEXPFillBar.SetFill(serving ? data.leaderEXPPercent : 0);
    entry.leaderEXPText.SetText(serving ? "EXP: " + Experience(data.leaderEXPPercent) : "0%");
    entry.commandingText.SetText(serving ? "Star: " + literal(data.commanding) : "");
    entry.HandlePortrait(serving ? data.headType : 0);
    // The unassign button and the notice are exact opposites, so one of them is always on show.
    entry.unassign.SetShown(serving);
    screen.noRepText.SetShown(!serving);
    // Honorariums are shown whether or not anyone serves.
    screen.honorariumCountText.SetText(": " + Format(data.honorariums));
    screen.nextHonorariumInText.SetText("Next Honorarium In:\n<color=#F2D318FF>" + Format(data.nextHonorariumIn) +
                                        " Cr</color>");
}

void HandleLeaderGained(const LeaderGained& data) {
    LeaderGainedScreen& screen = Menu::instance->leaderGained;
    screen.leaderGainedScreenEntry.nameText.SetText(literal(data.leaderName));
    screen.leaderGainedScreenEntry.HandleInnateTrait(data.commTraitID, true, 2);
    screen.leaderGainedScreenEntry.HandleInnateTrait(data.repTraitID, false, 2);
    // The message names no head, so a portrait left from another leader must not show.
    screen.leaderGainedScreenEntry.HandlePortrait(0);
    // The entry is filled before the screen is shown, so it does not open on the previous leader.
    screen.Arrived();
    screen.Show();
}

// Passes the fields on unchanged; the perks screen does all the work.
void HandleLeaderPerks(const LeaderPerks& data) {
    Menu::instance->leaderPerks.UpdatePerksScreen(data.commanderMode, data.level, data.unspent, data.topPerksArray,
                                                  data.middlePerksArray, data.bottomPerksArray);
}

} // namespace Tessaryne::PacketHandling
