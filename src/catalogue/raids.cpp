/*
 * Decides from the campaign step what the player may read about a raid. One table holds the texts
 * and three thresholds per raid: for showing the name, opening the raid and marking it complete.
 * The step is fetched afresh whenever a listed raid is looked up, so nothing here has to be
 * updated as the campaign advances.
 */
#include "catalogue/raids.h"

#include "catalogue/corporation.h"
#include "catalogue/table.h"
#include "catalogue/text.h"

namespace Tessaryne {
namespace {

// The ends of the int range let the ordinary comparisons handle a raid that needs no progress: any
// step is at least `always`.
constexpr int always = std::numeric_limits<int>::min(), never = std::numeric_limits<int>::max();

struct Raid {
    QString name;
    /// Campaign steps.
    int namedFrom, openFrom, completeFrom;
    bool implemented;
    QString description;
};

const Table<Raid> raids{
    {1,
     {"The Master of Whispers", 17, 17, 50, true,
      "Recommended Combat Power: 2000+\nMeet up with the Master of Whispers.\nWhat could possibly go wrong?"}},
    {2,
     {"Take me to Church", 50, 65, 120, true,
      "Recommended Combat Power: 3000+\nVisit the Strith sacred place known as 'The Ziggurat' and ask an Acolyte why "
      "the Strith attacked Earth."}},
    {3,
     {"Starship Datadrive", 120, 120, 200, false,
      "Recommended Combat Power: 4000+\nPrevent the Strith from turning a ship into a data construct to hack into the "
      "universe."}},
    {4,
     {"Simulation Shenanigans", 200, 200, never, false,
      "Recommended Combat Power: 6000+\nThe Strith successfully hacked into the universe and now have cheats "
      "enabled.\nDestroy all their glitched ships and the glitched solar system before things get out of hand."}},
    {5,
     {"Stop the Script", 200, 200, never, false,
      "Recommended Combat Power: 8000+\nEnter the pocket dimension where the Strith are 3D printing a planet sized "
      "data construct and destroy their glitched planet printing ship before the script is complete."}},
    {10,
     {"Alien Homeworld", always, always, never, true,
      "Recommended Combat Power: 10000+\nTake the fight to the Alien's doorstep.\nDestroy all Alien fleets one system "
      "at a time until you reach the 5th and final system where their Mothership resides.\nDestroying the Mothership "
      "fleet finishes the Raid."}},
};

int CampaignStep() {
    // Without a corporation the step is 0, which opens just those listed raids whose threshold is
    // `always`.
    return Corporation::instance ? Corporation::instance->campaignID : 0;
}

} // namespace

QString GetRaidNameFromID(quint8 raidID) {
    if (!raids.contains(raidID))
        return raidID == 0 ? "None" : "Invalid Raid ID: " + Format(raidID);
    const Raid& raid = raids.at(raidID);
    return CampaignStep() < raid.namedFrom ? "Raid not yet unlocked" : raid.name;
}

QString GetRaidDesc(quint8 raidID) {
    if (!raids.contains(raidID))
        return "Raid Description not found for this raid ID...";
    const Raid& raid = raids.at(raidID);
    // Tested first, so a finished raid shows no other note. Raid 2 shows its name from step 50,
    // its description from 65 and the complete mark from 120.
    if (CampaignStep() >= raid.completeFrom)
        return "<size=45>" + Green("(Complete)") + "</size>\n" + raid.description;
    const QString note = raid.implemented ? "" : "(Not yet Implemented)\n";
    if (!RaidUnlocked(raidID))
        return note + "Raid not yet unlocked.\nIt is unlocked by progressing in the campaign missions.";
    return note + raid.description;
}

bool RaidUnlocked(quint8 raidID) {
    // An id outside the table counts as unlocked. `implemented` plays no part: raid 3 opens at
    // step 120 though its description then carries the "Not yet Implemented" note.
    return !raids.contains(raidID) || CampaignStep() >= raids.at(raidID).openFrom;
}

} // namespace Tessaryne
