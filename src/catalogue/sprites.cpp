/*
 * Turns one-byte game ids into resource paths under Icons/. Many lookups find a bare name in a
 * table and hand it to Path, which adds the folder and lets an empty name through as an empty
 * path; others work out a picture number or pick a ready-made path from the header. An id has
 * meaning just within its own table: 102 is the refinery among buildings, prismGel among modules
 * and prism among abilities. The tables are constant, so the lookups depend on no order of calls.
 */
#include "catalogue/sprites.h"

#include "catalogue/materials.h"
#include "catalogue/ship_types.h"
#include "engine/core/log.h"

#include <QMetaEnum>

namespace Tessaryne::Sprites {
namespace {

using namespace Materials;

// Key of the refinery in the table below. GetSpecialtyIcon borrows that picture for specialty 248.
constexpr quint8 refineryID = 102;

// Each value becomes the last part of a path, so its spelling has to match the picture's name, odd
// or not. Building 0, the empty slot, is answered before this table is read.
const Table<QString> buildings{
    {1, "habitat"},
    {2, "greenhouse"},
    {3, "solar"},
    {4, "waterHavester"},
    {5, "clothingFactory"},
    {6, "jeweleryFactory"},
    {7, "nuclearReactory"},
    {8, "fusionReactor"},
    {9, "medicalFacility"},
    {10, "handheldFactory"},
    {11, "planetaryCapital"},
    {12, "superComputer"},
    {13, "corporateHub"},
    {14, "bakery"},
    {15, "brewery"},
    {16, "winery"},
    {17, "coralDredger"},
    {18, "pharmaPlant"},
    {19, "exoticWoodHavester"},
    {20, "furnitureFactory"},
    {49, "university"},
    {50, "resort"},
    {51, "ecoPark"},
    {100, "storage"},
    {101, "mine"},
    {102, "refinery"},
    {103, "algaeFarm"},
    {104, "biomassPrinter"},
    {105, "nanotubeFactory"},
    {106, "computerChipFactory"},
    {107, "superAlloyRefinery"},
    {108, "spaceSlugFarm"},
    {109, "stimulantFactory"},
    {110, "androidFactory"},
    {111, "antiMatterCollider"},
    {112, "quarry"},
    {113, "glassFactory"},
    {114, "gasExtractor"},
    {115, "plasticFactory"},
    {116, "gemHarvester"},
    {117, "metalFoamRefinery"},
    {118, "solarPanelFactory"},
    {134, "spaceJunk"},
    {135, "impactSite"},
    {136, "pestilentSwamp"},
    {137, "dogSizedSpiders"},
    {138, "manEatingBunnies"},
    {139, "graniteSpires"},
    {140, "hungryDinosaurs"},
    {141, "murderHornets"},
    {142, "agressiveYetis"},
    {143, "razorCrystals"},
    {144, "chasm"},
    {145, "acidLake"},
    {146, "asbestosSoil"},
    {147, "lavaPocket"},
    {148, "carnivorousPlants"},
    {149, "dirtDragon"},
    {150, "atmosphereGenerator"},
    {151, "atmosphereCondenser"},
    {152, "H2OGenerator"},
    {153, "H2OReducer"},
    {154, "pollutionScrubber"},
    {155, "geoStabilizer"},
    {200, "shipyard"},
    {201, "moduleFacility"},
    {220, "orbitalSolar"},
    {221, "orbitalTransmitter"},
    {222, "orbitalScanner"},
    {223, "orbitalcommunications"},
    {224, "ftlDisruptor"},
    {225, "orbitalHabitat"},
    {226, "orbitalStorage"},
    {227, "orbitalGasExtractor"},
    {228, "retreatDisruptor"},
    {240, "orbitalDefense"},
    {241, "orbitalShield"},
};

// Id 0 is left out because GetModuleIcon answers it with emptyIcon. Id 8 has the same name among
// the abilities, but Path puts the two in different folders.
const Table<QString> modules{

    {1, "gatling"},      {2, "beamCannon"},   {3, "seekerMissile"},    {4, "disruptionCannon"}, {5, "railgun"},
    {8, "lightingBeam"}, {100, "shield"},     {102, "prismGel"},       {104, "armorPlating"},   {105, "energyCore"},
    {150, "eagleWings"}, {151, "batWings"},   {152, "butterflyWings"}, {154, "crown"},          {155, "triSword"},
    {156, "demonSkull"}, {157, "jollyRoger"}, {158, "dragon"},         {159, "lionHead"},
};

// Covers each id in aiAbilities. An ability added there needs an entry here as well, or its path
// comes out empty.
const Table<QString> abilities{

    {6, "emp"},         {7, "tacticalNuke"}, {8, "lightingBeam"},      {101, "repair"},
    {102, "prism"},     {103, "shieldBeam"}, {247, "focusFireCancel"}, {248, "focusFire"},
    {252, "onslaught"}, {253, "drawFire"},   {254, "brace"},
};

const Table<QString> raids{{1, "masterOfWhispers"},
                           {2, "takeMeToChurch"},
                           {3, "starshipDatadrive"},
                           {4, "simulationShenanigans"},
                           {5, "stopTheScript"}};

// The test keeps an unknown id recognisable: without it the result would be a bare folder such as
// "Icons/Ships/", which no longer counts as empty.
QString Path(const QString& folder, const QString& name) {
    return name.isEmpty() ? name : "Icons/" + folder + '/' + name;
}

} // namespace

// The picture is named after the enumerator in Id, so renaming an enumerator changes the path. For
// a number without one, valueToKey gives null, which becomes an empty name and then an empty path.
QString GetResourceIcon(quint8 resourceID) {
    return Path("Resources", QMetaEnum::fromType<Id>().valueToKey(resourceID));
}

QString GetBuildingIcon(quint8 buildingID, quint8 slotID) {
    // Slots 0 to 11, 12 to 17 and 18 upward have different empty pictures: slot 14 gives
    // orbitalEmptySprite.
    if (buildingID == 0)
        return slotID < 12 ? emptyLotSprite : slotID < 18 ? orbitalEmptySprite : orbitalDefEmptySprite;
    // Logging does not end the call. The lookup below finds nothing, and the path comes out empty.
    if (!buildings.contains(buildingID))
        engine::Log("GetBuildingIcon buildingID out of range: " + QString::number(buildingID));
    return Path("Buildings", Lookup(buildings, buildingID));
}

QString GetIncomeIcon(quint8 effectID) {
    static const Table<QString> effects{{150, "tempIncrease"},   {151, "tempDecrease"},   {152, "waterIncrease"},
                                        {153, "waterDecrease"},  {154, "pollutionScrub"}, {155, "geoStabilizer"},
                                        {252, "militaryBudget"}, {253, "electricity"}};
    // These signs are tried first, so an effect listed above is never read as a resource id.
    if (effects.contains(effectID))
        return Path("Signs", effects.at(effectID));
    const QString resource = GetResourceIcon(effectID);
    // Credits stand in for an unknown resource, and also for these two, even where a picture of
    // their own was found.
    return resource.isEmpty() || effectID == AlienArtifact || effectID == TimeCrystal ? GetResourceIcon(Credits)
                                                                                      : resource;
}

QString GetSpecialtyIcon(quint8 slotSpecialty) {
    // Different specialties can share a resource: 22 and 26 both give Hydrogen.
    static const Table<quint8> resources{
        {16, RhodiumOre}, {17, Quartz},      {18, Diamond},     {19, Ruby},        {20, Sapphire}, {21, Emerald},
        {22, Hydrogen},   {23, Nitrogen},    {24, Oxygen},      {25, HeliumThree}, {26, Hydrogen}, {27, Nitrogen},
        {28, Oxygen},     {29, HeliumThree}, {244, ExoticWood}, {245, Coral},      {246, Bread},   {247, Nanotubes},
        {249, Wine},      {250, Fruit},      {251, SlugSlime},  {252, Water},      {254, Biomass}};
    static const Table<QString> others{
        {30, sunlightSprite}, {200, questionMarkSprite}, {248, GetBuildingIcon(refineryID, 0)}, {253, sunlightSprite}};
    // Specialties 1 to 15 stand for the odd resource ids 1 to 29: specialty 4 gives 2 * 4 - 1 = 7.
    if (slotSpecialty >= 1 && slotSpecialty <= 15)
        return GetResourceIcon(2 * slotSpecialty - 1);
    if (resources.contains(slotSpecialty))
        return GetResourceIcon(resources.at(slotSpecialty));
    return Lookup(others, slotSpecialty, scenerySprite);
}

QString GetWarningSprite(quint8 warningType) {
    // The position in the list is the warning type, so inserting a sprite in the middle would
    // shift those after it. Type 0 is no warning picture.
    static const QStringList warnings{{},
                                      noPowerSprite,
                                      noResearchSprite,
                                      noResourcesSprite,
                                      notEnoughWorkersSprite,
                                      specialtyNeededSprite,
                                      noStorageSprite,
                                      blockadedSprite,
                                      timerSprite};
    // For a type past the end, 9 or more, value() gives an empty string.
    return warnings.value(warningType);
}

QString GetProductionLimitSprite(quint8 id) {
    constexpr std::array samples{GoldOre, GoldBar,    Quartz,     Ruby,      Hydrogen,
                                 Biomass, SuperAlloy, AntiMatter, Stimulant, Fruit};
    // Ids 0 to 9 pick by position, so 3 gives Ruby.
    return GetResourceIcon(id < samples.size() ? samples[id] : Credits);
}

QString GetPlanetIcon(quint8 planetType) {
    // Types outside these ranges share picture 1: both 0 and 31 give "Icons/Planets/1".
    const bool pictured =
        (planetType >= 2 && planetType <= 30) || (planetType >= 193 && planetType <= 200) || planetType >= 239;
    return Path("Planets", QString::number(pictured ? planetType : 1));
}

QString GetShipIcon(quint8 shipType) {
    // The name only tells whether the type is known. The picture goes by the number.
    return GetShipNameFromByte(shipType, false).isEmpty() ? QString() : Path("Ships", QString::number(shipType));
}

QString GetModuleIcon(quint8 moduleID) {
    // No module is a picture of emptiness, while an unknown module is an empty path.
    return moduleID == 0 ? emptyIcon : Path("Modules", Lookup(modules, moduleID));
}

QString GetAbilityIcon(quint8 abilityID) {
    return Path("Abilities", Lookup(abilities, abilityID));
}

QString GetLandUnitSprite(quint8 unitID) {
    static const Table<QString> units{{3, "assblaster"}, {4, "assblaster"}, {5, "drone"},
                                      {6, "drone"},      {7, "tank"},       {8, "tank"}};
    return Path("LandUnits", Lookup(units, unitID, "militaryAndroid"));
}

QString GetChallangeFleetRewardSprite(quint8 rewardType, quint8 rewardID) {
    // The type picks the function, which then reads rewardID in its own numbering: type 2 with id
    // 13 is the picture of ship 13.
    static const Table<QString (*)(quint8)> lookups{{1, GetResourceIcon}, {2, GetShipIcon}, {3, GetModuleIcon}};
    return lookups.contains(rewardType) ? lookups.at(rewardType)(rewardID) : emptyIcon;
}

QString GetLeaderPortrait(quint8 headType) {
    constexpr int lastPortrait = 16;
    if (headType == 0)
        return emptyIcon;
    // Types from 100 are counted from 0 again, and five neighbours share a portrait: 47 gives 47 /
    // 5 - 3 = 6, "male6", and 130 gives 30 / 5 - 3 = 3, "female3".
    const bool female = headType >= 100;
    // The lowest head types wrap round to the last portrait.
    const quint8 index = quint8((female ? headType - 100 : headType) / 5 - 3);
    // Type 10 gives -1, which the cast turns into 255 and the clamp into 16. Types 15 to 19 give
    // 0, which is raised to 1.
    return Path("Portraits", (female ? "female" : "male") + QString::number(std::clamp<int>(index, 1, lastPortrait)));
}

QString GetRaidIcon(quint8 raidID) {
    return Path("Raids", Lookup(raids, raidID, "alienHomeworld"));
}

QString GetCheckboxForBool(bool on) {
    return on ? checkboxTickedSprite : checkboxUntickedSprite;
}

} // namespace Tessaryne::Sprites
