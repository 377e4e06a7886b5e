/*
 * Supplies texts for trade and production limits, and translates between tracker places and
 * resource ids. The tracker list closes the gaps in the resource ids by shifting whole runs of
 * them, by 45 and by 79. The two translating functions apply the same shifts in opposite
 * directions, so a change to one has to be made in the other too.
 */
#include "catalogue/economy.h"

#include "catalogue/materials.h"
#include "catalogue/table.h"
#include "catalogue/text.h"
#include "engine/core/log.h"

#include <QMetaEnum>

namespace Tessaryne {

using namespace Materials;

QString GetShopDescFromID(quint8 resourceID) {
    static const Table<QString> lines{
        {PlatinumBar, "Need some Platinum Bars for anything? Got some of those laying around."},
        {MolybdenumBar, "Just got some Molybdenum scrap in today.\nThis stuff's a hot item, you should partake while "
                        "the taking is hot, brother."},
        {ComputerChip, "Some lightly used Computer Chips. If they don't work bring em back for half off your next "
                       "purchase. Just kidding. No refunds."},
        {SuperAlloy, "Do you know how rare managable sized pieces of Super Alloy scrap are? It takes days to make one "
                     "cut with a diamond saw."},
        {PlanetBuster, "A really big bomb.\nBig enough to blow up an entire planet.\nSerial number filed off.\nTotally "
                       "not stolen.\nRemote cancelation included.\nMight want to use a long timer."}};
    // This is the enum key as spelled in code, so the general line says "IronOre" without a space.
    // An id outside the enum gives a null key and with it an empty name.
    const QString name = QMetaEnum::fromType<Id>().valueToKey(resourceID);
    return Lookup(lines, resourceID, "Need some " + name + "? I got em.");
}

QString GetProductionLimitText(quint8 id, qint32 limit, bool useLimit) {
    static const QStringList labels{"Ore Limit:\n",   "Bar Limit:\n",       "Quartz Limit:\n", "Gem Limit:\n",
                                    "Gas Limit:\n",   "Biomass Limit:\n",   "Manuf. Limit:\n", "A.Matter Limit:\n",
                                    "Stim. Limit:\n", "Consumable Limit:\n"};
    return labels.value(id, "??? Limit:\n") + (useLimit ? Format(limit) : QString());
}

bool BuildingRequiresEducatedWorkers(quint8 buildingType) {
    // The ids are listed by hand, so a new building counts as needing no educated workers until it
    // is added here.
    return std::ranges::count(std::array{8, 9, 10, 11, 12, 18, 105, 106, 107, 110, 111, 117, 227}, buildingType) > 0;
}

quint8 GetResourceIDFromTrackerID(quint8 trackerID) {
    if (trackerID <= RhodiumBar)
        return trackerID;
    // The last place of this run, 70, becomes 115, while 71 takes the larger shift below and
    // becomes 150.
    if (trackerID <= 70)
        return trackerID + 45;
    if (trackerID <= 74)
        return trackerID + 79;
    // Leaves just 75 and 76, the last places under trackerChoiceCount. Anything higher is logged
    // and treated as credits.
    if (trackerID < trackerChoiceCount)
        return trackerID == 75 ? ResearchPoints : TimeCrystal;
    engine::Log("GetResourceIDFromTrackerID ID not handled: " + Format(trackerID));
    return Credits;
}

quint8 GetTrackerIDFromResourceID(quint8 resourceID) {
    if (resourceID <= RhodiumBar)
        return resourceID;
    if (resourceID >= Fruit && resourceID < PlanetBuster)
        return resourceID - 45;
    // Has to stand before the last return, which subtracts 79 from whatever is left.
    if (resourceID >= ResearchPoints)
        return resourceID == ResearchPoints ? 75 : 76;
    return quint8(resourceID - 79);
}

} // namespace Tessaryne
