/*
 * Holds the fixed figures of the research lines and tells the highest tier that a line can reach.
 * The two lookups use different keys: FindResearchLine takes the id and returns a whole row,
 * whereas ResearchTierCap takes the name and does not consult the rows. Renaming a capped line in
 * the table therefore means renaming it among the caps too, or it falls back to the common cap.
 */
#include "catalogue/research_lines.h"

#include <QHash>
#include <array>

namespace Tessaryne {
namespace {

// clang-format off
const std::array<ResearchLine, 54> lines{{
    {0, "Planet", 10, 50, 2, 0, 0},
    {1, "Habitat Sector", 50, 50, 3, 3, 0},
    {2, "Storage Sector", 50, 50, 4, 0, 0},
    {3, "Mine & Refinery", 50, 50, 4, 0, 0},
    {4, "Quarry & Glass", 50, 50, 4, 0, 0},
    {5, "Algae Farm & Biomass Printer", 50, 50, 4, 0, 0},
    {6, "Gas Extractor & Plastic Factories", 50, 50, 4, 0, 0},
    {7, "Gem Harvester", 25, 50, 4, 0, 0},
    {8, "Metal Foam Factories", 50, 50, 2, 0, 0},
    {9, "Solar Panel Factories", 50, 50, 2, 0, 0},
    {10, "Nanotube Extractors", 50, 50, 2, 0, 0},
    {11, "Computer Chip Factories", 50, 50, 2, 0, 0},
    {12, "Super Alloy Factories", 10, 50, 2, 0, 0},
    {13, "Antimatter Collider", 50, 50, 2, 0, 0},
    {14, "Coral Dredger and Pharma Plant", 50, 50, 2, 0, 0},
    {15, "Wood Harvester and Furniture Factories", 25, 50, 2, 0, 0},
    {16, "Planetary Defenses", 30, 50, 4, 0, 0},
    {17, "Resorts", 20, 50, 5, 5, 0},
    {18, "University", 10, 50, 1, 0, 0},
    {19, "Planetary Capital", 50, 50, 2, 0, 0},
    {20, "Recreation", 50, 50, 2, 0, 0},
    {21, "Greenhouse and Bakery", 50, 50, 2, 2, 0},
    {22, "Brewery and Winery", 50, 50, 2, 0, 0},
    {23, "Habsuit Factories", 50, 50, 2, 0, 0},
    {24, "Jewelry Factories", 50, 50, 2, 0, 0},
    {25, "Handheld Factories", 50, 50, 2, 0, 0},
    {26, "Android Factories", 50, 50, 2, 0, 0},
    {27, "Slug Farms and Stimulant Factories", 50, 50, 2, 0, 0},
    {28, "Space Ports", 50, 50, 1, 0, 0},
    {29, "Module Facilites", 50, 50, 1, 0, 0},
    {30, "Nuclear Reactors", 50, 50, 2, 0, 0},
    {31, "Fusion Reactors", 500, 500, 1, 0, 0},
    {32, "FTL Disruptors", 50, 50, 2, 0, 0},
    {100, "Colony Ship", 50, 50, 1, 0, 0},
    {101, "Fighter", 50, 50, 4, 0, 2},
    {102, "Repair Ship", 50, 50, 2, 0, 1},
    {103, "Destroyer", 50, 50, 2, 0, 1},
    {104, "EMP/Lightning Ship", 50, 50, 2, 0, 1},
    {105, "Nuclear Ship", 50, 50, 2, 0, 1},
    {106, "Shield Ship", 50, 50, 2, 0, 1},
    {107, "Frigate", 50, 50, 2, 0, 1},
    {108, "Dreadnought", 50, 50, 1, 0, -1},
    {109, "Mining Vessel", 200, 200, 1, 0, 0},
    {110, "Citadel", 1000, 200, 1, 0, -1},
    {111, "Transport Ship", 500, 200, 1, 0, -1},
    {112, "Capital Ship", 200, 200, 1, 0, -1},
    {150, "Military Android", 200, 200, 12, 0, 0},
    {151, "Mobile Military Android", 500, 500, 3, 0, 0},
    {152, "Assblaster", 200, 200, 6, 0, 0},
    {153, "Mobile Assblaster", 500, 500, 1, 0, 0},
    {154, "Drone", 200, 200, 4, 0, 0},
    {155, "Mobile Drone", 500, 500, 1, 0, 0},
    {156, "Tank", 200, 200, 4, 0, 0},
    {157, "Mobile Tank", 200, 500, 1, 0, 0},
}};
// clang-format on

} // namespace

// The pointer leads into the constant table, so it stays valid while the program runs and must not
// be deleted. An id in a gap, such as 33 or 99, gives null, which the caller has to check for.
const ResearchLine* FindResearchLine(quint8 id) {
    for (const ResearchLine& line : lines)
        if (line.id == id)
            return &line;
    return nullptr;
}

quint8 ResearchTierCap(const QString& unlockedName) {
    static const QHash<QString, quint8> caps{
        {"Mobile Tank", 4},   {"Mobile Military Android", 4}, {"Mobile Assblaster", 4}, {"Mobile Drone", 4},
        {"Mining Vessel", 8}, {"Transport Ship", 9},          {"Capital Ship", 40},     {"Citadel", 50}};
    // The match is exact, so "Military Android" gets 250 while "Mobile Military Android" gets 4.
    return caps.value(unlockedName, 250);
}

} // namespace Tessaryne
