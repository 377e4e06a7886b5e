#pragma once

#include <QColor>

namespace Tessaryne {

class ShipObject;
struct PlanetFleetDataPacket;

/// A model of a fleet's ship circling the selected planet: its own fleet's, or an attacker's beside that.
/// None without a selected planet.
ShipObject* CreateShipInOrbit(quint8 shipType, qint32 planetID, bool attacker, const QColor& primaryColor,
                              const QColor& secondaryColor);
/// Shows the ships that the server reports round the viewed planet, replacing models that no longer match.
void ShowShipsInOrbit(const PlanetFleetDataPacket& data);

} // namespace Tessaryne
