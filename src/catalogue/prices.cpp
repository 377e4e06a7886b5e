/*
 * Reads the prices of buildings, ships, modules and land units from one text file and hands out
 * copies. The other public functions name a section for ListedPrice, which has ReadSection parse
 * it on the first request and keeps the table for the rest of the run. ReadPrice turns the right
 * side of a line into costs. Entries that cannot be read are reported and left out, so the others
 * still count.
 */
#include "catalogue/prices.h"

#include "catalogue/materials.h"
#include "catalogue/table.h"
#include "engine/storage/assets.h"
#include "engine/text/numbers.h"

#include <QMetaEnum>

namespace Tessaryne {
namespace {

/// Reads "Credits 500, SteelBar 20".
Price ReadPrice(const QString& text) {
    Price price;
    for (const QString& part : text.split(',')) {
        const QStringList words = part.simplified().split(' ');
        // keyToValue gives -1 for an unknown name, which the check on resourceID rejects.
        const int resourceID = QMetaEnum::fromType<Materials::Id>().keyToValue(qPrintable(words[0]));
        const auto amount = engine::Parse<qint32>(words.value(1));
        if (resourceID >= 0 && amount && words.size() == 2)
            price.push_back({quint8(resourceID), *amount});
        else
            qWarning() << "prices.txt:" << part << "is not a resource and an amount";
    }
    return price;
}

Table<Price> ReadSection(const QString& name) {
    static const auto sections = engine::assets::Sections("Data/prices.txt");
    Table<Price> prices;
    for (const QString& line : sections.value(name).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        // Several ids may share a line: "4 5: Credits 500" gives both the same price.
        for (const QString& word : line.section(':', 0, 0).simplified().split(' '))
            if (const auto id = engine::Parse<quint8>(word))
                prices[*id] = ReadPrice(line.section(':', 1));
            else
                qWarning() << "prices.txt:" << word << "is not an id";
    }
    return prices;
}

} // namespace

Price ListedPrice(const QString& section, quint8 id) {
    static std::map<QString, Table<Price>> sections;
    if (!sections.contains(section))
        sections[section] = ReadSection(section);
    return Lookup(sections[section], id);
}

Price BuildingCosts(quint8 buildingID) {
    return ListedPrice("buildings", buildingID);
}

Price UpgradeCost(quint8 buildingID, quint8 tier) {
    return ListedPrice("building upgrades from tier " + QString::number(tier), buildingID);
}

Price ShipBuildCosts(quint8 shipType, quint8 multiplier) {
    Price price = ListedPrice("ships", shipType);
    // Scales a copy, so the stored price stays as listed: 500 with a multiplier of 3 becomes 1500.
    if (shipType >= 150 && shipType <= 164)
        for (Cost& cost : price)
            cost.amount = engine::Truncate<qint32>(double(cost.amount) * multiplier);
    // A multiplier of 0 therefore leaves an alien ship with an empty price.
    std::erase_if(price, [](const Cost& cost) { return cost.amount == 0; });
    return price;
}

Price ModuleBuildCosts(quint8 moduleID) {
    return ListedPrice("modules", moduleID);
}

Price LandUnitBuildCosts(quint8 landUnitType) {
    return ListedPrice("land units", landUnitType);
}

} // namespace Tessaryne
