#pragma once

#include "core/messages/commands.h"
#include "core/messages/ships.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
// SendByte
inline constexpr quint8 productionScreenData = 73;
// SendByteByte
inline constexpr quint8 buildShip = 0, buildModule = 5;
} // namespace Code

/// What the production screen shows that the client does not know by itself.
inline void RequestProductionScreenData() {
    Send(SendByte{Code::productionScreenData});
}
inline void BuildShip(quint8 shipID) {
    Send(SendByteByte{Code::buildShip, shipID});
}
inline void BuildModule(quint8 moduleID) {
    Send(SendByteByte{Code::buildModule, moduleID});
}
/// `type` 1 paints the ship, 2 its hologram. Only red, green and blue reach the server.
inline void ApplyColor(quint8 type, const QColor& primaryColor, const QColor& secondaryColor) {
    Send(SendShipColors{type, primaryColor, secondaryColor});
}

} // namespace Tessaryne::PacketHandling
