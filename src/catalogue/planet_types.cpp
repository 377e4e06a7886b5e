/*
 * Turns planet types, orbits and tourism levels into names, distances, temperatures and bonuses.
 * Two tables carry the planet types: a sparse map that holds a name and a distance, and a dense
 * array of asteroid names that is indexed from its first type. Distances consult the map before
 * the array, so that order decides for a type found in both. The functions for names, distances
 * and temperatures accept any byte and have a fallback for one without an entry.
 */
#include "catalogue/planet_types.h"

#include "catalogue/table.h"
#include "engine/core/log.h"

namespace Tessaryne {
namespace {

struct PlanetClass {
    const char* name;
    float distance;
};

const std::map<quint8, PlanetClass> planetClasses{
    {1, {"Amerald", 34}},        {2, {"Arkas", 45}},        {3, {"Atawi", 60}},        {4, {"Bistar", 30}},
    {5, {"Dagon", 35}},          {6, {"Gataca", 40}},       {7, {"Hoth", 35}},         {8, {"Hypatia", 37}},
    {9, {"Jaspet", 30}},         {10, {"Manthra", 46}},     {11, {"Oceania", 45}},     {12, {"Ogma", 60}},
    {13, {"Rayeon", 45}},        {14, {"Safar", 45}},       {15, {"Tadmor", 40}},      {16, {"Titawin", 37}},
    {17, {"Vendara", 37}},       {18, {"Wadow", 40}},       {19, {"Xagobah", 40}},     {20, {"Trask", 40}},
    {21, {"Arnessk", 40}},       {22, {"Goldie", 40}},      {23, {"Moly", 40}},        {24, {"Nessus", 40}},
    {25, {"Rad", 40}},           {26, {"Saphiros", 40}},    {27, {"Rubidos", 40}},     {28, {"Norse", 40}},
    {29, {"Olani", 40}},         {30, {"Onyx", 40}},        {31, {"Fulmura", 40}},     {193, {"Azure Moon", 19}},
    {194, {"Relgar Moon", 19}},  {195, {"Aqua Moon", 19}},  {196, {"Zebra Moon", 19}}, {197, {"Blood Moon", 19}},
    {198, {"Oasis Moon", 19}},   {199, {"Topaz Moon", 19}}, {200, {"Jade Moon", 19}},  {212, {"Asteroid", 30}},
    {239, {"Helium3 Moon", 19}}, {240, {"Mercury", 30}},    {241, {"Venus", 30}},      {242, {"Earth", 35}},
    {243, {"Luna", 15}},         {244, {"Mars", 50}},       {245, {"Phobos", 30}},     {246, {"Jupiter", 90}},
    {247, {"Io", 40}},           {248, {"Saturn", 85}},     {249, {"Titan", 32}},      {250, {"Uranus", 65}},
    {251, {"Oberon", 40}},       {252, {"Neptune", 70}},    {253, {"Triton", 40}},     {254, {"Pluto", 30}},
    {255, {"Charon", 30}},
};

// The index is the type less 209, so the 30 names cover types 209 to 238. A name inserted in the
// middle would shift the types of those after it.
constexpr quint8 firstNamedAsteroid = 209;
constexpr std::array asteroidNames{
    "Rhodium Asteroid",        "Quartz Asteroid",     "Barren Asteroid",   "Asteroid",
    "Hydrogen Comet",          "Nitrogen Comet",      "Oxygen Comet",      "Helium Three Comet",
    "Daily Treasure Asteroid", "Barren Asteroid",     "Barren Asteroid",   "Iron Asteroid",
    "Copper Asteroid",         "Silver Asteroid",     "Gold Asteroid",     "Lead Asteroid",
    "Aluminum Asteroid",       "Lithium Asteroid",    "Titanium Asteroid", "Platinum Asteroid",
    "Zirconium Asteroid",      "Molybdenum Asteroid", "Tungsten Asteroid", "Neodymium Asteroid",
    "Iridium Asteroid",        "Uranium Asteroid",    "Diamond Asteroid",  "Ruby Asteroid",
    "Sapphire Asteroid",       "Emerald Asteroid"};

// The sum is wider than a byte, so the upper bound follows the array's length without wrapping
// round.
bool IsNamedAsteroid(quint8 planetType) {
    return planetType >= firstNamedAsteroid && planetType < firstNamedAsteroid + asteroidNames.size();
}

} // namespace

QString GetPlanetNameFromType(quint8 planetType) {
    // The check comes first because at() throws for a missing key. Type 215 has no class and reads
    // "Asteroid" here, while AsteroidName takes entry 215 - 209 = 6, "Oxygen Comet".
    return planetClasses.contains(planetType) ? planetClasses.at(planetType).name : "Asteroid";
}

QString AsteroidName(quint8 planetType) {
    return IsNamedAsteroid(planetType) ? asteroidNames[planetType - firstNamedAsteroid] : "Asteroid";
}

// Type 212 lies inside the range 201 to 238 but stands for a planet being created, hence the
// exception.
bool NotAnAsteroid(quint8 planetType) {
    return planetType < 201 || planetType > 238 || planetType == creationPhaseType;
}

bool IsGasGiant(quint8 planetType) {
    return std::ranges::count(std::array{3, 12, 246, 248, 250, 252}, planetType) > 0;
}

float GetDistanceFromCenterOfPlanet(quint8 planetType) {
    // Has to come before the asteroid check: type 212 is in both tables and gets 30 from here, not
    // 10.
    if (planetClasses.contains(planetType))
        return planetClasses.at(planetType).distance;
    if (IsNamedAsteroid(planetType))
        return 10;
    engine::Log("Planet Distance value not entered for planet type: " + QString::number(planetType));
    return 40;
}

// Orbits 0 to 20 have an entry, with 4 giving 80 and 20 giving -270. From 21 on the result is 666.
qint16 GetBaseTempFromOrbitID(quint8 orbitID) {
    constexpr std::array<qint16, 21> temperatures{300, 250, 200, 150, 80,  40,   30,   20,   10,   0,   -10,
                                                  -20, -30, -40, -60, -80, -100, -150, -180, -220, -270};
    return orbitID < temperatures.size() ? temperatures[orbitID] : qint16(666);
}

qint16 GetTourismLevelBonus(quint8 tourismLevel) {
    static const Table<qint16> bonuses{{1, 5}, {2, 10}, {3, 20}, {4, 50}, {5, 80}};
    return Lookup(bonuses, tourismLevel);
}

float GetFillAmountForTourismLevel(quint8 tourismLevel) {
    static const Table<float> fills{{1, 0.17f}, {2, 0.37f}, {3, 0.58f}, {4, 0.79f}, {5, 1.0f}};
    return Lookup(fills, tourismLevel);
}

} // namespace Tessaryne
