/*
 * Turns the numbers of ships, crew states, abilities and land units into display text, and
 * abilities into their energy cost as well. Each function is a lookup of its own that shares
 * nothing with the others. The crew text comes from a walk through bands, the rest from tables
 * built once. Ship names alone may come back wrapped in a colour.
 */
#include "catalogue/ship_types.h"

#include "catalogue/text.h"

namespace Tessaryne {
namespace {

using CustomColors::alienColorString;
using CustomColors::eliteColorString;

struct ShipClass {
    QString name;
    /// What the long name adds.
    QString role;
    // Null leaves the name plain. A pointer instead of a copy means that the colour is read when a
    // name is built, not when the table is.
    const QString* color = nullptr;
};

// The elite colour belongs to types 11 to 99. From 150 on the alien colour applies, even to roles
// marked "(E)".
const Table<ShipClass> shipClasses{
    {1, {"Falcon", " - Fighter"}},
    {2, {"Turtle", " - Fighter"}},
    {3, {"Raptor", " - Fighter"}},
    {4, {"Titan", " - Destroyer"}},
    {6, {"Cerberus", " - Frigate"}},
    {7, {"Havoc", " - EMP"}},
    {8, {"Viper", " - Nuclear"}},
    {9, {"Radiant", " - Repair"}},
    {10, {"Paladin", " - Shield"}},
    {11, {"Caladrius", " - Repair (E)", &eliteColorString}},
    {12, {"Monarch", " - EMP (E)", &eliteColorString}},
    {13, {"Dragon", " - Destroyer (E)", &eliteColorString}},
    {14, {"Mammoth", " - Frigate (E)", &eliteColorString}},
    {15, {"Vengeance", " - Dreadnought (E)", &eliteColorString}},
    {16, {"Judgement", " - Nuclear (E)", &eliteColorString}},
    {30, {"Aegis", " - Shield Gen (E)", &eliteColorString}},
    {31, {"Leviathan", " - Capital Ship (E)", &eliteColorString}},
    {99, {"Citadel", " - Defense (E)", &eliteColorString}},
    {100, {"ColonyShip", ""}},
    {101, {"Mining Vessel", ""}},
    {102, {"Transport Ship", ""}},
    {103, {"Asteroid Wrangler", ""}},
    {150, {"Vaengr", " - Fighter", &alienColorString}},
    {151, {"Leiptr", " - Lightning (E)", &alienColorString}},
    {152, {"Dromi", " - EMP", &alienColorString}},
    {153, {"Kvallen", " - Destroyer", &alienColorString}},
    {154, {"Nidhogg", " - Destroyer (E)", &alienColorString}},
    {155, {"Triskelion", " - Dreadnought (E)", &alienColorString}},
    {156, {"Valkyrie", " - Frigate (E)", &alienColorString}},
    {157, {"Ragnarok", " - Mothership (E)", &alienColorString}},
    {158, {"Fenrir", " - Frigate", &alienColorString}},
    {159, {"Prewin", " - Shield Gen", &alienColorString}},
    {160, {"Svalinn", " - Shield Gen (E)", &alienColorString}},
    {161, {"Gungnir", " - Plasma Cannon (E)", &alienColorString}},
    {162, {"Seidr", " - Repair", &alienColorString}},
    {163, {"Volva", " - Repair (E)", &alienColorString}},
    {164, {"Mjolnir", " - EMP (E)", &alienColorString}},
    {165, {"Yggdrasil", " - Support (E)", &alienColorString}},
    {166, {"Huginn", " - Special (E)", &alienColorString}},
    {167, {"Muninn", " - Special (E)", &alienColorString}},
};

} // namespace

QString GetShipNameFromByte(quint8 shipType, bool longName) {
    const ShipClass ship = Lookup(shipClasses, shipType);
    // The role is joined on before colouring so that the colour covers it too: type 11 becomes
    // "Caladrius - Repair (E)", or just "Caladrius" without the long name.
    const QString name = longName ? ship.name + ship.role : ship.name;
    return ship.color ? Colored(*ship.color, name) : name;
}

QString GetCrewStatusString(qint32 crewStatus) {
    // The highest threshold has to come first, because the loop stops at the first band reached. A
    // status of 60 fails 85 and 75 and gives Normal; in rising order, 90 would already stop at
    // Tired.
    constexpr std::pair<qint32, const char*> bands[]{
        {85, "Crew Status:\nWell Rested\n(110% Damage)"}, {75, "Crew Status:\nRested\n(105% Damage)"},
        {50, "Crew Status:\nNormal\n(100% Damage)"},      {35, "Crew Status:\nWorn out\n(95% Damage)"},
        {15, "Crew Status:\nTired\n(85% Damage)"},
    };
    for (const auto& [lowest, text] : bands)
        if (crewStatus >= lowest)
            return text;
    // Reached by anything below 15, negative values included.
    return "Crew Status:\nExhausted\n(70% Damage)";
}

QString GetAbilityName(quint8 abilityID) {
    static const Table<QString> names{{6, "EMP"},           {7, "Nuke"},        {8, "Lightning Beam"},
                                      {101, "Repair Beam"}, {102, "Prism Gel"}, {103, "Shield Beam"},
                                      {248, "Focus Fire"},  {252, "Onslaught"}, {253, "Draw Fire"}};
    return Lookup(names, abilityID, "ID Error");
}

quint8 GetAbilityEnergyCost(quint8 abilityID) {
    // The ids are not the same as those with a name: 254 has a cost but reads "ID Error" above,
    // and 253 is named but has no entry here.
    static const Table<quint8> costs{{6, 50}, {7, 50}, {102, 50}, {252, 25}, {254, 5}};
    return Lookup(costs, abilityID);
}

QString GetLandUnitNameFromByte(quint8 landUnitType) {
    // Each even id is the mobile version of the odd one before it, so 6 is the mobile form of 5.
    static const Table<QString> names{{1, "Military Android"},
                                      {2, "Military Android (Mobile)"},
                                      {3, "Assblaster"},
                                      {4, "Assblaster (Mobile)"},
                                      {5, "Drone"},
                                      {6, "Drone (Mobile)"},
                                      {7, "Tank"},
                                      {8, "Tank (Mobile)"}};
    return Lookup(names, landUnitType);
}

} // namespace Tessaryne
