#pragma once

#include "catalogue/table.h"

#include <QColor>
#include <optional>

/// What the client knows of each ship type beyond its name: its model, its place in the production list, its
/// default paint and the texts of its trait and module bonus.
namespace Tessaryne {

/// The production list's four sections, in the order in which the arrows cycle through them.
enum class ShipSection : quint8 { Standard = 1, Elite, AlienStandard, AlienElite };

struct ProductionPlace {
    ShipSection section = ShipSection::Standard;
    /// The row within the section; types without a row of their own read row 0.
    int row = 0;
    bool listed = false;
};

struct ShipModelEntry {
    /// The name of the model's recipe, and of every copy of it with "(Clone)".
    QString model = "Falcon";
    QColor primary, secondary;
    ProductionPlace place;
    QString trait, bonus;
};

/// Every type with a model of its own; other types fly as a Falcon.
const Table<ShipModelEntry>& ShipModels();
ShipModelEntry GetShipModelEntry(quint8 shipType);
/// The alien line, whose hulls are grown rather than built.
inline bool IsAlienShip(quint8 shipType) {
    return shipType >= 150 && shipType < 240;
}

ProductionPlace GetProductionPlace(quint8 shipType);
QString GetModifierTextByShipID(int shipID);
QString GetModifier2TextByShipID(int shipID);

} // namespace Tessaryne

namespace Tessaryne {

/// What the production list says of a hull, from assets/Data/prices.txt. Types without a line give none.
struct ShipStatistics {
    qint32 combatPower = 0, weaponSlots = 0, supportSlots = 0, upkeep = 0, defense = 0, shield = 0, armor = 0, hull = 0;
};
std::optional<ShipStatistics> GetShipStatistics(quint8 shipType);

} // namespace Tessaryne
