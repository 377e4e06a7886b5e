#pragma once

#include <QString>
#include <vector>

/// The prices of assets/Data/prices.txt. An id without one gives an empty price.
namespace Tessaryne {

struct Cost {
    quint8 resourceID;
    qint32 amount;

    bool operator==(const Cost&) const = default;
};
using Price = std::vector<Cost>;

/// The price under any heading of the file.
Price ListedPrice(const QString& section, quint8 id);

/// Of building it or, for an obstacle, of clearing it.
Price BuildingCosts(quint8 buildingID);
/// Of the step from `tier` to the next. Only tiers 1 to 3 have one.
Price UpgradeCost(quint8 buildingID, quint8 tier);
/// `multiplier` scales the fixed prices of the alien types 150 to 164, and no others.
Price ShipBuildCosts(quint8 shipType, quint8 multiplier = 1);
Price ModuleBuildCosts(quint8 moduleID);
Price LandUnitBuildCosts(quint8 landUnitType);

} // namespace Tessaryne
