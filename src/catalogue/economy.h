#pragma once

#include <QString>

/// Trade, production and the resource trackers of the top bar.
namespace Tessaryne {

/// What the black-market trader says about an offer.
QString GetShopDescFromID(quint8 resourceID);

/// The label of a production-limit group, with the limit if `useLimit`.
QString GetProductionLimitText(quint8 id, qint32 limit, bool useLimit);
bool BuildingRequiresEducatedWorkers(quint8 buildingType);

/// A tracker id is a place in the list from which a tracker's resource is chosen.
inline constexpr int trackerChoiceCount = 77;
quint8 GetResourceIDFromTrackerID(quint8 trackerID);
quint8 GetTrackerIDFromResourceID(quint8 resourceID);

} // namespace Tessaryne
