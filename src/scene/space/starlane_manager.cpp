/*
 * Reads, works out and writes the tables that say how far apart stars are and which are joined by
 * lanes. Links are held as a list of neighbours for each star, and a link may be stored at one end
 * or at both. `RunTools` chains the steps for developers: write distances, load them, derive
 * neighbours or read the existing table, pair the links and save.
 */
#include "scene/space/starlane_manager.h"

#include "core/settings/configuration.h"
#include "core/settings/developer_files.h"
#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "engine/text/numbers.h"
#include "scene/space/galaxy_map.h"

#include <QFile>
#include <QRegularExpression>

namespace Tessaryne::StarlaneManager {
namespace {

constexpr int maxDistanceToBeLinked = 400;
const QString tessaryneDistancesFile = "DataTables/TessaryneDistances.txt";

// Splitting at either character and skipping empty parts handles both kinds of line ending. Blank
// lines vanish too and do not count as lines of a table.
QStringList LinesOf(const QString& text) {
    static const QRegularExpression breaks("[\r\n]");
    return text.split(breaks, Qt::SkipEmptyParts);
}

// Looks in one direction only: a link stored at `to` alone does not count.
bool Linked(const LinkedStars& links, int from, int to) {
    return links.contains(from) && std::ranges::count(links.at(from), to) > 0;
}

void WriteDistances(GalaxyID galaxy, const QString& file) {
    const GalaxyPlan plan = GalaxyPlan::Load(galaxy);
    // Only the first `starCount` entries of the plan are written.
    WriteDeveloperFile(file, DistancesText(std::span(plan.stars).first(size_t(plan.starCount))));
}

} // namespace

// Each line holds a star and then its neighbours. A link is kept at the end that names it first:
// "0 1" followed by "1 0" gives 0 to 1 alone. A short table or an unknown star is logged, and the
// rest is still used.
LinkedStars LoadNeighboringStars(const QString& table, int starCount) {
    const QStringList lines = LinesOf(table);
    if (lines.size() < starCount)
        engine::Log(QString("The neighbour table has %1 lines instead of %2.").arg(lines.size()).arg(starCount));
    const auto index = [starCount](const QString& word) {
        const int value = engine::Parse<qint16>(word).value_or(-1);
        if (value < 0 || value >= starCount)
            engine::Log("The neighbour table names an unknown star: " + word);
        // With 100 stars, "100" and "abc" both give -1, while "-5" comes back as it is; the loop
        // therefore tests for anything below 0.
        return value < starCount ? value : -1;
    };
    LinkedStars links;
    for (const QString& line : lines.mid(0, starCount)) {
        const QStringList words = line.simplified().split(' ');
        const int star = index(words.first());
        for (const QString& word : words.sliced(1))
            if (const int other = index(word); star >= 0 && other >= 0 && !Linked(links, other, star))
                links[star].push_back(other);
    }
    return links;
}

// Leaves out a star's link to itself. A link stored at both ends comes out twice, once in each
// direction.
std::vector<std::pair<int, int>> Lanes(const LinkedStars& links) {
    std::vector<std::pair<int, int>> lanes;
    for (const auto& [star, neighbors] : links)
        for (const int other : neighbors)
            if (other != star)
                lanes.emplace_back(star, other);
    return lanes;
}

// Writes a square table, one row and one column for each star in the same order, with 0 on the
// diagonal. `LoadDistances` relies on the single spaces.
QString DistancesText(std::span<const Star> stars) {
    QStringList lines;
    for (const Star& from : stars) {
        QStringList distances;
        for (const Star& to : stars)
            distances << QString::number(engine::Truncate<qint16>(from.position.distanceToPoint(to.position)));
        lines << distances.join(' ');
    }
    return lines.join("\r\n");
}

std::vector<StarDistances> LoadDistances(const QString& text) {
    const QStringList lines = LinesOf(text);
    std::vector<StarDistances> rows;
    for (const QString& line : lines) {
        StarDistances& row = rows.emplace_back();
        for (const QString& word : line.split(' '))
            row.push_back(engine::Parse<qint16>(word).value_or(-1));
        // All or nothing: one row of the wrong length or with an unreadable word, which counts as
        // -1, makes the result empty. A double space is enough, since it yields an empty word.
        if (std::ssize(row) != lines.size() || std::ranges::min(row) < 0) {
            engine::Log(QString("Line %1 of the distance table cannot be read.").arg(rows.size()));
            return {};
        }
    }
    return rows;
}

LinkedStars GenerateNeighboringStarsUsingDistance(const std::vector<StarDistances>& distances) {
    LinkedStars links;
    for (int star = 0; star < std::ssize(distances); ++star) {
        const StarDistances& row = distances[size_t(star)];
        std::vector<int>& neighbors = links[star];
        // The limit grows only while the star has no neighbour: 400, then 550, up to 3250. If the
        // nearest star is at 480, the second step takes everything below 550. That star may have
        // closer neighbours and not link back, which is what `FixPairing` mends.
        for (int step = 0; step < 20 && neighbors.empty(); ++step)
            for (int other = 0; other < std::ssize(row); ++other)
                if (row[size_t(other)] > 0 && row[size_t(other)] < maxDistanceToBeLinked + 150 * step)
                    neighbors.push_back(other);
    }
    return links;
}

void FixPairing(LinkedStars& links) {
    // `Lanes` returns a separate list, so the links can grow during the loop. A star without an
    // entry of its own is passed over and gets no link back.
    for (const auto& [star, other] : Lanes(links))
        if (links.contains(other) && !Linked(links, other, star))
            links[other].push_back(star);
}

// Writes the layout that `LoadNeighboringStars` reads; a star without neighbours still gets a line
// with its number.
QString NeighborsText(const LinkedStars& links) {
    QString text;
    for (const auto& [star, neighbors] : links) {
        text += QString::number(star);
        for (const int other : neighbors)
            text += ' ' + QString::number(other);
        text += "\r\n";
    }
    return text;
}

void RunTools() {
    // Outside development the list is empty and nothing below does any work. The order of words in
    // the setting does not matter, as the steps run in the order of the code.
    const QStringList steps = config.development ? config.starLaneTools.simplified().split(' ') : QStringList();
    if (steps.contains("generateStarDistancesFile"))
        WriteDistances(MilkyWay, "DataTables/Distances.txt");
    if (steps.contains("generateTessaryneStarDistancesFile"))
        WriteDistances(TessaryneGalaxy, tessaryneDistancesFile);

    std::vector<StarDistances> distances;
    if (QFile file(DeveloperFile(tessaryneDistancesFile));
        steps.contains("loadDistances") && file.open(QIODevice::ReadOnly))
        distances = LoadDistances(QString::fromUtf8(file.readAll()));
    LinkedStars links;
    if (steps.contains("generateNeighboringStarsUsingDistance")) {
        // Stops here so that an empty table is not saved over the lanes.
        if (distances.empty())
            return engine::Log("No distances were loaded from " + DeveloperFile(tessaryneDistancesFile));
        links = GenerateNeighboringStarsUsingDistance(distances);
    } else if (steps.contains("saveNeighboringStars")) {
        const GalaxyPlan plan = GalaxyPlan::Load(TessaryneGalaxy);
        links = LoadNeighboringStars(engine::assets::Text("StarMaps/" + plan.lanesFile), plan.starCount);
        // Loading stores a link at one end, so some stars may have no entry. Adding empty ones,
        // without touching those present, lets `FixPairing` reach them and gives each star its
        // line in the file.
        for (int star = 0; star < plan.starCount; ++star)
            links.try_emplace(star);
    }
    if (steps.contains("fixPairing"))
        FixPairing(links);
    if (steps.contains("saveNeighboringStars"))
        WriteDeveloperFile("DataTables/TessaryneLanes.txt", NeighborsText(links));
}

} // namespace Tessaryne::StarlaneManager
