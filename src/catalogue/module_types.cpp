/*
 * Builds the names, upkeep and descriptions of ship modules from tables keyed by module id. A
 * description is put together from a fixed head, a tier bonus, a quality bonus and a fixed tail;
 * Prism Gel and Energy Core have formulas of their own, and holograms have fixed sentences.
 * Quality bonuses take their colour from GetModuleQualityColor, so texts and other users of that
 * function agree. The tables are only read, so a new module needs entries here and no call order
 * matters.
 */
#include "catalogue/module_types.h"

#include "catalogue/table.h"
#include "catalogue/text.h"

namespace Tessaryne {
namespace {

// GetModuleTierBonus treats every id up to lastWeapon, 0 included, as a weapon. A weapon with a
// higher id would need an entry among the effects there.
constexpr quint8 lastWeapon = 8, prismGel = 102, energyCore = 105;

// An entry that gives only a name keeps an upkeep of 0.
struct ModuleType {
    QString name;
    qint16 upkeep = 0;
};

const Table<ModuleType> moduleTypes{
    {1, {"Gatling Turret", 18}},    {2, {"Beam Cannon", 24}},    {3, {"Seeker Missiles", 30}},
    {4, {"Disruption Cannon", 36}}, {5, {"Railgun", 48}},        {6, {"EMP"}},
    {7, {"Tactical Nuke"}},         {8, {"Lightning Beam", 60}}, {100, {"Shield Generator", 36}},
    {101, {"Repair Drone", 36}},    {102, {"Prism Gel", 30}},    {103, {"Remote Shield"}},
    {104, {"Armor Plating", 30}},   {105, {"Energy Core", 30}},  {150, {"Eagle Wings"}},
    {151, {"Bat Wings"}},           {152, {"Butterfly Wings"}},  {154, {"Crown"}},
    {155, {"Tri Sword"}},           {156, {"Demon Skull"}},      {157, {"Jolly Roger"}},
    {158, {"Dragon Head"}},         {159, {"Lion Head"}}};

/// The bonuses of tier and quality stand between head and tail.
struct Description {
    // Ends in a space because the tier bonus follows directly.
    QString head;
    // The figures that the bonuses are a share of, a tenth for each step. They can differ: the
    // Lightning Beam grows by 10 with a tier but by 1.5 with a quality.
    qint16 tierBase, qualityBase;
    // Brings its own leading space or line break, and stays empty where nothing follows the
    // bonuses.
    QString tail;
};

const Table<Description> descriptions{
    {1, {"Automatically fires at targets.\nDPS: 20 ± 10 ", 20, 20}},
    {2,
     {"Automatically fires at targets.\nDPS: 25 ± 5 ", 25, 25,
      "\n50% increased damage vs Shields.\n50% decreased damage vs Hull."}},
    {3,
     {"Automatically fires at targets.\nDPS: 25 ± 15 ", 25, 25,
      "\n50% increased damage vs Hull.\n50% decreased damage vs Shields."}},
    {4,
     {"Automatically fires at targets.\nDPS: 20 ± 10 ", 20, 20, "\nPrevents target from firing for 1 second per hit."}},
    {5, {"Automatically fires at targets.\nDPS: 30 ± 25 ", 30, 30, "\nIgnores row placement."}},
    {8,
     {"Fires electricity at a single target on-demand.\nBase DPS: 100 ± 15 (Electrical) ", 100, 15,
      "\nTarget loses 8 Energy/sec.\nCosts 2 Energy/sec."}},
    {100,
     {"Passive: Energy Shields absorb most damage in place of Hull.\nShields Regenerate 0.05% faster per Tier and "
      "Quality improvement.\nEffect: 500 ",
      500, 500, " Shield."}},
    {104,
     {"Passive: Armor provides a layer of protection over the Hull.\nArmor Repairs 0.05% faster per Tier and Quality "
      "improvement.\nEffect: 500 ",
      500, 500, " Armor."}},
};

const Table<QString> holograms{{150, "Projects Eagle Wing holograms onto the ship with this module."},
                               {151, "Projects Bat Wing holograms onto the ship with this module."},
                               {152, "Projects Butterfly Wing holograms onto the ship with this module."},
                               {154, "Projects a Crown hologram above the ship with this module."},
                               {155, "Projects three swords around the ship with this module."},
                               {156, "Projects a demon skull onto the front of the ship with this module."},
                               {157, "Projects a skull and crossbones above the ship with this module."},
                               {158, "Projects a Dragon head hologram onto the frontt of the ship with this module."},
                               {159, "Projects a lion's head onto the front of the ship with this module."}};

QString InQualityColor(quint8 quality, const QString& text) {
    // QColor::name() gives "#rrggbb" and drops any opacity, so the tag holds six digits.
    return Colored(GetModuleQualityColor(quality).name().toUpper(), text);
}

} // namespace

QString GetModuleNameFromID(quint8 moduleID) {
    return Lookup(moduleTypes, moduleID).name;
}

QString GetModuleDescFromID(quint8 moduleID, quint8 tier, quint8 quality) {
    // The lookup is checked first because at() throws for a missing id. For module 8 at tier 3 and
    // quality 2 the bonuses are 100 * 2 * 0.1 = 20 and 15 * 2 * 0.1 = 3.
    if (descriptions.contains(moduleID)) {
        const Description& text = descriptions.at(moduleID);
        return text.head + GetTierBonus(text.tierBase, tier, 0.1f) + GetQualityBonus(text.qualityBase, quality, 0.1f) +
               text.tail;
    }
    // Tier 1 adds 0% to the 10% in the text, and each further tier 5%. Quality counts from 0, so
    // it needs no such correction: tier 3 with quality 2 shows +10% twice.
    if (moduleID == prismGel)
        return "On Demand: Lowers all damage dealt to friendly ships for 10 seconds.\nEffect: 10% " +
               Yellow("(+" + Format(5 * tier - 5) + "%)") + " " +
               InQualityColor(quality, "(+" + Format(5 * quality) + "%)");
    if (moduleID == energyCore)
        return "Passive: Provides additional Energy for using abilities at the start of every battle.\nEffect: 50 " +
               Yellow("(+" + Format(15 * tier) + ")") + " " +
               InQualityColor(quality, " (+" + Format(20 * quality) + ")") + " Energy.";
    if (holograms.contains(moduleID))
        return holograms.at(moduleID) + " Tradable like a regular Module. Cosmetic only.";
    return {};
}

qint16 GetModuleUpkeepFromID(quint8 moduleID) {
    return Lookup(moduleTypes, moduleID).upkeep;
}

QString GetModuleTierBonus(quint8 moduleID, quint8 tier) {
    if (moduleID == prismGel)
        return "Damage Reduction +" + Format(5 * tier - 5) + "%";
    if (moduleID == energyCore)
        return "Energy +" + Format(20 * tier);
    // Ids missing here, such as the holograms, get an empty effect and therefore no bonus text at
    // all.
    static const Table<QString> effects{{100, "Shield +"}, {101, "Repair +"}, {103, "Shield +"}, {104, "Armor +"}};
    const QString effect = moduleID <= lastWeapon ? "Damage +" : Lookup(effects, moduleID);
    // Gives the gain over tier 1, so tier 4 reads 30%. That matches GetTierBonus with a multiplier
    // of 0.1, where a base of 20 gains 6.
    return effect.isEmpty() ? effect : effect + Format(10 * tier - 10) + "%";
}

QString GetModuleQualityTag(quint8 quality) {
    static const QStringList tags{"(Normal)", "(Uncommon)", "(Rare)", "(Epic)", "(Legendary)"};
    // value() gives an empty string for a quality past the list, where operator[] would be out of
    // range.
    return tags.value(quality);
}

QColor GetModuleQualityColor(quint8 quality) {
    using namespace CustomColors;
    // Normal quality has no entry and gets white, as does any quality above 4.
    static const Table<QColor> colors{
        {1, uncommonGlowColor}, {2, rareGlowColor}, {3, eliteGlowColor}, {4, legendaryGlowColor}};
    return Lookup(colors, quality, Qt::white);
}

QString GetQualityUpgradeText(bool weaponModule, quint8 quality) {
    static const QStringList steps{"Upgrade to Uncommon\nwith 1 ", "Upgrade to Rare\nwith 1 ",
                                   "Upgrade to Epic\nwith 2 ", "Upgrade to Legendary\nwith 5 "};
    // `quality` is the present one and picks the step that leads out of it: 2, Rare, gives
    // "Upgrade to Epic". Legendary has no step left, and this check also keeps the index below in
    // range.
    if (quality >= steps.size())
        return "Maxed!";
    return steps[quality] + (weaponModule ? "Weapon Components" : "Support Components");
}

QString GetTierBonus(qint16 baseDamage, quint8 tier, float multiplier) {
    // Tier 1 is the base and shows "(+0)", while tier 0 shows nothing. The product is worked out
    // as int, so it cannot overflow qint16. The space at the end belongs to the description's
    // layout.
    return tier == 0 ? QString() : Yellow("(+" + Format(float(baseDamage * (tier - 1)) * multiplier) + ")") + " ";
}

QString GetQualityBonus(qint16 baseDamage, quint8 quality, float multiplier) {
    // Quality 0 is the base, so the factor is the quality itself: a base of 500 at quality 3 gives
    // 150.
    return quality == 0 ? QString()
                        : " " + InQualityColor(quality, "(+" + Format(float(baseDamage * quality) * multiplier) + ")");
}

} // namespace Tessaryne
