/*
 * Keeps stocks in an array with a place for every quint8 id, so reads need no range check and an
 * id never written reads 0.
 */
#include "catalogue/corporation.h"

#include "catalogue/materials.h"

namespace Tessaryne {

using namespace Materials;

bool Corporation::HasStock(quint8 id) {
    return (id >= IronOre && id <= RhodiumBar) || (id >= Fruit && id <= ExoticFurniture) ||
           (id >= PlanetBuster && id <= GravityGenerator) || id == ResearchPoints;
}

float Corporation::GetResourceCountByID(quint8 resourceID) const {
    // Credits narrow from double to float here, so whole amounts above 16,777,216 can come back
    // rounded.
    return resourceID == Credits       ? float(credits)
           : resourceID == TimeCrystal ? float(timeCrystals)
                                       : stocks_[resourceID];
}

void Corporation::SetStock(quint8 resourceID, float count) {
    if (HasStock(resourceID))
        stocks_[resourceID] = count;
}

} // namespace Tessaryne
