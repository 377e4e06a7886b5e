/*
 * Describes the messages about solar systems, planets, their surfaces and the fleets around them.
 * Each struct names its fields once, and that listing drives both Serialize and Deserialize, so
 * its order is the wire order. Structs with only WIRE_FIELDS have no message id and travel inside
 * another message, as Building does in OwnedPlanet and OwnedPlanet in PlanetsOwnedScreen. Where a
 * field needs a different encoding or a list a different type argument, Fields is written out by
 * hand.
 */
#pragma once

#include "core/messages/message.h"

namespace Tessaryne {

// Sets the length of each per-orbit array in SolarSystemPacket, so a new value changes the layout
// of that message and both ends have to agree on it.
inline constexpr size_t orbitSlotCount = 20;
template <class T> using PerOrbit = std::array<T, orbitSlotCount>;

// The arrays run in parallel: index n means the same orbit slot in each of them. An empty slot
// still takes its place in every array, since the arrays have a fixed length.
struct SolarSystemPacket {
    QString systemName;
    qint16 starmapID = 0;
    quint8 skybox = 0, starType = 0;
    /// Type 0 is an empty place.
    PerOrbit<quint8> planetTypeArray = {}, moonTypeArray = {};
    PerOrbit<qint32> planetPKArray = {}, moonPKArray = {};
    PerOrbit<bool> planetCitiesArray = {}, moonCitiesArray = {};
    PerOrbit<QString> planetNameArray, moonNameArray, planetOwnerNameArray, moonOwnerNameArray;
    bool goToSolarSystemView = false;
    qint32 selectedPlanet = 0;
    MESSAGE(SolarSystemPacket, systemName, starmapID, skybox, starType, planetTypeArray, moonTypeArray, planetPKArray,
            moonPKArray, planetCitiesArray, moonCitiesArray, planetNameArray, moonNameArray, planetOwnerNameArray,
            moonOwnerNameArray, goToSolarSystemView, selectedPlanet)
};

// Has no id of its own, so it cannot be given to Serialize; HomeSystemPacket carries it. The
// planet type is not sent either, as the entry's position supplies it.
struct HomeBody {
    qint32 primaryKey = 0;
    bool owned = false;
    WIRE_FIELDS(primaryKey, owned)
};

// The last entry, 15, stands for type 255, the highest value that a quint8 planet type can hold,
// so this numbering leaves no room for a longer array.
struct HomeSystemPacket {
    /// Mercury to Charon: entry n is the body of planet type 240 + n.
    std::array<HomeBody, 16> bodies{};
    qint32 selectedPlanet = 0;
    bool goToSolarSystemView = false;
    MESSAGE(HomeSystemPacket, bodies, selectedPlanet, goToSolarSystemView)
};

struct ClickedPlanetPacket {
    qint32 clickedPrimaryKey = 0;
    MESSAGE(ClickedPlanetPacket, clickedPrimaryKey)
};

struct SelectedFleetPacket {
    qint32 fleetSelectedPK = 0;
    QString fleetSelected;
    qint16 fleetSelectedCP = 0;
    QString inSystem;
    MESSAGE(SelectedFleetPacket, fleetSelectedPK, fleetSelected, fleetSelectedCP, inSystem)
};

struct PlanetFleetDataPacket {
    qint32 primaryKey = 0;
    QString fleetInOrbit;
    qint16 fleetInOrbitCP = 0;
    QString fleetInOrbitOwner;
    bool beingInvaded = false;
    /// The defending and the attacking ship to show, or 0.
    quint8 shipTypeInOrbit1 = 0, shipTypeInOrbit2 = 0;
    qint32 attackingFleetID = 0;
    // The four colours start white, so a packet built without setting them sends white rather than
    // an invalid QColor.
    QColor orbit1Primary = Qt::white, orbit1Secondary = Qt::white, orbit2Primary = Qt::white,
           orbit2Secondary = Qt::white;
    MESSAGE(PlanetFleetDataPacket, primaryKey, fleetInOrbit, fleetInOrbitCP, fleetInOrbitOwner, beingInvaded,
            shipTypeInOrbit1, shipTypeInOrbit2, attackingFleetID, orbit1Primary, orbit1Secondary, orbit2Primary,
            orbit2Secondary)
};

/// People are counted in millions, growth by the minute and electricity in MW.
struct PlanetScreenPacket {
    // The order that counts is the one in the MESSAGE list below, not the order of these
    // declarations. Many neighbours share a type, so two floats swapped in that list would still
    // compile and read without an error, but each would land in the other's field.
    qint32 primaryKey = 0;
    QString starName, planetname;
    quint8 planetType = 0, habitability = 0;
    qint32 electricityUsed = 0, electricityMissing = 0, electricityMax = 0, electricitySystemExcess = 0;
    float planetWorkerCount = 0, planetWorkersMax = 0, growthRate = 0, totalWorkersCount = 0, totalWorkersMax = 0;
    float employedWorkersCount = 0, totalWorkersEmployed = 0, jobOpenings = 0, totalJobsOpen = 0,
          educatedJobsOpenTotal = 0;
    float planetEducatedCount = 0, educatedGrowthRate = 0, educatedEmployed = 0, educatedJobsOpen = 0;
    float educatedEmployedTotal = 0, educatedTotal = 0;
    float touristCount = 0, touristsMax = 0, touristGrowthRate = 0, totalTourists = 0, totalTouristsMax = 0;
    quint8 standardOfLiving = 0;
    QString ownerName;
    quint8 hubMultiplier = 0, collectable = 0;
    float waterStored = 0, waterStorageMax = 0;
    qint32 lastPiratedSeconds = 0;
    bool ownerActive = false;
    quint8 slotSpecialties = 0;
    // A qint16 holds at most 32767 seconds, a little over nine hours. The shield time below is a
    // qint32 and can run far longer.
    qint16 secondsTillComplete = 0;
    bool destroyingPlanet = false;
    qint32 pvpShieldSeconds = 0;
    MESSAGE(PlanetScreenPacket, primaryKey, starName, planetname, planetType, habitability, electricityUsed,
            electricityMissing, electricityMax, electricitySystemExcess, planetWorkerCount, planetWorkersMax,
            growthRate, totalWorkersCount, totalWorkersMax, employedWorkersCount, totalWorkersEmployed, jobOpenings,
            totalJobsOpen, educatedJobsOpenTotal, planetEducatedCount, educatedGrowthRate, educatedEmployed,
            educatedJobsOpen, educatedEmployedTotal, educatedTotal, touristCount, touristsMax, touristGrowthRate,
            totalTourists, totalTouristsMax, standardOfLiving, ownerName, hubMultiplier, collectable, waterStored,
            waterStorageMax, lastPiratedSeconds, ownerActive, slotSpecialties, secondsTillComplete, destroyingPlanet,
            pvpShieldSeconds)
};

struct AsteroidMass {
    qint16 grade1Mass = 0, grade2Mass = 0, grade3Mass = 0, gaseousMass = 0;
    MESSAGE(AsteroidMass, grade1Mass, grade2Mass, grade3Mass, gaseousMass)
};

struct ColonizePlanetPacket {
    qint32 planetID = 0;
    QString newPlanetName;
    MESSAGE(ColonizePlanetPacket, planetID, newPlanetName)
};

struct Building {
    // A Building left at its defaults has id 0 but tier 1, so the tier alone does not tell whether
    // an entry was filled in.
    quint8 buildingID = 0, tier = 1;
    bool addon1 = false, addon2 = false, addon3 = false;
    quint8 slotSpecialty = 0, warningType = 0;
    WIRE_FIELDS(buildingID, tier, addon1, addon2, addon3, slotSpecialty, warningType)
};

struct OwnedPlanet {
    qint32 primaryKey = 0;
    QString starName, planetname;
    quint8 planetType = 0;
    float population = 0;
    quint8 slotsEmpty = 0, landUnitCount = 0;
    QString fleetName;
    qint16 combatPower = 0;
    quint8 headType = 0;
    /// Entry n is warning n + 1, from no electricity to blockaded.
    std::array<bool, 7> warnings{};
    // There are 22 entries whatever the planet holds, so places that were not filled in are sent
    // too, with buildingID 0.
    std::array<Building, 22> buildingList{};
    WIRE_FIELDS(primaryKey, starName, planetname, planetType, population, slotsEmpty, landUnitCount, fleetName,
                combatPower, headType, warnings, buildingList)
};

struct PlanetsOwnedScreen {
    // Comes ahead of the list on the wire and is separate from the number of planets in this
    // message. As a quint8 it stops at 255 pages.
    quint8 pageCount = 0;
    std::vector<OwnedPlanet> planets;

    MESSAGE_NAME(PlanetsOwnedScreen)
    void Fields(auto& io) {
        io(pageCount);
        // The word "template" is needed because the type of io is a template parameter; without it
        // the compiler takes the "<" for a comparison. The qint16 is part of the wire format, so
        // the other end has to use it too.
        io.template List<qint16>(planets);
    }
};

struct PlanetTerraforming {
    quint8 orbitID = 0, sunlightIntensity = 0;
    float preAtmoTemp = 0, postAtmoTemp = 0, temperatureChange = 0;
    qint16 seed = 0, planetAge = 0, waterLevel = 0, waterChange = 0, drinkableWater = 0;
    qint32 pollution = 0;
    qint16 pollutionChange = 0;
    float pollutionTempIncrease = 0;
    quint8 lavaEffectOnHab = 0;
    qint16 tempEffectOnHab = 0, waterEffectOnHab = 0;
    quint8 pollutionEffectOnHab = 0, tempEffectOnProduction = 0, sunlightBlocked = 0, waterAvailability = 0,
           totalHabitability = 0;

    // Fields is written by hand for the sake of pollution alone. The calls before and after it are
    // split only to keep the wire order.
    MESSAGE_NAME(PlanetTerraforming)
    void Fields(auto& io) {
        io(orbitID, sunlightIntensity, preAtmoTemp, postAtmoTemp, temperatureChange, seed, planetAge, waterLevel,
           waterChange, drinkableWater);
        // Goes through Fixed, the call that Serialize uses for the two-byte message id, instead of
        // the plain call that the other fields take. Moving it into a neighbouring io(...) list
        // could change its bytes and shift everything read after it.
        io.Fixed(pollution);
        io(pollutionChange, pollutionTempIncrease, lavaEffectOnHab, tempEffectOnHab, waterEffectOnHab,
           pollutionEffectOnHab, tempEffectOnProduction, sunlightBlocked, waterAvailability, totalHabitability);
    }
};

// Has no message id; SpecialOrdersPacket carries these entries in a fixed array of ten, so orders
// that were not filled in are sent as well, with zeros and false.
struct SpecialOrder {
    quint8 resourceOrdered = 0;
    qint32 orderCount = 0, paysCredits = 0;
    bool orderComplete = false, orderLocked = false;
    WIRE_FIELDS(resourceOrdered, orderCount, paysCredits, orderComplete, orderLocked)
};

struct SpecialOrdersPacket {
    std::array<SpecialOrder, 10> specialOrdersArray{};
    // The one double among these messages; the other end has to read it as a double and not as a
    // float, or it would take the wrong number of bytes.
    double secondsTillReset = 0;
    MESSAGE(SpecialOrdersPacket, specialOrdersArray, secondsTillReset)
};

/// The detailed look of a planet's surface.
struct ExtremeCustomSettings {
    quint8 terrainType = 0, terrainTiling = 0;
    float terrainHeight = 0, terrainHeightVariation = 0;
    quint8 breakupTextureType = 0, breakupTextureTiling = 0;
    float breakupStrength = 0;
    bool meteorImpacts = false;
    quint8 meteorImpactTiling = 0;
    bool crevasses = false;
    QColor landColor1 = Qt::white, landColor2 = Qt::white, waterColor1 = Qt::white, waterColor2 = Qt::white,
           foliageColor1 = Qt::white, foliageColor2 = Qt::white, iceColor = Qt::white, cloudColor = Qt::white,
           atmoColor = Qt::white;
    qint16 seed = 0;
    bool locked = false;

    // The fields go out in three calls because cloudColor takes a different one from the other
    // colours. Their order has to stay as it is, with cloudColor between iceColor and atmoColor.
    MESSAGE_NAME(ExtremeCustomSettings)
    void Fields(auto& io) {
        io(terrainType, terrainTiling, terrainHeight, terrainHeightVariation, breakupTextureType, breakupTextureTiling,
           breakupStrength, meteorImpacts, meteorImpactTiling, crevasses, landColor1, landColor2, waterColor1,
           waterColor2, foliageColor1, foliageColor2, iceColor);
        // Rgba is also the call that StarState uses for a colour whose alpha has a meaning. The
        // other eight colours here take the plain call.
        io.Rgba(cloudColor);
        io(atmoColor, seed, locked);
    }
};

} // namespace Tessaryne
