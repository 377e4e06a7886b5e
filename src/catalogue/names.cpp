/*
 * Serves names from text files, reading each file when its list is first asked for and keeping it
 * from then on. The generators draw at random and remember nothing, so a name can come up again.
 */
#include "catalogue/names.h"

#include "engine/core/world.h"
#include "engine/storage/assets.h"

namespace Tessaryne {
namespace {

const QStringList& Names(const QString& list) {
    static std::map<QString, QStringList> lists;
    // A list that turned out empty is kept too, so its file is not read again.
    if (!lists.contains(list))
        lists[list] = engine::assets::Lines("Names/" + list + ".txt");
    // References into a std::map survive later insertions, so a caller may hold on to this one
    // while other lists load.
    return lists[list];
}

QString AnyOf(const QString& list) {
    // An empty list gives an empty name instead of a draw from nothing.
    return Names(list).isEmpty() ? QString() : engine::Rnd().Pick(Names(list));
}

} // namespace

const QStringList& milkyWayNames() {
    return Names("milkyWayNames");
}

const QStringList& tessaryneNames() {
    return Names("tessaryneNames");
}

QString NameGenerator::GenerateCorpName() {
    return AnyOf("corpNames");
}

QString NameGenerator::GenerateStellarName() {
    return AnyOf("stellarNames");
}

QString NameGenerator::GeneratePlanetName() {
    return AnyOf("planetNames");
}

QString NameGenerator::GenerateFleetName() {
    return AnyOf("fleetNames");
}

} // namespace Tessaryne
