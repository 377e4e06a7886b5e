#pragma once

#include "scene/space/star.h"

#include <map>
#include <span>

/// The lanes between the stars of the second galaxy, and the developer tools that work out their table.
namespace Tessaryne::StarlaneManager {

/// The neighbours of each star, all by index.
using LinkedStars = std::map<int, std::vector<int>>;
using StarDistances = std::vector<qint16>;

/// Reads a neighbour table, keeping each pair once. Bad entries are logged and skipped.
LinkedStars LoadNeighboringStars(const QString& table, int starCount);
std::vector<std::pair<int, int>> Lanes(const LinkedStars& links);

QString DistancesText(std::span<const Star> stars);
/// Nothing, and a line in the log, for a text that is not a square of numbers.
std::vector<StarDistances> LoadDistances(const QString& text);
LinkedStars GenerateNeighboringStarsUsingDistance(const std::vector<StarDistances>& distances);
/// Makes every link two-way.
void FixPairing(LinkedStars& links);
QString NeighborsText(const LinkedStars& links);

/// Runs the steps that the configuration names, when its development switch is on.
void RunTools();

} // namespace Tessaryne::StarlaneManager
