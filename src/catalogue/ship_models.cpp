/*
 * Answers for a ship type which model and paint it has, where it stands in the production list,
 * which texts describe it and what its figures are. The figures come from a section of the prices
 * file, parsed on the first request, and the rest from a table compiled in here. The getters for
 * places and texts go through GetShipModelEntry, whose fallback entry covers types without a row.
 * A place that is not listed is then completed by SectionOf.
 */
#include "catalogue/ship_models.h"

#include "catalogue/custom_colors.h"
#include "engine/storage/assets.h"
#include "engine/text/numbers.h"

#include <QtDebug>

#include <set>

namespace Tessaryne {
namespace {

using namespace CustomColors;

// Trait texts, several of them shared between hulls: types 7, 12, 152 and 164 all use `emp`. The
// figures in them are plain words to this code, so editing one alters the text and no calculation
// here.
const char* const target = "Trait: Target Weakpoint. Attacks ignore 25% of Defense.";
const char* const onslaught =
    "Trait: Equipped with Onslaught ability: +30% Damage Dealt & Taken, +30% Armor Penetration for 15 seconds.";
const char* const drawFire = "Trait: Equipped with Draw Fire ability.";
const char* const emp = "Trait: Equipped with EMP ability: Stun 8 Seconds & 800 Shield Damage (+2 per ship level)";
const char* const nuke =
    "Trait: Equipped with Nuke ability: Defense Down 10 Seconds & 1200 Explosive Damage (+2 per ship level)";
const char* const repair =
    "Trait: Equipped with Repair Beam: +150 Hull or Armor/sec (+0.5 per ship level) -6 Energy/sec";
const char* const shieldBeam = "Trait: Equipped with Shield Beam: +100 Shield (+0.5 per ship level) -6 Energy/sec";
const char* const highStats = "Trait: High stats. No special ability.";
const char* const capital = "Limit 1 Capital Ship Per fleet. Equipped with Direct Fire ability: All ships in same row "
                            "as Capital Ship target selected ship.";
const char* const citadel = "Trait: All outgoing weapon damage x10. Defensive only. Takes up an entire fleet.";
const char* const colony = "Trait: Allows colonizing of new planets.";
const char* const mining = "Trait: Orbit an asteroid with this ship in the fleet to mine it.";
const char* const transport = "Trait: Capable of carrying land units for a planetary invasion.";
const char* const wrangler = "Trait: Able to grab entire asteroids to be used for creating new planets.";
const char* const lightning =
    "Trait: Lightning Beam and Disruption Cannon Damage +50%, Lightning Beam Energy cost +50%";
const char* const plasma = "Trait: Equipped with Plasma Cannon ability";
const char* const ravens = "Trait: Huginn and Muninn boost eachother's stats when they fight together.";

// Texts of the module bonus. A hull's trait does not settle its bonus: types 15 and 155 both have
// `highStats`, but one gets `allArmor` and the other `allShieldHigh`.
const char* const ballistic = "Armor gained from Modules +10%, Ballistic weapon damage +10%.";
const char* const heavy = "Armor gained from Modules +10%, Thermal & Explosive & Ballistic weapon damage +10%.";
const char* const explosive = "Armor gained from Modules +10%, Explosive weapon damage +10%.";
const char* const electric = "Shield gained from Modules +10%, Electric weapon damage +20%.";
const char* const thermal = "Shield gained from Modules +10%, Thermal weapon damage +10%.";
const char* const allArmor = "Armor gained from Modules +10%, All weapon damage +20%.";
const char* const allShield = "Shield gained from Modules +10%, All weapon damage +10%.";
const char* const allShieldHigh = "Shield gained from Modules +10%, All weapon damage +20%.";

using S = ShipSection;
constexpr ProductionPlace none{};
// Marks the place as listed, which tells a real row 0 from the row 0 that unlisted types read. In
// the table below, the rows of each section run from 0 without gap or repeat, so the next free row
// of the standard section is 13.
constexpr ProductionPlace At(S section, int row) {
    return {section, row, true};
}

// clang-format off
const Table<ShipModelEntry> models{
    {1, {"Falcon", greyColor, primaryWhiteColor, At(S::Standard, 0), target, ballistic}},
    {2, {"Turtle", greyColor, primaryWhiteColor, At(S::Standard, 1), target, ballistic}},
    {3, {"Raptor", greyColor, primaryWhiteColor, At(S::Standard, 2), target, ballistic}},
    {4, {"Titan", primaryWhiteColor, destroyerRedColor, At(S::Standard, 3), onslaught, heavy}},
    {6, {"Cerberus", primaryWhiteColor, frigateGreenColor, At(S::Standard, 4), drawFire, explosive}},
    {7, {"Havoc", primaryWhiteColor, empYellowColor, At(S::Standard, 7), emp, electric}},
    {8, {"Viper", primaryWhiteColor, nukeOrangeColor, At(S::Standard, 8), nuke, explosive}},
    {9, {"Radiant", primaryWhiteColor, repairGreenColor, At(S::Standard, 5), repair, ballistic}},
    {10, {"Paladin", primaryWhiteColor, shieldBlueColor, At(S::Standard, 6), shieldBeam, thermal}},
    {11, {"Caladrius", primaryWhiteColor, repairGreenColor, At(S::Elite, 2), repair, ballistic}},
    {12, {"Monarch", primaryWhiteColor, empYellowColor, At(S::Elite, 4), emp, electric}},
    {13, {"Dragon", primaryWhiteColor, destroyerRedColor, At(S::Elite, 0), onslaught, heavy}},
    {14, {"Mammoth", primaryWhiteColor, frigateGreenColor, At(S::Elite, 1), drawFire, explosive}},
    {15, {"Vengeance", primaryWhiteColor, dreadnoughtGreenColor, At(S::Elite, 6), highStats, allArmor}},
    {16, {"Judgement", primaryWhiteColor, nukeOrangeColor, At(S::Elite, 5), nuke, explosive}},
    {30, {"Aegis", primaryWhiteColor, shieldBlueColor, At(S::Elite, 3), shieldBeam, thermal}},
    {31, {"Leviathan", primaryWhiteColor, capitalShipPurpleColor, At(S::Elite, 8), capital, ballistic}},
    {99, {"Citadel", greyColor, primaryWhiteColor, At(S::Elite, 7), citadel, ""}},
    {100, {"ColonyShip", greyColor, primaryWhiteColor, At(S::Standard, 9), colony, ""}},
    {101, {"MiningVessel", greyColor, primaryWhiteColor, At(S::Standard, 10), mining, ""}},
    {102, {"TransportShip", greyColor, primaryWhiteColor, At(S::Standard, 11), transport, ""}},
    {103, {"RoidWrangler", primaryWhiteColor, wranglerBrownColor, At(S::Standard, 12), wrangler, ""}},
    {150, {"AlienVaengr", alienGreyColor, primaryWhiteColor, At(S::AlienStandard, 0), target, thermal}},
    {151, {"AlienLeiptr", alienGreyColor, repairGreenColor, At(S::AlienElite, 0), lightning, thermal}},
    {152, {"AlienDromi", alienGreyColor, primaryWhiteColor, At(S::AlienStandard, 1), emp, electric}},
    {153, {"AlienKvallen", alienGreyColor, primaryWhiteColor, At(S::AlienStandard, 5), onslaught, thermal}},
    {154, {"AlienNidhogg", alienGreyColor, destroyerRedColor, At(S::AlienElite, 1), onslaught, allShield}},
    {155, {"AlienTriskelion", alienGreyColor, dreadnoughtGreenColor, At(S::AlienElite, 7), highStats, allShieldHigh}},
    {156, {"AlienValkyrie", alienGreyColor, frigateGreenColor, At(S::AlienElite, 2), drawFire, thermal}},
    {157, {"AlienRagnarok", alienGreyColor, capitalShipPurpleColor, none, capital, thermal}},
    {158, {"AlienFenrir", alienGreyColor, frigateGreenColor, At(S::AlienStandard, 2), drawFire, thermal}},
    {159, {"AlienPrewin", alienGreyColor, shieldBlueColor, At(S::AlienStandard, 4), shieldBeam, thermal}},
    {160, {"AlienSvalinn", alienGreyColor, shieldBlueColor, At(S::AlienElite, 4), shieldBeam, thermal}},
    {161, {"AlienGungnir", alienGreyColor, nukeOrangeColor, At(S::AlienElite, 6), plasma, thermal}},
    {162, {"AlienSeidr", greyColor, primaryWhiteColor, At(S::AlienStandard, 3), repair, thermal}},
    {163, {"AlienVolva", greyColor, primaryWhiteColor, At(S::AlienElite, 3), repair, thermal}},
    {164, {"AlienMjolnir", greyColor, primaryWhiteColor, At(S::AlienElite, 5), emp, electric}},
    {165, {"AlienYggdrasil", greyColor, primaryWhiteColor, none, "", thermal}},
    {166, {"AlienHuginn", greyColor, primaryWhiteColor, none, ravens, thermal}},
    {167, {"AlienMuninn", greyColor, primaryWhiteColor, none, ravens, thermal}},
    {240, {"OrbitalDefense", greyColor, primaryWhiteColor, none, "", ""}},
};
// clang-format on

/// The section that a type without a row of its own falls in.
ShipSection SectionOf(quint8 shipType) {
    static const std::set<int> alienStandard{150, 152, 153, 158, 159, 162};
    // Ids from 150 up that are not in the set count as alien elite, so 157 and 165 to 167 land
    // there, and so does 240.
    if (shipType >= 150)
        return alienStandard.contains(shipType) ? S::AlienStandard : S::AlienElite;
    // Unused ids are sorted too: 20 has no row in the table but is elite because it lies between
    // 11 and 99, while 5 and 104 fall through to standard.
    if (shipType >= 11 && shipType <= 99)
        return S::Elite;
    return S::Standard;
}

} // namespace

const Table<ShipModelEntry>& ShipModels() {
    return models;
}

ShipModelEntry GetShipModelEntry(quint8 shipType) {
    // The fallback looks like a Falcon but has empty texts and an unlisted place, so it is not the
    // same as the entry for type 1.
    return Lookup(models, shipType, ShipModelEntry{"Falcon", greyColor, primaryWhiteColor, {}, "", ""});
}

ProductionPlace GetProductionPlace(quint8 shipType) {
    const ProductionPlace place = GetShipModelEntry(shipType).place;
    // Type 157 has no row in the list, so it comes out as alien elite, row 0, with `listed` still
    // false. That flag alone tells a caller that the row is not the ship's own.
    return place.listed ? place : ProductionPlace{SectionOf(shipType), 0, false};
}

QString GetModifierTextByShipID(int shipID) {
    // The range is checked before the cast because a byte would wrap: 257 would turn into 1 and
    // show the Falcon's trait.
    return shipID >= 0 && shipID < 256 ? GetShipModelEntry(quint8(shipID)).trait : QString();
}

QString GetModifier2TextByShipID(int shipID) {
    // The bonus belongs to the combat hulls alone.
    const bool hasBonus = (shipID >= 1 && shipID <= 31) || (shipID >= 150 && shipID <= 167);
    // The cast is reached just for ids in the two ranges, which fit a byte. An id there without a
    // hull, such as 5, gets the fallback's empty bonus.
    return hasBonus ? GetShipModelEntry(quint8(shipID)).bonus : QString();
}

} // namespace Tessaryne

namespace Tessaryne {

std::optional<ShipStatistics> GetShipStatistics(quint8 shipType) {
    static const Table<ShipStatistics> statistics = [] {
        Table<ShipStatistics> rows;
        const QString section = engine::assets::Sections("Data/prices.txt").value("ship statistics");
        for (const QString& line : section.split('\n', Qt::SkipEmptyParts)) {
            if (line.startsWith('#'))
                continue;
            std::vector<qint32> figures;
            // A figure that is not a number is dropped, so a line of eight with one bad entry
            // counts seven and is refused whole instead of being read with its figures shifted.
            for (const QString& figure : line.section(':', 1).split(','))
                if (const auto value = engine::Parse<qint32>(figure.trimmed()))
                    figures.push_back(*value);
            if (figures.size() != 8) {
                qWarning() << "prices.txt:" << line << "does not give eight figures";
                continue;
            }
            // The figures in the file must stand in the order of the struct's fields, from combat
            // power first to hull last.
            const ShipStatistics row{figures[0], figures[1], figures[2], figures[3],
                                     figures[4], figures[5], figures[6], figures[7]};
            // The ids before the colon share one row, and a later line for the same type replaces
            // the earlier one.
            for (const QString& id : line.section(':', 0, 0).simplified().split(' '))
                if (const auto type = engine::Parse<quint8>(id))
                    rows[*type] = row;
        }
        return rows;
    }();
    const auto found = statistics.find(shipType);
    // Gives nothing rather than a row of zeros, so a caller can tell a type without figures from a
    // ship whose figures are 0.
    return found == statistics.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Tessaryne
